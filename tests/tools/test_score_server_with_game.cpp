// The game's high-score window against the stand-in server, the real program on 127.0.0.1: the
// README's way in (the proxy setting) and the direct one, an update during a game, a new score at the
// end of it ranked before and after the next update, the placing told, and every score stored once.
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "endgame/end_of_game.h"
#include "endgame/local_score_table.h"
#include "endgame/score_protocol.h"
#include "endgame/score_update.h"
#include "platform/curl_http_transfer.h"
#include "shell/start_up_settings.h"
#include "support/http_test_server.h"
#include "support/shell_rig.h"
#include "tools/score_server_process.h"

using namespace gusherton;
using namespace gusherton::testing;

// Drives the end-of-game high-score window only through its own controls; every helper reads the
// window through end_, so the test must set end_ before calling any of them.
class TestScoreServerWithGame : public QObject {
    Q_OBJECT

    EndOfGame* end_ = nullptr;

    QWidget* Control(const QString& name) const { return end_->HighScores()->findChild<QWidget*>(name); }
    // The click goes to the window's native handle at the control's centre, mapped into window
    // coordinates. The window decides which control is under the pointer, as it would for a real
    // mouse.
    void Click(const QString& name) {
        HighScoresWindow* w = end_->HighScores();
        QWidget* control = Control(name);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, control->mapTo(w, control->rect().center()));
    }
    // Every row of the list shown, "rank name", scrolled through with the scroll bar's down arrow.
    QStringList Rows() {
        HighScoresWindow* w = end_->HighScores();
        // The rows shown are a fixed set of ten label pairs; scrolling changes what they show, not
        // how many there are.
        auto* scroll = w->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
        // Builds names such as "lblNames(3)" from a column prefix and a row index.
        const auto row = [w](const char* column, int r) {
            return w->findChild<QLabel*>(QStringLiteral("%1(%2)").arg(QLatin1String(column)).arg(r));
        };
        QStringList rows;
        // Stops at the first hidden name label, so a list of fewer than ten entries gives only its
        // own rows.
        for (int r = 0; r < 10 && row("lblNames", r)->isVisible(); ++r)
            rows << row("lblRanks", r)->text() + QLatin1Char(' ') + row("lblNames", r)->text();
        // Three pixels above the bottom edge and centred across the bar lands on the down arrow.
        const QPoint downArrow = scroll->mapTo(w, QPoint(scroll->width() / 2, scroll->height() - 3));
        // Each click scrolls one entry, so the bottom label (index 9) then holds the next entry;
        // appending it after every click lists each entry once. A disabled bar means the list
        // fits, and the loop adds nothing.
        while (scroll->isEnabled() && scroll->value() < scroll->maximum()) {
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, downArrow);
            rows << row("lblRanks", 9)->text() + QLatin1Char(' ') + row("lblNames", 9)->text();
        }
        return rows;
    }
    QString Placing() const {
        auto* label = end_->HighScores()->findChild<QLabel*>(QStringLiteral("lblPlacing"));
        // A hidden label counts as no placing, even if it still holds old text.
        return label->isVisible() ? label->text() : QString();
    }
    // True once no request is outstanding and Command1 is enabled again; false if that does not
    // happen within kServerWaitMs.
    bool Update() {
        Click(QStringLiteral("cmdUpdateIntScores"));
        return QTest::qWaitFor(
            [this] {
                return !end_->HighScores()->InternetUpdate()->Outstanding() &&
                       Control(QStringLiteral("Command1"))->isEnabled();
            },
            kServerWaitMs);
    }

private slots:
    // Runs once before every test function, so neither data row picks up a proxy from the
    // environment.
    void initTestCase() { ClearProxyEnvironment(); }

    // Options > View High Scores > Update Internet Scores, Close; sell out, give a name, Top 10
    // Internet Scores; Update Internet Scores again. Others: A1..A9 above the player's 8,100, B1..B10
    // between the new 5,000 and the player's 100.
    void AnUpdateDuringTheGameThenANewScore_data() {
        QTest::addColumn<bool>("proxy");
        QTest::newRow("direct") << false;
        QTest::newRow("through the proxy setting") << true;
    }
    // Runs twice: once with the server's own base URL, once with the game's usual URL and the
    // proxy setting pointed at the server.
    void AnUpdateDuringTheGameThenANewScore() {
        QFETCH(bool, proxy);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scores.txt"));
        QByteArray file;
        const QDate old = QDate::currentDate().addDays(-100);
        // A1 gets 900,000 and A9 820,000; the B loop below gives B1 400,000 down to B10 310,000,
        // as passed to ScoresFileLine.
        for (int i = 1; i <= 9; ++i)
            file += ScoresFileLine(910000 - 10000 * i, QStringLiteral("A%1").arg(i), QStringLiteral("d"), old) + '\n';
        for (int i = 1; i <= 10; ++i)
            file += ScoresFileLine(410000 - 10000 * i, QStringLiteral("B%1").arg(i), QStringLiteral("d"), old) + '\n';
        // The file must exist before Start, which is handed its path.
        QVERIFY(WriteWholeFile(path, file));
        ScoreServerProcess server;
        QVERIFY2(server.Start(path), qPrintable(server.Describe()));

        CurlHttpTransfer transfer;
        ShellRig rig({.EndOfGame = true, .Internet = &transfer});
        // Month 120 with a net worth of 5,000 is the score the end of the game offers, shown later
        // as $5,000.00.
        rig.game_->CurrentMonth = 120;
        rig.game_->NetWorth[120] = 5000.0;
        if (proxy) {
            rig.game_->HighScoreBaseUrl = kHighScoreBaseUrl.toStdString();
            rig.Settings.Preset(QStringLiteral("Proxy"), QStringLiteral("-1"));
            rig.Settings.Preset(QStringLiteral("ProxyAddress"), QStringLiteral("127.0.0.1:%1").arg(server.Port()));
        } else {
            rig.game_->HighScoreBaseUrl = server.BaseUrl().toStdString();
        }
        rig.Settings.Preset(QStringLiteral("data1"),
                            StoredScoreText(8100.0, QStringLiteral("Me"), QStringLiteral("May 1, 2000")));
        rig.Settings.Preset(QStringLiteral("data2"),
                            StoredScoreText(100.0, QStringLiteral("Me"), QStringLiteral("May 2, 2000")));
        // data0 holds the count of stored scores, matching the two entries above.
        rig.Settings.Preset(QStringLiteral("data0"), QStringLiteral("2"));
        rig.BuildParts();
        // end_ is set here, before any helper reads the window.
        EndOfGame* end = end_ = rig.EndGame();

        QStringList top;
        for (int i = 1; i <= 9; ++i) top << QStringLiteral("%1. A%1").arg(i);
        top << QStringLiteral("10. Me");

        end->OpenHighScores(false);
        QVERIFY(QTest::qWaitForWindowExposed(end->HighScores()));
        // With A1..A9 (9), Me's 8,100 (1) and B1..B10 (10) ahead of it, Me's 100 comes 21st.
        QVERIFY(Update());
        QCOMPARE(rig.Dialogs.Requests().size(), qsizetype(0));
        QCOMPARE(Rows(), top + QStringList{"21. Me"});
        Click(QStringLiteral("Command1"));
        // Runs the deletions posted by closing, so the window is gone before it opens again for
        // the new score.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        rig.Window().hide();
        // Answered before OpenHighScores(true), which asks for the name as it opens.
        rig.Dialogs.AnswerInputBox(QStringLiteral("Wildcatter"));
        end->OpenHighScores(true);
        QVERIFY(QTest::qWaitForWindowExposed(end->HighScores()));
        Click(QStringLiteral("optInternetScores"));
        // Wildcatter's 5,000 falls below Me's 8,100 and above B1, so it comes 11th, and Me's 100
        // moves to 22nd.
        const QStringList after = top + QStringList{"11. Wildcatter", "22. Me"};
        QCOMPARE(Rows(), after);
        QCOMPARE(Placing(), QString());

        // Posted now: the same places, and the placing told is the new score's.
        QVERIFY(Update());
        QCOMPARE(rig.Dialogs.Requests().size(), qsizetype(1));  // the name prompt only
        QCOMPARE(Rows(), after);
        QCOMPARE(Placing(), QStringLiteral("You placed 11th on the Internet with your score of $5,000.00"));
        // Five posts reach the server over the two updates, yet the file below holds 19 + 3 = 22
        // lines, with Me twice and Wildcatter once.
        QCOMPARE(server.Output().count("action=postScore"), 5);
        // Stopped before the file is read, so the read sees the server's last write.
        server.Stop();
        const QByteArray lines = ReadWholeFile(path);
        QCOMPARE(lines.count('\n'), 22);
        QCOMPARE(lines.count("\tMe\t"), 2);
        QCOMPARE(lines.count("\tWildcatter\t"), 1);
    }
};

QTEST_MAIN(TestScoreServerWithGame)
#include "test_score_server_with_game.moc"
