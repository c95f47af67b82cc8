/*
 * Builds the county overview and the land-plot screen together, wiring the overview's county click
 * to open that county on the land-plot screen, and packs each screen with the procedures the host
 * calls on it and its Close button.
 */
#include "land/land_screens.h"

#include <QPointer>

#include "land/county_overview.h"
#include "land/land_plot_screen.h"

namespace gusherton {

LandScreens BuildLandScreens(ScreenHost& host) {
    auto* landPlot = new LandPlotScreen(host);
    // The land-plot screen is made first so the overview's click handler can capture it.
    auto* overview = new CountyOverviewScreen(host, [landPlot](int county) { landPlot->OpenCounty(county); });
    LandScreens screens;
    screens.Overview =
        BuiltScreen{overview, ScreenProcedures{.Refresh = [overview] { overview->UpdateCountiesScreen(); }},
                    overview->CloseButton()};
    screens.LandPlot = BuiltScreen{landPlot,
                                   ScreenProcedures{.Cancel = [landPlot] { landPlot->cmdLPCancel_Click(); },
                                                    .Refresh = [landPlot] { landPlot->RefreshAfterTurn(); },
                                                    .MonthPlayed = [landPlot] { landPlot->MonthPlayed(); }},
                                   landPlot->CloseButton()};
    screens.CountyPicturesChanged = [overview] { overview->RepaintCountyPictures(); };
    // The QPointer makes this return null once the overview has been destroyed, as it does for
    // boxes outside 0..5.
    screens.CountyBox = [overview = QPointer<CountyOverviewScreen>(overview)](int box) -> QWidget* {
        return overview != nullptr && box >= 0 && box < 6 ? overview->Box(box) : nullptr;
    };
    return screens;
}

}  // namespace gusherton
