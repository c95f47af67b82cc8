/*
 * Turns one county record of the game into display strings. ComputeCountyBoxFigures totals a
 * county's plots for its overview box, and ComputeLandPlotFigures formats one plot's values for
 * the land-plot screen. StatusOfPlot picks that plot's status text and figure rows from its
 * survey, ownership, sale and drill states. DepletionMonth and DepletionMonthCaption turn reserves
 * and pumping into a dated month. Every function takes the game by const reference, and plots are
 * numbered from 1.
 */
#include "land/land_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "landplot/landplot.h"
#include "numeric/number_format.h"
#include "orders/land.h"
#include "state/calendar.h"
#include "state/game_state.h"

namespace gusherton {

namespace {

// NumPlots is held within 0..kMaxPlots, so the loop below never indexes past the plot arrays, even
// when the record holds a negative or oversized count.
int PlotCount(const CountyRecord& record) { return std::clamp<int>(record.NumPlots, 0, kMaxPlots); }

// Wells x pumping rate in 64 bits.
int64_t MonthlyOutput(const CountyRecord& r, int p) {
    // Both factors are widened first, so the product is taken in 64 bits whatever the fields' own
    // types are.
    return static_cast<int64_t>(r.Wells[p]) * static_cast<int64_t>(r.PumpingRate[p]);
}

// A county with no plots averages to 0 instead of dividing by zero.
double Average(double sum, int count) { return count > 0 ? sum / count : 0.0; }

}  // namespace

CountyBoxFigures ComputeCountyBoxFigures(const GameState& game, int county) {
    CountyBoxFigures f;
    // A county outside 1..kCountyCount gives every figure empty.
    if (county < 1 || county > kCountyCount) return f;
    const CountyRecord& r = game.Counties[county];
    const int plots = PlotCount(r);
    int owned = 0;
    int64_t landValue = 0;
    int64_t depletion = 0;
    int64_t reserves = 0;
    int64_t wells = 0;
    double strike = 0;
    for (int p = 1; p <= plots; ++p) {
        // Counts every plot whose own state is anything but NotOwned, so a purchase that is
        // ordered or marked counts as owned here.
        if (r.OwnState[p] != OwnStateCode::NotOwned) ++owned;
        landValue += r.LandValue[p];
        // Only an owned plot that is not up for sale adds to the depletion rate, and never more
        // than it still holds. For example, 5 wells at 200 a month with 600 left add 600, not
        // 1,000.
        if (r.OwnState[p] == OwnStateCode::Owned && r.SaleState[p] == SaleStateCode::NotForSale)
            depletion += std::min<int64_t>(MonthlyOutput(r, p), r.ReservesRemaining[p]);
        reserves += r.ReservesRemaining[p];
        wells += r.Wells[p];
        strike += static_cast<double>(r.StrikePct[p]);
    }
    f.Name = game.CountyName[county];
    f.OwnedPlots = std::to_string(owned);
    // Plots for sale are simply the plots not counted as owned above.
    f.PlotsForSale = std::to_string(plots - owned);
    // The averages divide by the record's NumPlots. For example, land values summing to 900,000
    // over 3 plots show $300,000.
    f.AveragePlotPrice = FormatNumber(Average(static_cast<double>(landValue), r.NumPlots), "$###,###,##0");
    f.DepletionRate = FormatNumber(static_cast<double>(depletion), "#,###,###,##0");
    f.ReservesRemaining = FormatNumber(static_cast<double>(reserves), "#,###,###,##0");
    f.WellsOwned = FormatNumber(static_cast<double>(wells), "###,##0");
    f.AverageReserves = FormatNumber(Average(static_cast<double>(reserves), r.NumPlots), "#,###,###,##0");
    f.AverageStrike = FormatNumber(Average(strike, r.NumPlots), "#0.00%");
    return f;
}

int64_t DepletionMonth(const GameState& game, int county, int plot) {
    const CountyRecord& r = game.Counties[county];
    const int64_t output = MonthlyOutput(r, plot);
    // No wells, or no output, gives month 0, which the caption prints as "0".
    if (r.Wells[plot] == 0 || output == 0) return 0;
    // Example: 1,000 left and 3 wells pumping 100 each gives 1000 / 300 = 3.33, rounded up to 4,
    // so a game in month 10 gets month 14.
    const double months = static_cast<double>(r.ReservesRemaining[plot]) / static_cast<double>(output);
    return game.CurrentMonth + static_cast<int64_t>(std::ceil(months));
}

std::string DepletionMonthCaption(const GameState& game, int64_t month) {
    if (month == 0) return "0";
    const CivilDate start = CivilFromOleDate(game.StartDate);
    // Months are counted from year zero: the start date's year and month plus the game month less
    // one, so game month 1 is the starting month itself.
    const int64_t total = static_cast<int64_t>(start.Year) * 12 + (start.Month - 1) + (month - 1);
    // Floor division, so a negative total still gives the earlier year and a month in 1..12. With
    // a January 2001 start and month 27: total 24038, year 2003, month 3, giving "March 2003
    // (27)".
    const int64_t year = total >= 0 ? total / 12 : -((-total + 11) / 12);
    const int calendarMonth = static_cast<int>(total - year * 12) + 1;
    // The year 2000 only carries the month to MonthName; the year shown is the one worked out
    // above.
    return MonthName(OleDateFromCivil(2000, calendarMonth, 1)) + " " + std::to_string(year) + " (" +
           std::to_string(month) + ")";
}

PlotStatus StatusOfPlot(const GameState& game, int county, int plot) {
    const CountyRecord& r = game.Counties[county];
    const int16_t ss = r.SurveyState[plot];
    const int16_t os = r.OwnState[plot];
    // A mark not yet ordered is shown as the state without it.
    const int16_t sa = r.SaleState[plot] == SaleStateCode::SaleMarked ? SaleStateCode::NotForSale : r.SaleState[plot];
    // A drill order below NoDrillOrder is read as NoDrillOrder; only an order above zero reads as
    // drilling further down.
    const int32_t order = std::max(r.DrillOrder[plot], DrillOrderCode::NoDrillOrder);
    // The checks run in order and the first match wins: survey state, then sale, then ownership,
    // then wells and reserves.
    if (ss == SurveyStateCode::NotSurveyed) return {"For Sale", PlotRows::Short};
    if (ss == SurveyStateCode::SurveyOrdered || ss == SurveyStateCode::SurveyMarked)
        return {"For Sale / Surveying", PlotRows::Short};
    if (sa == SaleStateCode::Sold) return {"Sold", PlotRows::Short};
    if (os == OwnStateCode::PurchaseOrdered) return {"For Sale / Purchasing", PlotRows::Surveyed};
    if (os == OwnStateCode::NotOwned || os == OwnStateCode::PurchaseMarked)
        return {"For Sale / Surveyed", PlotRows::Surveyed};
    // An own state that none of these cases name gives an empty status with the short rows.
    if (os != OwnStateCode::Owned) return {"", PlotRows::Short};
    if (r.Wells[plot] == 0) return {order > 0 ? "Purchased / Drilling" : "Purchased / Unimproved", PlotRows::Surveyed};
    const bool depleted = r.ReservesRemaining[plot] == 0;
    // An owned plot with wells shows every row until its reserves reach zero, then only the short
    // rows.
    const PlotRows rows = depleted ? PlotRows::Short : PlotRows::All;
    switch (sa) {
        case SaleStateCode::NotForSale: return {depleted ? "Purchased / Depleted" : "Purchased / Improved", rows};
        case SaleStateCode::FindingBuyer: return {"Purchased / Finding Buyer", rows};
        case SaleStateCode::Selling: return {"Purchased / Selling", rows};
        default: return {"", rows};
    }
}

LandPlotFigures ComputeLandPlotFigures(const GameState& game, int county, int plot) {
    LandPlotFigures f;
    // A county and plot that IsPlot rejects give empty figures with the short rows.
    if (!orders::IsPlot(game, county, plot)) return f;
    const CountyRecord& r = game.Counties[county];
    const PlotStatus status = StatusOfPlot(game, county, plot);
    f.PlotName = game.PlotName[county][plot];
    f.Status = status.Text;
    f.Rows = status.Rows;
    f.Cash = FormatNumber(game.Cash[game.CurrentMonth], "$###,###,###,###,##0.00");
    f.LandValue =
        FormatNumber(static_cast<double>(std::llabs(static_cast<int64_t>(r.LandValue[plot]))), "$###,###,##0.00");
    f.Wells = std::to_string(r.Wells[plot]);
    f.PumpingRate = FormatNumber(static_cast<double>(r.PumpingRate[plot]), "###,###,##0");
    f.CostPerWell = FormatNumber(static_cast<double>(r.CostPerWell[plot]), "$###,###,##0.00");
    f.StrikePercent = FormatNumber(r.StrikePct[plot], "#0.00%");
    f.OilReserves = FormatNumber(static_cast<double>(r.ReservesRemaining[plot]), "###,###,##0");
    f.DepletionRate = FormatNumber(static_cast<double>(MonthlyOutput(r, plot)), "###,###,###,##0");
    f.DepletionMonth = DepletionMonthCaption(game, DepletionMonth(game, county, plot));
    // The plot number is narrowed to 16 bits for CalculateArea, which works from the county
    // record.
    f.Area = FormatNumber(static_cast<double>(CalculateArea(static_cast<int16_t>(plot), r)), "###,##0") + " acres";
    return f;
}

}  // namespace gusherton
