// The sound player on Qt Multimedia's audio sink.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

#include "platform/sound_player.h"
#include "platform/wav_file.h"

class QAudioSink;
class QTimer;

namespace gusherton {

class PcmLoopDevice;

class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT

public:
    // Plays the files of folder (by default the data folder).
    explicit QtSoundPlayer(const QString& folder = QString(), QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    // Reads and checks the given files once, so that playing them later needs no file access.
    // Returns the number of files that were accepted.
    int Preload(const QStringList& fileNames);

    // Synchronous play waits for the sound's length from its header while letting timers and
    // other non-input events run; mouse and key input waits until the sound has ended, so no
    // handler of the player's input can run in the middle of the caller. Waits are capped at
    // kMaxSyncWaitMs.
    bool Play(const QString& fileName, SoundMode mode) override;

    // The sound now playing (its file name), "" when none: an Async sound until its length has
    // passed, a Loop until replaced. This is tracked whether or not a sound device exists.
    QString CurrentSound() const;
    // True when sound reaches a device; false on a machine without one.
    bool DeviceInUse() const;

    static constexpr int kMaxSyncWaitMs = 30000;

private:
    const WavSound* Load(const QString& fileName);
    void StopOutput();
    void StartOutput(const WavSound& sound, bool loop);

    QString folder_;
    QHash<QString, std::shared_ptr<const WavSound>> cache_;
    std::shared_ptr<const WavSound> playing_;
    QString currentName_;
    bool currentLoops_ = false;
    QElapsedTimer currentStarted_;
    std::int64_t currentLengthMs_ = 0;
    QAudioSink* sink_ = nullptr;
    PcmLoopDevice* device_ = nullptr;
};

}  // namespace gusherton
