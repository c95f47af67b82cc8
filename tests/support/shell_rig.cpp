/*
 * Provides the test rig that composes the game's program with fake sound, dialogs, clock and quit
 * handling, and the helpers tests use to drive its main window. ShellRig builds the program from a
 * fresh GameState through ComposeProgram. Start then runs it, optionally closes the splash, and
 * waits until the window is active so synthetic input reaches it. The free functions find screens,
 * controls, menu entries and the warning fader inside the window, and send mouse and key events to
 * the window's handle at points they check are really under the pointer. PlayingRig wraps a
 * started ShellRig with messages enabled and adds shortcuts for clicking, typing and running the
 * help balloon's zoom.
 */
#include "support/shell_rig.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <vector>

#include "platform/data_folder.h"
#include "shell/help_balloon.h"
#include "shell/messages_and_help.h"
#include "shell/splash_window.h"
#include "shell/warning_fader.h"
#include "trading/trading_screen.h"

namespace gusherton {

bool LoggingSoundPlayer::Play(const QString& fileName, SoundMode mode) {
    const char* how = mode == SoundMode::Async ? "Async" : mode == SoundMode::Loop ? "Loop" : "Sync";
    log_.append(QStringLiteral("sound %1 %2").arg(fileName, QLatin1String(how)));
    return true;
}

ShellRig::ShellRig(RigParts parts, const QString& dataFolder) : game_(GameState::Create()), parts_(parts) {
    // An empty folder argument selects the assets in the source tree.
    SetDataFolder(dataFolder.isEmpty() ? QStringLiteral(GUSHERTON_SOURCE_DIR "/assets") : dataFolder);
    QApplication::setApplicationName(QStringLiteral("Gusherton"));
    Compose();
}

ShellRig::~ShellRig() {
    // The program is destroyed first, while the data folder it may still use is still set; only
    // then is the folder cleared.
    program_.reset();
    SetDataFolder(QString());
}

void ShellRig::Compose() {
    // Any earlier program is destroyed before a new one is composed, so two never exist at once.
    program_.reset();
    ProgramServices services = ForProgram(parts_.Internet);
    services.Shell.Sound = &Sound;
    if (NoSpeechEngine) services.Shell.Speech = nullptr;
    // Quitting only counts calls, so a test can check for a quit request without the application
    // ending.
    services.Shell.Quit = [this] { ++QuitCount; };
    program_ = ComposeProgram(*game_, std::move(services),
                              {.Building = parts_.Building,
                               .Messages = parts_.Messages,
                               .TurnMessages = parts_.TurnMessages,
                               .EndOfGame = parts_.EndOfGame,
                               .QuitSignals = false});
}

bool ShellRig::Start(bool closeSplash) {
    // Composed again without an engine.
    if (NoSpeechEngine) Compose();
    // Window() is used only after a successful start, which is the only case where the window is
    // known to be set up.
    if (!program_->Start()) return false;
    MainWindow& window = Window();
    // What the window's first paint sets off: the rest of start-up (the speech engine's set-up).
    if (HoldAfterShownCalls) {
        // Left to the test: the window system's first paint does not set them off.
        if (window.windowHandle() != nullptr) window.windowHandle()->removeEventFilter(&window);
    } else {
        window.RunAfterShownCalls();
    }
    if (closeSplash && window.Splash() != nullptr) window.Splash()->close();
    // On a real window system the window becomes the active one only once the server says so, and
    // until then the keys a test sends it (a menu's Alt shortcut) go nowhere: the player's hands are
    // on the window once it is in front.
    return !closeSplash || !window.isVisible() || QTest::qWaitForWindowActive(&window);
}

QString ShellRig::Describe() const {
    QString text = QStringLiteral("windows:");
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (!shown->isVisible()) continue;
        // Each visible top-level window adds its title, size and an "(active)" mark. The requests
        // recorded by the fake dialogs follow after "; asked:".
        text += QStringLiteral(" \"%1\" %2x%3%4")
                    .arg(shown->windowTitle())
                    .arg(shown->width())
                    .arg(shown->height())
                    .arg(shown == QApplication::activeWindow() ? QStringLiteral(" (active)") : QString());
    }
    text += QStringLiteral("; asked:");
    for (const FakeDialogs::Request& request : Dialogs.Requests()) {
        text += QStringLiteral(" \"%1\": \"%2\"").arg(request.Title, request.Text);
    }
    return text;
}

void ShellRig::InstallLoggingScreens() {
    // Screens are installed for places 1 to kPlaceCount - 1, and place 0 is left alone. Each
    // screen logs "cancel N" or "refresh N" with its place number.
    for (int16_t place = 1; place < kPlaceCount; ++place) {
        auto* screen = new QWidget;
        ScreenProcedures procedures;
        procedures.Cancel = [this, place] { Log.append(QStringLiteral("cancel %1").arg(place)); };
        procedures.Refresh = [this, place] { Log.append(QStringLiteral("refresh %1").arg(place)); };
        Window().InstallScreen(place, screen, procedures);
    }
}

void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void MoveMouse(QWidget* widget, QPoint at, Qt::MouseButtons held) {
    SendMouse(widget, QEvent::MouseMove, Qt::NoButton, held, at);
}

void PressMouse(QWidget* widget, QPoint at, Qt::MouseButton button) {
    // On a press, the held buttons include the pressed button. On a release they are empty, as a
    // real mouse reports them.
    SendMouse(widget, QEvent::MouseButtonPress, button, button, at);
}

void ReleaseMouse(QWidget* widget, QPoint at, Qt::MouseButton button) {
    SendMouse(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, at);
}

namespace {

// The screen shown in the window's client area (null when none is).
QWidget* ShownScreen(MainWindow& window) {
    // The first visible screen is returned, checking places in increasing order.
    for (int place = 0; place < kPlaceCount; ++place) {
        QWidget* screen = window.Place(place);
        if (screen != nullptr && screen->isVisible()) return screen;
    }
    return nullptr;
}

// A click sent to the window in the middle of the shown screen's visible control whose name starts
// with `stem`; a failure of the test when there is none.
void ClickScreenControl(MainWindow& window, const QString& stem) {
    QWidget* screen = ShownScreen(window);
    if (screen != nullptr) {
        for (QWidget* control : screen->findChildren<QWidget*>()) {
            if (!control->isVisible() || !control->objectName().startsWith(stem)) continue;
            // The click goes through the window's handle at a point PointOf has checked, so it is
            // delivered as a real click would be.
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, PointOf(window, control));
            return;
        }
    }
    QTest::qFail(qPrintable(QStringLiteral("no %1 shown to click").arg(stem)), __FILE__, __LINE__);
}

}  // namespace

QPoint PointOf(QWidget& window, QWidget* control, QPoint inside) {
    // A negative x stands for "no point given" and selects the middle of the control.
    if (inside.x() < 0) inside = control->rect().center();
    const QPoint at = control->mapTo(&window, inside);
    QWidget* hit = window.childAt(at);
    // The control must be visible and must be the widget at that point or contain it. Otherwise a
    // test failure is recorded, and the point is still returned.
    if (!control->isVisible() || (hit != control && !control->isAncestorOf(hit))) {
        QTest::qFail(qPrintable(QStringLiteral("%1 is not under the pointer").arg(control->objectName())), __FILE__,
                     __LINE__);
    }
    return at;
}

QAction* MenuEntry(MainWindow& window, const QString& name) {
    auto* entry = window.findChild<QAction*>(name);
    // A missing entry stops the whole test run, because the caller dereferences the result.
    if (entry == nullptr) qFatal("no menu entry %s", qPrintable(name));
    return entry;
}

QWidget* MainMenuOf(MainWindow& window) { return window.findChild<QWidget*>(QStringLiteral("pctMainMenu")); }

void PressMainMenuButton(MainWindow& window, int button) {
    QWindow* handle = window.windowHandle();
    QWidget* menu = MainMenuOf(window);
    // A hidden menu is first opened with its show button.
    if (menu->isHidden()) ClickScreenControl(window, QStringLiteral("cmdShowMainMenu("));
    // Button n is aimed at x 100 and y 44 × n + 21 inside the menu, so button 0 is at y 21 and
    // button 2 at y 109.
    const QPoint at = PointOf(window, menu, QPoint(100, 44 * button + 21));
    // Onto the button from beside it (a move to where the pointer already is comes to nothing).
    QTest::mouseMove(handle, at + QPoint(1, 1));
    QTest::mouseMove(handle, at);
    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
}

void PressCloseButton(MainWindow& window) { ClickScreenControl(window, QStringLiteral("cmdClose(")); }

QStringList ButtonsClickedBy(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QStringList clicked;
    std::vector<QMetaObject::Connection> connections;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // The lambda holds a reference to the local list. Every connection is removed before
        // returning, so no later click can write to it after the function ends.
        connections.push_back(QObject::connect(button, &QPushButton::clicked, &window,
                                               [&clicked, button] { clicked.append(button->objectName()); }));
    }
    QTest::keyClick(window.windowHandle(), key, modifiers);
    for (const QMetaObject::Connection& connection : connections) QObject::disconnect(connection);
    return clicked;
}

WarningFader& Fader(MainWindow& window) {
    auto* fader = window.findChild<WarningFader*>();
    if (fader == nullptr) qFatal("the window has no warning fader");
    return *fader;
}

void CheckFadingWarning(MainWindow& window, const QString& label, const QString& text, int32_t colour) {
    auto* shown = window.findChild<QLabel*>(label);
    QVERIFY2(shown != nullptr, qPrintable(label));
    QCOMPARE(shown->text(), text);
    QCOMPARE(WarningFader::LabelColour(*shown), colour);
    QCOMPARE(Fader(window).FadingWarningLabel(), shown);
    QCOMPARE(Fader(window).Interval(), WarningFader::kHoldInterval);
}

// Returns -1 when the place holds no trading screen.
int OperationMode(MainWindow& window, int16_t place) {
    auto* screen = qobject_cast<TradingScreen*>(window.Place(place));
    return screen != nullptr ? screen->Flow().Mode() : -1;
}

// Messages are on and turn messages off. The rig is started in the constructor, so every test
// begins with the window running.
PlayingRig::PlayingRig() : Shell({.Messages = true, .TurnMessages = false}), Clock(Shell.Clock) {
    Shell.Start();
    Messages = Shell.Messages();
}

PlayingRig::~PlayingRig() = default;

void PlayingRig::FinishZoom() {
    // The loop runs kZoomSteps + 1 ticks, one step's time apart, so the zoom is sure to finish.
    for (int i = 0; i <= HelpBalloon::kZoomSteps; ++i) {
        Clock.Advance(HelpBalloon::kStepMilliseconds);
        Messages->Balloon().Tick();
    }
}

bool PlayingRig::BalloonShown() { return !Messages->Balloon().pctHelp()->isHidden(); }

QString PlayingRig::Text(const QString& name) {
    auto* label = Get<QLabel>(name);
    return label != nullptr ? label->text() : QString();
}

int32_t PlayingRig::Colour(const QString& name) {
    auto* label = Get<QLabel>(name);
    // Returns -1 when no label has that name, a value no label colour takes.
    return label != nullptr ? WarningFader::LabelColour(*label) : -1;
}

QWindow* PlayingRig::Handle() { return W().windowHandle(); }

QPoint PlayingRig::At(QWidget* control, QPoint inside) { return PointOf(W(), control, inside); }

void PlayingRig::Click(const QString& name, Qt::MouseButton button) {
    // Does nothing when no control has that name.
    if (QWidget* control = Get(name)) QTest::mouseClick(Handle(), button, {}, At(control));
}

void PlayingRig::Menu(int button) { PressMainMenuButton(W(), button); }

void PlayingRig::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(Handle(), key, modifiers); }

void PlayingRig::Type(const QString& text) {
    // Each character is sent as its Latin-1 key, so only Latin-1 text can be typed this way.
    for (const QChar c : text) QTest::keyClick(Handle(), c.toLatin1());
}

}  // namespace gusherton
