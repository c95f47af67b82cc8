/*
 * Adapts the core's screen callbacks for the turn, the new game and loading into calls on the main
 * window, its home screen and the splash window. Each host only holds a reference to the window
 * and forwards to it. The new-game host also keeps copies of the six county pictures handed to it.
 * Calls that reach the splash window first check that one exists, and do nothing when none does.
 */
#include "shell/shell_hosts.h"

#include <QCoreApplication>
#include <QString>

#include "platform/chart/chart_layout.h"
#include "platform/dialogs.h"
#include "shell/home_screen.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"
#include "state/game_state.h"
#include "turn/warning_arrows.h"

namespace gusherton {

namespace {

// The size is passed explicitly because a string_view need not end in a null character.
QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// An empty picture gives a null QImage.
QImage ToQImage(const PixelImage& picture) {
    if (picture.Width() <= 0 || picture.Height() <= 0) return {};
    // The picture's pixels are wrapped in place at four bytes each, so a row of width 300 spans
    // 1200 bytes.
    const QImage wrapped(reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(), picture.Height(),
                         picture.Width() * 4, QImage::Format_RGB32);
    // The copy gives the result its own pixels, so it no longer depends on the picture's buffer
    // once the picture is gone.
    return wrapped.copy();
}

// --- The turn ---------------------------------------------------------------------------------------

void ShellTurnHost::ClearMainWarning() { window_.Home()->SetMainWarning(QString()); }

// The warnings are read from element 1 on, so the first warning sits at Warnings[1]; the arrows
// are loaded whether or not there is a warning.
void ShellTurnHost::ShowFirstWarning(const GameState& game, int16_t arrowStateBefore) {
    // With no warnings the home screen's warning text is left as it was.
    if (game.WarningCount > 0) window_.Home()->SetMainWarning(QString::fromStdString(game.Warnings[1]));
    window_.Home()->LoadArrowPictures(UpdateWarningArrows(game.CurrentWarning, game.WarningCount, arrowStateBefore));
}

void ShellTurnHost::ShowMotherlodeMessage(std::string_view title, std::string_view text) {
    // MsgBox takes the message before the buttons and icon, and the title last.
    window_.Services().Dialog->MsgBox(ToQString(text), MsgBoxButtons::Ok, MsgBoxIcon::Exclamation, ToQString(title));
}

void ShellTurnHost::StartGraphSetReview(GameState&, int markedCount) { window_.StartGraphSetReview(markedCount); }

void ShellTurnHost::UpdateMainScreen(const GameState&) { window_.UpdateMainScreen(); }

void ShellTurnHost::ShowEndGameWindow(GameState&) { window_.OpenEndGameWindow(); }

// --- The new game -----------------------------------------------------------------------------------

void ShellNewGameHost::ShowSplash() { window_.OpenSplash(); }

// Every splash call here does nothing when no splash window is open.
void ShellNewGameHost::ShowSplashProgress() {
    if (SplashWindow* splash = window_.Splash()) splash->ShowProgress();
}

void ShellNewGameHost::SetProgressLabel(const std::string& text) {
    if (SplashWindow* splash = window_.Splash()) splash->SetProgressLabel(QString::fromStdString(text));
}

void ShellNewGameHost::SetProgressValue(int value) {
    if (SplashWindow* splash = window_.Splash()) splash->SetProgressValue(value);
}

// Lets the splash window repaint its progress while the new game keeps the event loop busy.
void ShellNewGameHost::LetPendingEventsRun() { QCoreApplication::processEvents(); }

void ShellNewGameHost::CountyPicture(int county, const PixelImage& picture, const std::vector<uint8_t>&,
                                     const std::filesystem::path&) {
    // County 3 goes to element 2; numbers outside 1 to 6 are dropped.
    if (county >= 1 && county <= 6) pictures_[static_cast<std::size_t>(county - 1)] = ToQImage(picture);
}

// The qualified name calls the free function; the unqualified name would call this method again.
void ShellNewGameHost::InitChartLayout() { ::gusherton::InitChartLayout(window_.Charts()); }

void ShellNewGameHost::UpdateMainScreen() { window_.UpdateMainScreen(); }

void ShellNewGameHost::HideSplashProgress() {
    if (SplashWindow* splash = window_.Splash()) splash->HideProgress();
}

// --- Loading ----------------------------------------------------------------------------------------

void ShellLoadHost::RedrawCountyPictures(const GameState&) { window_.RedrawCountyPictures(); }

}  // namespace gusherton
