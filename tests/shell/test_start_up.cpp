// Start-up: the refusals with their exact texts, the Sound and Voices settings, the window's place,
// the new game under the splash window, the county pictures and the speech engine.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "shell/center_form.h"
#include "shell/home_screen.h"
#include "shell/splash_window.h"
#include "shell/start_up_settings.h"
#include "support/shell_rig.h"

using namespace gusherton;

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void SoundAndVoicesSettings_data();
    void SoundAndVoicesSettings();
    void VoicesAbsentMeansFull();
    void ScreenPlacement_data();
    void ScreenPlacement();
    void Refusals_data();
    void Refusals();
    void NewGameUnderTheSplash();
    void CountyPicturesComeFromThePrivateFolder();
    void SpeechEngine_data();
    void SpeechEngine();
};

void TestStartUp::SoundAndVoicesSettings_data() {
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("voices");
    QTest::addColumn<bool>("soundTicked");
    QTest::addColumn<QString>("voiceTicked");
    QTest::addColumn<int>("mode");
    // The ticks follow the exact text, the mode the number its leading characters spell.
    QTest::newRow("empty") << ""
                           << "" << true << "mnuVoicesNone" << 0;
    // Only the exact text "0" clears the Sound tick, as here and in the 3.5 row; "0 ", "00", "off"
    // and the empty text leave it ticked.
    QTest::newRow("0") << "0"
                       << "0" << false << "mnuVoicesFull" << 0;
    // Voices ticks Full only for exactly "0" and Partial only for exactly "1"; every other text
    // ticks None, the empty one included, even when its mode comes out 0.
    QTest::newRow("1") << "-1"
                       << "1" << true << "mnuVoicesPartial" << 1;
    QTest::newRow("2") << "1"
                       << "2" << true << "mnuVoicesNone" << 2;
    // 7 has no menu entry of its own: None is ticked while the mode stays 7.
    QTest::newRow("7 speaks nothing") << "off"
                                      << "7" << true << "mnuVoicesNone" << 7;
    // "abc" spells no number, so the mode is 0, yet the tick is None and not Full, because "abc"
    // is not the text "0".
    QTest::newRow("abc") << "0 "
                         << "abc" << true << "mnuVoicesNone" << 0;
    // Halves go to the even number: 2.5 gives 2 here and 3.5 gives 4 in the next row.
    QTest::newRow("2.5 to even") << "00"
                                 << "2.5" << true << "mnuVoicesNone" << 2;
    QTest::newRow("3.5 to even") << "0"
                                 << "3.5" << false << "mnuVoicesNone" << 4;
    // Outside -32768 to 32767 the number is not taken and the mode becomes None, as it does for
    // -40000 in the next row.
    QTest::newRow("beyond 16 bits") << "-1"
                                    << "99999" << true << "mnuVoicesNone" << int(VoiceModeCode::None);
    QTest::newRow("below 16 bits") << "-1"
                                   << "-40000" << true << "mnuVoicesNone" << int(VoiceModeCode::None);
}

void TestStartUp::SoundAndVoicesSettings() {
    QFETCH(QString, sound);
    QFETCH(QString, voices);
    QFETCH(bool, soundTicked);
    QFETCH(QString, voiceTicked);
    QFETCH(int, mode);
    ShellRig rig;
    rig.Settings.Preset(QStringLiteral("Sound"), sound);
    rig.Settings.Preset(QStringLiteral("Voices"), voices);
    QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
    QCOMPARE(rig.Window().mnuSound()->isChecked(), soundTicked);
    for (QAction* action :
         {rig.Window().mnuVoicesFull(), rig.Window().mnuVoicesPartial(), rig.Window().mnuVoicesNone()}) {
        QCOMPARE(action->isChecked(), action->objectName() == voiceTicked);
    }
    // Compared as an int so that a number such as 7 is checked exactly as it is.
    QCOMPARE(int(rig.Game().VoiceMode), mode);
    // Start-up never writes the settings.
    QVERIFY(rig.Settings.Writes().isEmpty());
}

// No Voices setting at all ticks Full, unlike the empty text in the "empty" row, which ticks None.
void TestStartUp::VoicesAbsentMeansFull() {
    ShellRig rig;
    QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
    QVERIFY(rig.Window().mnuSound()->isChecked());
    QVERIFY(rig.Window().mnuVoicesFull()->isChecked());
    QVERIFY(!rig.Window().mnuVoicesNone()->isChecked());
    QCOMPARE(rig.Game().VoiceMode, VoiceModeCode::Full);
}

void TestStartUp::ScreenPlacement_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("available");  // the screen less its panels; empty for the whole screen
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("centred");  // the centred place lies inside the available area
    // On a 640 by 480 screen the window is maximised; one pixel wider, in the "641 wide" row, it
    // is placed instead.
    QTest::newRow("640 x 480") << 640 << 480 << QRect() << true << false;
    QTest::newRow("1024 x 768") << 1024 << 768 << QRect() << false << true;
    QTest::newRow("800 x 600") << 800 << 600 << QRect() << false << true;
    // The centre check is skipped; only the area check applies, and that check lets a window wider
    // than the area rest on its left edge.
    QTest::newRow("641 wide") << 641 << 480 << QRect() << false << false;
    // With panels the area is smaller than the screen, and the window must still lie within it;
    // its centre is not checked.
    QTest::newRow("panel above") << 1024 << 600 << QRect(0, 100, 1024, 500) << false << false;
    QTest::newRow("panel below") << 1024 << 600 << QRect(0, 0, 1024, 480) << false << false;
    QTest::newRow("panels clear") << 1024 << 768 << QRect(0, 30, 1024, 708) << false << true;
}

void TestStartUp::ScreenPlacement() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QRect, available);
    QFETCH(bool, maximised);
    QFETCH(bool, centred);
    ShellRig rig;
    rig.Screen.SetScreenSize(width, height);
    if (!available.isEmpty())
        rig.Screen.SetAvailableArea({available.x(), available.y(), available.width(), available.height()});
    const QRect area = available.isEmpty() ? QRect(0, 0, width, height) : available;
    // A place that start-up would not choose, so a maximised window can be seen to have kept it.
    rig.Window().move(3, 4);
    QVERIFY(rig.Window().Form_Load());
    MainWindow& window = rig.Window();
    QCOMPARE(bool(window.windowState() & Qt::WindowMaximized), maximised);
    // The client area is 640 x 444 below the menu bar.
    QCOMPARE(window.centralWidget()->size(), QSize(kClientWidth, kClientHeight));
    if (maximised) {
        QCOMPARE(window.pos(), QPoint(3, 4));  // not centred
    } else {
        const QSize outer = window.frameGeometry().size();
        if (centred) {
            // The window's centre 6 pixels left of and 26 pixels above the screen's (to the half pixel an
            // odd size leaves).
            const double dx = width / 2.0 - (window.x() + outer.width() / 2.0);
            const double dy = height / 2.0 - (window.y() + outer.height() / 2.0);
            QVERIFY2(dx >= 6 && dx <= 6.5, qPrintable(QString::number(dx)));
            QVERIFY2(dy >= 26 && dy <= 26.5, qPrintable(QString::number(dy)));
        }
        // Inside the available area, or, wider than it, against its left edge.
        const QRect placed(window.pos(), outer);
        // The top and the bottom must lie inside the area; the right edge must too, unless the
        // left edge is on the area's left, which lets a window wider than the area pass.
        QVERIFY2(placed.left() >= area.left() && placed.top() >= area.top() && placed.bottom() <= area.bottom() &&
                     (placed.right() <= area.right() || placed.left() == area.left()),
                 qPrintable(QStringLiteral("%1, %2").arg(placed.left()).arg(placed.top())));
    }
    // 6 pixels left and 26 up of the exact centre, whatever the window's size.
    const FormPosition at = CenteredPosition(1024, 768, 640, 488);
    QCOMPARE(at.Left, 512 - 320 - 6);
    QCOMPARE(at.Top, 384 - 244 - 26);
}

void TestStartUp::Refusals_data() {
    QTest::addColumn<bool>("largeFonts");
    QTest::addColumn<bool>("otherCopy");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    // Compared exactly, including the two spaces after the first full stop.
    const QString fonts = QStringLiteral(
        "Gusherton! cannot run when large fonts is set.  Please change your font size to small in the Desktop "
        "Control Panel.");
    // The captions differ: "Gusherton" for the fonts refusal and "Gusherton!" for a second copy.
    QTest::newRow("large fonts") << true << false << fonts << "Gusherton";
    QTest::newRow("second copy") << false << true << "You are already running Gusherton!"
                                 << "Gusherton!";
    // Both refusals apply, yet only one box comes and it is the fonts one, so that check runs
    // first and start-up stops there.
    QTest::newRow("both: the fonts first") << true << true << fonts << "Gusherton";
}

void TestStartUp::Refusals() {
    QFETCH(bool, largeFonts);
    QFETCH(bool, otherCopy);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    ShellRig rig;
    rig.Screen.SetLargeFonts(largeFonts);
    rig.Instance.SetOtherCopyRunning(otherCopy);
    // Form_Load returns false when start-up is refused.
    QVERIFY(!rig.Window().Form_Load());
    // Exactly one box, so a refusal shows nothing more after it.
    QCOMPARE(rig.Dialogs.Requests().size(), 1);
    const FakeDialogs::Request& box = rig.Dialogs.Requests().front();
    QCOMPARE(box.Text, text);
    QCOMPARE(box.Title, caption);
    QCOMPARE(box.Buttons, MsgBoxButtons::Ok);
    QCOMPARE(box.Icon, MsgBoxIcon::None);
    // Nothing else ran: no splash, no game, no pictures, no guard taken.
    QVERIFY(rig.Window().Splash() == nullptr);
    // Month 0, where a started new game has month 1.
    QCOMPARE(rig.Game().CurrentMonth, int16_t(0));
    QVERIFY(rig.Folder.Path().isEmpty());
    QVERIFY(rig.Window().CountyPicture(0).isNull());
    QVERIFY(!rig.Instance.Held());
    QVERIFY(rig.Log.isEmpty());
}

void TestStartUp::NewGameUnderTheSplash() {
    ShellRig rig;
    QVERIFY2(rig.Start(false), qPrintable(rig.Describe()));
    MainWindow& window = rig.Window();
    GameState& game = rig.Game();
    QCOMPARE(window.windowTitle(), QStringLiteral("Gusherton!"));
    QCOMPARE(game.CurrentMonth, int16_t(1));
    QCOMPARE(window.CurrentPlace(), PlaceCode::Home);
    QCOMPARE(game.ChartSpan, ChartSpanCode::EntireTime);
    QCOMPARE(game.WarningArrowState, WarningArrowCode::NoneLit);
    // A new game has no save file name yet.
    QCOMPARE(QString::fromStdString(game.SaveFileName), QString());
    QCOMPARE(QString::fromStdString(game.HighScoreBaseUrl), kHighScoreBaseUrl);
    QVERIFY(kHighScoreBaseUrl.endsWith(QLatin1String("/cgi-bin/")));
    QVERIFY(rig.Instance.Held());
    // The home screen shows the new game; the menu and the home screen are the screens in view.
    QCOMPARE(window.Home()->Value(22)->text(), QStringLiteral("January 2001 (1)"));
    QVERIFY(!window.Home()->isHidden());
    QVERIFY(!MainMenuOf(window)->isHidden());
    // Every place numbered from 1 up to kPlaceCount - 1 is hidden.
    for (int place = 1; place < kPlaceCount; ++place) QVERIFY(window.Place(place)->isHidden());
    // The splash window stays open above the main window, its progress done and Close enabled.
    SplashWindow* splash = window.Splash();
    QVERIFY(splash != nullptr);
    QVERIFY(splash->isVisible());
    QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!splash->ProgressShown());
    QCOMPARE(splash->ProgressBar()->maximum(), kSplashProgressSteps);
    // The value equals the maximum, so every progress step ran, and the last label, "Initializing
    // variables...", stays shown.
    QCOMPARE(splash->ProgressBar()->value(), kSplashProgressSteps);
    QCOMPARE(Find<QLabel>(splash, QStringLiteral("lblProgress"))->text(), QStringLiteral("Initializing variables..."));
    QVERIFY(splash->CloseButton()->isEnabled());
    QVERIFY(window.isVisible());
    // With the progress hidden the close is allowed, and the main window stays shown after it.
    splash->close();
    QVERIFY(window.Splash() == nullptr || !window.Splash()->isVisible());
    QVERIFY(window.isVisible());
}

void TestStartUp::CountyPicturesComeFromThePrivateFolder() {
    ShellRig rig;
    QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
    const QString folder = rig.Folder.Path();
    QVERIFY(!folder.isEmpty());
    // cleanPath removes a trailing slash or any ./.. parts the variable may hold, so the prefix
    // test compares like with like.
    QVERIFY(folder.startsWith(QDir::cleanPath(qEnvironmentVariable("XDG_CACHE_HOME"))));
    for (int n = 1; n <= 6; ++n) {
        const QString file = folder + QStringLiteral("/Countytemp%1.bmp").arg(n);
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        // Each file on disk is loaded to compare with the picture the window shows for that
        // county; n - 1 is the picture's index counted from 0.
        const QImage onDisk(file);
        const QImage shown = rig.Window().CountyPicture(n - 1);
        QCOMPARE(shown.size(), QSize(202, 162));
        // Both are converted to RGB32 first, so only the pixels count and not the format each
        // image was loaded or kept in.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), onDisk.convertToFormat(QImage::Format_RGB32));
    }
    // Six different counties.
    QVERIFY(rig.Window().CountyPicture(0) != rig.Window().CountyPicture(1));
}

void TestStartUp::SpeechEngine_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("works");
    QTest::newRow("working") << "" << true;
    // failure names the step of the fake speech engine that is made to fail: finding the mode,
    // selecting it or setting the volume, while "none" means no engine at all.
    QTest::newRow("no matching voice") << "find" << false;
    QTest::newRow("voice refused") << "select" << false;
    QTest::newRow("setting refused") << "volume" << false;
    QTest::newRow("no engine") << "none" << false;
}

void TestStartUp::SpeechEngine() {
    QFETCH(QString, failure);
    QFETCH(bool, works);
    ShellRig rig;
    // Voices "1" asks for Partial, which the run keeps only when every step works.
    rig.Settings.Preset(QStringLiteral("Voices"), QStringLiteral("1"));
    rig.Speech.SetFailFindMode(failure == QLatin1String("find"));
    rig.Speech.SetFailSelectMode(failure == QLatin1String("select"));
    rig.Speech.SetFailVolume(failure == QLatin1String("volume"));
    rig.NoSpeechEngine = failure == QLatin1String("none");
    QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
    MainWindow& window = rig.Window();
    if (works) {
        // One query, for the mode named Mary; mode 0 is selected and both volumes are set to
        // 32767, the largest signed 16-bit value.
        QCOMPARE(rig.Speech.ModeQueries(), QStringList{QStringLiteral("ModeName=Mary")});
        QCOMPARE(rig.Speech.SelectedMode(), 0);
        QCOMPARE(rig.Speech.VolumeLeft(), 32767);
        QCOMPARE(rig.Speech.VolumeRight(), 32767);
        QCOMPARE(rig.Game().VoiceMode, VoiceModeCode::Partial);
        QVERIFY(window.mnuVoicesPartial()->isChecked());
    } else {
        // Any failed step drops the mode to None, and the menu ticks None alone.
        QCOMPARE(rig.Game().VoiceMode, VoiceModeCode::None);
        QVERIFY(window.mnuVoicesNone()->isChecked());
        QVERIFY(!window.mnuVoicesFull()->isChecked());
        QVERIFY(!window.mnuVoicesPartial()->isChecked());
    }
    // Start-up completes either way, without a message.
    QVERIFY(rig.Dialogs.Requests().isEmpty());
    QCOMPARE(rig.Game().CurrentMonth, int16_t(1));
}

QTEST_MAIN(TestStartUp)
#include "test_start_up.moc"
