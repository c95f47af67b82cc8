// The one-channel sound player: WAV files of the data folder, played once, looped or synchronously.
#pragma once

#include <QString>
#include <QStringList>

namespace gusherton {

enum class SoundMode {
    Async,  // starts the sound and returns at once
    Loop,   // starts the sound, repeating until another replaces it
    Sync,   // plays the sound and returns when it has ended
};

// The game's sounds, all in the data folder.
inline const QStringList kGameSounds = {QStringLiteral("shipyard.wav"), QStringLiteral("fuelloop.wav"),
                                        QStringLiteral("fuelbubl.wav"), QStringLiteral("oilpump.wav"),
                                        QStringLiteral("bank.wav"),     QStringLiteral("silence.wav"),
                                        QStringLiteral("bleep.wav")};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Plays the WAV file fileName (a plain name, "silence.wav") of the data folder. A new sound replaces
    // the one playing, so playing "silence.wav" ends an ambient loop. A missing or damaged file plays
    // nothing (the sound playing stops all the same) and gives false; on a machine without a sound
    // device nothing is heard but the call behaves the same, a synchronous one included.
    virtual bool Play(const QString& fileName, SoundMode mode) = 0;
};

}  // namespace gusherton
