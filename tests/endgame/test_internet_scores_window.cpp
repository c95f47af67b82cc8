// The high-score window's Internet controls on a small fake host, through the real transfer, against the
// local test server on 127.0.0.1: the upload, the list request and every reply and failure as a table,
// cancelling, the refused close, the proxy and the lists merged and cached. Clicks are sent to the
// window at the buttons' places.
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <tuple>

#include "endgame/end_of_game.h"
#include "endgame/score_protocol.h"
#include "endgame/score_update.h"
#include "endgame/support_end_of_game_host.h"
#include "platform/curl_http_transfer.h"
#include "shell/start_up_settings.h"
#include "support/http_test_server.h"

using namespace gusherton;
using gusherton::testing::HttpTestServer;

namespace {

// Upper bound in milliseconds for every QTRY wait on a real transfer, so a stuck request fails the
// test instead of hanging it.
constexpr int kWaitMs = 15000;
// Compared word for word against every "Transfer Error" box in AnUpdateAgainstTheServer.
const QString kTransferErrorText = QStringLiteral(
    "An error was encountered while transferring the information to the high scores server.  Please make sure "
    "you are connected to the Internet and try again.");
// Compared word for word against every "Unreadable Reply" box; the refused replies in the table
// must leave the cache as it was.
const QString kUnreadableReplyText = QStringLiteral(
    "The reply of the high scores server could not be read, so the Internet scores were left as they were.  "
    "Please try again later.");

// A list reply with no entries: the date, N = 0, one rank per local score, M = 0, and any tail.
QByteArray EmptyLists(int localScores, const QByteArray& tail = {}) {
    // For example, EmptyLists(2) gives the date field followed by "0:1:1:0:": no all-time entries,
    // rank 1 for each of the two local scores, and no 30-day entries.
    QByteArray reply = "June 3, 2031:0:";
    for (int i = 0; i < localScores; ++i) reply += "1:";
    return reply + "0:" + tail;
}

struct NetRig {
    // The proxy variables in the environment are cleared so that curl, which reads them, connects
    // to the local server directly. Month 120 with a net worth of 5000 gives the current score,
    // later shown as $5,000.00. The score address is pointed at the server's /cgi-bin/.
    NetRig() {
        gusherton::testing::ClearProxyEnvironment();
        server.Listen();
        rig.game_->CurrentMonth = 120;
        rig.game_->NetWorth[120] = 5000.0;
        rig.game_->HighScoreBaseUrl = (server.Base() + QStringLiteral("/cgi-bin/")).toStdString();
        end = rig.EndGame();
    }
    // n local scores, best first: 1000 n, ..., 1000 dollars, all by "Me".
    void Store(int n) {
        // Keys are 1-based, best first. For example, Store(3) presets data1 = 3000, data2 = 2000
        // and data3 = 1000, then data0 = 3 as the count.
        for (int i = 1; i <= n; ++i) {
            rig.Settings.Preset(
                QStringLiteral("data%1").arg(i),
                StoredScoreText(1000.0 * (n + 1 - i), QStringLiteral("Me"), QStringLiteral("May 1, 2000")));
        }
        rig.Settings.Preset(QStringLiteral("data0"), QString::number(n));
    }
    // These local scores, best first.
    void Store(const QList<std::tuple<QString, double, QString>>& scores) {
        // The tuple list is stored in the order given, so callers must pass it best first. data0
        // gets the list's size, and an empty list stores "0".
        for (qsizetype i = 0; i < scores.size(); ++i) {
            const auto& [name, score, date] = scores[i];
            rig.Settings.Preset(QStringLiteral("data%1").arg(i + 1), StoredScoreText(score, name, date));
        }
        rig.Settings.Preset(QStringLiteral("data0"), QString::number(scores.size()));
    }
    // Opens the high-score window, after a finished game when gameOver is set, and returns it only
    // once it is exposed; otherwise it returns nullptr.
    HighScoresWindow* Open(bool gameOver = false) {
        end->OpenHighScores(gameOver);
        HighScoresWindow* w = end->HighScores();
        if (w != nullptr && !QTest::qWaitForWindowExposed(w)) return nullptr;
        return w;
    }
    template <typename T = QWidget>
    T* Get(const QString& name) const {
        return end->HighScores()->findChild<T*>(name);
    }
    // A click at the middle of the named control, sent to the window.
    void Click(const QString& name) {
        HighScoresWindow* w = end->HighScores();
        QWidget* control = Get(name);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, control->mapTo(w, control->rect().center()));
    }
    // Keeps only message-box titles, in the order asked; other requests, such as input boxes, are
    // skipped.
    QStringList Boxes() const {
        QStringList titles;
        for (const FakeDialogs::Request& request : rig.Dialogs.Requests()) {
            if (request.What == FakeDialogs::Kind::MsgBox) titles << request.Title;
        }
        return titles;
    }
    // Looks at the last request of any kind, not only message boxes, and returns an empty string
    // when there was none.
    QString LastBoxText() const {
        return rig.Dialogs.Requests().isEmpty() ? QString() : rig.Dialogs.Requests().back().Text;
    }
    int Posts() const {
        int posts = 0;
        // Each request whose query begins with the postScore action adds one; the bool from
        // startsWith converts to 0 or 1.
        for (qsizetype i = 0; i < server.Heads().size(); ++i) posts += server.Query(i).startsWith("action=postScore&");
        return posts;
    }
    bool ListRequested() const {
        for (qsizetype i = 0; i < server.Heads().size(); ++i) {
            if (server.Query(i).startsWith("action=getAndRank&")) return true;
        }
        return false;
    }
    // All three must hold at once: Cancel visible, Command1 disabled and the local-scores option
    // disabled.
    bool InTransferState() const {
        return !Get(QStringLiteral("cmdCancelUpload"))->isHidden() && !Get(QStringLiteral("Command1"))->isEnabled() &&
               !Get(QStringLiteral("optLocalScores"))->isEnabled();
    }
    // Any write to a key beginning with "Inet", or to LastUpdateDate, counts as writing the
    // Internet cache.
    bool CacheWritten() const {
        for (const auto& write : rig.Settings.Writes()) {
            if (write.Key.startsWith(QLatin1String("Inet")) || write.Key == QLatin1String("LastUpdateDate"))
                return true;
        }
        return false;
    }
    // For example, Row(3) reads the text of "lblNames(3)", and Row(3, "lblRanks") that of
    // "lblRanks(3)".
    QString Row(int r, const char* column = "lblNames") const {
        return Get<QLabel>(QStringLiteral("%1(%2)").arg(QLatin1String(column)).arg(r))->text();
    }

    // Declaration order matters: the transfer is built before the host that takes its address, and
    // it is destroyed after it, because members are destroyed in reverse order.
    CurlHttpTransfer transfer;
    testing::EndOfGameHost rig{"", &transfer};
    HttpTestServer server;
    EndOfGame* end = nullptr;
};

}  // namespace

// The metatype declaration lets QTest::addColumn and QFETCH use the server's Mode as a column
// type.
Q_DECLARE_METATYPE(HttpTestServer::Mode)

class TestInternetScoresWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test function, so no proxy variable from the environment reaches curl
    // even in tests that skip NetRig.
    void initTestCase() { gusherton::testing::ClearProxyEnvironment(); }

    // The columns, in order: local scores stored; replies to the posts; the list reply; whether
    // "Do not upload" is ticked; the index of the failing request and how it fails; posts
    // expected; the largest progress-bar maximum; box titles in order; whether the list was asked
    // for; whether the window is left in the transfer state; whether Update is enabled; whether
    // the lists were downloaded.
    void AnUpdateAgainstTheServer_data() {
        QTest::addColumn<int>("local");
        QTest::addColumn<QList<QByteArray>>("posts");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("noUpload");
        QTest::addColumn<int>("failAt");  // the request that fails, -1 none
        QTest::addColumn<HttpTestServer::Mode>("failMode");
        QTest::addColumn<int>("posted");
        QTest::addColumn<int>("barMaximum");  // -1: not looked at
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("listRequested");
        QTest::addColumn<bool>("transferState");  // left in the transfer state
        QTest::addColumn<bool>("updateEnabled");
        QTest::addColumn<bool>("downloaded");
        using Posts = QList<QByteArray>;
        using Mode = HttpTestServer::Mode;
        const QByteArray dup = "High score already exists.";
        const QStringList none;
        // With no scripted post replies, 10 of the 14 local scores are posted, and the bar's
        // maximum reaches 12.
        QTest::newRow("14 scores, 10 posted") << 14 << Posts{} << EmptyLists(14) << false << -1 << Mode::Reply << 10
                                              << 12 << none << true << false << false << true;
        QTest::newRow("3 duplicates: 3 more") << 14 << Posts{"ok", dup, "ok", dup, dup} << EmptyLists(14) << false << -1
                                              << Mode::Reply << 13 << 15 << none << true << false << false << true;
        QTest::newRow("duplicates up to all 14")
            << 14 << Posts{dup, dup, dup, dup, dup, dup} << EmptyLists(14) << false << -1 << Mode::Reply << 14 << 18
            << none << true << false << false << true;
        // The second post's reply, "The score sent was invalid.", ends the run after two posts.
        // The list is never asked for, and the window is left in the transfer state with Update
        // disabled.
        QTest::newRow("an invalid score stops the update")
            << 3 << Posts{"ok", "The score sent was invalid."} << EmptyLists(3) << false << -1 << Mode::Reply << 2 << 5
            << QStringList{"Error Uploading Scores"} << false << true << false << false;
        // A reply beginning with "Database Error" brings a critical box but does not stop the run:
        // all three scores are posted and the lists are still downloaded.
        QTest::newRow("an Error reply is shown and the upload goes on")
            << 3 << Posts{"Database Error 7"} << EmptyLists(3) << false << -1 << Mode::Reply << 3 << 5
            << QStringList{"Error Uploading Scores"} << true << false << false << true;
        QTest::newRow("do not upload") << 3 << Posts{} << EmptyLists(3) << true << -1 << Mode::Reply << 0 << -1 << none
                                       << true << false << true << true;
        QTest::newRow("no local scores") << 0 << Posts{} << EmptyLists(0) << false << -1 << Mode::Reply << 0 << 2
                                         << none << true << false << false << true;
        QTest::newRow("empty lists with a server message")
            << 0 << Posts{} << EmptyLists(0, "Welcome <b>back</b>\r\n") << false << -1 << Mode::Reply << 0 << -1
            << QStringList{"Server Message"} << true << false << false << true;
        QTest::newRow("a trailing newline is no message")
            << 0 << Posts{} << EmptyLists(0, "\r\n") << false << -1 << Mode::Reply << 0 << -1 << none << true << false
            << false << true;
        // failAt counts requests from 0, so 1 is the second post. That post reaches the server
        // before the connection is dropped, so it still counts among the two posted.
        QTest::newRow("dropped during the upload")
            << 3 << Posts{} << EmptyLists(3) << false << 1 << Mode::Close << 2 << -1 << QStringList{"Transfer Error"}
            << false << false << true << false;
        // Index 2 is the list request after the two posts; the 500 status gives the same transfer
        // error as a dropped connection.
        QTest::newRow("HTTP 500 on the list") << 2 << Posts{} << EmptyLists(2) << false << 2 << Mode::Status500 << 2
                                              << -1 << QStringList{"Transfer Error"} << true << false << true << false;
        // "Do not upload" makes request 0 the list request. A 300 ms request timeout, set in the
        // test body, turns the hang into a transfer error well inside kWaitMs.
        QTest::newRow("a timeout") << 1 << Posts{} << EmptyLists(1) << true << 0 << Mode::Hang << 0 << -1
                                   << QStringList{"Transfer Error"} << true << false << true << false;
        // The server's header lines never end: the transfer gives up at its bound, as on any transfer error.
        QTest::newRow("a header line without end on the list")
            << 1 << Posts{} << EmptyLists(1) << true << 0 << Mode::Raw << 0 << -1 << QStringList{"Transfer Error"}
            << true << false << true << false;
        QTest::newRow("interim answers without end on a post")
            << 2 << Posts{} << EmptyLists(2) << false << 0 << Mode::Raw << 1 << -1 << QStringList{"Transfer Error"}
            << false << false << true << false;
        // Each "Unreadable Reply" row ends the same way: one exclamation box, Update enabled
        // again, nothing downloaded and the old cache untouched. The causes are a count larger
        // than the fields that follow, a non-numeric score, a number too long to hold, a huge
        // count and a missing final colon.
        QTest::newRow("a count beyond the fields")
            << 1 << Posts{} << QByteArray("June 3, 2031:3:Ann:10:d:1:0:") << true << -1 << Mode::Reply << 0 << -1
            << QStringList{"Unreadable Reply"} << true << false << true << false;
        QTest::newRow("a score 12a") << 1 << Posts{} << QByteArray("June 3, 2031:1:Ann:12a:d:1:0:") << true << -1
                                     << Mode::Reply << 0 << -1 << QStringList{"Unreadable Reply"} << true << false
                                     << true << false;
        QTest::newRow("a score of 400 nines")
            << 1 << Posts{} << "June 3, 2031:1:Ann:" + QByteArray(400, '9') + ":d:1:0:" << true << -1 << Mode::Reply
            << 0 << -1 << QStringList{"Unreadable Reply"} << true << false << true << false;
        QTest::newRow("a 30-day score of 400 nines")
            << 1 << Posts{} << "June 3, 2031:0:1:1:0:Cy:" + QByteArray(400, '9') + ":d:" << true << -1 << Mode::Reply
            << 0 << -1 << QStringList{"Unreadable Reply"} << true << false << true << false;
        QTest::newRow("a count of 40000")
            << 0 << Posts{} << QByteArray("June 3, 2031:40000:0:") << true << -1 << Mode::Reply << 0 << -1
            << QStringList{"Unreadable Reply"} << true << false << true << false;
        QTest::newRow("a missing colon") << 1 << Posts{} << QByteArray("June 3, 2031:0:1:0") << true << -1
                                         << Mode::Reply << 0 << -1 << QStringList{"Unreadable Reply"} << true << false
                                         << true << false;
        // A reply of "Error!" followed by text shows that text in an "Error" box after the one
        // post. The window stays in the transfer state with Update disabled.
        QTest::newRow("Error!x") << 1 << Posts{} << QByteArray("Error!x") << false << -1 << Mode::Reply << 1 << -1
                                 << QStringList{"Error"} << true << true << false << false;
    }
    // Runs one row of the table against the local server and checks the posts, boxes, window state
    // and cache that the row expects.
    void AnUpdateAgainstTheServer() {
        QFETCH(int, local);
        QFETCH(QList<QByteArray>, posts);
        QFETCH(QByteArray, list);
        QFETCH(bool, noUpload);
        QFETCH(int, failAt);
        QFETCH(HttpTestServer::Mode, failMode);
        QFETCH(int, posted);
        QFETCH(int, barMaximum);
        QFETCH(QStringList, boxes);
        QFETCH(bool, listRequested);
        QFETCH(bool, transferState);
        QFETCH(bool, updateEnabled);
        QFETCH(bool, downloaded);
        NetRig r;
        r.Store(local);
        r.server.ServeScores(posts, list);
        // Only the request at failAt fails; every other request is answered normally.
        if (failAt >= 0) r.server.FailRequest(failAt, failMode);
        // A raw answer on the list request is a header line, on a post "100 Continue" again and again.
        if (failMode == HttpTestServer::Mode::Raw && noUpload)
            r.server.SetRawAnswer("HTTP/1.1 200 OK\r\nX-Long: ", QByteArray(4096, 'a'), qint64(64) << 20);
        // On a post, the server repeats an interim "100 Continue" answer, up to the same cap of 64
        // << 20 bytes.
        if (failMode == HttpTestServer::Mode::Raw && !noUpload)
            r.server.SetRawAnswer({}, "HTTP/1.1 100 Continue\r\n\r\n", qint64(64) << 20);
        // Without this short timeout, the hanging request would run into kWaitMs and fail the
        // wait.
        if (failMode == HttpTestServer::Mode::Hang) r.transfer.SetRequestTimeoutMs(300);
        // The cache holds an older download, which a refused reply leaves alone.
        r.rig.Settings.Preset(QStringLiteral("InetScoreNum"), QStringLiteral("1"));
        r.rig.Settings.Preset(QStringLiteral("InetNames1"), QStringLiteral("Old"));
        r.rig.Settings.Preset(QStringLiteral("LastUpdateDate"), QStringLiteral("May 5, 2030"));
        HighScoresWindow* w = r.Open();
        QVERIFY(w != nullptr);
        QVERIFY(r.Get(QStringLiteral("cmdUpdateIntScores"))->isEnabled());
        QProgressBar* bar = r.Get<QProgressBar>(QStringLiteral("pgbUploadProgress"));
        int largestBar = 0;
        // Records the bar's maximum each time a request arrives and keeps the largest, since the
        // window may grow the maximum during the run.
        r.server.OnRequest([&](int) { largestBar = std::max(largestBar, bar->maximum()); });
        // Ticked before Update is clicked, so the first request is the list request.
        if (noUpload) r.Click(QStringLiteral("chkNoUpload"));
        r.Click(QStringLiteral("cmdUpdateIntScores"));
        // The list reply (or its failure) comes from the event loop once the click has returned.
        QTRY_VERIFY_WITH_TIMEOUT(!w->InternetUpdate()->Outstanding(), kWaitMs);
        QCOMPARE(r.Posts(), posted);
        if (failMode == HttpTestServer::Mode::Raw) {
            // The transfer stopped reading at its bound: the server got no further than the connection holds.
            QTRY_VERIFY_WITH_TIMEOUT(r.server.RawAnswerEnded(), kWaitMs);
            // Less than 1 MiB was sent out of a cap of 64 << 20 bytes, which shows the transfer
            // stopped reading rather than taking in the whole answer.
            QVERIFY(r.server.RawBytesSent() < 1024 * 1024);
        }
        // A barMaximum of -1 skips this check.
        if (barMaximum >= 0) QCOMPARE(largestBar, barMaximum);
        QCOMPARE(r.Boxes(), boxes);
        QCOMPARE(r.ListRequested(), listRequested);
        QCOMPARE(r.InTransferState(), transferState);
        QCOMPARE(r.Get(QStringLiteral("cmdUpdateIntScores"))->isEnabled(), updateEnabled);
        QCOMPARE(r.end->Values().ListsDownloaded, downloaded);
        // The cache is written exactly when the lists were downloaded, never for a refused or
        // failed reply.
        QCOMPARE(r.CacheWritten(), downloaded);
        QVERIFY(!w->InternetUpdate()->Outstanding());
        // Checks the text and icon for each known title; for "Error Uploading Scores" only the
        // critical icon is fixed.
        for (const FakeDialogs::Request& request : r.rig.Dialogs.Requests()) {
            if (request.Title == QLatin1String("Transfer Error")) {
                QCOMPARE(request.Text, kTransferErrorText);
                QCOMPARE(int(request.Icon), int(MsgBoxIcon::Exclamation));
            } else if (request.Title == QLatin1String("Unreadable Reply")) {
                QCOMPARE(request.Text, kUnreadableReplyText);
                QCOMPARE(int(request.Icon), int(MsgBoxIcon::Exclamation));
            } else if (request.Title == QLatin1String("Error Uploading Scores")) {
                QCOMPARE(int(request.Icon), int(MsgBoxIcon::Critical));
            } else if (request.Title == QLatin1String("Error")) {
                QCOMPARE(request.Text, QStringLiteral("The following error has occurred:\n\nx"));
            } else if (request.Title == QLatin1String("Server Message")) {
                QCOMPARE(request.Text, QStringLiteral("Welcome <b>back</b>"));
            }
        }
        // After a download, the Internet option is selected. LastUpdateDate takes today's date,
        // not the reply's, while lblDate shows the date field of the reply itself.
        if (downloaded) {
            QVERIFY(r.Get<QRadioButton>(QStringLiteral("optInternetScores"))->isChecked());
            QCOMPARE(r.rig.Settings.GetSetting(QStringLiteral("LastUpdateDate"), QString()),
                     QStringLiteral("January 15, 2001"));
            QCOMPARE(r.Get<QLabel>(QStringLiteral("lblDate"))->text(), QStringLiteral("June 3, 2031"));
            QVERIFY(w->cursor().shape() != Qt::WaitCursor);
        } else {
            QCOMPARE(r.rig.Settings.GetSetting(QStringLiteral("LastUpdateDate"), QString()),
                     QStringLiteral("May 5, 2030"));
        }
        // Left in the transfer state with nothing outstanding, the window shows the wait cursor;
        // clicking Cancel must give back the controls and the normal cursor.
        if (transferState) {
            // Nothing is outstanding: the window may be closed, and Cancel restores it.
            QVERIFY(w->cursor().shape() == Qt::WaitCursor);
            r.Click(QStringLiteral("cmdCancelUpload"));
            QVERIFY(!r.InTransferState());
            QVERIFY(r.Get(QStringLiteral("cmdUpdateIntScores"))->isEnabled());
            QVERIFY(w->cursor().shape() != Qt::WaitCursor);
        }
        // With no local scores, the list request's last field asks for zero scores.
        if (local == 0 && listRequested)
            QCOMPARE(r.server.Query(r.server.Heads().size() - 1).split('&').last(), "NumScores=0");
    }

    // The reply is the empty-list prefix followed by 20480 'x' characters and "tail". Only
    // kReplyChunkChars characters are read, so the server message is exactly the x's that fit
    // after the prefix, and "tail" is never seen.
    void OnlyTheFirst10240CharactersOfAReplyAreRead() {
        NetRig r;
        r.server.ServeScores({}, EmptyLists(0) + QByteArray(20480, 'x') + "tail");
        r.Open();
        r.Click(QStringLiteral("cmdUpdateIntScores"));
        QTRY_VERIFY_WITH_TIMEOUT(r.end->Values().ListsDownloaded, kWaitMs);
        QCOMPARE(r.Boxes(), QStringList{"Server Message"});
        QCOMPARE(r.LastBoxText(), QString(kReplyChunkChars - EmptyLists(0).size(), QLatin1Char('x')));
    }

    // A reply claiming hundreds of entries: ten rows of each list are kept and shown, and the cache is
    // written once, with ten entries a list; a store that refuses the cache says so.
    void AReplyOfHundredsOfEntriesIsCachedOnceWithTen_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("stored") << false;
        QTest::newRow("the store refuses") << true;
    }
    // The reply holds 600 all-time entries, rank 4 for the single local score, and 200 30-day
    // entries written as rank:name:score:date. Both lists are cut to kHighScoreListRows, and the
    // cache is written with one sync or refused with one box.
    void AReplyOfHundredsOfEntriesIsCachedOnceWithTen() {
        QFETCH(bool, refused);
        NetRig r;
        r.Store(1);
        QByteArray reply = "June 3, 2031:600:";
        for (int j = 1; j <= 600; ++j)
            reply += QByteArray("A") + QByteArray::number(j) + ':' + QByteArray::number(6000 - j) + ":d:";
        reply += "4:200:";
        for (int j = 1; j <= 200; ++j)
            reply += QByteArray::number(j - 1) + ":B:" + QByteArray::number(3000 - j) + ":d:";
        // The whole reply must fit in one read chunk; otherwise cutting it short would make it
        // unreadable, which is not what this test checks.
        QVERIFY(reply.size() <= kReplyChunkChars);
        r.server.ServeScores({}, reply);
        HighScoresWindow* w = r.Open();
        QVERIFY(w != nullptr);
        // Writes are refused only after the window has opened, so only the cache write after the
        // download is affected.
        if (refused) r.rig.Settings.SetFailWrites(true);
        // Baseline for the sync count: a stored cache adds exactly one sync, a refused one adds
        // none.
        const int syncs = r.rig.Settings.Syncs();
        r.Click(QStringLiteral("chkNoUpload"));
        r.Click(QStringLiteral("cmdUpdateIntScores"));
        QTRY_VERIFY_WITH_TIMEOUT(r.end->Values().ListsDownloaded, kWaitMs);
        QCOMPARE(int(r.end->Values().Internet.InternetScoreCount), kHighScoreListRows);
        QCOMPARE(int(r.end->Values().Internet.Internet30DayCount), kHighScoreListRows);
        // Ten rows of the list, then the own score with its rank from the reply.
        QCOMPARE(r.Row(0), QStringLiteral("A1"));
        QCOMPARE(r.Row(9), QStringLiteral("A10"));
        // Ten list rows plus the player's own row make eleven, and with ten rows visible the
        // scroll bar's maximum is 1.
        QCOMPARE(r.Get<QScrollBar>(QStringLiteral("VScroll1"))->maximum(), 1);
        if (refused) {
            QCOMPARE(r.rig.Settings.Syncs(), syncs);
            QCOMPARE(r.Boxes(), QStringList{"Error Saving Scores"});
            QCOMPARE(r.rig.Dialogs.Requests().back().Icon, MsgBoxIcon::Exclamation);
            // A refused write leaves no InetScoreNum behind, so no partly written cache can be
            // read back.
            QVERIFY(!r.rig.Settings.Contains(QStringLiteral("InetScoreNum")));
            return;
        }
        QCOMPARE(r.rig.Settings.Syncs(), syncs + 1);
        QVERIFY(r.Boxes().isEmpty());
        QCOMPARE(r.rig.Settings.GetSetting(QStringLiteral("InetScoreNum"), QString()), QStringLiteral("10"));
        QCOMPARE(r.rig.Settings.GetSetting(QStringLiteral("Inet30DaysNum"), QString()), QStringLiteral("10"));
        QCOMPARE(r.rig.Settings.GetSetting(QStringLiteral("InetNames10"), QString()), QStringLiteral("A10"));
        // No eleventh entry exists in either cached list, so the cap applies to the store as well
        // as to the window.
        QVERIFY(!r.rig.Settings.Contains(QStringLiteral("InetNames11")));
        QVERIFY(!r.rig.Settings.Contains(QStringLiteral("Inet30DayNames11")));
    }

    // A connection refused on a closed port gives one "Transfer Error" box and gives the controls
    // back. A second update, with "Do not upload" ticked, then goes straight to the list request.
    void RefusedPortIsATransferError() {
        NetRig r;
        r.Store(2);
        r.rig.game_->HighScoreBaseUrl =
            QStringLiteral("http://127.0.0.1:%1/cgi-bin/").arg(gusherton::testing::ClosedPort()).toStdString();
        HighScoresWindow* w = r.Open();
        r.Click(QStringLiteral("cmdUpdateIntScores"));
        // The refusal comes from the event loop once the click has returned.
        QTRY_VERIFY_WITH_TIMEOUT(!w->InternetUpdate()->Outstanding(), kWaitMs);
        QCOMPARE(r.Boxes(), QStringList{"Transfer Error"});
        QVERIFY(!r.InTransferState());
        QVERIFY(!w->InternetUpdate()->Outstanding());
        // "Do not upload" afterwards sends the list request at once.
        r.rig.game_->HighScoreBaseUrl = (r.server.Base() + QStringLiteral("/cgi-bin/")).toStdString();
        r.server.ServeScores({}, EmptyLists(2));
        r.Click(QStringLiteral("chkNoUpload"));
        // Return presses the window's default button, Update Internet Scores, wherever the focus is.
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(r.end->Values().ListsDownloaded, kWaitMs);
        // With "Do not upload" ticked, the second update posts nothing.
        QCOMPARE(r.Posts(), 0);
        QVERIFY(r.Get(QStringLiteral("cmdUpdateIntScores"))->isEnabled());
    }

    void AHangingTransferIsCancelledAndTheCloseRefusedMeanwhile_data() {
        QTest::addColumn<bool>("duringUpload");
        QTest::newRow("a post") << true;
        QTest::newRow("the list") << false;
    }
    // The server hangs on the first request. Its callback tries the window's close and Escape,
    // records whether the window survived both, then clicks Cancel. The table runs this on a post
    // and on the list request.
    void AHangingTransferIsCancelledAndTheCloseRefusedMeanwhile() {
        QFETCH(bool, duringUpload);
        NetRig r;
        r.Store(3);
        r.server.ServeScores({}, EmptyLists(3));
        r.server.SetMode(HttpTestServer::Mode::Hang);
        HighScoresWindow* w = r.Open();
        bool refused = false;
        r.server.OnRequest([&](int) {
            // The title bar's close and Escape are refused while the request runs.
            w->close();
            QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
            // The close is refused only if the window is still visible and is still the one the
            // end of the game holds.
            refused = w->isVisible() && r.end->HighScores() == w;
            QVERIFY(r.InTransferState());
            r.Click(QStringLiteral("cmdCancelUpload"));
        });
        // Ticking "Do not upload" makes the hanging first request the list request instead of a
        // post.
        if (!duringUpload) r.Click(QStringLiteral("chkNoUpload"));
        r.Click(QStringLiteral("cmdUpdateIntScores"));
        // The click has returned with the request running; the server's callback cancels it.
        QVERIFY(r.InTransferState());
        QVERIFY(w->InternetUpdate()->Outstanding());
        // Waits until the one request has arrived, which is when the callback above runs and
        // cancels it.
        QTRY_COMPARE_WITH_TIMEOUT(r.server.Heads().size(), qsizetype(1), kWaitMs);
        QVERIFY(refused);
        QCOMPARE(r.server.Heads().size(), qsizetype(1));  // the upload ended with the cancel
        QVERIFY(r.Boxes().isEmpty());
        QVERIFY(!r.InTransferState());
        // After the cancel the update is both finished (nothing outstanding) and marked as
        // stopped.
        QVERIFY(!w->InternetUpdate()->Outstanding() && w->InternetUpdate()->Stopped());
        QVERIFY(!r.end->Values().ScoresUploaded);
        QVERIFY(r.Get(QStringLiteral("cmdUpdateIntScores"))->isEnabled());
        // Gives any late reply or failure 50 ms to arrive through the event loop; none may turn up
        // as a box.
        QTest::qWait(50);
        QVERIFY(r.Boxes().isEmpty());
        // Now the window closes.
        w->close();
        QVERIFY(!w->isVisible());
    }

    // The requests on the server's request line: the same query as built, byte for byte (and so field by
    // field after percent-decoding); directly and through the proxy, which receives the absolute form of
    // the constant address.
    void TheRequestsArriveAsBuilt_data() {
        QTest::addColumn<bool>("proxy");
        QTest::newRow("direct") << false;
        QTest::newRow("through the proxy") << true;
    }
    // Checks the request targets byte for byte. Through the proxy, the constant score address is
    // used, and Proxy "-1" with an address pointing at the test server makes that server the
    // proxy, so it receives absolute URLs.
    void TheRequestsArriveAsBuilt() {
        QFETCH(bool, proxy);
        NetRig r;
        // The name holds '-', '~', '\'' and '_', and the final check shows each of them
        // percent-encoded in the request.
        r.rig.Settings.Preset(QStringLiteral("data1"), StoredScoreText(1234.5, QStringLiteral("Jo-Ann ~O'Neil_"),
                                                                       QStringLiteral("May 1, 2000")));
        r.rig.Settings.Preset(QStringLiteral("data0"), QStringLiteral("1"));
        r.server.ServeScores({}, EmptyLists(1));
        QString base = r.server.Base() + QStringLiteral("/cgi-bin/");
        if (proxy) {
            base = kHighScoreBaseUrl;
            r.rig.game_->HighScoreBaseUrl = base.toStdString();
            r.rig.Settings.Preset(QStringLiteral("Proxy"), QStringLiteral("-1"));
            r.rig.Settings.Preset(QStringLiteral("ProxyAddress"), QStringLiteral("127.0.0.1:%1").arg(r.server.Port()));
        }
        r.Open();
        r.Click(QStringLiteral("cmdUpdateIntScores"));
        QTRY_VERIFY_WITH_TIMEOUT(r.end->Values().ListsDownloaded, kWaitMs);
        QCOMPARE(r.server.Heads().size(), qsizetype(2));
        // Builds the expected URLs with the same functions the window uses; the list request gets
        // these scores and a count of 1.
        const QStringList built = {PostScoreUrl(base, 1234.5, QStringLiteral("Jo-Ann ~O'Neil_"),
                                                QStringLiteral("January 15, 2001"), QStringLiteral("May 1, 2000")),
                                   ListRequestUrl(base, {0.0, 1234.5}, 1)};
        for (int i = 0; i < 2; ++i) {
            const QByteArray target = r.server.Target(i);
            // Sent directly, the request line holds only the path and query, so the server's base
            // is cut off the built URL.
            const QByteArray expected = proxy ? built[i].toLatin1() : built[i].mid(r.server.Base().size()).toLatin1();
            const QList<QByteArray> sent = expected.mid(expected.indexOf('?') + 1).split('&');
            const QList<QByteArray> arrived = r.server.Query(i).split('&');
            QCOMPARE(arrived.size(), sent.size());
            for (qsizetype f = 0; f < sent.size(); ++f) {
                // Fields are compared one by one after decoding, so a mismatch names the field;
                // the exact byte comparison follows below.
                QCOMPARE(QByteArray::fromPercentEncoding(arrived[f]), QByteArray::fromPercentEncoding(sent[f]));
            }
            QCOMPARE(target, expected);
            // Through the proxy, the Host header names the constant address's host, not the test
            // server's.
            if (proxy) QVERIFY(r.server.Heads()[i].contains("Host: highscores.example.com"));
        }
        // Even '-', '~' and '_' are percent-encoded, and the space is sent as '+'.
        QVERIFY(r.server.Query(0).contains("DisplayName=Jo%2DAnn+%7EO%27Neil%5F&"));
    }

    void TheMergedListsAfterAnUpdate() {
        NetRig r;
        r.Store(2);                                                  // 2000 and 1000 by "Me"
        // The name typed into the input box labels the new 5000 score, which becomes the best of
        // three local scores.
        r.rig.Dialogs.AnswerInputBox(QStringLiteral("Wildcatter"));  // 5000 becomes the first local score
        // All-time entries Ann 9000 and Bob 1500; ranks 2, 5 and 7 for the three local scores; and
        // 30-day entries Cy with rank 1 and Di with rank 4.
        r.server.ServeScores({},
                             "June 3, 2031:2:Ann:9000:May 1, 2031:Bob:1500:May 2, 2031:"
                             "2:5:7:2:1:Cy:3000:May 9, 2031:4:Di:100:May 8, 2031:");
        HighScoresWindow* w = r.Open(true);
        // A placing of 1 means the new score stands first among the local scores.
        QCOMPARE(int(r.end->Values().Lists.NewScorePlacing), 1);
        r.Click(QStringLiteral("cmdUpdateIntScores"));
        QTRY_VERIFY_WITH_TIMEOUT(r.end->Values().ListsDownloaded, kWaitMs);
        // All-time: Ann, Wildcatter, Me 2000, Bob, Me 1000; the posted own rows are listed (yellow).
        const QStringList names = {"Ann", "Wildcatter", "Me", "Bob", "Me"};
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(r.Row(row), names[row]);
            QCOMPARE(r.Row(row, "lblRanks"), QStringLiteral("%1.").arg(row + 1));
            // Each of the five rows is drawn in yellow text.
            QCOMPARE(r.Get<QLabel>(QStringLiteral("lblNames(%1)").arg(row))->palette().color(QPalette::WindowText),
                     QColor(255, 255, 0));
        }
        // Only the new score's row fills its background, which marks it.
        QVERIFY(r.Get<QLabel>(QStringLiteral("lblNames(1)"))->autoFillBackground());  // the new score
        QVERIFY(r.Get(QStringLiteral("lblNames(5)"))->isHidden());
        // Merged by amount, the new score stands second behind Ann's 9000, and the placing line
        // says so.
        QCOMPARE(r.Get<QLabel>(QStringLiteral("lblPlacing"))->text(),
                 QStringLiteral("You placed 2nd on the Internet with your score of $5,000.00"));
        // The 30-day list: its rows keep their ranks, the own rows their places.
        r.Click(QStringLiteral("opt30DaysHS"));
        // In the 30-day list the new score comes first, and the server's entries move down by the
        // own rows put above them: Cy, sent with rank 1, shows "2.", and Di, sent with 4, shows
        // "5.".
        QCOMPARE(r.Row(0), QStringLiteral("Wildcatter"));
        QCOMPARE(r.Row(0, "lblRanks"), QStringLiteral("1."));
        QCOMPARE(r.Row(1), QStringLiteral("Cy"));
        QCOMPARE(r.Row(1, "lblRanks"), QStringLiteral("2."));
        QCOMPARE(r.Row(4), QStringLiteral("Di"));
        QCOMPARE(r.Row(4, "lblRanks"), QStringLiteral("5."));
        QVERIFY(r.Get<QLabel>(QStringLiteral("lblPlacing"))->isVisible());
        // The shifted rank 5 is also what the cache keeps for the second 30-day entry.
        QCOMPARE(r.rig.Settings.GetSetting(QStringLiteral("Inet30DayRanks2"), QString()), QStringLiteral("5"));
        // The local list again, then closing.
        r.Click(QStringLiteral("optLocalScores"));
        QCOMPARE(r.Row(0), QStringLiteral("Wildcatter"));
        QCOMPARE(r.Get<QLabel>(QStringLiteral("lblDate"))->text(), QStringLiteral("January 15, 2001"));
        // After a finished game, Command1 exits the program instead of closing the window.
        QCOMPARE(r.Get<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("E&xit Gusherton"));
        Q_UNUSED(w);
    }

    // Options > View High Scores > Update Internet Scores, Close; sell out, give a name, then Top 10
    // Internet Scores: the ranks of the update stay with the scores they were given for, and the new
    // score, which the server has not ranked, is ranked by its place in the merged list.
    void RanksStayWithTheirScoresAfterTheTableGrows() {
        NetRig r;
        const QString may1 = QStringLiteral("May 1, 2000");
        r.Store({{QStringLiteral("Me"), 8100.0, may1}, {QStringLiteral("Me"), 100.0, QStringLiteral("May 2, 2000")}});
        // Nine other players above, then the player's 8,100; ten others between 8,100 and 100.
        QByteArray list = "June 3, 2031:10:";
        for (int i = 1; i <= 9; ++i)
            list += "A" + QByteArray::number(i) + ':' + QByteArray::number(9100 - 100 * i) + ":d:";
        // After the entries come the ranks 10 and 20 for the two local scores, then 0 30-day
        // entries.
        list += "Me:8100:" + may1.toLatin1() + ":10:20:0:";
        r.server.ServeScores({}, list);
        r.Open();
        r.Click(QStringLiteral("cmdUpdateIntScores"));
        QTRY_VERIFY_WITH_TIMEOUT(r.end->Values().ListsDownloaded, kWaitMs);
        QCOMPARE(r.Row(9), QStringLiteral("Me"));
        QCOMPARE(r.Row(9, "lblRanks"), QStringLiteral("10."));
        r.Click(QStringLiteral("Command1"));
        // Runs the pending deleteLater so that the closed window is really gone before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(r.end->HighScores() == nullptr);

        r.rig.Dialogs.AnswerInputBox(QStringLiteral("Wildcatter"));  // 5,000 between 8,100 and 100
        r.Open(true);
        // A placing of 2 puts 5000 second among the local scores, below 8100.
        QCOMPARE(int(r.end->Values().Lists.NewScorePlacing), 2);
        r.Click(QStringLiteral("optInternetScores"));
        // Twelve rows: two steps of the scroll bar's down arrow show the last ten.
        auto* scroll = r.Get<QScrollBar>(QStringLiteral("VScroll1"));
        // Twelve rows with ten visible give a maximum of 2.
        QCOMPARE(scroll->maximum(), 2);
        HighScoresWindow* w = r.end->HighScores();
        // Three pixels above the bottom of the scroll bar, in the middle of its width, falls on
        // the down arrow.
        const QPoint downArrow = scroll->mapTo(w, QPoint(scroll->width() / 2, scroll->height() - 3));
        for (int step = 0; step < 2; ++step) QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, downArrow);
        QCOMPARE(scroll->value(), 2);
        const QStringList names = {"A3", "A4", "A5", "A6", "A7", "A8", "A9", "Me", "Wildcatter", "Me"};
        // The 8100 keeps rank 10, the new 5000 takes 11 from its place, and the 100 keeps its gap
        // to the others, moving from 20 to 21.
        const QStringList ranks = {"3.", "4.", "5.", "6.", "7.", "8.", "9.", "10.", "11.", "21."};
        for (int row = 0; row < 10; ++row) {
            QCOMPARE(r.Row(row), names[row]);
            QCOMPARE(r.Row(row, "lblRanks"), ranks[row]);
        }
    }

    // The placing told after an update is the place the merged all-time list shows for the new score:
    // a new best score the server lists first is told 1st, and one below the player's ten listed
    // scores its place under them.
    void ThePlacingToldIsThePlaceShown_data() {
        // The columns are: how many of the player's own scores stand above the new one; the
        // replies to the posts; the list reply; the placing text; the new score's row after
        // scrolling to the end; and its rank.
        QTest::addColumn<int>("ownAbove");  // the player's scores above the new one, all listed
        QTest::addColumn<QList<QByteArray>>("posts");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("placing");
        QTest::addColumn<int>("row");  // the new score's row, after scrolling to the end
        QTest::addColumn<QString>("rank");
        const QByteArray today = "January 15, 2001";
        QTest::newRow("a new best score, listed first")
            << 0 << QList<QByteArray>{} << QByteArray("June 3, 2031:1:Wildcatter:5000:" + today + ":1:0:")
            << QStringLiteral("You placed 1st on the Internet with your score of $5,000.00") << 0
            << QStringLiteral("1.");
        QByteArray ten = "June 3, 2031:10:";
        QByteArray ranks;
        // Ten own scores, 10000 down to 9100, listed with ranks 1 to 10; the list reply then adds
        // rank 11 for the new score and 0 30-day entries.
        for (int i = 1; i <= 10; ++i) {
            ten += "Me:" + QByteArray::number(10100 - 100 * i) + ":May 1, 2000:";
            ranks += QByteArray::number(i) + ':';
        }
        QTest::newRow("below the player's ten listed scores")
            << 10 << QList<QByteArray>(10, "High score already exists.") << QByteArray(ten + ranks + "11:0:")
            << QStringLiteral("You placed 11th on the Internet with your score of $5,000.00") << 9
            << QStringLiteral("11.");
    }
    void ThePlacingToldIsThePlaceShown() {
        QFETCH(int, ownAbove);
        QFETCH(QList<QByteArray>, posts);
        QFETCH(QByteArray, list);
        QFETCH(QString, placing);
        QFETCH(int, row);
        QFETCH(QString, rank);
        NetRig r;
        QList<std::tuple<QString, double, QString>> own;
        for (int i = 1; i <= ownAbove; ++i)
            own.append({QStringLiteral("Me"), 10100.0 - 100 * i, QStringLiteral("May 1, 2000")});
        r.Store(own);
        r.server.ServeScores(posts, list);
        r.rig.Dialogs.AnswerInputBox(QStringLiteral("Wildcatter"));
        HighScoresWindow* w = r.Open(true);
        QVERIFY(w != nullptr);
        r.Click(QStringLiteral("cmdUpdateIntScores"));
        QTRY_VERIFY_WITH_TIMEOUT(r.end->Values().ListsDownloaded, kWaitMs);
        // Every own score is posted, plus the new one, so an empty own list gives one post.
        QCOMPARE(r.Posts(), ownAbove + 1);
        QCOMPARE(r.Get<QLabel>(QStringLiteral("lblPlacing"))->text(), placing);
        QVERIFY(r.Get<QLabel>(QStringLiteral("lblPlacing"))->isVisible());
        auto* scroll = r.Get<QScrollBar>(QStringLiteral("VScroll1"));
        // Scrolling to the end puts the last ten rows in view, so the row index counts within
        // them.
        scroll->setValue(scroll->maximum());
        QCOMPARE(r.Row(row), QStringLiteral("Wildcatter"));
        QCOMPARE(r.Row(row, "lblRanks"), rank);
    }

    // After a download, closing and reopening shows the lists held in memory. A different cache
    // preset in between is not read, and the date remains the one set by the update.
    void AReopenedWindowMergesFromMemory() {
        NetRig r;
        r.Store(1);
        r.server.ServeScores({}, "June 3, 2031:1:Ann:9000:May 1, 2031:1:0:");
        HighScoresWindow* w = r.Open();
        r.Click(QStringLiteral("chkNoUpload"));
        r.Click(QStringLiteral("cmdUpdateIntScores"));
        QTRY_VERIFY_WITH_TIMEOUT(r.end->Values().ListsDownloaded, kWaitMs);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Confirms that the window was deleted and that the second Open builds a new one.
        QVERIFY(r.end->HighScores() == nullptr);
        // Another cache under it: the window reads it no more.
        r.rig.Settings.Preset(QStringLiteral("InetScoreNum"), QStringLiteral("1"));
        r.rig.Settings.Preset(QStringLiteral("InetNames1"), QStringLiteral("Cached"));
        r.Open();
        r.Click(QStringLiteral("optInternetScores"));
        QCOMPARE(r.Row(0), QStringLiteral("Ann"));
        QCOMPARE(r.Row(1), QStringLiteral("Me"));
        QCOMPARE(r.Row(1, "lblRanks"), QStringLiteral("1."));  // unlisted: the server's rank
        QCOMPARE(r.Get<QLabel>(QStringLiteral("lblNames(1)"))->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        QCOMPARE(r.Get<QLabel>(QStringLiteral("lblDate"))->text(), QStringLiteral("January 15, 2001"));
    }

    // With no cache, both Internet options show "No Date", hide every row and hide the placing
    // line.
    void AnEmptyStoreShowsNoRowsAndNoDate() {
        NetRig r;
        r.Open();
        for (const char* option : {"optInternetScores", "opt30DaysHS"}) {
            r.Click(QLatin1String(option));
            QCOMPARE(r.Get<QLabel>(QStringLiteral("lblDate"))->text(), QStringLiteral("No Date"));
            for (int row = 0; row < 10; ++row) QVERIFY(r.Get(QStringLiteral("lblNames(%1)").arg(row))->isHidden());
            QVERIFY(!r.Get(QStringLiteral("lblPlacing"))->isVisible());
        }
    }

    // A cached score that is no amount (400 nines, as an older program kept a list) makes that cached
    // list unreadable: its option shows no rows and says so, and the other list is shown as it is.
    void ADamagedCacheShowsNoRowsAndSaysSo() {
        NetRig r;
        r.rig.Settings.Preset(QStringLiteral("LastUpdateDate"), QStringLiteral("May 5, 2030"));
        r.rig.Settings.Preset(QStringLiteral("InetScoreNum"), QStringLiteral("2"));
        r.rig.Settings.Preset(QStringLiteral("InetNames1"), QStringLiteral("Ann"));
        r.rig.Settings.Preset(QStringLiteral("InetScores1"), QString(400, QLatin1Char('9')));
        r.rig.Settings.Preset(QStringLiteral("InetNames2"), QStringLiteral("Bob"));
        r.rig.Settings.Preset(QStringLiteral("InetScores2"), QStringLiteral("800"));
        r.rig.Settings.Preset(QStringLiteral("Inet30DaysNum"), QStringLiteral("1"));
        r.rig.Settings.Preset(QStringLiteral("Inet30DayNames1"), QStringLiteral("Cy"));
        r.rig.Settings.Preset(QStringLiteral("Inet30DayScores1"), QStringLiteral("700"));
        r.rig.Settings.Preset(QStringLiteral("Inet30DayRanks1"), QStringLiteral("3"));
        QVERIFY(r.Open() != nullptr);
        r.Click(QStringLiteral("opt30DaysHS"));
        QCOMPARE(r.Row(0), QStringLiteral("Cy"));
        QCOMPARE(r.Row(0, "lblScores"), QStringLiteral("$700.00"));
        QVERIFY(r.Boxes().isEmpty());
        r.Click(QStringLiteral("optInternetScores"));
        for (int row = 0; row < 10; ++row) QVERIFY(r.Get(QStringLiteral("lblNames(%1)").arg(row))->isHidden());
        // The box appears only once the damaged list is chosen, not when the window opens.
        QCOMPARE(r.Boxes(), QStringList{"Unreadable Scores"});
        QCOMPARE(r.Get<QLabel>(QStringLiteral("lblDate"))->text(), QStringLiteral("May 5, 2030"));
        QVERIFY(!r.CacheWritten());
    }

    // Update Internet Scores returns with the first post running, and nothing waits in an event loop of
    // its own for a reply: each reply, as it comes, sends the next request, until the lists are shown.
    void TheClickReturnsWithTheFirstPostRunning() {
        // A scripted transfer answers only when DeliverReply is called, so each step of the update
        // can be checked between replies.
        FakeHttpTransfer transfer;
        testing::EndOfGameHost rig("", &transfer);
        rig.Settings.Preset(QStringLiteral("data1"),
                            StoredScoreText(2000.0, QStringLiteral("Me"), QStringLiteral("d")));
        rig.Settings.Preset(QStringLiteral("data2"),
                            StoredScoreText(1000.0, QStringLiteral("Me"), QStringLiteral("d")));
        rig.Settings.Preset(QStringLiteral("data0"), QStringLiteral("2"));
        transfer.ScriptReply(QStringLiteral("Score received."));
        transfer.ScriptReply(QStringLiteral("Score received."));
        transfer.ScriptReply(QString::fromLatin1(EmptyLists(2)));
        rig.EndGame()->OpenHighScores(false);
        HighScoresWindow* w = rig.EndGame()->HighScores();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Whatever runs from the event loop meanwhile runs outside any loop of the window's: were the
        // click to wait for a reply in a loop of its own, the probe would find itself inside it, and
        // cancel so that the click returns.
        int deepestLoop = 0;
        // A 0 ms timer fires on each pass of whichever event loop is running. Its level shows
        // whether the click started a nested loop; if it did, the handler clicks Cancel so that
        // the click can return and the check can fail.
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const int level = QThread::currentThread()->loopLevel();
            deepestLoop = std::max(deepestLoop, level);
            // Cancelling breaks the window out of any loop it opened, so that the failure shows in
            // deepestLoop instead of the test hanging.
            if (level > 0) w->cmdCancelUpload_Click();
        });
        probe.start();
        auto* update = w->findChild<QPushButton*>(QStringLiteral("cmdUpdateIntScores"));
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, update->mapTo(w, update->rect().center()));
        // No handler ever ran inside a nested loop while the click was processed.
        QCOMPARE(deepestLoop, 0);
        QCOMPARE(transfer.Urls().size(), qsizetype(1));
        QVERIFY(transfer.StillExecuting());
        QVERIFY(w->InternetUpdate()->Outstanding());
        QVERIFY(!w->findChild<QWidget*>(QStringLiteral("cmdCancelUpload"))->isHidden());
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblUploadProgress"))->text(),
                 QStringLiteral("Uploading Score 1"));
        // The progress bar shows 1 while the first score is posted.
        QCOMPARE(w->findChild<QProgressBar*>(QStringLiteral("pgbUploadProgress"))->value(), 1);
        // Each delivered reply sends the next request and changes the label: the second post, then
        // the list request.
        QVERIFY(transfer.DeliverReply());
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblUploadProgress"))->text(),
                 QStringLiteral("Uploading Score 2"));
        QVERIFY(transfer.DeliverReply());
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblUploadProgress"))->text(),
                 QStringLiteral("Updating Internet Scores"));
        QVERIFY(transfer.DeliverReply());
        // Runs whatever the last reply queued, so the lists are shown before the checks below.
        QCoreApplication::processEvents();
        QCOMPARE(deepestLoop, 0);
        // Exactly three requests: two posts and the list request.
        QCOMPARE(transfer.Urls().size(), qsizetype(3));
        QVERIFY(!w->InternetUpdate()->Outstanding());
        QVERIFY(rig.EndGame()->Values().ListsDownloaded);
        QVERIFY(w->findChild<QRadioButton*>(QStringLiteral("optInternetScores"))->isChecked());
        QVERIFY(w->findChild<QWidget*>(QStringLiteral("cmdCancelUpload"))->isHidden());
    }

    // Only a stored "-1" selects the named proxy, and passes the stored address. "0", "1" and any
    // other text such as "yes" leave the default connection with no proxy name.
    void TheProxySettingIsAppliedAtOpening() {
        const QList<QPair<QString, TransferAccess>> cases = {{"-1", TransferAccess::NamedProxy},
                                                             {"0", TransferAccess::UseDefault},
                                                             {"1", TransferAccess::UseDefault},
                                                             {"yes", TransferAccess::UseDefault}};
        for (const auto& [stored, access] : cases) {
            FakeHttpTransfer transfer;
            testing::EndOfGameHost rig("", &transfer);
            EndOfGame* end = rig.EndGame();
            rig.Settings.Preset(QStringLiteral("Proxy"), stored);
            rig.Settings.Preset(QStringLiteral("ProxyAddress"), QStringLiteral("proxy.test:3128"));
            // Opening the window is enough to apply the setting; no update has to be clicked.
            end->OpenHighScores(false);
            QCOMPARE(int(transfer.Access()), int(access));
            QCOMPARE(transfer.ProxyName(),
                     access == TransferAccess::NamedProxy ? QStringLiteral("proxy.test:3128") : QString());
        }
    }
};

QTEST_MAIN(TestInternetScoresWindow)
#include "test_internet_scores_window.moc"
