#include "endgame/end_of_game.h"

#include <QAction>

#include "shell/main_window.h"

namespace gusherton {

EndOfGame::EndOfGame(MainWindow& main, const Clock& clock) : QObject(&main), main_(main), clock_(clock) {
    main_.SetEndGameWindow([this] { OpenEndGameWindow(); });
    main_.SetHighScoresWindow([this] { OpenHighScores(false); });
}

EndOfGame::~EndOfGame() {
    delete endGame_.data();
    delete highScores_.data();
    delete internetSetup_.data();
}

void EndOfGame::EnableInternet(HttpTransfer& transfer) {
    transfer_ = &transfer;
    main_.SetInternetSetupWindow([this] { OpenInternetSetup(); });
}

void EndOfGame::OpenInternetSetup() {
    if (internetSetup_ != nullptr) return;
    internetSetup_ =
        new InetSetupWindow(&main_, *main_.Services().Settings, *main_.Services().Dialog, main_.Services().Screen);
    internetSetup_->Form_Load();
}

void EndOfGame::OpenEndGameWindow() {
    // A game loaded now could not be played, and its net worth would be scored as the finished game's.
    if (main_.mnuLoad != nullptr) main_.mnuLoad->setEnabled(false);
    if (endGame_ != nullptr) return;
    endGame_ = new EndGameWindow(main_, clock_,
                                 [this](std::function<void()> closed) { OpenHighScores(true, std::move(closed)); });
    endGame_->Form_Load();
}

void EndOfGame::OpenHighScores(bool gameOver, std::function<void()> closed) {
    if (highScores_ != nullptr) return;
    highScores_ = new HighScoresWindow(main_, values_, gameOver, std::move(closed), transfer_);
    highScores_->Form_Load();
}

}  // namespace gusherton
