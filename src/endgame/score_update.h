// The Internet update of the high scores as one sequence of its own: the own scores posted one request
// at a time, best first (at most ten, and one more for each score the server already holds), then the
// request for the server's two lists, then the list reply read, its ranks and the placing worked out,
// and the lists kept in the settings store. It moves on when the transfer reports that a request has
// ended, so nothing waits in an event loop of its own: Start and Cancel return at once, with the
// request they began outstanding. The high-score window shows what it reports: the window's transfer
// state, the progress, the messages and the lists.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "endgame/high_score_values.h"
#include "platform/dialogs.h"

namespace gusherton {

class HttpTransfer;
class SettingsStore;

class ScoreUpdate : public QObject {
    Q_OBJECT

public:
    enum class Step {
        Idle,              // no update: nothing outstanding, the window out of its transfer state
        StoppingTransfer,  // a new update waits for the request it cancelled to stop, then begins
        Posting,           // the post request of PostedScore() is outstanding
        AskingForLists,    // the list request is outstanding
        WaitingForCancel,  // ended by the server ("Error!", a rejected score): nothing outstanding, the
                           // window kept in its transfer state until "&Cancel"
        Cancelling,        // "&Cancel" waits for the request it cancelled to stop
    };
    Q_ENUM(Step)

    // Where the requests go and today's date text, asked for as the requests are built.
    struct Sources {
        std::function<QString()> BaseUrl;
        std::function<QString()> Today;
    };

    // The update through `transfer`, writing `values` and keeping the downloaded lists in `settings`.
    ScoreUpdate(HttpTransfer& transfer, HighScoreValues& values, SettingsStore& settings, Sources sources,
                QObject* parent = nullptr);

    // "&Update Internet Scores": the own scores posted, unless upload is false, then the lists asked
    // for. A request still running is cancelled first, and the update begins once it has stopped.
    void Start(bool upload);
    // "&Cancel": the request running is cancelled; once it has stopped the window leaves its transfer
    // state and the update ends, with nothing more posted or asked for.
    void Cancel();
    // The window has closed: the update hears no more of the transfer, which the next window may use.
    void Detach();

    Step CurrentStep() const { return step_; }
    // A request is running for the update: the window refuses to close meanwhile.
    bool Outstanding() const;
    // The last update ended early: cancelled, a failed transfer or a reply that could not be read,
    // or a score the server rejected. Then no list request was sent.
    bool Stopped() const { return uploadStopped_; }
    // The own score now posted (1 the best), 0 while none is.
    int PostedScore() const { return step_ == Step::Posting ? posted_ : 0; }
    // The progress bar's value as the window shows it.
    int ProgressValue() const { return progressValue_; }

signals:
    // The window enters its transfer state (the progress shown at 0, the controls disabled), or leaves
    // it with "&Update Internet Scores" and the no-upload box enabled or not.
    void TransferStateEntered();
    void TransferStateLeft(bool updateEnabled);
    // The progress bar's maximum; the progress label's text with the bar's value.
    void ProgressMaximumChanged(int maximum);
    void ProgressChanged(const QString& text, int value);
    // A message box for the player.
    void Told(const QString& text, MsgBoxIcon icon, const QString& title);
    // A list reply has been read into the values: the window shows the all-time list merged with the
    // own scores and leaves its transfer state (updateEnabled as for TransferStateLeft).
    void ListsDownloaded(bool updateEnabled);

private:
    // The transfer's report of a request's end.
    void Inet1_StateChanged(int state);
    void Begin(bool upload);
    void UploadScores();
    void PostScore(int i);
    void PostReplyReceived();
    // What follows a post's reply, a failure or a cancel during the upload: the next post, or the
    // upload's end.
    void AfterPost();
    void UploadEnded();
    void AskForLists();
    void ListReplyReceived();
    // A failed transfer (or a reply that could not be read): the window leaves its transfer state and
    // the player is told why; the update ends.
    void TransferFailed(const QString& text, const QString& title);
    void CancelEnded();
    void LeaveTransferState(bool updateEnabled);
    // Idle, or waiting for "&Cancel" while the window is still in its transfer state.
    void Settle();

    HttpTransfer& transfer_;
    HighScoreValues& values_;
    SettingsStore& settings_;
    Sources sources_;
    Step step_ = Step::Idle;
    bool inTransferState_ = false;
    bool upload_ = true;  // of the update that waits for the transfer to stop
    // The upload: the scores it may post (`limit_` of `count_`, best first) and the one posted.
    int count_ = 0;
    int limit_ = 0;
    int posted_ = 0;
    QString baseUrl_;
    QString today_;
    // What a reply said: the post's reply (or a failure, or a cancel) has come, the score was already
    // held by the server, the update is to go no further.
    bool uploadReplyReceived_ = false;
    bool duplicateScore_ = false;
    bool uploadStopped_ = false;
    int progressValue_ = 0;
    int progressMaximum_ = 0;
};

}  // namespace gusherton
