// A whole game through the main window: the scripted player's orders between 120 presses of Advance
// Turn on the main menu; the last press ends the game and opens the end-of-game window once.
#include <QAction>
#include <QLabel>
#include <QtTest>

#include "endgame/end_game_display.h"
#include "endgame/end_of_game.h"
#include "headless/scripted_player.h"
#include "numeric/number_format.h"
#include "shell/picture_button.h"
#include "state/records.h"
#include "support/shell_rig.h"

using namespace gusherton;
using headless::ScriptedPlayer;

class TestWholeGameWindow : public QObject {
    Q_OBJECT

private slots:
    void OneHundredTwentyMonthsEndInTheStatistics() {
        // The rig is built with its EndOfGame option, so that rig.EndGame() below has an
        // end-of-game handler to return; if Start fails, Describe supplies the failure message.
        ShellRig rig({.EndOfGame = true});
        QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
        MainWindow& w = rig.Window();
        EndOfGame* end = rig.EndGame();
        ScriptedPlayer player(20010115);
        GameState& game = w.GameToChange();
        QCOMPARE(int(game.CurrentMonth), 1);
        QWidget* menu = MainMenuOf(w);
        // The point on the main menu that every press clicks: a mouse move, a press and a release
        // at the same point, as a real click would give.
        const QPoint advance(100, 44 * 8 + 21);
        for (int press = 1; press <= 120; ++press) {
            // Before each press the end-of-game window must still be unopened, and the press
            // number becomes the failure message, so a window that opens early shows which press
            // opened it.
            QVERIFY2(end->EndGame() == nullptr, qPrintable(QString::number(press)));
            player.PlayMonth(game);
            // The game was begun 2 hours and 5 minutes before the clock's last reading.
            if (press == 120) game.GameStartTick = w.Services().TickCount() - 7500000;
            MoveMouse(menu, advance);
            PressMouse(menu, advance, Qt::LeftButton);
            ReleaseMouse(menu, advance, Qt::LeftButton);
            // The month climbs one a press until it reaches 120: press 1 leaves month 2 and press
            // 119 leaves month 120. Press 120 then compares against min(121, 120) = 120, so the
            // press that ends the game must not move the month past 120.
            QCOMPARE(int(game.CurrentMonth), std::min(press + 1, 120));
        }
        EndGameWindow* stats = end->EndGame();
        QVERIFY(stats != nullptr);
        QVERIFY(!w.isVisible());
        QCOMPARE(int(game.GameEnded), int(kTrue));
        // Nothing opens it a second time.
        w.OpenEndGameWindow();
        QCOMPARE(end->EndGame(), stats);

        const auto text = [&](const QString& name) { return stats->findChild<QLabel*>(name)->text(); };
        QCOMPARE(text(QStringLiteral("lblGenInfo(0)")),
                 QString::fromStdString(FormatNumber(game.NetWorth[120], "$###,##0.00")));
        QCOMPARE(text(QStringLiteral("lblGenInfo(1)")),
                 QString::fromStdString(FormatNumber(game.Cash[120], "$###,##0.00")));
        double imported = 0;
        double exported = 0;
        // The stats window's import and export lines are totals over months 1 to 120. Requiring
        // both sums to be positive below keeps the label comparisons from passing on two zeros.
        for (int m = 1; m <= 120; ++m) {
            imported += game.CrudeMarket[m].CrudeImported.ToDouble();
            exported += game.CrudeMarket[m].CrudeExported.ToDouble();
        }
        QVERIFY(imported > 0 && exported > 0);
        QCOMPARE(text(QStringLiteral("lblGenInfo(2)")),
                 QString::fromStdString(FormatNumber(imported, "###,##0")) + QStringLiteral(" gals."));
        QCOMPARE(text(QStringLiteral("lblGenInfo(3)")),
                 QString::fromStdString(FormatNumber(exported, "###,##0")) + QStringLiteral(" gals."));
        QCOMPARE(text(QStringLiteral("lblGenInfo(4)")), QStringLiteral("2 hours, 5 minutes"));

        // All counties and all products: every bar with a total is full.
        auto clickArrow = [&](const char* name) {
            auto* pair = stats->findChild<PictureButtonPair*>(QLatin1String(name));
            // The window must be exposed before mouse events sent to its window handle can reach
            // the arrow.
            QVERIFY(QTest::qWaitForWindowExposed(stats));
            QTest::mousePress(stats->windowHandle(), Qt::LeftButton, {}, pair->geometry().center());
            QTest::mouseRelease(stats->windowHandle(), Qt::LeftButton, {}, pair->geometry().center());
        };
        clickArrow("imgPrevCounty");
        clickArrow("imgPrevProduct");
        QCOMPARE(int(stats->StatsCounty), 7);
        QCOMPARE(int(stats->StatsProduct), 6);
        // The bars grow over time. Each step moves the fake clock on by one bar step and calls
        // Tick until the animation ends; the 1000-step cap makes a stuck animation fail the
        // comparisons instead of hanging the test.
        for (int step = 0; stats->Animating() && step < 1000; ++step) {
            rig.Clock.Advance(kBarStepMilliseconds);
            stats->Tick();
        }
        // The shares are computed from the same statistics for county 7 and product 6, the indices
        // the arrows left the window on. Any bar whose share is non-zero must be drawn full.
        const BarShares shares = ComputeBarShares(stats->Statistics(), 7, 6);
        int full = 0;
        for (int bar = 0; bar < kBarCount; ++bar) {
            const QString label = text(QString::fromStdString(BarPercentLabelName(bar)));
            if (shares[static_cast<std::size_t>(bar)] != 0) {
                QCOMPARE(label, QStringLiteral("100.00%"));
                QCOMPARE(stats->Trough(bar)->LastColumn(), 574);
                ++full;
            } else {
                QCOMPARE(label, QStringLiteral("0.00%"));
            }
        }
        QVERIFY(full >= 5);  // plots, acreage, land value, wells and their value always have a total
    }
};

QTEST_MAIN(TestWholeGameWindow)
#include "test_whole_game_window.moc"
