// Test support: the end of the game on a small fake host instead of the main window. EndOfGame and the
// windows it opens stand on a FakeScreenHost, with the fake services of the shell's tests (a 1024 x 768
// screen, today 15 January 2001, scripted dialogs, a settings store of the test's own) and the bundled
// data of the source tree, and reach the Internet through the transfer given. What the windows ask of
// the window they belong to is in Host().Log ("end program", "on top 8", "refresh 8", ...), the
// sounds played in Log ("sound bleep.wav Loop").
#pragma once

#include <QStringList>
#include <memory>
#include <string_view>

#include "endgame/end_of_game.h"
#include "fakes/fake_screen_host.h"
#include "fakes/fake_shell_services.h"
#include "platform/data_folder.h"
#include "support/game_builder.h"
#include "support/shell_rig.h"

namespace gusherton::testing {

class EndOfGameHost : public FakeShellServices {
public:
    // The game of the text game builder (its opening position unless lines are given).
    explicit EndOfGameHost(std::string_view lines = "", HttpTransfer* internet = nullptr) : game_(BuildGame(lines)) {
        SetDataFolder(QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));
        ShellServices services = Services();
        services.Sound = &Sound;
        host_ = std::make_unique<FakeScreenHost>(*game_, services);
        end_ = new EndOfGame(*host_, Clock);
        if (internet != nullptr) end_->EnableInternet(*internet);
    }
    ~EndOfGameHost() {
        host_.reset();
        SetDataFolder(QString());
    }
    EndOfGameHost(const EndOfGameHost&) = delete;
    EndOfGameHost& operator=(const EndOfGameHost&) = delete;

    GameState& Game() { return *game_; }
    FakeScreenHost& Host() { return *host_; }
    // The window the end of the game belongs to, here the host's plain widget.
    QWidget& Window() { return host_->Window(); }
    EndOfGame* EndGame() const { return end_; }
    // The times a window ended the program.
    int ProgramEnds() const { return static_cast<int>(host_->Log.count(QStringLiteral("end program"))); }

    std::unique_ptr<GameState> game_;
    QStringList Log;
    LoggingSoundPlayer Sound{Log};

private:
    std::unique_ptr<FakeScreenHost> host_;
    EndOfGame* end_ = nullptr;  // a child of the host's window
};

}  // namespace gusherton::testing
