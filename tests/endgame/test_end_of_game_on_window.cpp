// The end of the game as the program wires it on the main window, with fake services: the game's end
// hiding the main window, Options > View High Scores and Options > Internet Setup..., "&View Graphs"
// over the main menu and the main menu's buttons behind it, Sell Out with statistics beyond the numbers,
// and the program's end from the high-score window. Each window on its own is tested on a small fake
// host (test_end_game_window.cpp, test_high_scores_window.cpp, test_internet_scores_window.cpp,
// test_inet_setup_window.cpp).
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <new>

#include "endgame/end_of_game.h"
#include "endgame/support_end_game_rigs.h"
#include "shell/messages_and_help.h"
#include "state/records.h"
#include "support/game_builder.h"
#include "support/shell_rig.h"

using namespace gusherton;

using testing::ClickArrow;
using testing::ClickButton;
using testing::FlushDeletes;
using testing::kHalfAndHalf;
using testing::kMixed;
using testing::kRefinedBeyondTheNumbers;
using testing::kSharesBeyondTheNumbers;

namespace {

// The main window (not started) with the end of the game installed, for the high-score window.
struct ScoreRig : testing::ScoreRigOn<ShellRig> {
    ScoreRig() : ScoreRigOn(RigParts{.EndOfGame = true}) {
        rig.BuildParts();
        end = rig.EndGame();
    }
};

// The main window (not started) with the end of the game installed, on a fake clock.
struct EndRig : testing::EndRigOn<ShellRig> {
    explicit EndRig(const char* game, bool sound = true) : EndRigOn(RigParts{.EndOfGame = true}) {
        *rig.game_ = *testing::BuildGame(game);
        rig.InstallLoggingScreens();
        rig.Window().mnuSound()->setChecked(sound);
        rig.BuildParts();
        end = rig.EndGame();
    }
    // The game ends: the main window hidden and the end-of-game window opened.
    EndGameWindow* Open() {
        rig.Log.clear();
        rig.Window().OpenEndGameWindow();
        return end->EndGame();
    }
};

// The window (not started) with the end of the game on the Internet, and with the turn's messages and
// the help when asked for.
struct SetupRig : testing::SetupRigOn<ShellRig> {
    explicit SetupRig(bool messages = false)
        : SetupRigOn([messages](HttpTransfer* internet) {
              return ShellRig({.Messages = messages, .EndOfGame = true, .Internet = internet});
          }) {
        rig.BuildParts();
        end = rig.EndGame();
    }
    InetSetupWindow* Open() {
        MenuEntry(rig.Window(), QStringLiteral("mnuINetSetup"))->trigger();
        InetSetupWindow* w = end->InternetSetup();
        if (w != nullptr && !QTest::qWaitForWindowExposed(w)) return nullptr;
        return w;
    }
};

}  // namespace

class TestEndOfGameOnWindow : public QObject {
    Q_OBJECT

private slots:
    // The game's end hides the main window, marks the game ended and greys out File > Load: a loaded
    // game could no longer be played.
    void TheEndOfTheGameHidesTheMainWindowAndGreysOutLoad() {
        EndRig r(kHalfAndHalf);
        EndGameWindow* w = r.Open();
        QVERIFY(w != nullptr);
        QVERIFY(w->isVisible());
        QVERIFY(!r.rig.Window().isVisible());
        QCOMPARE(int(r.rig.Game().GameEnded), int(kTrue));
        QVERIFY(!MenuEntry(r.rig.Window(), QStringLiteral("mnuLoad"))->isEnabled());
    }

    // After "&View Graphs" the main menu's Advance Turn and Sell Out hide the main window and bring
    // this window back as it was: no month is played, nothing is gathered or animated again.
    void TheTurnAndSellOutButtonsLeadBackFromTheGraphs_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("Advance Turn") << 8;
        QTest::newRow("Sell Out") << 9;
    }
    void TheTurnAndSellOutButtonsLeadBackFromTheGraphs() {
        QFETCH(int, button);
        EndRig r(kMixed);
        MainWindow& main = r.rig.Window();
        EndGameWindow* w = r.Open();
        r.RunBars();
        ClickArrow(w, QStringLiteral("imgNextCounty"));
        r.RunBars();
        const int16_t month = r.rig.Game().CurrentMonth;
        const double netWorth = r.rig.Game().NetWorth[month];
        const QString county = r.Text(QStringLiteral("lblCountyInfo(0)"));
        ClickButton(w, QStringLiteral("Command1"));
        QVERIFY(main.isVisible());
        // Toggle Main Menu: the menu behind the graph screen is hidden by the first press and shown in
        // front by the second.
        main.ToggleMainMenu();
        main.ToggleMainMenu();
        QVERIFY(MainMenuOf(main)->isVisible());
        r.rig.Log.clear();
        if (button == 9) r.rig.Dialogs.AnswerMsgBox(MsgBoxResult::Yes);
        const QPoint at(100, 44 * button + 21);
        MoveMouse(MainMenuOf(main), at);
        PressMouse(MainMenuOf(main), at, Qt::LeftButton);
        ReleaseMouse(MainMenuOf(main), at, Qt::LeftButton);
        QVERIFY(!main.isVisible());
        QCOMPARE(r.end->EndGame(), w);
        QVERIFY(w->isVisible());
        QVERIFY(!w->Animating());
        QCOMPARE(int(w->StatsCounty), 2);
        QCOMPARE(r.Text(QStringLiteral("lblCountyInfo(0)")), county);
        QCOMPARE(r.rig.Game().CurrentMonth, month);
        QCOMPARE(r.rig.Game().NetWorth[month], netWorth);
        QCOMPARE(r.Sounds(), QStringList{});
        // The window goes on as before: "&Done" opens the high scores once.
        ClickButton(w, QStringLiteral("Command2"));
        QVERIFY(r.end->HighScores() != nullptr && r.end->HighScores()->GameOver());
    }

    // Statistics beyond what the game's numbers hold: Sell Out says so and the finished game's high-score
    // window opens in the statistics' stead, so the score is kept; its exit ends the program as ever.
    void StatisticsBeyondTheNumbersAreSaidAndTheScoreIsKept() {
        EndRig r(kRefinedBeyondTheNumbers);
        MainWindow& main = r.rig.Window();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        r.rig.Dialogs.AnswerMsgBox(MsgBoxResult::Yes);  // "Are you sure you wish to sell out?"
        r.rig.Dialogs.AnswerInputBox(QStringLiteral("Gusher"));
        const QPoint sellOut(100, 44 * 9 + 21);
        MoveMouse(MainMenuOf(main), sellOut);
        PressMouse(MainMenuOf(main), sellOut, Qt::LeftButton);
        ReleaseMouse(MainMenuOf(main), sellOut, Qt::LeftButton);
        FlushDeletes();
        QCOMPARE(r.rig.QuitCount, 0);
        QVERIFY(!main.isVisible());
        QVERIFY(r.end->EndGame() == nullptr);
        QStringList told;
        for (const FakeDialogs::Request& request : r.rig.Dialogs.Requests()) told << request.Text;
        QVERIFY2(told.contains(QStringLiteral("The end-of-game statistics cannot be shown: a figure is beyond what the "
                                              "game's numbers can hold (Overflow). Your score goes to the high-score "
                                              "table.")),
                 qPrintable(told.join(QLatin1Char('|'))));
        HighScoresWindow* scores = r.end->HighScores();
        QVERIFY(scores != nullptr && scores->GameOver() && scores->isVisible());
        QCOMPARE(r.rig.Settings.GetSetting(QStringLiteral("data0"), QString()), QStringLiteral("1"));
        QCOMPARE(r.end->Values().Lists.LocalNames.at(1), QStringLiteral("Gusher"));
        ClickButton(scores, QStringLiteral("Command1"));
        QCOMPARE(r.rig.QuitCount, 1);
    }

    // What not even the end-of-game window could take to the high scores: said before the program ends.
    void AFailureBeyondTheEndGameWindowIsSaidBeforeTheEnd() {
        EndRig r(kHalfAndHalf);
        MainWindow& main = r.rig.Window();
        main.AddHooks({.OpenEndGameWindow = [] { throw std::bad_alloc(); }});
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        r.rig.Dialogs.AnswerMsgBox(MsgBoxResult::Yes);  // "Are you sure you wish to sell out?"
        const QPoint sellOut(100, 44 * 9 + 21);
        MoveMouse(MainMenuOf(main), sellOut);
        PressMouse(MainMenuOf(main), sellOut, Qt::LeftButton);
        ReleaseMouse(MainMenuOf(main), sellOut, Qt::LeftButton);
        QCOMPARE(r.rig.Dialogs.Requests().size(), 2);
        QCOMPARE(
            r.rig.Dialogs.Requests().last().Text,
            QStringLiteral("The end of the game cannot be shown: there is not enough memory. Gusherton ends now."));
        QCOMPARE(r.rig.QuitCount, 1);
    }

    void ViewGraphsShowsTheGraphScreenOverTheMenuAndCloseHidesItAgain() {
        EndRig r(kHalfAndHalf);
        MainWindow& main = r.rig.Window();
        main.SwitchToScreen(PlaceCode::Bank);
        r.rig.Game().ChartProduct = 3;
        EndGameWindow* w = r.Open();
        ClickButton(w, QStringLiteral("Command1"));
        QVERIFY(main.isVisible());
        QVERIFY(main.Place(PlaceCode::Graphs)->isVisible());
        QCOMPARE(int(r.rig.Game().ChartProduct), int(ProductCode::Lubricants));
        QCOMPARE(int(main.CurrentPlace()), int(PlaceCode::Bank));
        QVERIFY(r.rig.Log.contains(QStringLiteral("refresh 8")));
        const QObjectList& stack = main.Place(PlaceCode::Graphs)->parent()->children();
        QVERIFY(stack.indexOf(main.Place(PlaceCode::Graphs)) > stack.indexOf(MainMenuOf(main)));
        QVERIFY(stack.indexOf(main.Place(PlaceCode::Graphs)) > stack.indexOf(main.Place(PlaceCode::Bank)));
        // The end-of-game window stays open; a Close button of the main window hides it again.
        QVERIFY(w->isVisible());
        main.CloseScreen();
        QVERIFY(!main.isVisible());
        QCOMPARE(int(main.CurrentPlace()), int(PlaceCode::Bank));
    }

    // Return presses the button that has the focus, here as on every window of the program.
    void ReturnPressesTheFocusedButton() {
        EndRig r(kHalfAndHalf);
        EndGameWindow* w = r.Open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* viewGraphs = w->findChild<QPushButton*>(QStringLiteral("Command1"));
        for (int i = 0; i < 8 && w->focusWidget() != viewGraphs; ++i) QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), viewGraphs);
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
        QVERIFY(r.rig.Window().isVisible());
        QVERIFY(r.rig.Window().Place(PlaceCode::Graphs)->isVisible());
    }

    // An arrow whose county or product has a share beyond the numbers: the main window's guard says so
    // in a message box, and the window stays on what it showed (test_end_game_window.cpp has the rest).
    void AnArrowToAShareBeyondTheNumbersIsSaid() {
        EndRig r(kSharesBeyondTheNumbers);
        EndGameWindow* w = r.Open();
        QVERIFY(w != nullptr);
        r.RunBars();
        r.rig.Dialogs.ClearRequests();
        ClickArrow(w, QStringLiteral("imgNextProduct"));
        QCOMPARE(r.rig.Dialogs.Requests().size(), 1);
        QCOMPARE(r.rig.Dialogs.Requests().first().Text,
                 QStringLiteral("The figures could not be worked out: a figure is beyond what the game's numbers can "
                                "hold (Overflow). The game is as it was before."));
        QCOMPARE(int(w->StatsProduct), 1);
        QVERIFY(w->isVisible());
    }

    void OptionsViewHighScoresOnlyViews() {
        ScoreRig r;
        r.Store({{QStringLiteral("Ann"), 1234567.89}});
        r.end->Values().PlayerName = QStringLiteral("Ann");
        r.rig.Window().show();
        MenuEntry(r.rig.Window(), QStringLiteral("mnuViewHS"))->trigger();
        HighScoresWindow* w = r.end->HighScores();
        r.ExpectOnlyViewsAndCloses(w);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(r.rig.QuitCount, 0);
        QVERIFY(!r.rig.Window().Unloaded());
        QVERIFY(r.rig.Settings.Writes().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(r.end->HighScores() == nullptr);
        // The close box does what the button does.
        MenuEntry(r.rig.Window(), QStringLiteral("mnuViewHS"))->trigger();
        r.end->HighScores()->close();
        QCOMPARE(r.rig.QuitCount, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(r.end->HighScores() == nullptr);
    }

    void EscapeAtTheEndQuitsOnceWithoutTheSaveQuestion() {
        ScoreRig r;
        QVERIFY2(r.rig.Start(), qPrintable(r.rig.Describe()));
        const QString folder = r.rig.Folder.Path();
        QVERIFY(!folder.isEmpty() && QDir(folder).exists());
        r.rig.game_->CurrentMonth = 120;
        r.rig.Window().mnuSound()->setChecked(true);
        r.rig.Window().hide();
        r.rig.Dialogs.ClearRequests();
        r.rig.Log.clear();
        HighScoresWindow* w = r.Open(true);  // the prompt is cancelled
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
        QCOMPARE(r.rig.QuitCount, 1);
        QVERIFY(r.rig.Window().Unloaded());
        QVERIFY(!QDir(folder).exists());
        for (const FakeDialogs::Request& request : r.rig.Dialogs.Requests())
            QVERIFY(request.Title != QStringLiteral("Save Game"));
        QVERIFY(r.rig.Log.contains(QStringLiteral("sound silence.wav Async")));
        // Closing again changes nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(r.end->HighScores() == nullptr);
        QCOMPARE(r.rig.QuitCount, 1);
    }

    void DoneAfterViewGraphsIsStillTheEndOfTheGame() {
        ScoreRig r;
        r.rig.InstallLoggingScreens();
        r.rig.Window().OpenEndGameWindow();
        EndGameWindow* endGame = r.end->EndGame();
        QVERIFY(endGame != nullptr);
        endGame->Command1_Click();  // "&View Graphs": the main window is shown again
        QVERIFY(r.rig.Window().isVisible());
        // Options > View High Scores from the shown main window is the viewer.
        MenuEntry(r.rig.Window(), QStringLiteral("mnuViewHS"))->trigger();
        QCOMPARE(r.Prompts(), 0);
        QVERIFY(!r.end->HighScores()->GameOver());
        r.end->HighScores()->Command1_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // "&Done" opens it for the finished game, with the main window still shown.
        r.rig.Dialogs.AnswerInputBox(QStringLiteral("Driller"));
        endGame->Command2_Click();
        QVERIFY(r.end->HighScores()->GameOver());
        QCOMPARE(r.Prompts(), 1);
        QCOMPARE(r.Text(QStringLiteral("lblNames(0)")), QStringLiteral("Driller"));
        QCOMPARE(r.Button(QStringLiteral("Command1"))->text(), QStringLiteral("E&xit Gusherton"));
        r.end->HighScores()->Command1_Click();
        QCOMPARE(r.rig.QuitCount, 1);
    }

    // Greyed out until the end of the game is handed over with a transfer to the high-score server.
    void TheMenuEntryWaitsForTheInternet() {
        FakeHttpTransfer transfer;
        struct Case {
            const char* Name;
            RigParts Parts;
            bool Enabled;
        };
        const Case cases[] = {{"without the end of the game", {}, false},
                              {"without a transfer", {.EndOfGame = true}, false},
                              {"with a transfer", {.EndOfGame = true, .Internet = &transfer}, true}};
        for (const Case& c : cases) {
            ShellRig rig(c.Parts);
            QVERIFY2(!MenuEntry(rig.Window(), QStringLiteral("mnuINetSetup"))->isEnabled(), c.Name);
            rig.BuildParts();
            QVERIFY2(MenuEntry(rig.Window(), QStringLiteral("mnuINetSetup"))->isEnabled() == c.Enabled, c.Name);
        }
    }

    // A store that cannot be written: OK still closes the dialog, and the player is told once in the
    // run by the notice the Sound entry gives, each choice once.
    void AChoiceThatCannotBeWrittenIsSaidOnce() {
        SetupRig r(true);
        r.rig.Settings.SetFailWrites(true);
        r.rig.Dialogs.ClearRequests();
        for (int round = 0; round < 2; ++round) {
            r.Open();
            r.Click("Option2");
            r.Get<QLineEdit>("Text1")->clear();
            r.Type(QStringLiteral("proxy.test:3128"));
            r.Click("Command1");
            QVERIFY(r.Closed());
            r.rig.Window().mnuSound()->trigger();
        }
        QStringList told;
        for (const FakeDialogs::Request& request : r.rig.Dialogs.Requests()) {
            QCOMPARE(request.Icon, MsgBoxIcon::Exclamation);
            told << request.Text;
        }
        QCOMPARE(told, (QStringList{QStringLiteral("Your Internet setup holds for this game, but it could not be kept "
                                                   "for the next one: the settings could not be written."),
                                    QStringLiteral("Your choice of sound holds for this game, but it could not be kept "
                                                   "for the next one: the settings could not be written.")}));
    }
};

QTEST_MAIN(TestEndOfGameOnWindow)
#include "test_end_of_game_on_window.moc"
