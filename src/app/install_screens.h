// Puts every screen into the main window: builds each of the nine screens beside the home screen,
// installs it in its place (MainWindow::InstallScreen) with its cancel procedure and refresh, gives it
// its Return and Escape buttons, and registers the charts it holds (MainWindow::RegisterChart).
// The program composition runs it (program.h), so the tests, the tools and the benchmarks see the
// screens the program shows.
#pragma once

namespace gusherton {

class MainWindow;

// When the screens, all hidden at start, are built.
enum class ScreenBuilding {
    // Once the window has shown and painted (MainWindow::AfterShown), or earlier the moment one is
    // reached through the window (LateScreens::Wait). Their charts are made and registered
    // now all the same, so the new game lays them out and fills them as ever, and each screen takes
    // over its own when it is built. This is how the program builds them.
    AfterShown,
    // Now, every one.
    AtOnce,
};

// Run once on a new window, before Form_Load: the new game lays out the charts registered here.
void InstallScreens(MainWindow& window, ScreenBuilding building);

}  // namespace gusherton
