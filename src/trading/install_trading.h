// Puts the crude, refining and selling screens into the main window: each in its place with its
// cancel procedure and refresher, its Close button as the cancel button, and its trend chart
// registered (MSChart3, 2 and 1) for the new game's chart layout. Run by InstallScreens.
#pragma once

namespace gusherton {

class MainWindow;

void InstallTradingScreens(MainWindow& window);

}  // namespace gusherton
