#include "fakes/fake_services.h"

#include <QTimer>

namespace gusherton {

// ---- FakeSettingsStore ----

QString FakeSettingsStore::GetSetting(const QString& key, const QString& defaultValue) const {
    const auto it = values_.constFind(key);
    return it == values_.cend() ? defaultValue : it.value();
}

bool FakeSettingsStore::Refused(qsizetype count) const {
    // A write is refused when its last key would reach the failing position. After
    // FailWritesFrom(3) with no attempts yet, failFrom_ is 3. A batch of three keys then gives 0 +
    // 3 >= 3 and is refused whole, while a batch of two gives 2 >= 3 and is stored.
    return failWrites_ || (failFrom_ > 0 && attempts_ + count >= failFrom_);
}

bool FakeSettingsStore::SaveSetting(const QString& key, const QString& value) {
    const bool refused = Refused(1);
    // Attempts are counted even when refused, so the failing position stays fixed relative to the
    // keys asked for, and every write after the first failure also fails.
    ++attempts_;
    if (refused) return false;
    values_.insert(key, value);
    writes_.append({key, value});
    ++syncs_;
    return true;
}

bool FakeSettingsStore::SaveSettings(const QList<SettingValue>& values) {
    const bool refused = Refused(values.size());
    attempts_ += values.size();
    if (refused) return false;
    for (const SettingValue& value : values) {
        values_.insert(value.Key, value.Value);
        writes_.append({value.Key, value.Value});
    }
    ++syncs_;
    return true;
}

// ---- FakeSoundPlayer ----

bool FakeSoundPlayer::Play(const QString& fileName, SoundMode mode) {
    history_.append({fileName, mode});
    // Any new sound ends the loop that was sounding, even one Play then refuses, so a refused loop
    // leaves CurrentLoop empty.
    currentLoop_.clear();
    if (refused_.contains(fileName)) return false;
    if (mode == SoundMode::Loop) currentLoop_ = fileName;
    return true;
}

// ---- FakeSpeechEngine ----

int FakeSpeechEngine::FindMode(const QString& attributes) {
    modeQueries_.append(attributes);
    if (failFindMode_) return -1;
    // Only the one attributes string, compared without regard to case, finds a mode, and that mode
    // is always 0. SelectMode accepts only 0 to match.
    return attributes.compare(QLatin1String("ModeName=Mary"), Qt::CaseInsensitive) == 0 ? 0 : -1;
}

bool FakeSpeechEngine::SelectMode(int mode) {
    if (failSelectMode_ || mode != 0) return false;
    selectedMode_ = mode;
    return true;
}

bool FakeSpeechEngine::SetVolume(int left, int right) {
    // A volume is accepted only when both channels lie in 0..32767. On failure the last accepted
    // volumes are kept.
    if (failVolume_ || left < 0 || left > 32767 || right < 0 || right > 32767) return false;
    volumeLeft_ = left;
    volumeRight_ = right;
    return true;
}

bool FakeSpeechEngine::Speak(const QString& text) {
    if (failSpeak_) return false;
    spoken_.append(text);
    queue_.append(text);
    if (log_ != nullptr) log_->append(QStringLiteral("speak ") + text);
    return true;
}

void FakeSpeechEngine::Stop() {
    ++stops_;
    queue_.clear();
    if (speaking_) {
        speaking_ = false;
        emit AudioStop();
    }
}

bool FakeSpeechEngine::DeliverAudioStart() {
    // A second start while audio is already sounding, or a start with nothing queued, is refused,
    // so AudioStart is emitted once for each stretch of speech.
    if (speaking_ || queue_.isEmpty()) return false;
    speaking_ = true;
    emit AudioStart();
    return true;
}

bool FakeSpeechEngine::FinishSpeaking() {
    if (!speaking_ && !DeliverAudioStart()) return false;
    if (!speaking_) return false;  // the AudioStart handler stopped the speech itself
    queue_.clear();
    speaking_ = false;
    emit AudioStop();
    return true;
}

// ---- FakeDialogs ----

MsgBoxResult FakeDialogs::MsgBox(const QString& text, MsgBoxButtons buttons, MsgBoxIcon icon, const QString& title) {
    Request r;
    r.What = Kind::MsgBox;
    r.Title = title;
    r.Text = text;
    r.Buttons = buttons;
    r.Icon = icon;
    requests_.append(r);
    // Scripted answers are used first, oldest first. Only once the queue is empty does the call
    // count as unscripted and take the default below.
    if (!msgBoxAnswers_.empty()) {
        const MsgBoxResult answer = msgBoxAnswers_.front();
        msgBoxAnswers_.pop_front();
        return answer;
    }
    ++unscripted_;
    switch (buttons) {
        case MsgBoxButtons::Ok:
        case MsgBoxButtons::OkCancel: return MsgBoxResult::Ok;
        case MsgBoxButtons::AbortRetryIgnore: return MsgBoxResult::Abort;
        case MsgBoxButtons::YesNoCancel:
        case MsgBoxButtons::YesNo: return MsgBoxResult::Yes;
        case MsgBoxButtons::RetryCancel: return MsgBoxResult::Retry;
    }
    // This is reached only by a buttons value outside the cases listed above.
    return MsgBoxResult::Ok;
}

std::optional<QString> FakeDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    Request r;
    r.What = Kind::InputBox;
    r.Title = title;
    r.Text = prompt;
    r.DefaultText = defaultText;
    requests_.append(r);
    if (!inputAnswers_.empty()) {
        // Built in place rather than copied out of the queue: gcc's -O2 flow analysis misreads a copied
        // optional<QString> as maybe uninitialised.
        const bool given = inputAnswers_.front().has_value();
        const QString text = given ? *inputAnswers_.front() : QString();
        inputAnswers_.pop_front();
        return given ? std::optional<QString>(text) : std::nullopt;
    }
    ++unscripted_;
    return std::nullopt;
}

std::optional<QString> FakeDialogs::FileAnswer() {
    if (!fileAnswers_.empty()) {
        // Built in place rather than copied out of the queue: gcc's -O2 flow analysis misreads a copied
        // optional<QString> as maybe uninitialised.
        const bool given = fileAnswers_.front().has_value();
        const QString text = given ? *fileAnswers_.front() : QString();
        fileAnswers_.pop_front();
        return given ? std::optional<QString>(text) : std::nullopt;
    }
    ++unscripted_;
    return std::nullopt;
}

std::optional<QString> FakeDialogs::ShowOpen(const FileDialogRequest& request) {
    Request r;
    r.What = Kind::Open;
    r.Title = request.Title;
    r.File = request;
    requests_.append(r);
    return FileAnswer();
}

std::optional<QString> FakeDialogs::ShowSave(const FileDialogRequest& request) {
    Request r;
    r.What = Kind::Save;
    r.Title = request.Title;
    r.File = request;
    requests_.append(r);
    return FileAnswer();
}

// ---- FakeInstanceGuard ----

bool FakeInstanceGuard::TryAcquire() {
    if (held_) return true;
    if (otherCopy_) return false;
    held_ = true;
    return true;
}

// ---- FakeClock ----

std::int64_t FakeClock::MillisecondsSinceStart() const {
    // now_ is mutable so that this const reading can step the clock. With an automatic step of 10,
    // readings go 0, 10, 20, and each value is returned before the step is added.
    const std::int64_t reading = now_;
    now_ += autoStep_;
    return reading;
}

// ---- FakeHttpTransfer ----

void FakeHttpTransfer::SetProxy(TransferAccess access, const QString& proxyName) {
    access_ = access;
    proxyName_ = proxyName;
}

void FakeHttpTransfer::ScriptReply(const QString& text, bool deliverAtOnce) {
    script_.push_back({true, text, 0, deliverAtOnce});
}

void FakeHttpTransfer::ScriptFailure(int responseCode, bool deliverAtOnce) {
    script_.push_back({false, QString(), responseCode, deliverAtOnce});
}

bool FakeHttpTransfer::Execute(const QString& url) {
    // A second Execute while one is running is refused without recording its URL.
    if (executing_) return false;
    urls_.append(url);
    executing_ = true;
    responseCode_ = 0;
    text_.clear();
    readPos_ = 0;
    // Each request gets a new number. The timer below delivers only if the number is unchanged and
    // the request still executing, so a timer left behind by a cancelled request, or by one
    // already delivered, does nothing.
    const quint64 request = ++request_;
    current_.reset();
    if (!script_.empty()) {
        current_ = script_.front();
        script_.pop_front();
        if (current_->AtOnce) {
            QTimer::singleShot(0, this, [this, request] {
                if (request == request_ && executing_) DeliverReply();
            });
        }
    }
    return true;
}

bool FakeHttpTransfer::DeliverReply() {
    if (!executing_ || !current_) return false;
    // The reply is copied out, and executing_ is cleared before the signal is emitted, so a
    // StateChanged handler can start a new Execute without being refused.
    const Scripted reply = *current_;
    current_.reset();
    executing_ = false;
    if (reply.Completes) {
        text_ = reply.Text;
        responseCode_ = 0;
        emit StateChanged(kTransferResponseCompleted);
    } else {
        responseCode_ = reply.Code;
        emit StateChanged(kTransferError);
    }
    return true;
}

void FakeHttpTransfer::Cancel() {
    ++cancels_;
    if (!executing_) return;
    // Bumping the number also voids any pending at-once delivery for the cancelled request.
    ++request_;
    current_.reset();
    executing_ = false;
    responseCode_ = kResponseCancelled;
    emit StateChanged(kTransferError);
}

QString FakeHttpTransfer::GetChunk(int maxChars) {
    // GetChunk reads the reply text forward from a cursor. For the text "abcdef", GetChunk(4)
    // gives "abcd", the next call gives "ef", and every call after that gives an empty string; a
    // non-positive maxChars also gives an empty string.
    if (maxChars <= 0 || readPos_ >= text_.size()) return {};
    const QString chunk = text_.mid(readPos_, maxChars);
    readPos_ += chunk.size();
    return chunk;
}

}  // namespace gusherton
