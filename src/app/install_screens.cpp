#include "app/install_screens.h"

#include <functional>
#include <initializer_list>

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
    window.AddHooks({.CountyBox = land.CountyBox});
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

}  // namespace

void InstallScreens(MainWindow& window, ScreenBuilding building) {
    const bool late = building == ScreenBuilding::AfterShown;
    // Puts in the screen that fills `places`: `install` builds it now, or once one of its places is
    // reached through the window. A screen holding MSChart<chart> that waits has its chart made by
    // `makeChart` now all the same, on its stand-in page, and registered; `install` then takes it over
    // (LateScreens::TakeChart, null when none was made ahead: the screen makes its own).
    const auto screen = [&window, late](std::initializer_list<int16_t> places, std::function<void()> install,
                                        int chart = 0, const std::function<LazyChartControl*()>& makeChart = {}) {
        if (!late) {
            install();
            return;
        }
        window.Late().Wait(places, std::move(install));
        if (makeChart) window.Late().MakeChartAhead(*places.begin(), chart, makeChart());
    };

    // The trend charts' clicks, attached to every chart as it is registered, whichever screen holds it.
    window.AddHooks({.ChartRegistered = TrendChartRegisteredHandler(window)});
    const auto graphs = [&window] { InstallGraphScreen(window, window.Late().TakeChart(6)); };
    screen({PlaceCode::Graphs}, graphs, 6, [] { return MakeGraphChart(); });
    for (const int16_t place : kTradingPlaces) {
        const int chart = TradingChartNumber(place);
        const auto trading = [&window, place, chart] {
            InstallTradingScreen(window, place, window.Late().TakeChart(chart));
        };
        screen({place}, trading, chart, [chart] { return MakeTrendChart(chart); });
    }
    // The county pictures are the overview's: a new game whose screens wait leaves them, and they are
    // drawn (and written into the private folder) when the land screens are built.
    if (late) window.DrawCountyPicturesLater();
    const auto land = [&window] {
        window.DrawPendingCountyPictures();
        InstallLandScreens(window);
    };
    screen({PlaceCode::CountyOverview, PlaceCode::LandPlotMap}, land);
    // Whatever no one has reached yet is built right after the window's first paint.
    if (late) window.AfterShown([&window] { window.BuildLateScreens(); });
}

}  // namespace gusherton
