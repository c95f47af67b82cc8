// The media module's entry point: the Qt Multimedia sound player, the espeak-ng speech engine and the
// libcurl transfer, made together and reached through MediaModule.
#include <QtGlobal>
#include <memory>

#include "platform/curl_http_transfer.h"
#include "platform/espeak_speech_engine.h"
#include "platform/media_module.h"
#include "platform/qt_sound_player.h"

namespace gusherton {
namespace {

// Owns one of each media object and forwards the MediaModule calls to them unchanged. Their Qt
// signals are turned into the plain callbacks.
class QtMediaModule final : public MediaModule {
public:
    explicit QtMediaModule(const QString& soundFolder) : sound_(soundFolder) {
        // The connections have no context object and live as long as the members. Until
        // SetSpeechEvents or SetTransferEvents is called, each event is dropped because its
        // function is empty.
        QObject::connect(&speech_, &SpeechEngine::AudioStart, [this] {
            if (audioStart_) audioStart_();
        });
        QObject::connect(&speech_, &SpeechEngine::AudioStop, [this] {
            if (audioStop_) audioStop_();
        });
        QObject::connect(&transfer_, &HttpTransfer::StateChanged, [this](int state) {
            if (stateChanged_) stateChanged_(state);
        });
    }

    bool PlaySound(const QString& fileName, SoundMode mode) override { return sound_.Play(fileName, mode); }
    int PreloadSounds(const QStringList& fileNames) override { return sound_.Preload(fileNames); }

    void SetSpeechEvents(std::function<void()> audioStart, std::function<void()> audioStop) override {
        audioStart_ = std::move(audioStart);
        audioStop_ = std::move(audioStop);
    }
    int FindMode(const QString& attributes) override { return speech_.FindMode(attributes); }
    bool SelectMode(int mode) override { return speech_.SelectMode(mode); }
    bool SetVolume(int left, int right) override { return speech_.SetVolume(left, right); }
    bool Speak(const QString& text) override { return speech_.Speak(text); }
    void StopSpeech() override { speech_.Stop(); }
    bool IsSpeaking() const override { return speech_.IsSpeaking(); }

    // This replaces any earlier callback; passing an empty function turns transfer events off.
    void SetTransferEvents(std::function<void(int)> stateChanged) override { stateChanged_ = std::move(stateChanged); }
    void SetProxy(TransferAccess access, const QString& proxyName) override { transfer_.SetProxy(access, proxyName); }
    bool Execute(const QString& url) override { return transfer_.Execute(url); }
    bool StillExecuting() const override { return transfer_.StillExecuting(); }
    void Cancel() override { transfer_.Cancel(); }
    int ResponseCode() const override { return transfer_.ResponseCode(); }
    QString GetChunk(int maxChars) override { return transfer_.GetChunk(maxChars); }

private:
    std::function<void()> audioStart_;
    std::function<void()> audioStop_;
    std::function<void(int)> stateChanged_;
    // Made in this order and ended in the reverse one, the transfer first.
    QtSoundPlayer sound_;
    EspeakSpeechEngine speech_;
    CurlHttpTransfer transfer_;
};

}  // namespace
}  // namespace gusherton

// It is exported with C linkage so that dlsym finds it under the plain name held in
// kMediaModuleFactory. The caller takes ownership of the new object.
extern "C" Q_DECL_EXPORT gusherton::MediaModule* gusherton_media_module(const QString& soundFolder) {
    return new gusherton::QtMediaModule(soundFolder);
}
