// The program composed from its services: the main window with every screen installed, the quit
// signals, and after start-up the parts built beside the window (the turn's messages and the help,
// the end of the game) with their hooks handed over. This is the one way the program is put
// together: main.cpp composes it from the desktop's services, the tests' rig, the tools and the
// benchmarks from fakes, each taking the parts it needs (the program takes them all).
#pragma once

#include <functional>
#include <memory>

#include "app/install_screens.h"
#include "shell/shell_services.h"

class QWidget;

namespace gusherton {

class Clock;
class EndOfGame;
class GameState;
class HttpTransfer;
class MainWindow;
class MessagesAndHelp;
class QuitSignals;

// What the program is composed from. Nothing here is owned.
struct ProgramServices {
    // The main window's services.
    ShellServices Shell;
    // Paces the help balloons' zoom and the end-of-game bars (needed by the messages and the end of
    // the game).
    const Clock* Pace = nullptr;
    // The one transfer to the high-score server; null: no Internet high scores (Options > Internet
    // Setup... stays greyed out).
    HttpTransfer* Transfer = nullptr;
    // Told of the main window as soon as it is built, before anything is installed in it (the
    // desktop's dialogs take it as their parent).
    std::function<void(QWidget& window)> WindowBuilt;
    // Runs right before start-up (the first new game's counties laid out on a worker meanwhile).
    std::function<void()> BeforeStartUp;
    // Runs once the main window is up, after the calls the screens and the start-up left waiting for
    // its first paint.
    std::function<void()> AfterShown;
};

// The parts composed beside the main window. The program has them all; a test or a tool leaves out
// what it does not look at, or builds the screens at once.
struct ProgramParts {
    // When the screens are built: the program builds them after the window has shown.
    ScreenBuilding Building = ScreenBuilding::AfterShown;
    // The turn's messages, the speech and sound menus, the help balloons and the guide
    // (MessagesAndHelp), with the screens' spoken confirmations.
    bool Messages = true;
    // Of those, the turn's messages spoken by the voice mode at the end of each month.
    bool TurnMessages = true;
    // The end-of-game, high-score and Internet setup windows (EndOfGame).
    bool EndOfGame = true;
    // SIGTERM, SIGINT and SIGHUP end the program at once (one composed program at a time may have
    // them).
    bool QuitSignals = true;
};

class Program {
public:
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainWindow& Window() const { return *window_; }

    // Start-up, run once: the main window's Form_Load, then the parts beside it with their hooks, then
    // the window shown (the splash above it). False when the program must end at once (the reason has
    // been shown, or shut-down has already run).
    bool Start();
    // The parts beside the window, built and handed their hooks now (once; Start builds them after
    // the window's start-up), for a window that is looked at without being started.
    void BuildParts();

    // The parts, once built (null when left out).
    MessagesAndHelp* Messages() const { return messages_; }
    EndOfGame* EndGame() const { return endOfGame_; }

private:
    friend std::unique_ptr<Program> ComposeProgram(GameState& game, ProgramServices services, ProgramParts parts);
    Program(GameState& game, ProgramServices services, ProgramParts parts);

    ProgramServices services_;
    ProgramParts parts_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<QuitSignals> quitSignals_;
    MessagesAndHelp* messages_ = nullptr;  // owned by the window
    EndOfGame* endOfGame_ = nullptr;       // owned by the window
    bool partsBuilt_ = false;
};

// Builds the main window on the game and the services, tells WindowBuilt of it, installs the screens
// and starts the quit signals; Start runs the start-up.
std::unique_ptr<Program> ComposeProgram(GameState& game, ProgramServices services, ProgramParts parts = {});

}  // namespace gusherton
