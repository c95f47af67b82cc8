#pragma once
// What a land operation's row is made of, shared by the two files of the land orders:
//
// - land_operations.cpp holds the rows: for survey, purchase, drilling and sale, the checks of the OK
//   with their refusals, the refusals of a click on the map, the costs and the totals the land-plot
//   screen shows, and the bookings.
// - land.cpp holds the code that runs any row: a click, the sweeps of the selection modes, Cancel,
//   the OK of one plot and of the plots marked, and the screen's captions and totals looked up by
//   operation.
//
// Nothing outside these two files uses this header; the orders' interface is land.h.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "orders/land.h"
#include "state/game_state.h"

namespace gusherton::orders::land_rows {

inline constexpr const char* kTotalPattern = "$###,###,##0";
inline constexpr const char* kSinglePricePattern = "$###,##0";
inline constexpr const char* kLongTotalPattern = "$###,###,###,##0";

inline bool IsCounty(int county) { return county >= 1 && county <= kCountyCount; }

inline double Cash(const GameState& game) { return game.Cash[game.CurrentMonth]; }
inline void Pay(GameState& game, double cost) { game.Cash[game.CurrentMonth] = Cash(game) - cost; }

inline int PlotCount(const CountyRecord& record) { return std::clamp<int>(record.NumPlots, 0, kMaxPlots); }

// Whether a plot can be drilled: owned and not up for sale.
inline bool Drillable(const CountyRecord& record, int plot) {
    return record.OwnState[plot] == OwnStateCode::Owned && record.SaleState[plot] == SaleStateCode::NotForSale;
}

// An order of the land-plot screen: on plot 1..NumPlots of county 1..6, or (Plot 0) on every plot of
// the county carrying the operation's mark; for drilling, the wells to drill on each, a whole number
// as the amount prompt gives it.
struct LandOrder {
    int County = 0;
    int Plot = 0;
    double Wells = 0;
};

inline const CountyRecord& RecordOf(const GameState& game, const LandOrder& order) {
    return game.Counties[order.County];
}

// One check of an order: refuses it with Code when Refuses is true. A check of the plot reads only
// the plot's states; the others read the cash or the count of wells.
struct LandCheck {
    bool (*Refuses)(const GameState& game, const LandOrder& order);
    LandRefusal Code;
    bool OfThePlot;
};

// A refusal of a click on the map outside the single mode.
struct ClickRefusal {
    bool (*Refuses)(const CountyRecord& record, int plot);
    LandRefusal Code;
};

// The total the land-plot screen shows for one plot (the one selected when an operation opens, or
// clicked in the single mode): "$0" for no plot; then the text of the first case that holds; then
// the plot's figure in the number pattern ("$0" when there is no figure).
struct PlotTotalCase {
    bool (*Holds)(const CountyRecord& record, int plot);
    std::string_view Text;
};

struct PlotTotal {
    std::span<const PlotTotalCase> Cases;
    double (*Figure)(const GameState& game, int county, int plot, double wells) = nullptr;
    std::string_view Pattern{};
};

// The running total an operation keeps while plots are marked for it.
enum class RunningTotal { None, SurveyCost, PurchaseCost, SaleValue };

// One land operation: everything its clicks, selection modes, OK and Cancel need.
struct LandOperation {
    int16_t Code;  // PlotOperationCode
    // The mark: the plot field it lives in, the state it takes off (Cancel's) and the mark itself.
    int32_t (*Field)(const CountyRecord& record, int plot);
    void (*SetField)(CountyRecord& record, int plot, int32_t value);
    int32_t Unmarked;
    int32_t Marked;
    // The OK of one plot (the single mode): its checks in their order, and its booking. A plot may
    // take the mark (by a click in the multiple mode, or the all mode's sweep) when its field holds
    // Unmarked and no check of the plot refuses it: the plots that OK would take.
    std::span<const LandCheck> Checks;
    void (*Book)(GameState& game, const LandOrder& order);
    // The all mode marks only the plots that also pass this; null: every plot that may take the mark.
    bool (*AllModeAlso)(const CountyRecord& record, int plot) = nullptr;
    // A click outside the single mode is refused by the first of these that refuses the plot.
    std::span<const ClickRefusal> ClickRefusals;
    // The OK of the plots marked (the multiple and all modes): its checks, the cost of the plots marked
    // now (null: nothing is paid), and the state each marked plot is ordered into.
    std::span<const LandCheck> MarkedChecks;
    double (*MarkedCost)(const GameState& game, int county, double wells) = nullptr;
    int32_t (*Ordered)(double wells);
    // The running total the operation keeps; choosing the single mode zeroes it.
    RunningTotal Running;
    // The total shown for the plots marked now, the running totals brought up to date with it: after
    // the all mode's sweep, after a click that marks or unmarks (unless ClickTotal says otherwise) and,
    // where MultipleModeShowsMarks, on choosing the multiple mode.
    std::string (*MarksTotal)(const GameState& game, int county, MarkedTotals& totals, double wells);
    bool MultipleModeShowsMarks = false;
    // The total after a click put the mark on `plot` (marked) or took it off; null: MarksTotal.
    std::string (*ClickTotal)(const GameState& game, int county, int plot, bool marked, MarkedTotals& totals) = nullptr;
    // The selected plot's own price, shown on choosing a mode when exactly one plot is marked, or none
    // and the selected plot is unmarked (null: never): on choosing the single mode only, or on choosing
    // any mode where OnePlotPriceInEveryMode.
    double (*OnePlotPrice)(const GameState& game, int county, int plot) = nullptr;
    bool OnePlotPriceInEveryMode = false;
    // The captions of the all mode's label and of the total, and the total shown for one plot: the
    // plot selected when the operation opens, and the plot a click selects in the single mode.
    std::string_view AllModeCaption;
    std::string_view TotalCaption;
    PlotTotal OpeningTotal;
    PlotTotal SingleModeTotal;
};

inline bool IsMarked(const LandOperation& op, const CountyRecord& record, int plot) {
    return op.Field(record, plot) == op.Marked;
}

// --- In land_operations.cpp

// The four rows, and the row of an operation's code (null for none, PlotOperationCode::None, or an
// unknown code).
extern const LandOperation kSurvey;
extern const LandOperation kPurchase;
extern const LandOperation kDrilling;
extern const LandOperation kSale;
std::span<const LandOperation* const> Operations();
const LandOperation* Operation(int16_t code);

// The whole dollars the plots marked for survey (purchase) cost now: what OK charges in the multiple
// and all modes, and what their total label shows.
int64_t MarkedSurveyTotal(const GameState& game, int county);
int64_t MarkedPurchaseTotal(const GameState& game, int county);
// The cost of one well on every plot marked for drilling.
double MarkedWellCost(const GameState& game, int county);

}  // namespace gusherton::orders::land_rows
