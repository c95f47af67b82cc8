// Puts every screen into the main window: builds each of the nine screens beside the home screen,
// installs it in its place (MainWindow::InstallScreen) with its cancel procedure and refresh, gives it
// its Return and Escape buttons, and registers the charts it holds (MainWindow::RegisterChart).
// The program and the tests both run it, so the tests see the screens the program shows.
#pragma once

namespace gusherton {

class MainWindow;

// Run once on a new window, before Form_Load: the new game lays out the charts registered here.
// A place whose screen this build does not have gets the empty page (empty_screen.h).
void InstallScreens(MainWindow& window);

}  // namespace gusherton
