#include "endgame/score_update.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "endgame/internet_scores.h"
#include "endgame/score_protocol.h"
#include "platform/http_transfer.h"

namespace gusherton {

namespace {

const QString kTransferErrorTitle = QStringLiteral("Transfer Error");
const QString kTransferErrorText = QStringLiteral(
    "An error was encountered while transferring the information to the high scores server.  "
    "Please make sure you are connected to the Internet and try again.");
const QString kUnreadableReplyTitle = QStringLiteral("Unreadable Reply");
const QString kUnreadableReplyText = QStringLiteral(
    "The reply of the high scores server could not be read, so the Internet scores were left as they were.  "
    "Please try again later.");
const QString kListsNotSavedTitle = QStringLiteral("Error Saving Scores");
const QString kListsNotSavedText = QStringLiteral(
    "The Internet scores are shown, but they could not be kept for later: the settings could not be written.");
const QString kUploadErrorTitle = QStringLiteral("Error Uploading Scores");

}  // namespace

ScoreUpdate::ScoreUpdate(HttpTransfer& transfer, HighScoreValues& values, SettingsStore& settings, Sources sources,
                         QObject* parent)
    : QObject(parent), transfer_(transfer), values_(values), settings_(settings), sources_(std::move(sources)) {
    connect(&transfer_, &HttpTransfer::StateChanged, this, [this](int state) { Inet1_StateChanged(state); });
}

void ScoreUpdate::Detach() { disconnect(&transfer_, nullptr, this, nullptr); }

bool ScoreUpdate::Outstanding() const {
    return step_ == Step::Posting || step_ == Step::AskingForLists || step_ == Step::StoppingTransfer ||
           step_ == Step::Cancelling;
}

void ScoreUpdate::Start(bool upload) {
    // A request still running is cancelled first (it reports its end before Cancel returns, and is
    // then no more of this update's concern); should it run on, the update begins once it has stopped.
    if (transfer_.StillExecuting()) {
        transfer_.Cancel();
        if (transfer_.StillExecuting()) {
            upload_ = upload;
            step_ = Step::StoppingTransfer;
            return;
        }
    }
    Begin(upload);
}

void ScoreUpdate::Begin(bool upload) {
    // The window in its transfer state; the own scores are posted unless the player said not to.
    inTransferState_ = true;
    progressValue_ = 0;
    emit TransferStateEntered();
    uploadStopped_ = false;
    if (upload) {
        UploadScores();
    } else {
        AskForLists();
    }
}

void ScoreUpdate::UploadScores() {
    const HighScoreLists& lists = values_.Lists;
    count_ = std::max<int>(0, lists.LocalScoreCount);
    // At most kPostedScoreLimit scores are posted; the bar counts them and the list request.
    limit_ = std::min(count_, kPostedScoreLimit);
    uploadStopped_ = false;
    duplicateScore_ = false;
    progressMaximum_ = limit_ + 2;
    emit ProgressMaximumChanged(progressMaximum_);
    baseUrl_ = sources_.BaseUrl();
    today_ = sources_.Today();
    if (count_ == 0) {
        UploadEnded();
        return;
    }
    PostScore(1);
}

void ScoreUpdate::PostScore(int i) {
    // One post at a time: the next waits for this one's reply.
    const HighScoreLists& lists = values_.Lists;
    const auto e = static_cast<std::size_t>(i);
    posted_ = i;
    step_ = Step::Posting;
    uploadReplyReceived_ = false;
    transfer_.Execute(PostScoreUrl(baseUrl_, lists.LocalScores[e], lists.LocalNames[e], today_, lists.LocalDates[e]));
    ++progressValue_;
    emit ProgressChanged(QStringLiteral("Uploading Score ") + QString::number(i), progressValue_);
}

void ScoreUpdate::Inet1_StateChanged(int state) {
    switch (step_) {
        case Step::StoppingTransfer:
            // The request cancelled before the update began: the update begins once it has stopped.
            if (!transfer_.StillExecuting()) Begin(upload_);
            return;
        case Step::Cancelling:
            if (!transfer_.StillExecuting()) CancelEnded();
            return;
        default: break;
    }
    if (state == kTransferError) {
        // A cancel reports itself; Cancel has done the rest.
        if (transfer_.ResponseCode() != kResponseCancelled) TransferFailed(kTransferErrorText, kTransferErrorTitle);
    } else if (state == kTransferResponseCompleted) {
        if (step_ == Step::AskingForLists) {
            ListReplyReceived();
        } else if (step_ == Step::Posting) {
            PostReplyReceived();
        }
    }
    // The upload goes on once the post's reply (or its failure) has come.
    if (step_ == Step::Posting && uploadReplyReceived_) AfterPost();
}

void ScoreUpdate::PostReplyReceived() {
    uploadReplyReceived_ = true;
    const QString reply = TrimReply(transfer_.GetChunk(kReplyChunkChars));
    switch (ReadPostReply(reply)) {
        case PostReply::Invalid:
            emit Told(reply, MsgBoxIcon::Critical, kUploadErrorTitle);
            uploadStopped_ = true;
            break;
        case PostReply::Duplicate: duplicateScore_ = true; break;
        case PostReply::Error: emit Told(reply, MsgBoxIcon::Critical, kUploadErrorTitle); break;
        case PostReply::Accepted: break;
    }
}

void ScoreUpdate::AfterPost() {
    if (uploadStopped_) {
        UploadEnded();
        return;
    }
    // A score the server already holds does not count towards the limit.
    if (duplicateScore_) {
        duplicateScore_ = false;
        if (limit_ < count_) ++limit_;
        ++progressMaximum_;
        emit ProgressMaximumChanged(progressMaximum_);
    }
    if (posted_ == limit_) {
        UploadEnded();
        return;
    }
    PostScore(posted_ + 1);
}

void ScoreUpdate::UploadEnded() {
    // Posted; an upload that stopped (a failure, a rejected score) ends the update here.
    values_.ScoresUploaded = true;
    if (uploadStopped_) {
        values_.ScoresUploaded = false;
        Settle();
        return;
    }
    AskForLists();
}

void ScoreUpdate::AskForLists() {
    // The lists are asked for, with the own scores to be ranked.
    step_ = Step::AskingForLists;
    const HighScoreLists& lists = values_.Lists;
    transfer_.Execute(ListRequestUrl(sources_.BaseUrl(), lists.LocalScores, std::max<int>(0, lists.LocalScoreCount)));
    emit ProgressChanged(QStringLiteral("Updating Internet Scores"), progressValue_);
}

void ScoreUpdate::ListReplyReceived() {
    // The reply read (as much of it as the game reads); nothing is outstanding any more.
    step_ = Step::WaitingForCancel;
    const QString reply = TrimReply(transfer_.GetChunk(kReplyChunkChars));
    // The server's own error, told as it gives it; the window stays as it is until "&Cancel".
    if (reply.startsWith(QLatin1String("Error!"))) {
        emit Told(QStringLiteral("The following error has occurred:\n\n") + reply.mid(6), MsgBoxIcon::Exclamation,
                  QStringLiteral("Error"));
        Settle();
        return;
    }
    // Read whole before anything changes; a reply that cannot be read ends the update as a failed
    // transfer does, with a message of its own.
    std::optional<ListReply> read = ReadListReply(reply, values_.Lists);
    if (!read) {
        TransferFailed(kUnreadableReplyText, kUnreadableReplyTitle);
        return;
    }
    values_.LastUpdateText = read->ListDate;
    values_.Internet = std::move(read->Lists);
    values_.ServerRanks = RanksOfScores(read->ServerRanks, values_.Lists);
    // The placing told is the place the merged list shows for the new score.
    values_.InternetPlacing =
        MergedPlacing(values_.Internet, MergeInput{false, values_.ScoresUploaded, &values_.ServerRanks}, values_.Lists,
                      values_.Lists.NewScorePlacing);
    if (!read->ServerMessage.isEmpty()) {
        emit Told(read->ServerMessage, MsgBoxIcon::Exclamation, QStringLiteral("Server Message"));
    }
    // The Internet lists shown, and kept with today's date for the next run.
    values_.ListsDownloaded = true;
    inTransferState_ = false;
    emit ListsDownloaded(!values_.ScoresUploaded);
    Settle();
    values_.LastUpdateText = sources_.Today();
    if (!StoreInternetLists(settings_, values_.Internet, values_.LastUpdateText)) {
        emit Told(kListsNotSavedText, MsgBoxIcon::Exclamation, kListsNotSavedTitle);
    }
}

void ScoreUpdate::TransferFailed(const QString& text, const QString& title) {
    LeaveTransferState(true);
    values_.ScoresUploaded = false;
    // Nothing is outstanding now, but for the upload, which ends once the player has been told.
    if (step_ != Step::Posting) Settle();
    emit Told(text, MsgBoxIcon::Exclamation, title);
    uploadStopped_ = true;
    uploadReplyReceived_ = true;
}

void ScoreUpdate::Cancel() {
    transfer_.Cancel();
    if (transfer_.StillExecuting()) {
        step_ = Step::Cancelling;
        return;
    }
    CancelEnded();
}

void ScoreUpdate::CancelEnded() {
    LeaveTransferState(true);
    uploadStopped_ = true;
    values_.ScoresUploaded = false;
    Settle();
}

void ScoreUpdate::LeaveTransferState(bool updateEnabled) {
    inTransferState_ = false;
    emit TransferStateLeft(updateEnabled);
}

void ScoreUpdate::Settle() { step_ = inTransferState_ ? Step::WaitingForCancel : Step::Idle; }

}  // namespace gusherton
