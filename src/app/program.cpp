#include "app/program.h"

#include <utility>

#include "endgame/end_of_game.h"
#include "platform/data_folder.h"
#include "shell/main_window.h"
#include "shell/messages_and_help.h"
#include "shell/quit_signals.h"

namespace gusherton {

Program::Program(GameState& game, ProgramServices services, ProgramParts parts)
    : services_(std::move(services)), parts_(parts) {
    window_ = std::make_unique<MainWindow>(game, services_.Shell);
    if (services_.WindowBuilt) services_.WindowBuilt(*window_);
    // The screens, all hidden at start (built once the main window is on the screen, their charts
    // now, for the new game).
    InstallScreens(*window_, parts_.Building);
    // SIGTERM, SIGINT and SIGHUP end the program at once, without the private files it wrote.
    if (parts_.QuitSignals) quitSignals_ = EndOnQuitSignals(*window_);
}

Program::~Program() = default;

bool Program::Start() {
    if (services_.BeforeStartUp) services_.BeforeStartUp();
    if (!window_->Form_Load() || window_->Unloaded()) return false;
    BuildParts();
    if (services_.AfterShown) window_->AfterShown(services_.AfterShown);
    window_->ShowAfterStartUp();
    return true;
}

void Program::BuildParts() {
    if (partsBuilt_) return;
    partsBuilt_ = true;
    // The turn's messages, speech and sounds, the help balloons and the guide (owned by the window).
    if (parts_.Messages && services_.Pace != nullptr) {
        messages_ = new MessagesAndHelp(*window_, *services_.Pace, DataFolder());
    }
    // The end-of-game and high-score windows (owned by the window), with the one transfer to the
    // high-score server and Options > Internet Setup... when there is one.
    if (parts_.EndOfGame && services_.Pace != nullptr) {
        endOfGame_ = new EndOfGame(*window_, *services_.Pace);
        if (services_.Transfer != nullptr) endOfGame_->EnableInternet(*services_.Transfer);
    }
    if (messages_ != nullptr) {
        WindowHooks hooks = messages_->Hooks();
        if (!parts_.TurnMessages) hooks.PlayMessages = {};
        window_->AddHooks(std::move(hooks));
    }
    if (endOfGame_ != nullptr) window_->AddHooks(endOfGame_->Hooks());
}

std::unique_ptr<Program> ComposeProgram(GameState& game, ProgramServices services, ProgramParts parts) {
    return std::unique_ptr<Program>(new Program(game, std::move(services), parts));
}

}  // namespace gusherton
