// What the media module (libgusherton_media.so) gives the program: the sound player, the speech engine
// and the Internet transfer, behind one plain interface that the program's stand-ins
// (deferred_media.h) forward to. No Qt object crosses between the two: events come back through the
// callbacks, always on the user-interface thread.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/http_transfer.h"
#include "platform/sound_player.h"

namespace gusherton {

class MediaModule {
public:
    virtual ~MediaModule() = default;

    // The sound player (see SoundPlayer and QtSoundPlayer).
    virtual bool PlaySound(const QString& fileName, SoundMode mode) = 0;
    virtual int PreloadSounds(const QStringList& fileNames) = 0;

    // The speech engine (see SpeechEngine): its AudioStart and AudioStop call the two callbacks.
    virtual void SetSpeechEvents(std::function<void()> audioStart, std::function<void()> audioStop) = 0;
    virtual int FindMode(const QString& attributes) = 0;
    virtual bool SelectMode(int mode) = 0;
    virtual bool SetVolume(int left, int right) = 0;
    virtual bool Speak(const QString& text) = 0;
    virtual void StopSpeech() = 0;
    virtual bool IsSpeaking() const = 0;

    // The Internet transfer (see HttpTransfer): its StateChanged calls the callback.
    virtual void SetTransferEvents(std::function<void(int state)> stateChanged) = 0;
    virtual void SetProxy(TransferAccess access, const QString& proxyName) = 0;
    virtual bool Execute(const QString& url) = 0;
    virtual bool StillExecuting() const = 0;
    virtual void Cancel() = 0;
    virtual int ResponseCode() const = 0;
    virtual QString GetChunk(int maxChars) = 0;
};

// The module's one exported function: makes the module's objects, the sounds read from soundFolder.
// The caller owns the result.
using MediaModuleFactory = MediaModule* (*)(const QString& soundFolder);
inline constexpr char kMediaModuleFactory[] = "gusherton_media_module";
// The module's file name.
inline constexpr char kMediaModuleFile[] = "libgusherton_media.so";

}  // namespace gusherton
