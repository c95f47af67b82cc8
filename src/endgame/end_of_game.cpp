#include "endgame/end_of_game.h"

#include <exception>

#include "platform/dialogs.h"
#include "shell/messages_and_help.h"
#include "shell/screen_host.h"
#include "shell/shell_services.h"
#include "shell/window_front.h"
#include "state/shared_rules.h"

namespace gusherton {

EndOfGame::EndOfGame(ScreenHost& main, const Clock& clock) : QObject(&main.Window()), main_(main), clock_(clock) {}

WindowHooks EndOfGame::Hooks() {
    const QPointer<EndOfGame> self(this);
    WindowHooks hooks{.OpenEndGameWindow =
                          [self] {
                              if (self) self->OpenEndGameWindow();
                          },
                      .OpenHighScores =
                          [self] {
                              if (self) self->OpenHighScores(false);
                          }};
    if (transfer_ != nullptr)
        hooks.OpenInternetSetup = [self] {
            if (self) self->OpenInternetSetup();
        };
    return hooks;
}

EndOfGame::~EndOfGame() {
    delete endGame_.data();
    delete highScores_.data();
    delete internetSetup_.data();
}

void EndOfGame::EnableInternet(HttpTransfer& transfer) { transfer_ = &transfer; }

void EndOfGame::OpenInternetSetup() {
    if (internetSetup_ != nullptr) return;
    internetSetup_ =
        new InetSetupWindow(&main_.Window(), *main_.Services().Settings, *main_.Services().Dialog,
                            main_.Services().Screen, [this] { ShowRefusedSettingOnce(main_, kInternetSetupChoice); });
    internetSetup_->Form_Load();
}

void EndOfGame::OpenEndGameWindow() {
    // One end of the game: afterwards the window is only brought back (while it is still open).
    if (!EndTheGame(main_.GameToChange())) {
        if (endGame_ != nullptr) endGame_->ShowAgain();
        return;
    }
    try {
        endGame_ = new EndGameWindow(main_, clock_,
                                     [this](std::function<void()> closed) { OpenHighScores(true, std::move(closed)); });
        endGame_->Form_Load();
    } catch (const std::exception& error) {
        // The statistics could not be gathered or shown (a figure beyond what the game's numbers hold,
        // in a game a file brought): the player is told, and the finished game goes on to the
        // high-score window, so its score is not lost; the program ends from there as after any game.
        delete endGame_.data();
        if (Dialogs* dialogs = main_.Services().Dialog) {
            dialogs->MsgBox(QStringLiteral("The end-of-game statistics cannot be shown: %1. Your score goes to the "
                                           "high-score table.")
                                .arg(FailureReason(error)),
                            MsgBoxButtons::Ok, MsgBoxIcon::Exclamation, QStringLiteral("Gusherton!"));
        }
        OpenHighScores(true);
    }
}

void EndOfGame::OpenHighScores(bool gameOver, std::function<void()> closed) {
    // A window that has closed and only waits to be deleted is done with: it goes by itself.
    if (highScores_ != nullptr && highScores_->Closing()) highScores_ = nullptr;
    if (highScores_ != nullptr) {
        // One high-score window at a time: this opening follows when the open one has closed, the
        // finished game's before a viewer.
        if (!pending_ || gameOver) pending_ = PendingOpening{gameOver, std::move(closed)};
        BringToFront(*highScores_);
        return;
    }
    highScores_ = new HighScoresWindow(
        main_, values_, gameOver,
        [this, gameOver, closed = std::move(closed)] {
            if (closed) closed();
            // After the finished game's window the program ends: nothing more opens.
            if (gameOver) pending_.reset();
            if (!pending_) return;
            PendingOpening next = std::move(*pending_);
            pending_.reset();
            OpenHighScores(next.GameOver, std::move(next.Closed));
        },
        transfer_);
    highScores_->Form_Load();
}

}  // namespace gusherton
