// The splash and About window: its look and place, its refusal to close while the new game's progress
// shows, closing by any click, Enter or Esc, and the main window hidden while it is open.
#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "shell/image_control.h"
#include "shell/splash_window.h"
#include "state/save_file.h"
#include "support/shell_rig.h"

using namespace gusherton;

namespace {

// The ways a player closes the window.
void CloseBy(SplashWindow* splash, const QString& how) {
    // Each name in kWays picks one way: Enter sends the main Return key, Esc the Escape key, Close
    // clicks the close button, background clicks the window itself, and any other name clicks the
    // child widget with that object name.
    if (how == QLatin1String("Enter")) {
        QTest::keyClick(splash, Qt::Key_Return);
    } else if (how == QLatin1String("Esc")) {
        QTest::keyClick(splash, Qt::Key_Escape);
    } else if (how == QLatin1String("Close")) {
        QTest::mouseClick(splash->CloseButton(), Qt::LeftButton);
    } else if (how == QLatin1String("background")) {
        // A click on the window itself rather than on a child, at a point inside the 525 by 477
        // size that the position checks assume.
        QTest::mouseClick(splash, Qt::LeftButton, Qt::NoModifier, QPoint(520, 200));
    } else {
        // A picture or a text: the click goes through to the window.
        QWidget* part = splash->findChild<QWidget*>(how);
        // An unknown name fails the test with that name as its message; a failed check in a helper
        // returns from the helper only, not from the test function that called it.
        QVERIFY2(part != nullptr, qPrintable(how));
        QTest::mouseClick(part, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
}

// RefusesToCloseWhileTheProgressShows tries every entry in turn, and Closes and
// AboutHidesTheMainWindow make one data row of each.
const QStringList kWays = {"Enter", "Esc", "Close", "background", "Image1", "Image2", "lblTitle", "lblAbout"};

}  // namespace

class TestSplash : public QObject {
    Q_OBJECT

private slots:
    void init();
    // init and cleanup run around each test function and each data row, so every case gets a
    // ShellRig of its own and none sees the windows of another.
    void cleanup() { rig_.reset(); }

    void LookAndPlace();
    void AgainstTheTopOnA640Screen();
    void RefusesToCloseWhileTheProgressShows();
    void Closes_data();
    void Closes();
    void AboutHidesTheMainWindow_data();
    void AboutHidesTheMainWindow();

private:
    std::unique_ptr<ShellRig> rig_;
};

void TestSplash::init() { rig_ = std::make_unique<ShellRig>(); }

void TestSplash::LookAndPlace() {
    QVERIFY2(rig_->Start(false), qPrintable(rig_->Describe()));
    SplashWindow* splash = rig_->Window().Splash();
    QVERIFY(splash != nullptr);
    QCOMPARE(splash->objectName(), QStringLiteral("frmSplash"));
    QCOMPARE(splash->size(), QSize(kSplashWidth, kSplashHeight));
    // Centred on a 1024 by 768 screen: (1024 - 525) / 2 = 249 and (768 - 477) / 2 = 145, the
    // integer division dropping the half pixel.
    QCOMPARE(splash->pos(), QPoint((1024 - 525) / 2, (768 - 477) / 2));
    const Qt::WindowFlags flags = splash->windowFlags();
    QVERIFY(flags & Qt::FramelessWindowHint);
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    // The window type spans several bits, so the masked value is compared with Tool instead of one
    // flag being tested.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);  // not in the task bar
    for (const char* name : {"Image1", "Image2"}) {
        auto* picture = splash->findChild<ImageControl*>(QString::fromLatin1(name));
        QVERIFY(picture != nullptr);
        QVERIFY2(!picture->pixmap().isNull(), name);
        QVERIFY(QRect(0, 0, kSplashWidth, kSplashHeight).contains(picture->geometry()));
    }
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Gusherton!"));
    QCOMPARE(splash->CloseButton()->text(), QStringLiteral("&Close"));
    QCOMPARE(splash->ProgressBar()->minimum(), 0);
    QCOMPARE(splash->ProgressBar()->maximum(), 6);
    // The main window is shown under it once start-up has ended.
    QVERIFY(rig_->Window().isVisible());
    const QImage look = splash->grab().toImage();
    QCOMPARE(look.pixelColor(3, 3), QColor(Qt::white));        // white window
    QCOMPARE(look.pixelColor(0, 200), QColor(128, 128, 128));  // grey frame
}

void TestSplash::AgainstTheTopOnA640Screen() {
    rig_->Screen.SetScreenSize(640, 480);
    QVERIFY2(rig_->Start(false), qPrintable(rig_->Describe()));
    SplashWindow* splash = rig_->Window().Splash();
    splash->grab();  // a repaint
    // Centring would give a top of (480 - 477) / 2 = 1, but the window goes against the top at 0,
    // while its left is still centred at (640 - 525) / 2 = 57.
    QCOMPARE(splash->pos(), QPoint((640 - 525) / 2, 0));
}

void TestSplash::RefusesToCloseWhileTheProgressShows() {
    MainWindow& window = rig_->Window();
    // The splash is opened on a window that was never started, and its progress is driven by hand.
    SplashWindow* splash = window.OpenSplash();
    QPointer<SplashWindow> alive(splash);
    splash->ShowProgress();
    splash->SetProgressValue(3);
    splash->SetProgressLabel(QStringLiteral("Creating Bosque County..."));
    QVERIFY(!splash->CloseButton()->isEnabled());
    for (const QString& way : kWays) {
        CloseBy(splash, way);
        // alive becomes null if the window is deleted, so this catches a close that unloads it as
        // well as one that only hides it.
        QVERIFY2(alive && splash->isVisible(), qPrintable(way));
        QVERIFY(window.isHidden());
    }
    QVERIFY(!splash->close());
    QCOMPARE(splash->ProgressBar()->value(), 3);  // the progress goes on
    splash->HideProgress();
    QVERIFY(splash->CloseButton()->isEnabled());
    QTest::keyClick(splash, Qt::Key_Escape);
    // QTRY_VERIFY processes events while it waits, so a deletion posted to the event loop has the
    // chance to happen.
    QTRY_VERIFY(alive.isNull());  // unloaded when it closes
    QVERIFY(window.isVisible());
}

void TestSplash::Closes_data() {
    QTest::addColumn<QString>("way");
    for (const QString& way : kWays) QTest::newRow(qPrintable(way)) << way;
}

void TestSplash::Closes() {
    QFETCH(QString, way);
    QVERIFY2(rig_->Start(false), qPrintable(rig_->Describe()));
    MainWindow& window = rig_->Window();
    QPointer<SplashWindow> splash(window.Splash());
    QVERIFY(splash);
    CloseBy(splash, way);
    // Closing may delete the window or only hide it; either passes.
    QVERIFY(splash.isNull() || !splash->isVisible());
    QVERIFY(window.isVisible());
    QTRY_VERIFY(window.Splash() == nullptr);
}

// The About window is closed in the same ways as the splash.
void TestSplash::AboutHidesTheMainWindow_data() { Closes_data(); }

void TestSplash::AboutHidesTheMainWindow() {
    QFETCH(QString, way);
    QVERIFY2(rig_->Start(true), qPrintable(rig_->Describe()));
    MainWindow& window = rig_->Window();
    // The start-up splash must be gone first, so the window found after the menu entry is the
    // About window.
    QTRY_VERIFY(window.Splash() == nullptr);
    PressMainMenuButton(window, 4);
    // The encoded save file stands for the whole game; equal bytes afterwards show the About
    // window changed nothing in it.
    const std::vector<uint8_t> before = EncodeSaveFile(rig_->Game());
    // Cleared so that the final check sees only what is logged while the About window is open.
    rig_->Log.clear();
    MenuEntry(window, QStringLiteral("mnuAbout"))->trigger();
    QPointer<SplashWindow> about(window.Splash());
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(!about->ProgressShown());
    QVERIFY(about->CloseButton()->isEnabled());
    QVERIFY(window.isHidden());
    CloseBy(about, way);
    QVERIFY(about.isNull() || !about->isVisible());
    QVERIFY(window.isVisible());
    // The game and the screen in view are untouched.
    QCOMPARE(EncodeSaveFile(rig_->Game()), before);
    QCOMPARE(window.CurrentPlace(), PlaceCode::Refineries);
    QVERIFY(!window.Place(PlaceCode::Refineries)->isHidden());
    QVERIFY(rig_->Log.isEmpty());
}

QTEST_MAIN(TestSplash)
#include "test_splash.moc"
