// What the main window calls out to, in the parts of the program built beside it: the windows of the
// end of the game, the high scores and the Internet setup, the turn's messages and the spoken
// confirmations, the start-of-turn graph-set review and the trend charts' clicks.
//
// The program's composition (app/program.h) builds those parts after the window (they take the window)
// and hands their hooks over there, in one call (MainWindow::AddHooks), each part offering its own
// members; a member never handed over stays empty, and the window then does without it as described
// below.
#pragma once

#include <functional>
#include <string_view>

class QWidget;

namespace gusherton {

class ChartControl;

struct WindowHooks {
    // The end-of-game window: shown modeless the first time; called again after that, it brings the
    // open window back without opening another. Without it the end of the game ends the program.
    std::function<void()> OpenEndGameWindow = {};
    // Options > View High Scores and Internet Setup: their windows, modal. Each menu entry is greyed
    // out until its window is handed over.
    std::function<void()> OpenHighScores = {};
    std::function<void()> OpenInternetSetup = {};
    // The turn's messages spoken by the voice mode.
    std::function<void()> PlayMessages = {};
    // A screen's spoken confirmation after an order; false when nothing was spoken.
    std::function<bool(std::string_view)> SpeakConfirmation = {};
    // The start-of-turn graph-set review of the graph screen, with the number of sets marked for it.
    // Without it the review does nothing.
    std::function<void(int markedCount)> StartGraphSetReview = {};
    // Told of every chart MSChart1..8 registered: at once of those registered so far, then of each one
    // as it is registered.
    std::function<void(int number, ChartControl* chart)> ChartRegistered = {};
    // The county overview's box 0..5 (null for any other number): a left or middle click on a caption
    // inside a box is passed on to it. Without it such a click does nothing.
    std::function<QWidget*(int box)> CountyBox = {};
};

}  // namespace gusherton
