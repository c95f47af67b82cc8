#include "shell/install_screens.h"

#include "charts/graph_screen.h"
#include "land/county_overview.h"
#include "land/land_plot_screen.h"
#include "shell/empty_screen.h"
#include "shell/main_window.h"
#include "state/records.h"
#include "trading/install_trading.h"

namespace gusherton {

namespace {

// The county overview and the land-plot screen of one county.
void InstallLandScreens(MainWindow& window) {
    auto* landPlot = new LandPlotScreen(window);
    auto* overview = new CountyOverviewScreen(window, *landPlot);
    window.InstallScreen(PlaceCode::CountyOverview, overview,
                         ScreenProcedures{{}, [overview] { overview->UpdateCountiesScreen(); }});
    window.SetCloseButton(PlaceCode::CountyOverview, overview->CloseButton());
    window.InstallScreen(
        PlaceCode::LandPlotMap, landPlot,
        ScreenProcedures{[landPlot] { landPlot->cmdLPCancel_Click(); }, [landPlot] { landPlot->RefreshAfterTurn(); }});
    window.SetCloseButton(PlaceCode::LandPlotMap, landPlot->CloseButton());
}

}  // namespace

void InstallScreens(MainWindow& window) {
    // The graph screen first: it attaches the trend charts' clicks to every chart registered, those of
    // the screens installed after it included.
    InstallGraphScreen(window);
    InstallTradingScreens(window);
    InstallLandScreens(window);
    // A plain page with its Close button in each place no screen takes yet.
    for (int16_t place = 1; place < kPlaceCount; ++place) {
        if (window.Place(place) != nullptr) continue;
        auto* page = new EmptyScreen(window, place, ScreenTitle(place));
        window.InstallScreen(place, page, ScreenProcedures{});
        window.SetCloseButton(place, page->CloseButton());
    }
}

}  // namespace gusherton
