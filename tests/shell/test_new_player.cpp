// A new player's sessions, on the real window with fake services. The first: start, close the splash,
// open every screen from the main menu, play two months of a seeded game, browse the warnings, ask for
// a help balloon, save, load and leave with Yes. The second: a few months, sell out, the statistics
// and the graphs, then the high scores with the player's name, and exit.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "endgame/end_game_display.h"
#include "endgame/end_of_game.h"
#include "numeric/number_format.h"
#include "platform/qt_http_transfer.h"
#include "shell/home_screen.h"
#include "shell/image_control.h"
#include "shell/messages_and_help.h"
#include "shell/splash_window.h"
#include "state/records.h"
#include "support/http_test_server.h"
#include "support/shell_rig.h"

using namespace gusherton;

class TestNewPlayer : public QObject {
    Q_OBJECT

private slots:
    void FirstSession() {
        QTemporaryDir files;
        QVERIFY(files.isValid());
        ShellRig rig;
        QVERIFY(rig.Start(false));
        MainWindow& w = rig.Window();
        FakeClock clock;
        MessagesAndHelp messages(w, clock, QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));

        // The splash closes with a click once the new game is built.
        QVERIFY(w.Splash() != nullptr);
        w.Splash()->close();
        QVERIFY(w.Splash() == nullptr || !w.Splash()->isVisible());

        // Every main-menu button but Advance Turn (8) and Sell Out (9) opens its screen; Close returns.
        auto click = [&](int button) {
            // The player moves onto the button's row of the menu, presses and releases.
            QWidget* menu = w.MainMenu();
            const QPoint at(100, 44 * button + 21);
            MoveMouse(menu, at);
            PressMouse(menu, at, Qt::LeftButton);
            ReleaseMouse(menu, at, Qt::LeftButton);
        };
        for (int button = 0; button <= 7; ++button) {
            click(button);
            QVERIFY2(w.CurrentPlace != PlaceCode::Home, qPrintable(QString::number(button)));
            QVERIFY(w.Place(w.CurrentPlace)->isVisible());
            w.cmdClose_Click(w.CurrentPlace);
            QCOMPARE(int(w.CurrentPlace), int(PlaceCode::Home));
        }

        // Two months.
        const int16_t month = w.Game().CurrentMonth;
        click(8);
        click(8);
        QCOMPARE(int(w.Game().CurrentMonth), month + 2);

        // The warnings of the second month, browsed with the next arrow (a quiet month has none, and the
        // arrow then changes nothing).
        GameState& game = w.Game();
        ImageControl* next = w.Home()->Arrow(QStringLiteral("imgWarnArUp2"));
        const QString shown = w.Home()->MainWarning()->text();
        PressMouse(next, QPoint(3, 3), Qt::LeftButton);
        ReleaseMouse(next, QPoint(3, 3), Qt::LeftButton);
        QVERIFY(!next->isHidden());
        if (game.WarningCount > 1) {
            QCOMPARE(int(game.CurrentWarning), 2);
            QCOMPARE(w.Home()->MainWarning()->text(), QString::fromStdString(game.Warnings[2]));
        } else {
            QCOMPARE(w.Home()->MainWarning()->text(), shown);
        }

        // A help balloon on the net worth.
        ReleaseMouse(Find<QWidget>(&w, QStringLiteral("mainLabel11")), QPoint(2, 2), Qt::RightButton);
        for (int i = 0; i <= HelpBalloon::kZoomSteps; ++i) {
            clock.Advance(HelpBalloon::kStepMilliseconds);
            messages.Balloon().Tick();
        }
        QVERIFY(!messages.Balloon().pctHelp()->isHidden());
        QVERIFY(messages.Balloon().lblHelp()->text().startsWith(QStringLiteral("Your current net worth.")));

        // Save, play on, load the saved month back.
        const QString file = files.filePath(QStringLiteral("first.sav"));
        rig.Dialogs.AnswerFileDialog(file);
        QVERIFY(w.mnuSave_Click());
        click(8);
        QCOMPARE(int(w.Game().CurrentMonth), month + 3);
        rig.Dialogs.AnswerFileDialog(file);
        w.mnuLoad->trigger();
        QCOMPARE(int(w.Game().CurrentMonth), month + 2);

        // Exit with Yes: the game is saved again to its file and the program ends.
        rig.Dialogs.AnswerMsgBox(MsgBoxResult::Yes);
        w.mnuExit->trigger();
        QVERIFY(w.Unloaded());
        QCOMPARE(rig.QuitCount, 1);
    }

    void SecondSessionSellsOutToTheHighScores() {
        ShellRig rig;
        QVERIFY(rig.Start());
        MainWindow& w = rig.Window();
        FakeClock clock;
        EndOfGame* end = new EndOfGame(w, clock);  // owned by the window
        // The high-score server: the local test server on 127.0.0.1.
        gusherton::testing::ClearProxyEnvironment();
        gusherton::testing::HttpTestServer server;
        QVERIFY(server.Listen());
        QtHttpTransfer transfer;
        end->EnableInternet(transfer);
        auto click = [&](int button) {
            QWidget* menu = w.MainMenu();
            const QPoint at(100, 44 * button + 21);
            MoveMouse(menu, at);
            PressMouse(menu, at, Qt::LeftButton);
            ReleaseMouse(menu, at, Qt::LeftButton);
        };
        // A click sent to a shown window in the middle of one of its buttons.
        auto clickButton = [](QWidget* window, QPushButton* button) {
            QVERIFY(button != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              button->mapTo(window, button->rect().center()));
        };

        // Three months, then Sell Out answered Yes.
        for (int month = 0; month < 3; ++month) click(8);
        QCOMPARE(int(w.Game().CurrentMonth), 4);
        rig.Dialogs.AnswerMsgBox(MsgBoxResult::Yes);
        click(9);
        QVERIFY(!w.isVisible());
        EndGameWindow* stats = end->EndGame();
        QVERIFY(stats != nullptr);
        QVERIFY(stats->isVisible());

        // The bars run to their end; the figures are the game's.
        int steps = 0;
        while (stats->Animating() && steps < 1000) {
            clock.Advance(kBarStepMilliseconds);
            stats->Tick();
            ++steps;
        }
        QVERIFY(!stats->Animating());
        const GameState& game = w.Game();
        const auto text = [&](const char* name) { return Find<QLabel>(stats, QLatin1String(name))->text(); };
        QCOMPARE(text("lblGenInfo(0)"), QString::fromStdString(FormatNumber(game.NetWorth[4], "$###,##0.00")));
        for (const LabelText& label : EndGameLabelTexts(stats->Statistics(), 1, 1)) {
            QCOMPARE(Find<QLabel>(stats, QString::fromStdString(label.Name))->text(),
                     QString::fromStdString(label.Text));
        }
        // The starting plot is the only one owned: county 1 holds all the plots.
        QCOMPARE(text("lblCountyInfoPcts(0)"), QStringLiteral("100.00%"));
        QCOMPARE(stats->Trough(0)->LastColumn(), 574);

        // The graphs, and Close back to the statistics.
        clickButton(stats, Find<QPushButton>(stats, QStringLiteral("Command1")));
        QVERIFY(w.isVisible());
        QVERIFY(w.Place(PlaceCode::Graphs)->isVisible());
        QPushButton* close = nullptr;
        for (QPushButton* button : w.Place(PlaceCode::Graphs)->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("&Close")) close = button;
        }
        clickButton(&w, close);
        QVERIFY(!w.isVisible());
        QVERIFY(stats->isVisible());

        // Done, a name, and the local list with the new row.
        rig.Dialogs.AnswerInputBox(QStringLiteral("Wildcatter"));
        clickButton(stats, Find<QPushButton>(stats, QStringLiteral("Command2")));
        HighScoresWindow* scores = end->HighScores();
        QVERIFY(scores != nullptr);
        QVERIFY(scores->isVisible());
        QCOMPARE(Find<QLabel>(scores, QStringLiteral("lblNames(0)"))->text(), QStringLiteral("Wildcatter"));
        QVERIFY(Find<QLabel>(scores, QStringLiteral("lblNames(0)"))->autoFillBackground());
        QVERIFY(Find<QLabel>(scores, QStringLiteral("lblPlacing"))->text().contains(QStringLiteral("You placed 1st")));
        QVERIFY(Find<QLabel>(scores, QStringLiteral("lblRank"))->isVisible());

        // Update Internet Scores: the new score is posted and placed 2nd among the Internet lists.
        w.Game().HighScoreBaseUrl = (server.Base() + QStringLiteral("/cgi-bin/")).toStdString();
        server.ServeScores({}, "June 3, 2031:1:Gusher King:999999999:May 1, 2031:2:0:");
        rig.Dialogs.ClearRequests();
        clickButton(scores, Find<QPushButton>(scores, QStringLiteral("cmdUpdateIntScores")));
        QTRY_VERIFY_WITH_TIMEOUT(Find<QRadioButton>(scores, QStringLiteral("optInternetScores"))->isChecked(), 15000);
        QCOMPARE(Find<QLabel>(scores, QStringLiteral("lblNames(0)"))->text(), QStringLiteral("Gusher King"));
        QCOMPARE(Find<QLabel>(scores, QStringLiteral("lblNames(1)"))->text(), QStringLiteral("Wildcatter"));
        QVERIFY(Find<QLabel>(scores, QStringLiteral("lblNames(1)"))->autoFillBackground());
        QCOMPARE(Find<QLabel>(scores, QStringLiteral("lblPlacing"))->text(),
                 QStringLiteral("You placed 2nd on the Internet with your score of ") +
                     QString::fromStdString(FormatNumber(game.NetWorth[4], "$###,##0.00")));
        QVERIFY(rig.Dialogs.Requests().isEmpty());

        // Exit: the program ends, with no save question.
        rig.Dialogs.ClearRequests();
        QPushButton* exit = Find<QPushButton>(scores, QStringLiteral("Command1"));
        QCOMPARE(exit->text(), QStringLiteral("E&xit Gusherton"));
        clickButton(scores, exit);
        QCOMPARE(rig.QuitCount, 1);
        QVERIFY(w.Unloaded());
        QVERIFY(rig.Dialogs.Requests().isEmpty());
    }
};

QTEST_MAIN(TestNewPlayer)
#include "test_new_player.moc"
