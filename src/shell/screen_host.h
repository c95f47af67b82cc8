// What a screen may ask of the window it is shown in. The screens of the land, trading, graph and
// end-of-game folders take a ScreenHost, never the main window itself, so that each can be built and
// tested against a small host of its own; the main window (main_window.h) is the host of the program.
//
// The calls are the services the screens share: the game (to read, and to hand to the core's functions
// that change it), the desktop services, the help balloon, the fading warnings, sound and spoken
// confirmations, the shown screen's default and cancel buttons, navigation between the screens, the
// guard of game arithmetic that may meet a figure beyond the game's numbers, and the registry of the
// charts MSChart1..8 that the new game lays out.
#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>

#include "platform/sound_player.h"

class QImage;
class QLabel;
class QPushButton;
class QWidget;

namespace gusherton {

class ChartControl;
class GameState;
struct ShellServices;

inline constexpr int kPlaceCount = 10;
inline constexpr int kClientWidth = 640;
inline constexpr int kClientHeight = 444;

// The first words of the message box of a handler's work that met a figure beyond the game's numbers
// (ScreenHost::Guarded): an order, or the figures of a screen (a refresh, a preview, a maximum, a
// click that marks plots).
inline constexpr std::string_view kOrderNotPlaced = "The order could not be placed";
inline constexpr std::string_view kFiguresNotShown = "The figures could not be worked out";

// Why such work ended, as those message boxes say it: "there is not enough memory", or "a figure is
// beyond what the game's numbers can hold (Overflow)".
QString FailureReason(const std::exception& error);

// A screen's procedures. Cancel closes the operation open on the screen without changing the
// game (the land-plot screen also clears its marked plots); it runs whenever the screen is left.
// Refresh redraws the screen from the game; after a turn it is the whole redraw of the screen (the
// land-plot screen repaints its county map too). Either may be empty.
// MonthPlayed runs after every month played through the main menu, before the refresh, for every
// screen: what a screen keeps from one month to the next only (the land plots' running totals) starts
// afresh there.
struct ScreenProcedures {
    std::function<void()> Cancel = {};
    std::function<void()> Refresh = {};
    std::function<void()> MonthPlayed = {};
};

// A screen as its folder builds it, for the window to put in its place: the widget, its procedures
// and its Close button (the cancel button whenever no operation is open).
struct BuiltScreen {
    QWidget* Screen = nullptr;
    ScreenProcedures Procedures;
    QPushButton* CloseButton = nullptr;
};

class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    // --- The game and the desktop services --------------------------------------------------------
    // The game to read: what a screen draws, previews and checks.
    virtual const GameState& Game() const = 0;
    // The game to change, only ever handed to a named function of the core that changes it (an order,
    // a land click, a graph-set step, the end of the game); no screen writes a field of it itself.
    virtual GameState& GameToChange() = 0;
    virtual const ShellServices& Services() const = 0;
    // The window the screens are shown in: the owner of their dialogs and windows.
    virtual QWidget& Window() = 0;

    // --- Help balloon ------------------------------------------------------------------------------
    // Shows `message` in the help balloon at (x, y, width, height) of the window's client area.
    virtual void DisplayHelp(const QString& message, float x, float y, float width, float height) = 0;
    virtual void HideHelp() = 0;

    // --- Warnings that fade ------------------------------------------------------------------------
    // A screen's warning: text in the label in its starting colour, held three seconds, then darkened
    // away to black and empty; only one label fades at a time.
    virtual void ShowFadingWarning(QLabel* label, const QString& text, int32_t colour) = 0;
    // A screen's cancel: the label emptied and the fade stopped.
    virtual void DropFadingWarning(QLabel* label) = 0;

    // --- Sound and speech --------------------------------------------------------------------------
    virtual bool SoundOn() const = 0;
    // Plays a sound of the data folder when the Sound entry is ticked and no speech is playing.
    virtual void PlaySoundIfQuiet(const QString& fileName, SoundMode mode) = 0;
    // A spoken confirmation after an order; false when nothing was spoken.
    virtual bool SpeakConfirmation(std::string_view sentence) = 0;

    // --- Return and Escape -------------------------------------------------------------------------
    // The screen's Close button: its cancel button whenever no operation is open.
    virtual void SetCloseButton(int16_t place, QPushButton* close) = 0;
    // An operation opens: its OK becomes the default button and its Cancel the cancel button.
    virtual void OpenOperationButtons(int16_t place, QPushButton* ok, QPushButton* cancel) = 0;
    // The operation closes: no default button, and the screen's Close button cancels.
    virtual void CloseOperationButtons(int16_t place) = 0;

    // --- Navigation --------------------------------------------------------------------------------
    // The PlaceCode of the screen last opened or returned to.
    virtual int16_t CurrentPlace() const = 0;
    // A screen's Close button: back to the home screen (after the game, the window hides).
    virtual void CloseScreen() = 0;
    // A screen's Toggle Main Menu button: the main menu shown over the screen, or hidden again.
    virtual void ToggleMainMenu() = 0;
    // The shown screen gives way to `place`, which becomes the current screen (the county overview
    // and a county's land-plot screen lead to each other).
    virtual void SwitchToScreen(int16_t place) = 0;
    // Every screen and the main menu hidden and `place` shown, the current screen unchanged (the
    // start-of-turn review and the end of the game's graphs); ShowHome shows the home screen and the
    // main menu again.
    virtual void ShowScreenAlone(int16_t place) = 0;
    virtual void ShowHome() = 0;
    // The place's screen shown above everything on the client area, the rest as it is (the end of
    // the game's graphs over the whole game).
    virtual void ShowScreenOnTop(int16_t place) = 0;
    // The screen's refresh (its screen built first when it waits to be built).
    virtual void RefreshScreen(int16_t place) = 0;

    // --- Game arithmetic that may fail -------------------------------------------------------------
    // Runs `work`, a handler's use of the game's arithmetic. An exception from it (a figure beyond what
    // the game's numbers can hold, memory) ends it there: the player is told in a message box that
    // begins with `failed`, and false comes back. The work itself leaves the game as it was when it
    // fails (the orders and figures store nothing before they are all worked out).
    virtual bool Guarded(std::string_view failed, const std::function<void()>& work) = 0;

    // --- Charts ------------------------------------------------------------------------------------
    // Registers MSChart<number> (1..8) for the new game's layout and the turn's figures.
    virtual void RegisterChart(int number, ChartControl* chart) = 0;

    // --- The county pictures -----------------------------------------------------------------------
    // The picture of county box `box` 0..5 (county box + 1), as last drawn.
    virtual QImage CountyPicture(int box) const = 0;

    // --- The end of the program --------------------------------------------------------------------
    // Ends the program at once, without the exit question (the high-score window after a finished
    // game).
    virtual void EndProgramAtOnce() = 0;

protected:
    ScreenHost() = default;
    ScreenHost(const ScreenHost&) = default;
    ScreenHost& operator=(const ScreenHost&) = default;
};

}  // namespace gusherton
