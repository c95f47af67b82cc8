// The main menu's ten buttons and the moves between the screens.
#include <QAction>
#include <QCoreApplication>
#include <cmath>
#include <exception>
#include <memory>

#include "platform/dialogs.h"
#include "platform/speech_engine.h"
#include "shell/ambient_sounds.h"
#include "shell/image_control.h"
#include "shell/main_menu.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/mouse_buttons.h"
#include "shell/shell_hosts.h"
#include "state/chart_selection.h"
#include "state/game_state.h"
#include "state/shared_rules.h"
#include "turn/advance_turn.h"

namespace gusherton {

namespace {

constexpr int kAdvanceButton = 8;
constexpr int kSellOutButton = 9;

// Buttons 0 to 7: the screen each opens and its sound, a loop started after the refresh or the
// silence played before the screen opens.
struct ScreenButton {
    int16_t Place;
    bool SilenceFirst;
};
constexpr ScreenButton kScreenButtons[8] = {
    {PlaceCode::ImportExport, false},  {PlaceCode::Refine, false},    {PlaceCode::Sell, false},
    {PlaceCode::CountyOverview, true}, {PlaceCode::Refineries, true}, {PlaceCode::StorageUnits, true},
    {PlaceCode::Bank, false},          {PlaceCode::Graphs, true},
};

const char* const kButtonHelp[kMenuButtonCount] = {
    "Click this button to go to the Import / Export Screen.",
    "Click this button to go to the Refine Products Screen.",
    "Click this button to go to the Sell Products Screen.",
    "Click this button to go to the Land Plots / Oil Wells Screen.",
    "Click this button to go to the Buy / Sell Refineries Screen.",
    "Click this button to go to the Buy / Sell Storage Units Screen.",
    "Click this button to go to the Visit Bank Screen.",
    "Click this button to go to the Graphs Screen.",
    "Click this button to advance the turn.  Advancing the turn will put into effect all of the changes you have "
    "made for this month, such as surveying land, refining products, and importing crude.",
    "Click this button to sell out.  Selling out will quit the game and show a screen of statistics for your game.  "
    "Afterwards, it will show the high scores screen.",
};

}  // namespace

// --- The buttons' look ------------------------------------------------------------------------------

void MainWindow::pctMainMenu_MouseMove(int button, int shift, float x, float y) {
    const int row = static_cast<int>(std::floor(y / static_cast<float>(kMenuRowHeight)));
    imgButtonDown_MouseMove(row, button, shift, x, y);
}

void MainWindow::imgButtonDown_MouseMove(int index, int button, int, float, float) {
    // The button under the pointer lights (or shows pressed while the left button is held); a row with
    // no button leaves every button in its normal look.
    if (button == 0) {
        for (int i = 0; i < kMenuButtonCount; ++i) menu_->ButtonUp(i)->setVisible(i == index);
    } else if (button == 1) {
        for (int i = 0; i < kMenuButtonCount; ++i) menu_->ButtonDown(i)->setVisible(i == index);
    }
}

void MainWindow::imgButtonUp_MouseDown(int index, int button, int, float, float) {
    HideHelp();
    if ((button & kMouseRight) != 0) return;
    for (int i = 0; i < kMenuButtonCount; ++i) menu_->ButtonUp(i)->hide();
    if (ImageControl* pressed = menu_->ButtonDown(index)) pressed->show();
}

// --- The buttons' action ----------------------------------------------------------------------------

void MainWindow::imgButtonUp_MouseUp(int index, int button, int, float, float) {
    if (index < 0 || index >= kMenuButtonCount) return;
    // The right button only explains the button.
    if ((button & kMouseRight) != 0) {
        const QString text = QString::fromLatin1(kButtonHelp[index]);
        if (index < kAdvanceButton) {
            DisplayHelp(text, 207, 412, 423, 25);
        } else {
            DisplayHelp(text, 207, 386, 423, 51);
        }
        return;
    }
    // The button stays lit, every other one goes dark, and its action runs.
    HideHelp();
    for (int i = 0; i < kMenuButtonCount; ++i) menu_->ButtonDown(i)->hide();
    menu_->ButtonUp(index)->show();
    MenuAction(index);
}

void MainWindow::MenuAction(int index) {
    const bool endsTheMonth = index == kAdvanceButton || index == kSellOutButton;
    // Selling out asks first; anything but Yes leaves everything as it was.
    if (index == kSellOutButton &&
        services_.Dialog->MsgBox(QStringLiteral("Are you sure you wish to sell out?"), MsgBoxButtons::YesNo,
                                 MsgBoxIcon::Question, QStringLiteral("Sell Out")) != MsgBoxResult::Yes) {
        return;
    }
    // The images repaint; a click already queued may run here.
    QCoreApplication::processEvents();
    // The program was ended meanwhile (a quit signal): nothing more of the action runs.
    if (unloaded_) return;
    // Once the game has ended (its graphs shown from the end-of-game window), neither button plays
    // another month or ends the game again: both hide this window and bring the end-of-game window
    // back as it was.
    if (endsTheMonth && GameHasEnded(game_)) {
        OpenEndGameWindow();
        return;
    }
    // Leave the screen, closing what is open on it (Advance Turn stays on the screen shown).
    if (index != kAdvanceButton) HideAllPlaces();
    CancelScreen(currentPlace_);

    if (index < kAdvanceButton) {
        // Show the button's screen with its figures, and its ambient sound (or silence first).
        const ScreenButton& target = kScreenButtons[index];
        if (target.SilenceFirst) PlaySoundIfQuiet(kSilenceSound, SoundMode::Async);
        if (QWidget* screen = Place(target.Place)) screen->show();
        currentPlace_ = target.Place;
        if (target.Place == PlaceCode::Graphs) OpenChartsOnLubricants(game_);
        RefreshScreen(target.Place);
        if (!target.SilenceFirst) PlaySoundIfQuiet(AmbientLoop(target.Place), SoundMode::Loop);
    } else if (index == kAdvanceButton) {
        AdvanceTurnAction();
    } else {
        // Sell Out: the end of the game.
        OpenEndGameWindow();
    }
}

void MainWindow::AdvanceTurnAction() {
    // Speech of the last month stops.
    if (Speaking() == kTrue && services_.Speech != nullptr) services_.Speech->Stop();
    // The month is played; a step that fails leaves the game as it was before the month.
    TurnOutcome outcome = TurnOutcome::Advanced;
    try {
        outcome = AdvanceTurnOrRestore(game_, beforeTurn_, *services_.Random, *turnHost_);
    } catch (const std::exception& error) {
        services_.Dialog->MsgBox(
            QStringLiteral("The month could not be played: %1. The game is as it was before the month.")
                .arg(QString::fromStdString(error.what())),
            MsgBoxButtons::Ok, MsgBoxIcon::Critical, QStringLiteral("Gusherton!"));
        if (currentPlace_ != PlaceCode::Home) RefreshScreen(currentPlace_);
        UpdateMainScreen();
        return;
    }
    // The game ended, or the program did while the turn's message box waited.
    if (outcome == TurnOutcome::GameOver || unloaded_) return;
    // Silence before the speech, which ends the ambient loop.
    if (SilenceBeforeSpeech(Speaking(), game_.WarningCount, game_.VoiceMode) && services_.Sound != nullptr) {
        services_.Sound->Play(kSilenceSound, SoundMode::Sync);
    }
    // The month's messages are spoken; what the screens keep for one month only starts afresh.
    PlayMessages();
    for (const ScreenProcedures& procedures : procedures_) {
        if (procedures.MonthPlayed) procedures.MonthPlayed();
    }
    // The current screen shows the new month, and so does the home screen, in every case.
    if (currentPlace_ != PlaceCode::Home) RefreshScreen(currentPlace_);
    UpdateMainScreen();
}

void MainWindow::HideAllPlaces() {
    // A screen waiting to be built stays so: its stand-in page is hidden.
    for (std::size_t place = 1; place < places_.size(); ++place) {
        if (places_[place] != nullptr) places_[place]->hide();
    }
    menu_->hide();
    places_[PlaceCode::Home]->hide();
}

// --- Close and Toggle Main Menu ---------------------------------------------------------------------

void MainWindow::cmdClose_Click(int) {
    emit ScreenClosing();
    HideHelp();
    // After the end of the game the graph screen is the end-of-game window's: Close returns there.
    if (GameHasEnded(game_)) {
        hide();
        return;
    }
    if (QWidget* screen = Place(currentPlace_)) screen->hide();
    Place(PlaceCode::Home)->show();
    menu_->show();
    CancelScreen(currentPlace_);
    currentPlace_ = PlaceCode::Home;
    UpdateMainScreen();
    PlaySoundIfQuiet(kSilenceSound, SoundMode::Async);
}

void MainWindow::cmdShowMainMenu_Click(int) {
    HideHelp();
    menu_->setVisible(menu_->isHidden());
    if (!menu_->isHidden()) menu_->raise();
}

}  // namespace gusherton
