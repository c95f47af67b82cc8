#include "shell/install_screens.h"

#include "charts/graph_screen.h"
#include "charts/trend_chart_clicks.h"
#include "land/land_screens.h"
#include "platform/chart/chart_lazy.h"
#include "shell/late_screens.h"
#include "shell/main_window.h"
#include "state/records.h"
#include "trading/install_trading.h"
#include "trading/trading_screen.h"

namespace gusherton {

namespace {

// The graph screen on its big graph (made ahead while it waited to be built, or a new one when none
// was): in place 8 with its Close button, MSChart6 registered, the turn's
// review, the screens' Close and a loaded game passed on to it.
void InstallGraphScreen(MainWindow& window, LazyChartControl* chart) {
    if (chart == nullptr) chart = MakeGraphChart();
    const BuiltScreen built = BuildGraphScreen(window, chart);
    auto* screen = qobject_cast<GraphScreen*>(built.Screen);
    window.InstallScreen(PlaceCode::Graphs, built.Screen, built.Procedures);
    window.SetCloseButton(PlaceCode::Graphs, built.CloseButton);
    window.RegisterChart(6, screen->GraphChart());
    window.AddHooks({.StartGraphSetReview = [screen](int markedCount) { screen->StartReview(markedCount); }});
    QObject::connect(&window, &MainWindow::ScreenClosing, screen, [screen] { screen->BeforeScreenClose(); });
    QObject::connect(&window, &MainWindow::GameLoaded, screen, [screen] { screen->AfterGameLoaded(); });
}

// The county overview and the land-plot screen of one county.
void InstallLandScreens(MainWindow& window) {
    const LandScreens land = BuildLandScreens(window);
    window.InstallScreen(PlaceCode::CountyOverview, land.Overview.Screen, land.Overview.Procedures);
    window.SetCloseButton(PlaceCode::CountyOverview, land.Overview.CloseButton);
    window.InstallScreen(PlaceCode::LandPlotMap, land.LandPlot.Screen, land.LandPlot.Procedures);
    window.SetCloseButton(PlaceCode::LandPlotMap, land.LandPlot.CloseButton);
    QObject::connect(&window, &MainWindow::CountyPicturesChanged, land.Overview.Screen, land.CountyPicturesChanged);
}

// The trading screen of `place` in its place, around `chart` (made for it, or made ahead while it
// waited to be built; a new one when none was), which is registered as its trend chart.
void InstallTradingScreen(MainWindow& window, int16_t place, LazyChartControl* chart) {
    const int number = TradingChartNumber(place);
    if (chart == nullptr) chart = MakeTrendChart(number);
    const BuiltScreen built = BuildTradingScreen(window, place, chart);
    window.InstallScreen(place, built.Screen, built.Procedures);
    window.SetCloseButton(place, built.CloseButton);
    window.RegisterChart(number, chart);
}

void InstallAtOnce(MainWindow& window) {
    // The graph screen first, then the trend charts' clicks, attached to every chart registered, those
    // of the screens installed after it included.
    InstallGraphScreen(window, nullptr);
    window.AddHooks({.ChartRegistered = TrendChartRegisteredHandler(window)});
    for (const int16_t place : kTradingPlaces) InstallTradingScreen(window, place, nullptr);
    InstallLandScreens(window);
}

void InstallAfterShown(MainWindow& window) {
    // The charts first, made as their screens make them, on the screens' stand-in pages; the trend
    // charts' clicks attach to them as they are registered, whichever screen is built first.
    window.AddHooks({.ChartRegistered = TrendChartRegisteredHandler(window)});
    window.Late().Wait({PlaceCode::Graphs}, [&window] { InstallGraphScreen(window, window.Late().TakeChart(6)); });
    window.Late().MakeChartAhead(PlaceCode::Graphs, 6, MakeGraphChart());
    for (const int16_t place : kTradingPlaces) {
        const int chart = TradingChartNumber(place);
        window.Late().Wait(
            {place}, [&window, place, chart] { InstallTradingScreen(window, place, window.Late().TakeChart(chart)); });
        window.Late().MakeChartAhead(place, chart, MakeTrendChart(chart));
    }
    // The county pictures are the overview's: the new game leaves them, and they are drawn (and
    // written into the private folder) when the land screens are built.
    window.DrawCountyPicturesLater();
    window.Late().Wait({PlaceCode::CountyOverview, PlaceCode::LandPlotMap}, [&window] {
        window.DrawPendingCountyPictures();
        InstallLandScreens(window);
    });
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
