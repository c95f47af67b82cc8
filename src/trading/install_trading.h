// Puts the crude, refining, selling, refineries, storage-units and bank screens into the main window:
// each in its place with its cancel procedure and refresher, its Close button as the cancel button, and
// its trend chart registered (MSChart3, 2, 1, 4, 5 and 7) for the new game's chart layout. Run by
// InstallScreens.
#pragma once

namespace gusherton {

class MainWindow;

void InstallTradingScreens(MainWindow& window);

}  // namespace gusherton
