// A main window on fake services, with one log that the sounds and the test screens' cancel and
// refresh procedures all write to, so a test sees what happened in which order.
#pragma once

#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "app/install_screens.h"
#include "app/program.h"
#include "endgame/end_of_game.h"
#include "fakes/fake_services.h"
#include "fakes/fake_shell_services.h"
#include "shell/main_window.h"
#include "shell/messages_and_help.h"
#include "state/game_state.h"

namespace gusherton {

class WarningFader;

// A sound player that writes "sound <file> <Async|Loop|Sync>" to the log.
class LoggingSoundPlayer final : public SoundPlayer {
public:
    explicit LoggingSoundPlayer(QStringList& log) : log_(log) {}
    bool Play(const QString& fileName, SoundMode mode) override;

private:
    QStringList& log_;
};

// What a rig composes beside the main window (ComposeProgram): the program's screens, built as the
// program builds them (once the window has shown) unless asked for at once; the parts beside the
// window only when asked for. Never the quit signals.
struct RigParts {
    ScreenBuilding Building = ScreenBuilding::AfterShown;
    // The turn's messages and the help (MessagesAndHelp), with the turn's messages spoken or not.
    bool Messages = false;
    bool TurnMessages = true;
    // The end of the game (EndOfGame), with the Internet high scores through `Internet` when given.
    bool EndOfGame = false;
    HttpTransfer* Internet = nullptr;
};

// The fakes are the rig's own (rig.Settings, rig.Dialogs, rig.Clock, rig.Folder, ...), but for the
// sound player, which logs.
class ShellRig : public FakeShellServices {
public:
    // The program composed on fake services: a 1024 x 768 screen, normal fonts, no other copy, a
    // seeded game dated 15 January 2001, the bundled data of the source tree (or of the dataFolder
    // given), and the parts asked for.
    explicit ShellRig(RigParts parts = {}, const QString& dataFolder = QString());
    ~ShellRig();

    // The program's start-up (Program::Start: Form_Load, the parts, the window shown), then what the
    // window's first paint sets off (unless HoldAfterShownCalls); with closeSplash, closes the splash
    // window afterwards (as the player does) and waits until the window is the active one (false when
    // it never becomes so, or when the start-up failed).
    bool Start(bool closeSplash = true);
    // What the program shows, for the message of a start-up that failed: its shown windows (which is
    // the active one) and the message boxes and prompts it asked for.
    QString Describe() const;
    // The parts asked for, built now on a window that is not started (Start builds them otherwise).
    void BuildParts() { program_->BuildParts(); }
    // Puts a logging test screen in places 1..9 ("cancel <p>", "refresh <p>").
    void InstallLoggingScreens();

    // The program composed, and its window.
    Program& Composed() { return *program_; }
    MainWindow& Window() { return program_->Window(); }
    GameState& Game() { return *game_; }
    // The parts, once built (null when not asked for).
    MessagesAndHelp* Messages() const { return program_->Messages(); }
    EndOfGame* EndGame() const { return program_->EndGame(); }

    std::unique_ptr<GameState> game_;
    QStringList Log;
    LoggingSoundPlayer Sound{Log};
    int QuitCount = 0;
    bool NoSpeechEngine = false;
    // Start leaves the calls waiting for the window's first paint to the test (MainWindow::AfterShown,
    // RunAfterShownCalls): the window system's first paint does not run them.
    bool HoldAfterShownCalls = false;

private:
    void Compose();

    RigParts parts_;
    std::unique_ptr<Program> program_;
};

// Mouse events sent straight to a widget, as the window system delivers them; positions in the
// widget's pixels.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at);
void MoveMouse(QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::NoButton);
void PressMouse(QWidget* widget, QPoint at, Qt::MouseButton button);
void ReleaseMouse(QWidget* widget, QPoint at, Qt::MouseButton button);

// Where a control's point (its middle unless given) lies in `window`; the test fails when a click
// there would not reach the control (hidden, or under another control).
QPoint PointOf(QWidget& window, QWidget* control, QPoint inside = QPoint(-1, -1));
// The menu bar's entry named `name` (mnuSave, mnuViewHS, ...); the test ends when there is none.
QAction* MenuEntry(MainWindow& window, const QString& name);
// The main menu, pctMainMenu.
QWidget* MainMenuOf(MainWindow& window);
// Main-menu button 0..9 pressed and released where it is drawn, the pointer moved onto it first (the
// menu is shown first, with the shown screen's Toggle Main Menu button, when the screen hides it).
// Every event goes to the window at a position.
void PressMainMenuButton(MainWindow& window, int button);
// The shown screen's Close button, clicked where it stands.
void PressCloseButton(MainWindow& window);
// The names of the window's buttons that `key`, sent to the window, clicks, in the order clicked
// (Return and Enter press the shown screen's default button, Escape its cancel button).
QStringList ButtonsClickedBy(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The window's fader of the screens' warnings (timWarningFade), found among its children.
WarningFader& Fader(MainWindow& window);

// That the window's fading warning is `text` in `colour` on the label named `label`, held at full
// colour before it starts to fade.
void CheckFadingWarning(MainWindow& window, const QString& label, const QString& text, int32_t colour);

// The mode of the operation open on the trading screen of `place`, as the screen's flow keeps it (0
// while none is open; -1 when the place holds no trading screen).
int OperationMode(MainWindow& window, int16_t place);

// The widget named `name` among the window's children (nullptr when there is none).
template <typename T = QWidget>
T* Find(QObject* root, const QString& name) {
    return root->findChild<T*>(name);
}

// The window started as the player meets it, with the help balloons and the spoken confirmations
// (the months play no messages) on the bundled data of the source tree, paced by the rig's fake
// clock; and the lookups the screens' tests share.
struct PlayingRig {
    PlayingRig();
    ~PlayingRig();

    ShellRig Shell;
    FakeClock& Clock;
    MessagesAndHelp* Messages = nullptr;  // the window's

    MainWindow& W() { return Shell.Window(); }
    GameState& G() { return Shell.Game(); }
    int M() { return G().CurrentMonth; }
    // The control named `name`; a warning names a control that is missing.
    template <typename T = QWidget>
    T* Get(const QString& name) {
        T* widget = Find<T>(&W(), name);
        if (widget == nullptr) qWarning("no control %s", qPrintable(name));
        return widget;
    }
    QString Text(const QString& name);  // of a label
    // Runs the help balloon's zoom to its end on the rig's clock, and whether the balloon shows.
    void FinishZoom();
    bool BalloonShown();
    int32_t Colour(const QString& name);  // a label's text colour, as the warnings set it

    // The player's hands: clicks go to the window at a position and keys to the window, so that Qt
    // routes them (the control on top takes a click, a press grabs the mouse, keys go to the focus).
    QWindow* Handle();
    // Where a control's point (its middle unless given) lies in the window (PointOf).
    QPoint At(QWidget* control, QPoint inside = QPoint(-1, -1));
    void Click(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    // Main-menu button `button`, pressed and released on the menu (over a screen the menu is shown
    // first with the screen's Toggle Main Menu button).
    void Menu(int button);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text);
};

}  // namespace gusherton
