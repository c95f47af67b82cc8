// Puts the crude, refining, selling, refineries, storage-units and bank screens into the main window:
// each in its place with its cancel procedure and refresher, its Close button as the cancel button, and
// its trend chart registered (MSChart3, 2, 1, 4, 5 and 7) for the new game's chart layout. Run by
// InstallScreens.
#pragma once

#include <cstdint>

namespace gusherton {

class MainWindow;

// All six, the bank first.
void InstallTradingScreens(MainWindow& window);
// The one screen of `place` (PlaceCode ImportExport, Refine, Sell, Refineries, StorageUnits or Bank;
// any other place: nothing).
void InstallTradingScreen(MainWindow& window, int16_t place);
// The trend chart's number of the screen of `place` (0 for a place without a trading screen).
int TradingChartNumber(int16_t place);

}  // namespace gusherton
