// The new game's layout of the charts: the trend charts' plot rectangle, which leaves the strip at their
// right for the legend, and the number pattern of every chart's value-axis labels.
#pragma once

#include <array>

#include "platform/chart/chart_control.h"

namespace gusherton {

// The main window's charts by number: element n is MSChart<n> (1 to 8); element 0 is not used.
// A null element is skipped.
using ChartControlSet = std::array<ChartControl*, 9>;

// The trend charts' plot rectangle in twips.
inline constexpr TwipsRect kTrendPlotRect{200, 100, 8200, 1650};

// Runs once for every new game. For the trend charts MSChart3, 2, 1, 4, 5 and 7, in that order, switches
// the plot's automatic layout off and sets its rectangle to kTrendPlotRect; then gives value axis 1 and
// then value axis 2 of MSChart3, 2 and 1 the pattern "$0.000", of MSChart4 and 5 "$###,##0", of MSChart7
// "#0.00%" and of MSChart6 "###,##0.00". MSChart8 is not touched, and no series pen changes.
void InitChartLayout(const ChartControlSet& charts);

}  // namespace gusherton
