// The end of the game as the program wires it: the end-of-game window opened when a game ends, the
// high-score window opened from it and from Options > View High Scores, and the high-score values
// that live for the whole run. Made once, after the main window; the program and the tests both use it.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "endgame/end_game_window.h"
#include "endgame/high_scores_window.h"
#include "endgame/inet_setup_window.h"
#include "platform/clock.h"
#include "shell/window_hooks.h"

namespace gusherton {

class HttpTransfer;
class ScreenHost;

class EndOfGame : public QObject {
    Q_OBJECT

public:
    // The end of the game of the game shown in `main`; the clock paces the bars.
    EndOfGame(ScreenHost& main, const Clock& clock);
    ~EndOfGame() override;

    // The end of the game, asked for by the main window once it has greyed out File > Load and hidden
    // itself: the game marked as ended and the end-of-game window opened (it returns once the window
    // has gathered the statistics and started its bars). Called again, it brings that window back as
    // it is, without gathering or animating anything anew; once the window has gone, nothing opens
    // another. When the statistics cannot be gathered or shown (a figure beyond the game's numbers), a
    // message box says so and the finished game's high-score window opens in the window's stead.
    void OpenEndGameWindow();
    // The high-score window, modal; gameOver for the finished game. closed runs once it has closed
    // (when the program goes on). While another high-score window is open, this one opens when that
    // one has closed; a closed window waiting to be deleted counts as gone.
    void OpenHighScores(bool gameOver, std::function<void()> closed = {});
    // The Internet high scores through this transfer: the high-score window's Internet controls work,
    // and Options > Internet Setup... opens the setup dialog.
    void EnableInternet(HttpTransfer& transfer);
    void OpenInternetSetup();
    // The window's hooks this part answers (whoever builds the window hands them over,
    // MainWindow::AddHooks): the end-of-game window, View High Scores, and Internet Setup once the
    // Internet is enabled.
    WindowHooks Hooks();

    EndGameWindow* EndGame() const { return endGame_.data(); }
    HighScoresWindow* HighScores() const { return highScores_.data(); }
    InetSetupWindow* InternetSetup() const { return internetSetup_.data(); }
    HighScoreValues& Values() { return values_; }

private:
    ScreenHost& main_;
    const Clock& clock_;
    HighScoreValues values_;
    QPointer<EndGameWindow> endGame_;
    QPointer<HighScoresWindow> highScores_;
    QPointer<InetSetupWindow> internetSetup_;
    HttpTransfer* transfer_ = nullptr;
    struct PendingOpening {
        bool GameOver = false;
        std::function<void()> Closed;
    };
    std::optional<PendingOpening> pending_;
};

}  // namespace gusherton
