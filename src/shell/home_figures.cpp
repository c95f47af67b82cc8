/*
 * Turns the game's per-month arrays into the home screen's text, colour flags and chart values,
 * and changes nothing in the game. The month is clamped, and both month m and month m - 1 are
 * read. The plot, well and reserve totals share one loop over the owned plots, differing only in
 * the lambda that gives each plot's contribution.
 */
#include "shell/home_figures.h"

#include <algorithm>
#include <cstdint>

#include "numeric/number_format.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "state/shared_rules.h"

namespace gusherton {

namespace {

constexpr const char* kMoneyCents = "$###,###,###,###,##0.00";
constexpr const char* kGallons = "###,###,###,###,##0";
constexpr const char* kWells = "###,##0";
constexpr const char* kSmallMoneyCents = "$###,##0.00";
constexpr const char* kWholeDollars = "$###,##0";

// Adds value(county, plot) over every plot with an ownership state other than NotOwned.
template <typename ValueOf>
TaggedNumber SumOverOwnedPlots(const GameState& game, ValueOf valueOf) {
    TaggedNumber total = TaggedNumber::FromInt16(0);
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& county = game.Counties[c];
        // Counties and plots are numbered from 1. Clamping NumPlots to 0..kMaxPlots keeps a bad
        // count from indexing past the plot arrays.
        const int last = std::clamp<int>(county.NumPlots, 0, kMaxPlots);
        for (int k = 1; k <= last; ++k) {
            if (county.OwnState[k] != OwnStateCode::NotOwned) total += valueOf(county, k);
        }
    }
    return total;
}

}  // namespace

TaggedNumber CountOwnedPlots(const GameState& game) {
    return SumOverOwnedPlots(game, [](const CountyRecord&, int) { return TaggedNumber::FromInt16(1); });
}

TaggedNumber TotalOwnedWells(const GameState& game) {
    return SumOverOwnedPlots(
        game, [](const CountyRecord& county, int k) { return TaggedNumber::FromInt32(county.Wells[k]); });
}

TaggedNumber TotalOwnedReserves(const GameState& game) {
    return SumOverOwnedPlots(
        game, [](const CountyRecord& county, int k) { return TaggedNumber::FromInt32(county.ReservesRemaining[k]); });
}

HomeScreenFigures ComputeHomeScreenFigures(const GameState& game) {
    // With m clamped to at least 1, the previous-month figures read element m - 1, which is
    // element 0 when m is 1.
    const int m = std::clamp<int>(game.CurrentMonth, 1, kLastMonth);
    HomeScreenFigures f;
    f.Month = MonthCaption(game, m);
    f.NetWorth = FormatNumber(game.NetWorth[m], kMoneyCents);
    f.Cash = FormatNumber(game.Cash[m], kMoneyCents);
    f.CrudeInStock = FormatNumber(game.CrudeInStock[m], kGallons);
    // The plot count is a plain number with no digit grouping, unlike wells and reserves.
    f.Plots = PlainDecimal(CountOwnedPlots(game));
    f.Wells = FormatNumber(TotalOwnedWells(game), kWells);
    f.Reserves = FormatNumber(TotalOwnedReserves(game), kGallons);
    f.Refineries = PlainDecimal(static_cast<double>(game.Refineries[m]));
    f.RefinableGallons = FormatNumber(static_cast<double>(RefineryCapacity(game, m)), kGallons);
    f.StorageUnits = PlainDecimal(static_cast<double>(game.StorageUnits[m]));
    f.StorageAvailable = FormatNumber(game.StorageAvailable[m], kGallons);
    f.RentDebt = FormatNumber(game.RentDebt[m], kSmallMoneyCents);
    const double profit = game.NetWorth[m] - game.NetWorth[m - 1];
    f.LastNetWorth = FormatNumber(game.NetWorth[m - 1], kWholeDollars);
    f.ThisNetWorth = FormatNumber(game.NetWorth[m], kWholeDollars);
    f.NetProfit = FormatNumber(profit, kWholeDollars);
    f.Taxes = FormatNumber(game.Taxes[m], kWholeDollars);
    f.ShowPreviousMonth = m >= 2;

    // p is net worth as a percent of kBillionaireNetWorth.
    const double p = game.NetWorth[m] / kBillionaireNetWorth * 100.0;
    f.Progress = p;
    // The chart columns: p = 30 gives "30" and "50", p = 70 gives "50" and "30", and any p over
    // 100 gives "50" and "0".
    f.ChartColumn1 = p <= 50 ? PlainDecimal(p) : "50";
    f.ChartColumn2 = p <= 50 ? "50" : (p <= 100 ? PlainDecimal(100 - p) : "0");
    // The percent pattern takes a fraction, so p is divided back by 100.
    f.ChartRowLabel = FormatNumber(p / 100, "#0.00%") + " of billionaire";

    // Written as !(profit >= 0), so a NaN profit is shown as a loss as well.
    f.ProfitIsLoss = !(profit >= 0);
    f.StorageOverCapacity = game.StorageAvailable[m] < 0;
    return f;
}

}  // namespace gusherton
