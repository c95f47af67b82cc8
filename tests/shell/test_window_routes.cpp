// What every screen gets from the main window: Return and Escape pressing the shown screen's default
// and cancel buttons, the fading warning in a screen's label, and the screens the program installs.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "shell/messages_and_help.h"
#include "shell/screen_style.h"
#include "shell/warning_fader.h"
#include "state/records.h"
#include "support/caption_fit.h"
#include "support/shell_rig.h"

using namespace gusherton;

namespace {

// A screen with a prompt, an operation's OK and Cancel, a Close button and a warning label; each
// button counts its clicks.
struct TestPage {
    QWidget* Page = new QWidget;
    QLineEdit* Prompt = new QLineEdit(Page);
    QPushButton* Ok = new QPushButton(QStringLiteral("&OK"), Page);
    QPushButton* Cancel = new QPushButton(QStringLiteral("&Cancel"), Page);
    QPushButton* Close = new QPushButton(QStringLiteral("&Close"), Page);
    QLabel* Warning = new QLabel(Page);
    int OkClicks = 0;
    int CancelClicks = 0;

    TestPage(MainWindow& window, int16_t place) {
        Prompt->setObjectName(QStringLiteral("txtTestPrompt"));
        Prompt->setGeometry(220, 100, 200, 24);
        Ok->setGeometry(220, 140, 80, 25);
        Cancel->setGeometry(310, 140, 80, 25);
        Close->setObjectName(QStringLiteral("cmdClose(%1)").arg(place - 1));
        Close->setGeometry(500, 410, 121, 25);
        Warning->setObjectName(QStringLiteral("lblTestWarningMessage"));
        Warning->setGeometry(220, 180, 300, 20);
        QObject::connect(Ok, &QPushButton::clicked, [this] { ++OkClicks; });
        QObject::connect(Cancel, &QPushButton::clicked, [this] { ++CancelClicks; });
        QObject::connect(Close, &QPushButton::clicked, [&window] { window.CloseScreen(); });
        window.InstallScreen(place, Page, {});
        window.SetCloseButton(place, Close);
    }
};

// A key pressed on the window as the window system delivers it: to the focused control first, and on
// to the window when the control leaves it.
void Press(MainWindow& window, Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

// Opens the refining screen (button 1) with a click on the main menu.
void OpenRefining(MainWindow& window) {
    QWidget* menu = MainMenuOf(window);
    const QPoint at(100, 44 * 1 + 21);
    MoveMouse(menu, at);
    PressMouse(menu, at, Qt::LeftButton);
    ReleaseMouse(menu, at, Qt::LeftButton);
}

}  // namespace

class TestWindowRoutes : public QObject {
    Q_OBJECT

private slots:
    void ReturnAndEscapePressTheShownScreensButtons() {
        ShellRig rig;
        QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
        MainWindow& w = rig.Window();
        TestPage page(w, PlaceCode::Refine);
        OpenRefining(w);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Refine));
        page.Prompt->setFocus();

        // Nothing open: Return does nothing.
        Press(w, Qt::Key_Return);
        QCOMPARE(page.OkClicks + page.CancelClicks, 0);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Refine));

        // An operation opens: Return and Enter press its OK, Escape its Cancel; a disabled OK is not
        // pressed.
        w.OpenOperationButtons(PlaceCode::Refine, page.Ok, page.Cancel);
        Press(w, Qt::Key_Return);
        Press(w, Qt::Key_Enter);
        QCOMPARE(page.OkClicks, 2);
        Press(w, Qt::Key_Escape);
        QCOMPARE(page.CancelClicks, 1);
        page.Ok->setEnabled(false);
        Press(w, Qt::Key_Return);
        QCOMPARE(page.OkClicks, 2);
        page.Cancel->setEnabled(false);
        Press(w, Qt::Key_Escape);
        QCOMPARE(page.CancelClicks, 1);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Refine));

        // The operation closes: Return does nothing again, Escape presses Close.
        page.Ok->setEnabled(true);
        w.CloseOperationButtons(PlaceCode::Refine);
        Press(w, Qt::Key_Return);
        QCOMPARE(page.OkClicks, 2);
        Press(w, Qt::Key_Escape);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Home));

        // The home screen has neither; the buttons of a screen that is not shown are not pressed.
        w.OpenOperationButtons(PlaceCode::Refine, page.Ok, page.Cancel);
        Press(w, Qt::Key_Return);
        Press(w, Qt::Key_Escape);
        QCOMPARE(page.OkClicks, 2);
        QCOMPARE(page.CancelClicks, 1);
        QVERIFY(w.isVisible());
        // Nor do buttons on the home screen itself, given to it as an operation's.
        auto* homeOk = new QPushButton(w.Place(PlaceCode::Home));
        auto* homeCancel = new QPushButton(w.Place(PlaceCode::Home));
        QSignalSpy homeOkClicks(homeOk, &QPushButton::clicked);
        QSignalSpy homeCancelClicks(homeCancel, &QPushButton::clicked);
        w.OpenOperationButtons(PlaceCode::Home, homeOk, homeCancel);
        Press(w, Qt::Key_Return);
        Press(w, Qt::Key_Escape);
        QCOMPARE(homeOkClicks.count() + homeCancelClicks.count(), 0);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Home));
    }

    // A button of another screen set as a screen's default is never pressed through it.
    void OnlyTheScreensOwnButtonsArePressed() {
        ShellRig rig;
        QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
        MainWindow& w = rig.Window();
        TestPage refining(w, PlaceCode::Refine);
        TestPage selling(w, PlaceCode::Sell);
        OpenRefining(w);
        w.OpenOperationButtons(PlaceCode::Refine, selling.Ok, selling.Cancel);
        Press(w, Qt::Key_Return);
        Press(w, Qt::Key_Escape);
        QCOMPARE(selling.OkClicks + selling.CancelClicks + refining.OkClicks + refining.CancelClicks, 0);
    }

    // A screen shows its warning through the window; it holds, darkens tick by tick and empties, and a
    // cancel drops it at once.
    void FadingWarningShowsAndDrops() {
        ShellRig rig;
        QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
        MainWindow& w = rig.Window();
        TestPage page(w, PlaceCode::Refine);
        OpenRefining(w);
        w.ShowFadingWarning(page.Warning, QStringLiteral("Not enough cash."), kWarningYellow);
        QCOMPARE(page.Warning->text(), QStringLiteral("Not enough cash."));
        QCOMPARE(WarningFader::LabelColour(*page.Warning), kWarningYellow);
        WarningFader& fader = Fader(w);
        QCOMPARE(fader.FadingWarningLabel(), page.Warning);
        QCOMPARE(fader.Interval(), WarningFader::kHoldInterval);
        // The hold, then four darker yellows, then black and empty.
        const QList<int32_t> fade = {RgbNumber(207, 207, 0), RgbNumber(159, 159, 0), RgbNumber(111, 111, 0),
                                     RgbNumber(63, 63, 0), 0};
        for (int32_t colour : fade) {
            fader.timWarningFade_Timer();
            QCOMPARE(WarningFader::LabelColour(*page.Warning), colour);
        }
        QVERIFY(page.Warning->text().isEmpty());
        QCOMPARE(fader.Interval(), 0);

        w.ShowFadingWarning(page.Warning, QStringLiteral("Invalid amount."), kWarningYellow);
        fader.timWarningFade_Timer();
        w.DropFadingWarning(page.Warning);
        QVERIFY(page.Warning->text().isEmpty());
        QCOMPARE(fader.Interval(), 0);
    }

    // The program's screens are the ones the rig runs: a page in every place 1..9 with its Close
    // button cmdClose(n - 1), which Escape presses while Return presses nothing.
    void EveryPlaceHasItsScreenAndClose() {
        ShellRig rig;
        QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
        MainWindow& w = rig.Window();
        for (int16_t place = 1; place < kPlaceCount; ++place) {
            QWidget* screen = w.Place(place);
            QVERIFY(screen != nullptr);
            QCOMPARE(screen->objectName(), QStringLiteral("pctPlaces(%1)").arg(place));
            auto* close = Find<QPushButton>(screen, QStringLiteral("cmdClose(%1)").arg(place - 1));
            QVERIFY2(close != nullptr, qPrintable(screen->objectName()));
            w.SwitchToScreen(place);
            QCOMPARE(int(w.CurrentPlace()), int(place));
            QCOMPARE(ButtonsClickedBy(w, Qt::Key_Return), QStringList{});
            QCOMPARE(ButtonsClickedBy(w, Qt::Key_Escape), QStringList{close->objectName()});
            w.SwitchToScreen(PlaceCode::Home);
        }
        OpenRefining(w);
        Press(w, Qt::Key_Escape);
        QCOMPARE(int(w.CurrentPlace()), int(PlaceCode::Home));
        QVERIFY(w.Place(PlaceCode::Home)->isVisible());
    }

    // In the program's font every button's caption fits between its edges on every screen, hidden
    // ones too: a caption wider than its button is cut at both ends.
    void EveryCaptionFitsItsControl() {
        const QFont before = QApplication::font();
        QApplication::setFont(ProgramFont());
        {
            ShellRig rig;
            QVERIFY2(rig.Start(), qPrintable(rig.Describe()));
            const QStringList tooWide = CaptionsThatDoNotFit(rig.Window());
            QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QStringLiteral(", "))));
        }
        QApplication::setFont(before);
    }
};

QTEST_MAIN(TestWindowRoutes)
#include "test_window_routes.moc"
