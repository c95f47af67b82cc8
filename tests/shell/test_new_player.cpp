// A new player's first session, on the real window with fake services: start, close the splash, open
// every screen from the main menu, play two months of a seeded game, browse the warnings, ask for a
// help balloon, work a plot from survey to sale, save, load and leave with Yes.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/home_screen.h"
#include "shell/image_control.h"
#include "shell/messages_and_help.h"
#include "shell/splash_window.h"
#include "state/records.h"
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

        // A plot from survey to sale, through the land screens' own controls.
        const auto clickAt = [](QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); };
        const auto clickNamed = [&](const char* name) {
            QWidget* control = Find<QWidget>(&w, QString::fromLatin1(name));
            QVERIFY2(control != nullptr && control->isVisible(), name);
            clickAt(control, QPoint(control->width() / 2, control->height() / 2));
        };
        // The main menu hides behind a screen until its Toggle Main Menu button shows it.
        const auto menuButton = [&](int button) {
            if (w.MainMenu()->isHidden())
                clickNamed(qPrintable(QStringLiteral("cmdShowMainMenu(%1)").arg(w.CurrentPlace)));
            click(button);
        };
        const auto advance = [&] { menuButton(8); };
        const auto openCounty = [&] {
            menuButton(3);
            QCOMPARE(int(w.CurrentPlace), int(PlaceCode::CountyOverview));
            clickAt(Find<QWidget>(&w, QStringLiteral("pctCounties(1)")), QPoint(3, 158));
            QCOMPARE(int(w.CurrentPlace), int(PlaceCode::LandPlotMap));
        };
        const auto status = [&] { return Find<QLabel>(&w, QStringLiteral("lblLandPlot(12)"))->text(); };
        const auto ownedInBox = [&] { return Find<QLabel>(&w, QStringLiteral("lblPlotsSale(1)"))->text(); };
        CountyRecord& county = game.Counties[2];
        // A plot of county 2 that is for sale, and a point on it.
        int plot = 0;
        QPoint at;
        for (int y = 0; y < kMapHeight && plot == 0; ++y) {
            for (int x = 0; x < kMapWidth && plot == 0; ++x) {
                const int p = county.BlockAt(x, y);
                if (p > 1 && county.SurveyState[p] == SurveyStateCode::NotSurveyed &&
                    county.OwnState[p] == OwnStateCode::NotOwned) {
                    plot = p;
                    at = QPoint(4 * x + 2, 4 * y + 2);
                }
            }
        }
        QVERIFY(plot > 0);
        game.Cash[game.CurrentMonth] = 1e9;  // enough for any plot
        menuButton(3);
        const QString ownedBefore = ownedInBox();
        clickAt(Find<QWidget>(&w, QStringLiteral("pctCounties(1)")), QPoint(3, 158));
        QWidget* map = Find<QWidget>(&w, QStringLiteral("pctLandPlot"));
        clickAt(map, at);
        QCOMPARE(status(), QStringLiteral("For Sale"));
        clickNamed("optDoSurvey");
        clickNamed("cmdLPOK");
        QCOMPARE(status(), QStringLiteral("For Sale / Surveying"));
        advance();
        clickAt(map, at);
        QCOMPARE(status(), QStringLiteral("For Sale / Surveyed"));
        clickNamed("optDoPurchasePlot");
        clickNamed("cmdLPOK");
        QCOMPARE(status(), QStringLiteral("For Sale / Purchasing"));
        clickNamed("cmdSelDiffCounty");
        QCOMPARE(ownedInBox(), QString::number(ownedBefore.toInt() + 1));
        clickAt(Find<QWidget>(&w, QStringLiteral("pctCounties(1)")), QPoint(3, 158));
        advance();
        clickAt(map, at);
        QCOMPARE(status(), QStringLiteral("Purchased / Unimproved"));
        clickNamed("optDoDrillWells");
        auto* wells = Find<QLineEdit>(&w, QStringLiteral("txtDrillWellPrompt"));
        wells->selectAll();
        QTest::keyClicks(wells, QStringLiteral("3"));
        QTest::keyClick(wells, Qt::Key_Return);
        QCOMPARE(county.DrillOrder[plot], 3);
        advance();
        openCounty();
        clickAt(map, at);
        QVERIFY(status().startsWith(QStringLiteral("Purchased / ")));
        clickNamed("optDoSellPlot");
        clickNamed("cmdLPOK");
        QCOMPARE(county.SaleState[plot], SaleStateCode::FindingBuyer);
        advance();
        advance();
        openCounty();
        clickAt(map, at);
        QCOMPARE(status(), QStringLiteral("Sold"));
        clickNamed("cmdSelDiffCounty");
        QCOMPARE(ownedInBox(), ownedBefore);
        w.cmdClose_Click(PlaceCode::CountyOverview - 1);

        // Save, play on, load the saved month back.
        const QString file = files.filePath(QStringLiteral("first.sav"));
        rig.Dialogs.AnswerFileDialog(file);
        QVERIFY(w.mnuSave_Click());
        click(8);
        QCOMPARE(int(w.Game().CurrentMonth), month + 8);
        rig.Dialogs.AnswerFileDialog(file);
        w.mnuLoad->trigger();
        QCOMPARE(int(w.Game().CurrentMonth), month + 7);

        // Exit with Yes: the game is saved again to its file and the program ends.
        rig.Dialogs.AnswerMsgBox(MsgBoxResult::Yes);
        w.mnuExit->trigger();
        QVERIFY(w.Unloaded());
        QCOMPARE(rig.QuitCount, 1);
    }
};

QTEST_MAIN(TestNewPlayer)
#include "test_new_player.moc"
