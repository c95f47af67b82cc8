// A new player's first session, on the real window with fake services: start, close the splash, open
// every screen from the main menu, import crude and refine gasoline through the screens, play two
// months of a seeded game selling the gasoline after the first, browse the warnings, ask for a help
// balloon, save, load and leave with Yes.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

        // Imports crude and refines gasoline through the screens, then next month sells what came in.
        GameState& played = w.Game();
        const int16_t first = played.CurrentMonth;
        auto press = [&](const char* name) {
            auto* button = Find<QPushButton>(&w, QLatin1String(name));
            QVERIFY2(button != nullptr && button->isVisible(), name);
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 6));
        };
        auto type = [&](const char* prompt, const QString& text) {
            auto* box = Find<QLineEdit>(&w, QLatin1String(prompt));
            QVERIFY(box != nullptr && box->isVisible());
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Return);
        };
        click(0);
        press("cmdImpCrude");
        type("txtIecPrompt", QStringLiteral("1000"));
        QCOMPARE(played.CrudeMarket[first].CrudeImported, 1000);
        QCOMPARE(int(w.ImportExportMode), 0);
        press("cmdClose(0)");
        click(1);
        QCOMPARE(int(w.CurrentPlace), int(PlaceCode::Refine));
        press("cmdRefGas");
        type("txtRefPrompt", QStringLiteral("2000"));
        QCOMPARE(played.Product(first, ProductCode::Gasoline).ToRefine, 2000);
        press("cmdClose(1)");

        // Two months.
        const int16_t month = w.Game().CurrentMonth;
        click(8);
        QVERIFY(played.Product(month + 1, ProductCode::Gasoline).InStock >= 2000);
        click(2);
        QCOMPARE(int(w.CurrentPlace), int(PlaceCode::Sell));
        press("cmdSelGas");
        type("txtSelPrompt", QStringLiteral("1500"));
        QCOMPARE(played.Product(month + 1, ProductCode::Gasoline).ToSell, 1500);
        press("cmdClose(2)");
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
};

QTEST_MAIN(TestNewPlayer)
#include "test_new_player.moc"
