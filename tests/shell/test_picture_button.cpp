// The picture-button pair and the home screen's warning arrows built on it: a press uncovers the
// pressed picture, and the release still reaches the pair. Run offscreen and on a real X server,
// where the arrows are also clicked with the server's own pointer.
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "platform/data_folder.h"
#include "shell/home_screen.h"
#include "shell/image_control.h"
#include "shell/messages_and_help.h"
#include "shell/picture_button.h"
#include "shell/splash_window.h"
#include "support/shell_rig.h"
#include "turn/warning_arrows.h"

using namespace gusherton;

namespace {

void SetWarnings(ShellRig& rig, const QStringList& warnings) {
    GameState& game = rig.Game();
    game.WarningCount = static_cast<int16_t>(warnings.size());
    for (int i = 0; i < warnings.size(); ++i) game.Warnings[i + 1] = warnings[i].toStdString();
    game.CurrentWarning = 1;
    const WarningArrowUpdate arrows = UpdateWarningArrows(1, game.WarningCount, game.WarningArrowState);
    rig.Window().Home()->LoadArrowPictures(arrows);
    game.WarningArrowState = arrows.State;
    rig.Window().Home()->MainWarning()->setText(warnings.value(0));
}

// Right, left, right, right, left, left, right with three warnings: the arrow clicked and the warning
// shown after each click.
struct ArrowClick {
    int Arrow;  // 1 previous, 2 next
    int Expected;
};
constexpr ArrowClick kSevenClicks[] = {{2, 2}, {1, 1}, {2, 2}, {2, 3}, {1, 2}, {1, 1}, {2, 2}};

// The centre of the previous (1) or next (2) arrow, in the window's pixels.
QPoint ArrowCentre(MainWindow& window, int arrow) {
    QWidget* pair = window.Home()->ArrowPair(arrow);
    return pair->mapTo(&window, pair->rect().center());
}

// Runs xdotool with the arguments; false when it could not run or failed.
bool Xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

class TestPictureButton : public QObject {
    Q_OBJECT

private slots:
    // The seven clicks sent to the window at the arrows, through the toolkit's own routing.
    void ArrowsTakeEveryClickThroughTheWindow() {
        ShellRig rig;
        QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
        MainWindow& w = rig.Window();
        FakeClock clock;
        MessagesAndHelp messages(w, clock, QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));
        w.AddHooks(messages.Hooks());
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        SetWarnings(rig, {"first", "second", "third"});
        for (const ArrowClick& click : kSevenClicks) {
            const QPoint at = ArrowCentre(w, click.Arrow);
            QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);
            QVERIFY(w.Home()->ArrowPair(click.Arrow)->PressedShown());
            QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, at);
            QVERIFY(!w.Home()->ArrowPair(click.Arrow)->PressedShown());
            QCOMPARE(int(rig.Game().CurrentWarning), click.Expected);
        }
        QCOMPARE(w.Home()->MainWarning()->text(), QStringLiteral("second"));
    }

    // The press hides the raised picture under the pointer; the release still runs the pair's
    // handler, also off the pair and for a double click. Clicks go to the window at a position.
    void ReleaseRunsTheHandlerAfterThePressHidTheRaisedPicture() {
        SetDataFolder(QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));
        QWidget host;
        host.setFixedSize(200, 100);
        PictureButtonPair pair(QStringLiteral("imgTestAr"), QRect(40, 30, 24, 24), QStringLiteral("imgTestArUp"),
                               QStringLiteral("2arup.gif"), QStringLiteral("imgTestArDn"), QStringLiteral("2ardn.gif"),
                               &host);
        QCOMPARE(pair.Raised()->PictureName(), QStringLiteral("2arup.gif"));
        QCOMPARE(pair.Pressed()->PictureName(), QStringLiteral("2ardn.gif"));
        QVERIFY(!pair.PressedShown());
        int downs = 0;
        int ups = 0;
        bool pressedAtRelease = false;
        pair.SetMouseDownHandler([&](const PictureButtonMouse& mouse) {
            ++downs;
            if (mouse.Button == Qt::LeftButton) pair.ShowPressed(true);
        });
        pair.SetMouseUpHandler([&](const PictureButtonMouse&) {
            ++ups;
            pressedAtRelease = pair.PressedShown();
            pair.ShowPressed(false);
        });
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QWindow* window = host.windowHandle();
        const QPoint on = pair.geometry().center();
        const QPoint off(150, 80);

        QTest::mousePress(window, Qt::LeftButton, {}, on);
        QCOMPARE(downs, 1);
        QVERIFY(pair.Raised()->isHidden());
        QVERIFY(pair.Pressed()->isVisible());
        QTest::mouseRelease(window, Qt::LeftButton, {}, on);
        QCOMPARE(ups, 1);
        QVERIFY(pressedAtRelease);
        QVERIFY(pair.Raised()->isVisible());

        // Released off the pair: still the pair's release.
        QTest::mousePress(window, Qt::LeftButton, {}, on);
        QTest::mouseRelease(window, Qt::LeftButton, {}, off);
        QCOMPARE(ups, 2);

        // A double click: two presses and two releases.
        QTest::mouseDClick(window, Qt::LeftButton, {}, on);
        QCOMPARE(downs, 4);
        QCOMPARE(ups, 4);
        QVERIFY(pair.Raised()->isVisible());

        // A press that began elsewhere is not the pair's, wherever it ends.
        QTest::mousePress(window, Qt::LeftButton, {}, off);
        QTest::mouseRelease(window, Qt::LeftButton, {}, on);
        QCOMPARE(downs, 4);
        QCOMPARE(ups, 4);
        SetDataFolder(QString());
    }

    // The window system's pointer clicks the arrows: every click moves the warning once, also a
    // second click on the same arrow that the window system reports as a double click.
    void ArrowsTakeEveryClickOfTheRealPointer() {
        if (QGuiApplication::platformName() != QLatin1StringView("xcb")) QSKIP("needs a real X server");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "xdotool is missing (scripts/setup installs it)");
        ShellRig rig;
        QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
        MainWindow& w = rig.Window();
        FakeClock clock;
        MessagesAndHelp messages(w, clock, QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));
        w.AddHooks(messages.Hooks());
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        SetWarnings(rig, {"first", "second", "third"});

        GameState& game = rig.Game();
        int moves = 0;
        for (const ArrowClick& click : kSevenClicks) {
            const QPoint at = w.mapToGlobal(ArrowCentre(w, click.Arrow));
            QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                             QStringLiteral("click"), QStringLiteral("1")}));
            QTRY_COMPARE(int(game.CurrentWarning), click.Expected);
            ++moves;
        }
        QCOMPARE(moves, 7);
        QCOMPARE(w.Home()->MainWarning()->text(), QStringLiteral("second"));
    }
};

QTEST_MAIN(TestPictureButton)
#include "test_picture_button.moc"
