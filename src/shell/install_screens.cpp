#include "shell/install_screens.h"

#include "charts/graph_screen.h"
#include "charts/trend_chart_clicks.h"
#include "land/county_overview.h"
#include "land/land_plot_screen.h"
#include "platform/chart/chart_lazy.h"
#include "shell/empty_screen.h"
#include "shell/main_window.h"
#include "state/records.h"
#include "trading/install_trading.h"
#include "trading/trading_screen.h"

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

// A plain page with its Close button in each place no screen takes yet.
void InstallEmptyPages(MainWindow& window) {
    for (int16_t place = 1; place < kPlaceCount; ++place) {
        if (window.ScreenWaiting(place) || window.Place(place) != nullptr) continue;
        auto* page = new EmptyScreen(window, place, ScreenTitle(place));
        window.InstallScreen(place, page, ScreenProcedures{});
        window.SetCloseButton(place, page->CloseButton());
    }
}

void InstallAtOnce(MainWindow& window) {
    // The graph screen first: it attaches the trend charts' clicks to every chart registered, those of
    // the screens installed after it included.
    InstallGraphScreen(window);
    InstallTradingScreens(window);
    InstallLandScreens(window);
    InstallEmptyPages(window);
}

void InstallAfterShown(MainWindow& window) {
    // The charts first, made as their screens make them, on the screens' stand-in pages; the trend
    // charts' clicks attach to them as they are registered, whichever screen is built first.
    AttachTrendChartClicks(window);
    window.InstallScreenLater({PlaceCode::Graphs}, [&window] { InstallGraphScreen(window); });
    window.RegisterChartAhead(PlaceCode::Graphs, 6, MakeGraphChart());
    for (const int16_t place : {PlaceCode::Bank, PlaceCode::ImportExport, PlaceCode::Refine, PlaceCode::Sell,
                                PlaceCode::Refineries, PlaceCode::StorageUnits}) {
        window.InstallScreenLater({place}, [&window, place] { InstallTradingScreen(window, place); });
        const int chart = TradingChartNumber(place);
        window.RegisterChartAhead(place, chart, MakeTrendChart(chart));
    }
    // The county pictures are the overview's: the new game leaves them, and they are drawn (and
    // written into the private folder) when the land screens are built.
    window.DrawCountyPicturesLater();
    window.InstallScreenLater({PlaceCode::CountyOverview, PlaceCode::LandPlotMap}, [&window] {
        window.DrawPendingCountyPictures();
        InstallLandScreens(window);
    });
    InstallEmptyPages(window);
    // Whatever no one has reached yet is built right after the window's first paint.
    window.AfterShown([&window] { window.BuildLateScreens(); });
}

}  // namespace

void InstallScreens(MainWindow& window, ScreenBuilding building) {
    if (building == ScreenBuilding::AfterShown) {
        InstallAfterShown(window);
    } else {
        InstallAtOnce(window);
    }
}

}  // namespace gusherton
