#include "shell/install_screens.h"

#include "shell/empty_screen.h"
#include "shell/main_window.h"
#include "trading/install_trading.h"

namespace gusherton {

void InstallScreens(MainWindow& window) {
    for (int16_t place = 1; place < kPlaceCount; ++place) {
        auto* page = new EmptyScreen(window, place, ScreenTitle(place));
        window.InstallScreen(place, page, ScreenProcedures{});
        window.SetCloseButton(place, page->CloseButton());
    }
    InstallTradingScreens(window);
}

}  // namespace gusherton
