/*
 * Forwards each call of the sound player, speech engine and transfer to the media module that
 * loader_.Module() gives, or answers as though nothing happened when it gives null. The speech
 * engine and transfer hook their signals to the module on the first call that gets it and keep it
 * in connected_. Calls that only stop or ask about state go through connected_ alone, so they
 * never load the module. Without the module, Execute queues a failure that is reported later.
 */
#include "platform/deferred_media.h"

#include <QTimer>

namespace gusherton {

bool DeferredSoundPlayer::Play(const QString& fileName, SoundMode mode) {
    MediaModule* media = loader_.Module();
    return media != nullptr && media->PlaySound(fileName, mode);
}

int DeferredSoundPlayer::Preload(const QStringList& fileNames) {
    MediaModule* media = loader_.Module();
    return media != nullptr ? media->PreloadSounds(fileNames) : 0;
}

DeferredSpeechEngine::~DeferredSpeechEngine() {
    // Hands the module empty event functions in place of the ones that capture this object.
    if (connected_ != nullptr) connected_->SetSpeechEvents({}, {});
}

MediaModule* DeferredSpeechEngine::Media() {
    MediaModule* media = loader_.Module();
    // connected_ is set once, so the events are hooked up only on the first call that gets the
    // module.
    if (media != nullptr && connected_ == nullptr) {
        connected_ = media;
        media->SetSpeechEvents([this] { emit AudioStart(); }, [this] { emit AudioStop(); });
    }
    return media;
}

int DeferredSpeechEngine::FindMode(const QString& attributes) {
    MediaModule* media = Media();
    return media != nullptr ? media->FindMode(attributes) : -1;
}

bool DeferredSpeechEngine::SelectMode(int mode) {
    MediaModule* media = Media();
    return media != nullptr && media->SelectMode(mode);
}

bool DeferredSpeechEngine::SetVolume(int left, int right) {
    MediaModule* media = Media();
    return media != nullptr && media->SetVolume(left, right);
}

bool DeferredSpeechEngine::Speak(const QString& text) {
    MediaModule* media = Media();
    return media != nullptr && media->Speak(text);
}

void DeferredSpeechEngine::Stop() {
    // Nothing can be speaking before the module is loaded, so stopping never loads it.
    if (connected_ != nullptr) connected_->StopSpeech();
}

bool DeferredSpeechEngine::IsSpeaking() const { return connected_ != nullptr && connected_->IsSpeaking(); }

DeferredHttpTransfer::~DeferredHttpTransfer() {
    if (connected_ != nullptr) connected_->SetTransferEvents({});
}

MediaModule* DeferredHttpTransfer::Media() {
    MediaModule* media = loader_.Module();
    if (media != nullptr && connected_ == nullptr) {
        connected_ = media;
        media->SetTransferEvents([this](int state) { emit StateChanged(state); });
    }
    return media;
}

void DeferredHttpTransfer::SetProxy(TransferAccess access, const QString& proxyName) {
    if (MediaModule* media = Media()) media->SetProxy(access, proxyName);
}

bool DeferredHttpTransfer::Execute(const QString& url) {
    if (MediaModule* media = Media()) return media->Execute(url);
    // A failure already queued is not queued twice: a second call returns false.
    if (failing_) return false;
    // Reported like any failure of the transfer: through StateChanged, once the caller has returned.
    failing_ = true;
    responseCode_ = 0;
    // Each queued failure gets a new number, and the timer acts only for the newest one that
    // Cancel has not already ended.
    const quint64 request = ++request_;
    QTimer::singleShot(0, this, [this, request] {
        if (!failing_ || request != request_) return;
        failing_ = false;
        // responseCode_ stays 0 while the failure is pending and is set only when it is reported.
        responseCode_ = kResponseOtherFailure;
        emit StateChanged(kTransferError);
    });
    return true;
}

bool DeferredHttpTransfer::StillExecuting() const {
    // Without the module, a request counts as executing only while its failure is queued.
    return connected_ != nullptr ? connected_->StillExecuting() : failing_;
}

void DeferredHttpTransfer::Cancel() {
    if (connected_ != nullptr) {
        connected_->Cancel();
    } else if (failing_) {
        failing_ = false;
        responseCode_ = kResponseCancelled;
        emit StateChanged(kTransferError);
    }
}

int DeferredHttpTransfer::ResponseCode() const {
    return connected_ != nullptr ? connected_->ResponseCode() : responseCode_;
}

QString DeferredHttpTransfer::GetChunk(int maxChars) {
    // Without the module there is never any reply text.
    return connected_ != nullptr ? connected_->GetChunk(maxChars) : QString();
}

}  // namespace gusherton
