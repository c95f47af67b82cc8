// The Internet update on its own, without a window: a fake server behind the transfer answers each
// request as the test says, and every report of the update (the window's transfer state, the
// progress, the messages, the lists) is written to one log in the order it came. Each step begins
// only when the transfer reports the end of the request before it.
#include <QtTest>
#include <deque>
#include <optional>

#include "endgame/score_protocol.h"
#include "endgame/score_update.h"
#include "endgame/support_score_lists.h"
#include "fakes/fake_services.h"
#include "platform/http_transfer.h"

using namespace gusherton;

namespace {

const QString kBase = QStringLiteral("http://highscores.example.com/cgi-bin/");
const QString kToday = QStringLiteral("January 15, 2001");
const QString kDuplicate = QStringLiteral("High score already exists.");
const QString kInvalid = QStringLiteral("The score sent was invalid.");

// A transfer to a server that answers as the test tells it, when the test tells it: each post takes
// the next post reply ("Score received." once they are used up), the list request the list reply;
// a reply may instead be a failure with a response code. Cancel reports its end before it returns,
// as the transfer's interface says, unless told to stop only when Stop is called.
class ServerTransfer final : public HttpTransfer {
public:
    struct Answer {
        QString Text;
        int Failure = 0;  // a response code: the request fails
    };

    void SetProxy(TransferAccess, const QString&) override {}
    bool Execute(const QString& url) override {
        if (executing_) return false;
        urls_ << url;
        executing_ = true;
        text_.clear();
        return true;
    }
    bool StillExecuting() const override { return executing_; }
    void Cancel() override {
        ++cancels_;
        if (!executing_) return;
        if (stopsLater_) return;
        Stop();
    }
    int ResponseCode() const override { return code_; }
    QString GetChunk(int maxChars) override {
        const QString chunk = text_.left(maxChars);
        text_.remove(0, chunk.size());
        return chunk;
    }

    // The cancelled request ends, reporting its cancel.
    void Stop() {
        executing_ = false;
        code_ = kResponseCancelled;
        emit StateChanged(kTransferError);
    }
    // The request now executing is answered (false when none is).
    bool AnswerOne() {
        if (!executing_) return false;
        const bool list = urls_.last().contains(QLatin1String("action=getAndRank"));
        Answer answer = list ? listReply : Answer{QStringLiteral("Score received.")};
        if (!list && !postReplies.empty()) {
            answer = postReplies.front();
            postReplies.pop_front();
        }
        executing_ = false;
        code_ = answer.Failure;
        text_ = answer.Failure == 0 ? answer.Text : QString();
        emit StateChanged(answer.Failure == 0 ? kTransferResponseCompleted : kTransferError);
        return true;
    }
    // Every request answered until none is outstanding.
    void AnswerAll() {
        for (int guard = 0; guard < 100 && AnswerOne(); ++guard) {}
    }
    int Posts() const { return static_cast<int>(urls_.filter(QStringLiteral("action=postScore&")).size()); }
    bool ListAskedFor() const { return !urls_.filter(QStringLiteral("action=getAndRank&")).isEmpty(); }

    std::deque<Answer> postReplies;
    Answer listReply;
    bool stopsLater_ = false;
    QStringList urls_;
    int cancels_ = 0;

private:
    bool executing_ = false;
    int code_ = 0;
    QString text_;
};

// A list reply with no entries: the date, N = 0, one rank per local score, M = 0, and any tail.
QString EmptyLists(int localScores, const QString& tail = {}) {
    QString reply = QStringLiteral("June 3, 2031:0:");
    for (int i = 0; i < localScores; ++i) reply += QStringLiteral("1:");
    return reply + QStringLiteral("0:") + tail;
}

struct UpdateRig {
    explicit UpdateRig(int localScores) {
        QList<gusherton::testing::ScoreEntry> entries;
        for (int i = 1; i <= localScores; ++i)
            entries.append({QStringLiteral("Me"), 1000.0 * (localScores + 1 - i), QStringLiteral("May 1, 2000")});
        values.Lists = gusherton::testing::LocalTableOf(entries);
        server.listReply = {EmptyLists(localScores)};
        update.emplace(server, values, settings, ScoreUpdate::Sources{[] { return kBase; }, [] { return kToday; }});
        QObject::connect(&*update, &ScoreUpdate::TransferStateEntered, [this] { log << QStringLiteral("enter"); });
        QObject::connect(&*update, &ScoreUpdate::TransferStateLeft,
                         [this](bool enabled) { log << (enabled ? "leave, update enabled" : "leave"); });
        QObject::connect(&*update, &ScoreUpdate::ProgressMaximumChanged,
                         [this](int maximum) { log << QStringLiteral("maximum %1").arg(maximum); });
        QObject::connect(&*update, &ScoreUpdate::ProgressChanged, [this](const QString& text, int value) {
            log << QStringLiteral("%1 (%2)").arg(text).arg(value);
        });
        QObject::connect(&*update, &ScoreUpdate::Told, [this](const QString& text, MsgBoxIcon, const QString& title) {
            log << QStringLiteral("told %1: %2").arg(title, text);
            told << title;
        });
        // The lists are shown with the date the reply gave them.
        QObject::connect(&*update, &ScoreUpdate::ListsDownloaded, [this](bool enabled) {
            log << (enabled ? "lists, update enabled, of " : "lists, of ") + values.LastUpdateText;
        });
    }
    // The largest maximum the progress bar was given.
    int LargestMaximum() const {
        int largest = -1;
        for (const QString& line : log) {
            if (line.startsWith(QLatin1String("maximum "))) largest = std::max(largest, line.mid(8).toInt());
        }
        return largest;
    }

    ServerTransfer server;
    FakeSettingsStore settings;
    HighScoreValues values;
    std::optional<ScoreUpdate> update;
    QStringList log;
    QStringList told;
};

using Step = ScoreUpdate::Step;

}  // namespace

Q_DECLARE_METATYPE(ServerTransfer::Answer)

class TestScoreUpdate : public QObject {
    Q_OBJECT

private slots:
    // Every way an update ends, the server's answers given one at a time until none is outstanding.
    void AnUpdateEndsAsItsRepliesSay_data() {
        using Answers = QList<ServerTransfer::Answer>;
        QTest::addColumn<int>("local");
        QTest::addColumn<bool>("upload");
        QTest::addColumn<Answers>("posts");
        QTest::addColumn<ServerTransfer::Answer>("list");  // Text "" for the empty lists
        QTest::addColumn<int>("posted");
        QTest::addColumn<int>("maximum");  // the bar's largest maximum, -1 never set
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<bool>("listAskedFor");
        QTest::addColumn<Step>("step");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<bool>("uploaded");
        QTest::addColumn<bool>("downloaded");
        const QStringList none;
        const ServerTransfer::Answer empty;
        const ServerTransfer::Answer ok{QStringLiteral("ok")};
        const ServerTransfer::Answer dup{kDuplicate};
        QTest::newRow("14 scores, 10 posted")
            << 14 << true << Answers{} << empty << 10 << 12 << none << true << Step::Idle << false << true << true;
        QTest::newRow("3 duplicates: 3 more") << 14 << true << Answers{ok, dup, ok, dup, dup} << empty << 13 << 15
                                              << none << true << Step::Idle << false << true << true;
        QTest::newRow("duplicates up to all 14") << 14 << true << Answers(6, dup) << empty << 14 << 18 << none << true
                                                 << Step::Idle << false << true << true;
        QTest::newRow("a duplicate among 3 adds to the bar only")
            << 3 << true << Answers{dup} << empty << 3 << 6 << none << true << Step::Idle << false << true << true;
        QTest::newRow("an invalid score stops the update")
            << 3 << true << Answers{ok, {kInvalid}} << empty << 2 << 5 << QStringList{"Error Uploading Scores"} << false
            << Step::WaitingForCancel << true << false << false;
        QTest::newRow("an Error reply is told and the upload goes on")
            << 3 << true << Answers{{QStringLiteral("Database Error 7")}} << empty << 3 << 5
            << QStringList{"Error Uploading Scores"} << true << Step::Idle << false << true << true;
        QTest::newRow("do not upload") << 3 << false << Answers{} << empty << 0 << -1 << none << true << Step::Idle
                                       << false << false << true;
        QTest::newRow("no local scores") << 0 << true << Answers{} << empty << 0 << 2 << none << true << Step::Idle
                                         << false << true << true;
        QTest::newRow("a post fails") << 3 << true << Answers{ok, {QString(), 500}} << empty << 2 << 5
                                      << QStringList{"Transfer Error"} << false << Step::Idle << true << false << false;
        QTest::newRow("the list request times out")
            << 2 << true << Answers{} << ServerTransfer::Answer{QString(), kResponseTimedOut} << 2 << 4
            << QStringList{"Transfer Error"} << true << Step::Idle << true << false << false;
        QTest::newRow("an unreadable list reply")
            << 1 << false << Answers{} << ServerTransfer::Answer{QStringLiteral("June 3, 2031:3:Ann:10:d:1:0:")} << 0
            << -1 << QStringList{"Unreadable Reply"} << true << Step::Idle << true << false << false;
        QTest::newRow("the server's error on the list")
            << 1 << true << Answers{} << ServerTransfer::Answer{QStringLiteral("Error!x")} << 1 << 3
            << QStringList{"Error"} << true << Step::WaitingForCancel << false << true << false;
        QTest::newRow("a server message")
            << 0 << true << Answers{} << ServerTransfer::Answer{EmptyLists(0, QStringLiteral("Welcome"))} << 0 << 2
            << QStringList{"Server Message"} << true << Step::Idle << false << true << true;
    }
    void AnUpdateEndsAsItsRepliesSay() {
        QFETCH(int, local);
        QFETCH(bool, upload);
        QFETCH(QList<ServerTransfer::Answer>, posts);
        QFETCH(ServerTransfer::Answer, list);
        QFETCH(int, posted);
        QFETCH(int, maximum);
        QFETCH(QStringList, told);
        QFETCH(bool, listAskedFor);
        QFETCH(Step, step);
        QFETCH(bool, stopped);
        QFETCH(bool, uploaded);
        QFETCH(bool, downloaded);
        UpdateRig r(local);
        r.server.postReplies.assign(posts.begin(), posts.end());
        if (!list.Text.isEmpty() || list.Failure != 0) r.server.listReply = list;
        r.update->Start(upload);
        // Start has returned with the first request outstanding.
        QVERIFY(r.update->Outstanding());
        QCOMPARE(r.update->CurrentStep(), upload && local > 0 ? Step::Posting : Step::AskingForLists);
        r.server.AnswerAll();
        QCOMPARE(r.server.Posts(), posted);
        QCOMPARE(r.LargestMaximum(), maximum);
        QCOMPARE(r.told, told);
        QCOMPARE(r.server.ListAskedFor(), listAskedFor);
        QCOMPARE(r.update->CurrentStep(), step);
        QVERIFY(!r.update->Outstanding());
        QCOMPARE(r.update->Stopped(), stopped);
        QCOMPARE(r.values.ScoresUploaded, uploaded);
        QCOMPARE(r.values.ListsDownloaded, downloaded);
        // The lists kept: with today's date once they are read, not at all otherwise.
        QCOMPARE(r.settings.GetSetting(QStringLiteral("LastUpdateDate"), QString()), downloaded ? kToday : QString());
        // The scores posted are the best ones, in order, then the list request names every local score.
        for (int i = 1; i <= posted; ++i) {
            const auto e = static_cast<std::size_t>(i);
            QCOMPARE(r.server.urls_[i - 1],
                     PostScoreUrl(kBase, r.values.Lists.LocalScores[e], r.values.Lists.LocalNames[e], kToday,
                                  r.values.Lists.LocalDates[e]));
        }
        if (listAskedFor) { QCOMPARE(r.server.urls_.last(), ListRequestUrl(kBase, r.values.Lists.LocalScores, local)); }
        // Nothing more is sent.
        QCOMPARE(r.server.urls_.size(), posted + (listAskedFor ? 1 : 0));
    }

    // The order of what the window is told, from the click to the lists shown and kept.
    void TheReportsComeInTheOrderTheWindowShowsThem() {
        UpdateRig r(3);
        r.server.postReplies = {{kDuplicate}, {QStringLiteral("Error 7")}};
        r.server.listReply = {EmptyLists(3, QStringLiteral("Hello"))};
        r.settings.SetFailWrites(true);
        r.update->Start(true);
        r.server.AnswerAll();
        QCOMPARE(r.log,
                 (QStringList{"enter", "maximum 5", "Uploading Score 1 (1)", "maximum 6", "Uploading Score 2 (2)",
                              "told Error Uploading Scores: Error 7", "Uploading Score 3 (3)",
                              "Updating Internet Scores (3)", "told Server Message: Hello", "lists, of June 3, 2031",
                              "told Error Saving Scores: The Internet scores are shown, but they could not be "
                              "kept for later: the settings could not be written."}));
        // The lists' date, read from the reply, is today's once they have been shown.
        QCOMPARE(r.values.LastUpdateText, kToday);
    }

    // A failed transfer leaves the window's transfer state before the player is told; during the
    // upload the request counts as running until the message has been seen.
    void AFailureLeavesTheTransferStateBeforeItIsTold_data() {
        QTest::addColumn<bool>("duringUpload");
        QTest::newRow("a post") << true;
        QTest::newRow("the list") << false;
    }
    void AFailureLeavesTheTransferStateBeforeItIsTold() {
        QFETCH(bool, duringUpload);
        UpdateRig r(2);
        r.server.postReplies = {{QString(), kResponseConnectionAborted}};
        r.server.listReply = {QString(), kResponseConnectionAborted};
        bool outstandingWhenTold = false;
        QObject::connect(&*r.update, &ScoreUpdate::Told,
                         [&r, &outstandingWhenTold] { outstandingWhenTold = r.update->Outstanding(); });
        r.update->Start(duringUpload);
        r.server.AnswerAll();
        const QStringList tail = r.log.mid(r.log.size() - 2);
        QCOMPARE(tail, (QStringList{"leave, update enabled",
                                    "told Transfer Error: An error was encountered while transferring the information "
                                    "to the high scores server.  Please make sure you are connected to the Internet "
                                    "and try again."}));
        QCOMPARE(outstandingWhenTold, duringUpload);
        QCOMPARE(r.update->CurrentStep(), Step::Idle);
    }

    // Cancel stops the request running at once: the window leaves its transfer state, nothing more is
    // sent, nothing is told, and the reply that would have come is heard no more.
    void CancelEndsTheUpdateWhereItIs_data() {
        QTest::addColumn<int>("answered");  // requests answered before the cancel
        QTest::addColumn<bool>("upload");
        QTest::newRow("the first post") << 0 << true;
        QTest::newRow("the third post") << 2 << true;
        QTest::newRow("the list") << 0 << false;
    }
    void CancelEndsTheUpdateWhereItIs() {
        QFETCH(int, answered);
        QFETCH(bool, upload);
        UpdateRig r(5);
        r.update->Start(upload);
        for (int i = 0; i < answered; ++i) QVERIFY(r.server.AnswerOne());
        const qsizetype sent = r.server.urls_.size();
        r.update->Cancel();
        QCOMPARE(r.log.last(), QStringLiteral("leave, update enabled"));
        QCOMPARE(r.update->CurrentStep(), Step::Idle);
        QVERIFY(!r.update->Outstanding());
        QVERIFY(r.update->Stopped());
        QVERIFY(!r.values.ScoresUploaded);
        QVERIFY(!r.server.AnswerOne());
        QCOMPARE(r.server.urls_.size(), sent);
        QVERIFY(r.told.isEmpty());
        // A new update begins afresh.
        r.update->Start(false);
        r.server.AnswerAll();
        QVERIFY(r.values.ListsDownloaded);
        QVERIFY(!r.update->Stopped());
    }

    // A server that ended the update itself leaves the window in its transfer state until Cancel.
    void CancelRestoresTheWindowAfterTheServerEndedTheUpdate() {
        UpdateRig r(1);
        r.server.listReply = {QStringLiteral("Error!Busy")};
        r.update->Start(false);
        r.server.AnswerAll();
        QCOMPARE(r.update->CurrentStep(), Step::WaitingForCancel);
        QVERIFY(!r.update->Outstanding());
        QVERIFY(r.log.last() != QLatin1String("leave, update enabled"));
        r.update->Cancel();
        QCOMPARE(r.log.last(), QStringLiteral("leave, update enabled"));
        QCOMPARE(r.update->CurrentStep(), Step::Idle);
        QCOMPARE(r.server.cancels_, 1);
    }

    // A transfer whose cancel takes a while: Cancel, and an update begun while a request still runs,
    // wait as a step of their own for the transfer to report that it has stopped.
    void AStopThatTakesAWhileIsWaitedForAsAStep() {
        UpdateRig r(2);
        r.server.stopsLater_ = true;
        r.update->Start(true);
        r.update->Cancel();
        QCOMPARE(r.update->CurrentStep(), Step::Cancelling);
        QVERIFY(r.update->Outstanding());
        QCOMPARE(r.log.last(), QStringLiteral("Uploading Score 1 (1)"));
        r.server.Stop();
        QCOMPARE(r.update->CurrentStep(), Step::Idle);
        QCOMPARE(r.log.last(), QStringLiteral("leave, update enabled"));

        // A request of someone else's still runs: the update cancels it, and begins once it has stopped.
        r.server.Execute(QStringLiteral("http://elsewhere.example.com/"));
        r.log.clear();
        r.update->Start(false);
        QCOMPARE(r.update->CurrentStep(), Step::StoppingTransfer);
        QVERIFY(r.update->Outstanding());
        QVERIFY(r.log.isEmpty());
        r.server.Stop();
        QCOMPARE(r.update->CurrentStep(), Step::AskingForLists);
        QCOMPARE(r.log.first(), QStringLiteral("enter"));
        r.server.AnswerAll();
        QVERIFY(r.values.ListsDownloaded);
        QVERIFY(r.told.isEmpty());
    }

    // A second Update while one runs cancels the running request and begins again from the first score.
    void ASecondUpdateWhileOneRunsBeginsAgain() {
        UpdateRig r(3);
        r.update->Start(true);
        QVERIFY(r.server.AnswerOne());
        QCOMPARE(r.update->PostedScore(), 2);
        r.update->Start(true);
        QCOMPARE(r.server.cancels_, 1);
        QCOMPARE(r.update->PostedScore(), 1);
        QCOMPARE(r.update->ProgressValue(), 1);
        r.server.AnswerAll();
        QCOMPARE(r.server.Posts(), 5);
        QVERIFY(r.told.isEmpty());
        QVERIFY(r.values.ListsDownloaded);
    }

    // Once the window has closed the update hears nothing more of the transfer.
    void ADetachedUpdateHearsNoMore() {
        UpdateRig r(2);
        r.update->Start(true);
        r.update->Detach();
        QVERIFY(r.server.AnswerOne());
        QCOMPARE(r.server.Posts(), 1);
        QCOMPARE(r.update->PostedScore(), 1);
    }

    // The program ending mid-transfer: the update goes with its window while a request runs, and the
    // transfer's later report reaches nothing.
    void AnUpdateGoneMidTransferLeavesTheTransferAlone() {
        UpdateRig r(2);
        r.update->Start(true);
        r.update.reset();
        QVERIFY(r.server.AnswerOne());
        QCOMPARE(r.server.Posts(), 1);
        QVERIFY(r.settings.Writes().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestScoreUpdate)
#include "test_score_update.moc"
