// Fakes of the desktop services for tests: each records what it was asked and answers from a
// script, so widget tests never block, never need a device and can check every call.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <optional>
#include <variant>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/http_transfer.h"
#include "platform/instance_guard.h"
#include "platform/screen_probe.h"
#include "platform/settings_store.h"
#include "platform/sound_player.h"
#include "platform/speech_engine.h"

namespace gusherton {

// Settings held in memory; every write is recorded in order. A key stored is one write, whether alone
// or in a batch; a batch that meets a failing write stores none of its keys, as the real store does.
class FakeSettingsStore final : public SettingsStore {
public:
    QString GetSetting(const QString& key, const QString& defaultValue) const override;
    bool SaveSetting(const QString& key, const QString& value) override;
    bool SaveSettings(const QList<SettingValue>& values) override;

    // Sets a value without recording it as a write (a test's starting state).
    void Preset(const QString& key, const QString& value) { values_.insert(key, value); }
    bool Contains(const QString& key) const { return values_.contains(key); }
    struct Write {
        QString Key;
        QString Value;
    };
    const QList<Write>& Writes() const { return writes_; }
    // Makes every later write fail (and change nothing).
    void SetFailWrites(bool fail) { failWrites_ = fail; }
    // Makes the k-th write from now (1 the next one) and every write after it fail.
    void FailWritesFrom(int k) { failFrom_ = attempts_ + k; }
    // The times the store was written: once a SaveSetting, once a batch.
    int Syncs() const { return syncs_; }

private:
    bool Refused(qsizetype count) const;

    QHash<QString, QString> values_;
    QList<Write> writes_;
    bool failWrites_ = false;
    qint64 attempts_ = 0;  // keys asked to be stored so far
    qint64 failFrom_ = 0;  // the first failing write, 0 none
    int syncs_ = 0;
};

// Records every sound played; a synchronous sound returns at once.
class FakeSoundPlayer final : public SoundPlayer {
public:
    bool Play(const QString& fileName, SoundMode mode) override;

    struct Played {
        QString FileName;
        SoundMode Mode;
        bool operator==(const Played&) const = default;
    };
    const QList<Played>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }
    // The loop still sounding ("" when the last sound played was not a loop).
    QString CurrentLoop() const { return currentLoop_; }
    // Files that Play refuses, as if missing or damaged.
    void RefuseFile(const QString& fileName) { refused_.insert(fileName); }

private:
    QList<Played> history_;
    QString currentLoop_;
    QSet<QString> refused_;
};

// A speech engine whose audio the test starts and ends. Speak queues texts; DeliverAudioStart
// sounds the queue (AudioStart), FinishSpeaking ends it (AudioStop). Stop behaves as the real
// engine's: AudioStop before it returns when audio had started, and the queue forgotten.
class FakeSpeechEngine final : public SpeechEngine {
    Q_OBJECT

public:
    explicit FakeSpeechEngine(QObject* parent = nullptr) : SpeechEngine(parent) {}

    int FindMode(const QString& attributes) override;
    bool SelectMode(int mode) override;
    bool SetVolume(int left, int right) override;
    bool Speak(const QString& text) override;
    void Stop() override;
    bool IsSpeaking() const override { return speaking_; }

    // Emits AudioStart when texts are queued and audio has not started yet. Returns whether it did.
    bool DeliverAudioStart();
    // Ends the speech of everything queued: AudioStart first when needed, then AudioStop.
    bool FinishSpeaking();

    // Every text Speak accepted, in order (Stop does not clear it).
    const QStringList& Spoken() const { return spoken_; }
    // Also writes "speak <text>" into `log` for every text Speak accepts (nullptr: no log), so that a
    // test sees the speech in order with what else it logs.
    void LogTo(QStringList* log) { log_ = log; }
    void ClearSpoken() { spoken_.clear(); }
    // The texts queued and not yet finished.
    const QStringList& Queue() const { return queue_; }
    int StopCount() const { return stops_; }
    int SelectedMode() const { return selectedMode_; }
    int VolumeLeft() const { return volumeLeft_; }
    int VolumeRight() const { return volumeRight_; }
    QStringList ModeQueries() const { return modeQueries_; }

    // Scripting failures.
    void SetFailFindMode(bool fail) { failFindMode_ = fail; }
    void SetFailSelectMode(bool fail) { failSelectMode_ = fail; }
    void SetFailVolume(bool fail) { failVolume_ = fail; }
    void SetFailSpeak(bool fail) { failSpeak_ = fail; }

private:
    QStringList spoken_;
    QStringList queue_;
    QStringList* log_ = nullptr;
    QStringList modeQueries_;
    bool speaking_ = false;
    int stops_ = 0;
    int selectedMode_ = -1;
    int volumeLeft_ = -1;
    int volumeRight_ = -1;
    bool failFindMode_ = false;
    bool failSelectMode_ = false;
    bool failVolume_ = false;
    bool failSpeak_ = false;
};

// Dialogs answered from a script. Each call takes the next scripted answer of its kind; with
// none left, a message box answers with its first (default) button, the input box and the file
// dialogs with cancel, and the call counts as unscripted.
class FakeDialogs final : public Dialogs {
public:
    enum class Kind { MsgBox, InputBox, Open, Save };
    struct Request {
        Kind What;
        QString Title;
        QString Text;  // the message, or the input box's prompt
        MsgBoxButtons Buttons = MsgBoxButtons::Ok;
        MsgBoxIcon Icon = MsgBoxIcon::None;
        QString DefaultText;
        FileDialogRequest File;
    };

    MsgBoxResult MsgBox(const QString& text, MsgBoxButtons buttons, MsgBoxIcon icon, const QString& title) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> ShowOpen(const FileDialogRequest& request) override;
    std::optional<QString> ShowSave(const FileDialogRequest& request) override;

    void AnswerMsgBox(MsgBoxResult answer) { msgBoxAnswers_.push_back(answer); }
    // nullopt answers with cancel.
    void AnswerInputBox(std::optional<QString> answer) { inputAnswers_.push_back(std::move(answer)); }
    void AnswerFileDialog(std::optional<QString> answer) { fileAnswers_.push_back(std::move(answer)); }

    const QList<Request>& Requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }
    int UnscriptedCount() const { return unscripted_; }
    // Scripted answers not used yet.
    std::size_t AnswersLeft() const { return msgBoxAnswers_.size() + inputAnswers_.size() + fileAnswers_.size(); }

private:
    std::optional<QString> FileAnswer();

    QList<Request> requests_;
    std::deque<MsgBoxResult> msgBoxAnswers_;
    std::deque<std::optional<QString>> inputAnswers_;
    std::deque<std::optional<QString>> fileAnswers_;
    int unscripted_ = 0;
};

// An instance guard whose other copy the test switches on and off.
class FakeInstanceGuard final : public InstanceGuard {
public:
    bool TryAcquire() override;
    void Release() override { held_ = false; }
    void SetOtherCopyRunning(bool running) { otherCopy_ = running; }
    bool Held() const { return held_; }

private:
    bool otherCopy_ = false;
    bool held_ = false;
};

// A clock the test steps. With an automatic step, every reading also advances it, so code that
// waits for the clock to reach a time ends without real time passing.
class FakeClock final : public Clock {
public:
    std::int64_t MillisecondsSinceStart() const override;
    void Set(std::int64_t ms) { now_ = ms; }
    void Advance(std::int64_t ms) { now_ += ms; }
    void SetAutoAdvance(std::int64_t msPerReading) { autoStep_ = msPerReading; }

private:
    mutable std::int64_t now_ = 0;
    std::int64_t autoStep_ = 0;
};

class FakeScreenProbe final : public ScreenProbe {
public:
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    QString GetFontSize() const override { return largeFonts_ ? kLargeFonts : kNormalFonts; }
    Area AvailableArea() const override { return available_ ? *available_ : Area{0, 0, width_, height_}; }
    void SetScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    // Panels take the rest of the screen (the whole screen by default).
    void SetAvailableArea(Area area) { available_ = area; }
    void SetLargeFonts(bool large) { largeFonts_ = large; }

private:
    int width_ = 1024;
    int height_ = 768;
    std::optional<Area> available_;
    bool largeFonts_ = false;
};

// A transfer answered from a script. Each Execute takes the next scripted reply; it is reported
// when the test calls DeliverReply (or at once from the event loop when the reply was scripted
// with deliverAtOnce). An unscripted request stays executing until cancelled.
class FakeHttpTransfer final : public HttpTransfer {
    Q_OBJECT

public:
    explicit FakeHttpTransfer(QObject* parent = nullptr) : HttpTransfer(parent) {}

    void SetProxy(TransferAccess access, const QString& proxyName) override;
    bool Execute(const QString& url) override;
    bool StillExecuting() const override { return executing_; }
    void Cancel() override;
    int ResponseCode() const override { return responseCode_; }
    QString GetChunk(int maxChars) override;

    // A reply completing with text, or failing with an HTTP status or kResponse code.
    void ScriptReply(const QString& text, bool deliverAtOnce = false);
    void ScriptFailure(int responseCode, bool deliverAtOnce = false);
    // Reports the reply of the request now executing. False when none is executing or it has none.
    bool DeliverReply();

    const QStringList& Urls() const { return urls_; }
    TransferAccess Access() const { return access_; }
    QString ProxyName() const { return proxyName_; }
    int CancelCount() const { return cancels_; }

private:
    struct Scripted {
        bool Completes = true;
        QString Text;
        int Code = 0;
        bool AtOnce = false;
    };
    std::deque<Scripted> script_;
    std::optional<Scripted> current_;
    QStringList urls_;
    TransferAccess access_ = TransferAccess::UseDefault;
    QString proxyName_;
    bool executing_ = false;
    int responseCode_ = 0;
    QString text_;
    qsizetype readPos_ = 0;
    int cancels_ = 0;
    quint64 request_ = 0;
};

}  // namespace gusherton
