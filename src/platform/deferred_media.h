// The program's sound player, speech engine and Internet transfer until (and after) the media module
// is loaded: small stand-ins that forward every call to the module. The first call that needs the
// module loads it there and then, so a sound, a text or a request asked for before the program's
// own loading (once the main window is up) is played, spoken or sent as it would have been, only a
// little later. Without the module the game goes on silent and offline: sounds play nothing (false),
// the speech engine finds no voice, and every request fails as a request that reached no server.
#pragma once

#include "platform/http_transfer.h"
#include "platform/media_loader.h"
#include "platform/sound_player.h"
#include "platform/speech_engine.h"

namespace gusherton {

class DeferredSoundPlayer final : public SoundPlayer {
public:
    explicit DeferredSoundPlayer(MediaLoader& loader) : loader_(loader) {}

    bool Play(const QString& fileName, SoundMode mode) override;
    // Reads the files ahead (QtSoundPlayer::Preload); loads the module.
    int Preload(const QStringList& fileNames);

private:
    MediaLoader& loader_;
};

class DeferredSpeechEngine final : public SpeechEngine {
    Q_OBJECT

public:
    explicit DeferredSpeechEngine(MediaLoader& loader, QObject* parent = nullptr)
        : SpeechEngine(parent), loader_(loader) {}
    ~DeferredSpeechEngine() override;

    int FindMode(const QString& attributes) override;
    bool SelectMode(int mode) override;
    bool SetVolume(int left, int right) override;
    bool Speak(const QString& text) override;
    void Stop() override;
    bool IsSpeaking() const override;

private:
    MediaModule* Media();

    MediaLoader& loader_;
    MediaModule* connected_ = nullptr;
};

class DeferredHttpTransfer final : public HttpTransfer {
    Q_OBJECT

public:
    explicit DeferredHttpTransfer(MediaLoader& loader, QObject* parent = nullptr)
        : HttpTransfer(parent), loader_(loader) {}
    ~DeferredHttpTransfer() override;

    void SetProxy(TransferAccess access, const QString& proxyName) override;
    bool Execute(const QString& url) override;
    bool StillExecuting() const override;
    void Cancel() override;
    int ResponseCode() const override;
    QString GetChunk(int maxChars) override;

private:
    MediaModule* Media();

    MediaLoader& loader_;
    MediaModule* connected_ = nullptr;
    // Without the module: the request that is failing, and the code of the last failure.
    bool failing_ = false;
    quint64 request_ = 0;
    int responseCode_ = 0;
};

}  // namespace gusherton
