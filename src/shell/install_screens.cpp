#include "shell/install_screens.h"

#include "charts/graph_screen.h"
#include "shell/empty_screen.h"
#include "shell/main_window.h"
#include "state/records.h"
#include "trading/install_trading.h"

namespace gusherton {

void InstallScreens(MainWindow& window) {
    for (int16_t place = 1; place < kPlaceCount; ++place) {
        if (place == PlaceCode::Graphs) continue;
        auto* page = new EmptyScreen(window, place, ScreenTitle(place));
        window.InstallScreen(place, page, ScreenProcedures{});
        window.SetCloseButton(place, page->CloseButton());
    }
    // The graph screen; it also attaches the trend charts' clicks to every chart registered, those of
    // the screens installed after it included.
    InstallGraphScreen(window);
    InstallTradingScreens(window);
}

}  // namespace gusherton
