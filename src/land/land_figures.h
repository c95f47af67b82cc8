// The figures of the county overview and of the land-plot screen, worked out from the game: every
// value label's text, the selected plot's status and which figure rows show. Reads the game and
// changes nothing.
#pragma once

#include <cstdint>
#include <string>

namespace gusherton {

class GameState;

// One county box of the overview.
struct CountyBoxFigures {
    std::string Name;               // lblCountyName
    std::string OwnedPlots;         // lblPlotsSale, beside "Total Owned Plots:"
    std::string PlotsForSale;       // lblOwnedPlots, beside "Plots for Sale:"
    std::string AveragePlotPrice;   // lblPlotPrice
    std::string DepletionRate;      // lblDepletionRate
    std::string ReservesRemaining;  // lblReservesRemain
    std::string WellsOwned;         // lblWellsOwned
    std::string AverageReserves;    // lblOilReserves
    std::string AverageStrike;      // lblAvgStrikePercent
};

// County 1..6.
CountyBoxFigures ComputeCountyBoxFigures(const GameState& game, int county);

// The figure rows shown for a plot: cash, land value and area; the surveyed set adds pumping rate,
// cost per well, strike percentage and oil reserves; all adds wells, depletion rate and month.
enum class PlotRows { Short, Surveyed, All };

struct LandPlotFigures {
    std::string PlotName;  // lblLandPlot(13)
    std::string Status;    // lblLandPlot(12)
    PlotRows Rows = PlotRows::Short;
    std::string Cash;            // lblLandPlot(9)
    std::string LandValue;       // lblLandPlot(0)
    std::string Wells;           // lblLandPlot(1)
    std::string PumpingRate;     // lblLandPlot(2)
    std::string CostPerWell;     // lblLandPlot(3)
    std::string StrikePercent;   // lblLandPlot(4)
    std::string OilReserves;     // lblLandPlot(5)
    std::string DepletionRate;   // lblLandPlot(6)
    std::string DepletionMonth;  // lblLandPlot(7)
    std::string Area;            // lblLandPlot(8)
};

// Plot `plot` (1..NumPlots) of county 1..6; a plot outside them gives empty figures.
LandPlotFigures ComputeLandPlotFigures(const GameState& game, int county, int plot);

// The game month in which the plot's reserves run out at its pumping now: CurrentMonth plus the
// smallest whole number of months not below reserves / (wells x pumping rate); 0 when nothing is pumped.
int64_t DepletionMonth(const GameState& game, int county, int plot);
// "March 2003 (27)": the month name and year of game month `month` (which may lie far beyond 120) and
// the month in brackets; "0" for month 0.
std::string DepletionMonthCaption(const GameState& game, int64_t month);

// The status text and rows of a plot by its states. A mark for drilling or sale not yet ordered shows
// the status the plot has without it.
struct PlotStatus {
    std::string Text;
    PlotRows Rows = PlotRows::Short;
};
PlotStatus StatusOfPlot(const GameState& game, int county, int plot);

}  // namespace gusherton
