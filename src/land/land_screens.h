// The land screens as this folder builds them for the window: the county overview and the land-plot
// screen of one county, which lead to each other, each with its procedures and Close button.
#pragma once

#include <functional>

#include "shell/screen_host.h"

class QWidget;

namespace gusherton {

struct LandScreens {
    BuiltScreen Overview;  // PlaceCode::CountyOverview
    BuiltScreen LandPlot;  // PlaceCode::LandPlotMap
    // Whenever the county pictures are drawn again: the overview's boxes show the new ones.
    std::function<void()> CountyPicturesChanged;
    // The overview's county box 0..5 (null for any other number).
    std::function<QWidget*(int box)> CountyBox;
};

LandScreens BuildLandScreens(ScreenHost& host);

}  // namespace gusherton
