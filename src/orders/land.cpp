/*
 * Runs every land operation from its row (LandOperation), which names the plot field holding the
 * mark, the ordered checks, the costs and the totals, so survey, purchase, drilling and sale all
 * share this code. One-plot orders go through PlaceOne, which books only when no check refuses.
 * Marked orders go through PlaceMarked, which checks, prices the marks, turns each marked plot
 * into the ordered state, then pays. Clicks and mode choices write marks straight into the
 * county's plot fields and keep the screen's MarkedTotals up to date through the row's total
 * functions. ClearMarks and a placed OK zero those totals.
 */
#include "orders/land.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "numeric/number_format.h"
#include "numeric/text_parse.h"
#include "orders/land_operation.h"
#include "state/game_state.h"

// The code that runs any land operation by its row; the rows are in land_operations.cpp.

namespace gusherton::orders {

namespace land_rows {
namespace {

// --- Any operation, by its row

// The first check of `checks` that refuses `order` (only the checks of the plot when plotOnly), or
// None. Changes nothing.
LandRefusal FirstRefusal(std::span<const LandCheck> checks, const GameState& game, const LandOrder& order,
                         bool plotOnly = false) {
    // A check runs when it reads the plot, or when all checks are wanted. The span's order is the
    // refusal order, so the first refusing check decides. With plotOnly, a plot whose only failing
    // check is the cash one can still take the mark.
    for (const LandCheck& check : checks) {
        if ((check.OfThePlot || !plotOnly) && check.Refuses(game, order)) return check.Code;
    }
    return LandRefusal::None;
}

// The total of one plot as the row's PlotTotal says.
std::string ShowPlotTotal(const PlotTotal& total, const GameState& game, int county, int plot, double wells) {
    // IsPlot also checks the county, so a failing number returns here before any record is
    // indexed.
    if (!IsPlot(game, county, plot)) return "$0";
    // The first case that holds wins and its fixed text replaces the figure.
    for (const PlotTotalCase& c : total.Cases) {
        if (c.Holds(game.Counties[county], plot)) return std::string(c.Text);
    }
    if (total.Figure == nullptr) return "$0";
    return FormatNumber(total.Figure(game, county, plot, wells), total.Pattern);
}

// Only the row's own running total is reset; the other two keep theirs, because marks of other
// operations can stay on the plots.
void Zero(MarkedTotals& totals, RunningTotal running) {
    switch (running) {
        case RunningTotal::SurveyCost: totals.SurveyCost = 0; break;
        case RunningTotal::PurchaseCost: totals.PurchaseCost = 0; break;
        case RunningTotal::SaleValue: totals.SaleValue = 0; break;
        case RunningTotal::None: break;
    }
}

// The field must hold exactly Unmarked, so plots already marked or already ordered are skipped.
// Wells 0 with plotOnly true keeps the cash and well-count checks out of the decision.
bool MayMark(const LandOperation& op, const GameState& game, int county, int plot) {
    return op.Field(game.Counties[county], plot) == op.Unmarked &&
           FirstRefusal(op.Checks, game, LandOrder{county, plot, 0}, true) == LandRefusal::None;
}

// Every mark of the operation on the county's plots taken off.
void UnmarkAll(const LandOperation& op, CountyRecord& record) {
    // PlotCount clamps NumPlots to 0..kMaxPlots, so a bad count cannot walk past the plot arrays.
    // Only fields equal to Marked are reset, so ordered states stay.
    for (int p = 1; p <= PlotCount(record); ++p) {
        if (IsMarked(op, record, p)) op.SetField(record, p, op.Unmarked);
    }
}

// The all mode's sweep: the mark on every plot that may take it; marks already there stay.
void MarkAll(const LandOperation& op, GameState& game, int county) {
    CountyRecord& record = game.Counties[county];
    for (int p = 1; p <= PlotCount(record); ++p) {
        // Plots already marked fail MayMark and keep their mark. AllModeAlso can only narrow the
        // sweep further.
        if (MayMark(op, game, county, p) && (op.AllModeAlso == nullptr || op.AllModeAlso(record, p)))
            op.SetField(record, p, op.Marked);
    }
}

// The multiple mode's mark taken off or put on plot p; the new total when one changed.
std::optional<std::string> ToggleMark(const LandOperation& op, GameState& game, int county, int p, MarkedTotals& totals,
                                      double wells) {
    CountyRecord& record = game.Counties[county];
    // marked is the state being set: true when the plot carries no mark now.
    const bool marked = !IsMarked(op, record, p);
    // Only putting a mark on is checked; taking one off always succeeds. A refusal returns no
    // total and leaves the field untouched.
    if (marked && !MayMark(op, game, county, p)) return std::nullopt;
    op.SetField(record, p, marked ? op.Marked : op.Unmarked);
    // A row's ClickTotal updates the totals from this one plot's change; without one, MarksTotal
    // recounts every marked plot.
    return op.ClickTotal != nullptr ? op.ClickTotal(game, county, p, marked, totals)
                                    : op.MarksTotal(game, county, totals, wells);
}

// Writes the selected plot's own figure when exactly one plot is marked, or none and the selected
// plot could take the order.
std::optional<std::string> OneMarkedRule(const LandOperation& op, const GameState& game, int county, int selected,
                                         std::optional<std::string> total) {
    // With no OnePlotPrice or no valid selected plot, the incoming total is passed through
    // unchanged.
    if (op.OnePlotPrice == nullptr || !IsPlot(game, county, selected)) return total;
    const int n = CountMarked(game, county, op.Code);
    // With one mark anywhere in the county, the selected plot's price is shown. With none, it is
    // shown only if the selected plot's field is Unmarked, which excludes ordered plots. With two
    // or more marks the total passes through.
    if (n == 1 || (n == 0 && op.Field(game.Counties[county], selected) == op.Unmarked))
        return FormatNumber(op.OnePlotPrice(game, county, selected), kSinglePricePattern);
    return total;
}

// The OK of one plot, and of the plots marked: the first refusal, or the booking and None.
LandRefusal PlaceOne(const LandOperation& op, GameState& game, const LandOrder& order) {
    const LandRefusal refusal = FirstRefusal(op.Checks, game, order);
    // FirstRefusal changes nothing, so a refused order leaves the game exactly as it was.
    if (refusal == LandRefusal::None) op.Book(game, order);
    return refusal;
}

LandRefusal PlaceMarked(const LandOperation& op, GameState& game, const LandOrder& order) {
    // Plot is 0 here, so the marked checks judge the whole set of marks rather than one plot.
    const LandRefusal refusal = FirstRefusal(op.MarkedChecks, game, order);
    if (refusal != LandRefusal::None) return refusal;
    // The cost of the plots marked, worked out before they become orders.
    const double cost = op.MarkedCost != nullptr ? op.MarkedCost(game, order.County, order.Wells) : 0;
    // Ordered is worked out once, so every marked plot takes the same ordered value, for example
    // the same well count.
    const int32_t ordered = op.Ordered(order.Wells);
    CountyRecord& record = game.Counties[order.County];
    for (int p = 1; p <= PlotCount(record); ++p) {
        if (IsMarked(op, record, p)) op.SetField(record, p, ordered);
    }
    // A row without MarkedCost books the plots without touching the cash.
    if (op.MarkedCost != nullptr) Pay(game, cost);
    return LandRefusal::None;
}

OrderResult ResultOf(LandRefusal refusal) {
    // NoSuchPlot also becomes a refusal, only with the empty message.
    return refusal == LandRefusal::None ? OrderResult::Placed() : OrderResult::Refused(RefusalMessage(refusal));
}

}  // namespace
}  // namespace land_rows

using namespace land_rows;

// The switch names every enumerator; the final return covers a value cast from outside them.
std::string_view RefusalMessage(LandRefusal refusal) {
    switch (refusal) {
        case LandRefusal::None:
        case LandRefusal::NoSuchPlot: return {};
        case LandRefusal::AlreadySurveyed: return kAlreadySurveyed;
        case LandRefusal::NotEnoughMoney: return kNotEnoughMoney;
        case LandRefusal::PlotHasBeenSold: return kPlotHasBeenSold;
        case LandRefusal::AlreadyOwned: return kAlreadyOwned;
        case LandRefusal::NotYetSurveyed: return kNotYetSurveyed;
        case LandRefusal::LessThanZeroWells: return kLessThanZeroWells;
        case LandRefusal::FractionOfAWell: return kFractionOfAWell;
        case LandRefusal::NotYourPlot: return kNotYourPlot;
        case LandRefusal::AlreadySold: return kAlreadySold;
        case LandRefusal::AlreadyPurchased: return kAlreadyPurchased;
        case LandRefusal::CannotBeSold: return kCannotBeSold;
    }
    return {};
}

// --- One plot at a time -------------------------------------------------------------------------------

OrderResult SurveyPlot(GameState& game, int county, int plot) {
    // Only drilling passes a well count; the other one-plot orders use Wells 0.
    return ResultOf(PlaceOne(kSurvey, game, LandOrder{county, plot, 0}));
}

OrderResult PurchasePlot(GameState& game, int county, int plot) {
    return ResultOf(PlaceOne(kPurchase, game, LandOrder{county, plot, 0}));
}

OrderResult DrillWells(GameState& game, int county, int plot, double wells) {
    return ResultOf(PlaceOne(kDrilling, game, LandOrder{county, plot, wells}));
}

OrderResult SellPlot(GameState& game, int county, int plot) {
    return ResultOf(PlaceOne(kSale, game, LandOrder{county, plot, 0}));
}

// --- Prices -------------------------------------------------------------------------------------------

bool IsPlot(const GameState& game, int county, int plot) {
    // NumPlots and kMaxPlots are both bounds, so a save whose NumPlots is too large still cannot
    // select past the arrays.
    return IsCounty(county) && plot >= 1 && plot <= game.Counties[county].NumPlots && plot <= kMaxPlots;
}

int CountMarked(const GameState& game, int county, int16_t operation) {
    // An unknown county or operation code counts as 0 marks.
    const LandOperation* op = Operation(operation);
    if (!IsCounty(county) || op == nullptr) return 0;
    const CountyRecord& record = game.Counties[county];
    int n = 0;
    for (int p = 1; p <= PlotCount(record); ++p) n += IsMarked(*op, record, p) ? 1 : 0;
    return n;
}

// --- Totals -------------------------------------------------------------------------------------------

std::string_view AllModeCaption(int16_t operation) {
    const LandOperation* op = Operation(operation);
    return op != nullptr ? op->AllModeCaption : std::string_view{};
}

std::string_view TotalCaption(int16_t operation) {
    const LandOperation* op = Operation(operation);
    return op != nullptr ? op->TotalCaption : std::string_view{};
}

std::string OpeningTotal(const GameState& game, int county, int plot, int16_t operation) {
    const LandOperation* op = Operation(operation);
    // Openings always pass 0 wells, and an unknown code shows "$0".
    return op != nullptr ? ShowPlotTotal(op->OpeningTotal, game, county, plot, 0) : "$0";
}

std::string SingleModeTotal(const GameState& game, int county, int plot, int16_t operation, double wells) {
    const LandOperation* op = Operation(operation);
    return op != nullptr ? ShowPlotTotal(op->SingleModeTotal, game, county, plot, wells) : "$0";
}

// --- Clicks, sweeps, Cancel ---------------------------------------------------------------------------

PlotClick ClickPlot(GameState& game, int county, int plot, int16_t operation, int16_t mode, MarkedTotals& totals,
                    double wells) {
    PlotClick click;
    const LandOperation* op = Operation(operation);
    // A click on no plot or with no operation returns Refusal None and no total, and changes
    // nothing.
    if (!IsPlot(game, county, plot) || op == nullptr) return click;
    if (mode != SelectionModeCode::Single) {
        // Click refusals apply in the multiple and all modes. In the all mode a click that passes
        // them still changes no mark, because only the multiple mode toggles.
        for (const ClickRefusal& refusal : op->ClickRefusals) {
            if (refusal.Refuses(game.Counties[county], plot)) {
                click.Refusal = refusal.Code;
                return click;
            }
        }
    }
    if (mode == SelectionModeCode::Multiple) click.Total = ToggleMark(*op, game, county, plot, totals, wells);
    return click;
}

std::optional<std::string> ChooseSelectionMode(GameState& game, int county, int selected, int16_t operation,
                                               int16_t mode, MarkedTotals& totals, double wells) {
    const LandOperation* op = Operation(operation);
    if (!IsCounty(county) || op == nullptr) return std::nullopt;
    std::optional<std::string> total;
    if (mode == SelectionModeCode::Single) {
        // Only this operation's marks and running total are cleared; marks of other operations
        // stay.
        UnmarkAll(*op, game.Counties[county]);
        Zero(totals, op->Running);
    } else {
        if (mode == SelectionModeCode::All) MarkAll(*op, game, county);
        // The total is taken after the sweep so it includes the new marks. The multiple mode shows
        // one only when the row asks for it.
        if (mode == SelectionModeCode::All || op->MultipleModeShowsMarks)
            total = op->MarksTotal(game, county, totals, wells);
    }
    // OneMarkedRule may replace the marks total with the selected plot's own price.
    if (mode == SelectionModeCode::Single || op->OnePlotPriceInEveryMode)
        return OneMarkedRule(*op, game, county, selected, total);
    return total;
}

void ClearMarks(GameState& game, int county, MarkedTotals& totals) {
    if (IsCounty(county)) {
        // Every row is cleared, not only the open one. The totals are zeroed even when the county
        // number is invalid.
        for (const LandOperation* op : Operations()) UnmarkAll(*op, game.Counties[county]);
    }
    totals = MarkedTotals{};
}

// --- OK -----------------------------------------------------------------------------------------------

namespace {

// The whole number of wells `cash` pays for at `costPerWell` a well, as the wells box shows it: never
// below 0, and 0 when a well costs nothing.
std::string AffordableWells(double cash, double costPerWell) {
    // The negated tests also catch NaN. Example: cash 1,000 at 300 a well gives floor(3.33) = 3,
    // shown as "3".
    if (!(costPerWell > 0) || !(cash > 0)) return "0";
    return PlainDecimal(std::floor(cash / costPerWell));
}

// The refusals of the typed count or of its cost, after which the wells box is filled again.
bool RefillsWells(LandRefusal refusal) {
    // Refusals about the plot's state leave the wells box as the player typed it.
    return refusal == LandRefusal::NotEnoughMoney || refusal == LandRefusal::LessThanZeroWells ||
           refusal == LandRefusal::FractionOfAWell;
}

}  // namespace

LandConfirmation ConfirmLandOperation(GameState& game, int county, int selected, int16_t operation, int16_t mode,
                                      std::string_view wellsText, MarkedTotals& totals) {
    // It starts as Placed, so a call with no operation open counts as placed and still zeroes the
    // totals.
    LandConfirmation ok{OrderResult::Placed(), LandRefusal::None, std::nullopt};
    if (operation != PlotOperationCode::None) {
        const LandOperation* op = Operation(operation);
        const double wells = LeadingNumber(wellsText);
        const bool single = mode == SelectionModeCode::Single;
        if (op == nullptr) {
            // A code that matches no row is refused as NoSuchPlot, so no message is shown.
            ok.Refusal = LandRefusal::NoSuchPlot;
        } else if (single) {
            ok.Refusal = PlaceOne(*op, game, LandOrder{county, selected, wells});
        } else {
            // Plot 0 makes PlaceMarked act on every plot carrying this operation's mark.
            ok.Refusal = PlaceMarked(*op, game, LandOrder{county, 0, wells});
        }
        ok.Result = ResultOf(ok.Refusal);
        // Only drilling refills the box, and only after a refusal about the count or its cost.
        if (operation == PlotOperationCode::DrillWells && RefillsWells(ok.Refusal)) {
            if (single && IsPlot(game, county, selected)) {
                const CountyRecord& r = game.Counties[county];
                // A plot that cannot be drilled refills "0"; otherwise the count is what the cash
                // buys at that plot's cost per well.
                ok.WellsRefill = Drillable(r, selected)
                                     ? AffordableWells(Cash(game), static_cast<double>(r.CostPerWell[selected]))
                                     : "0";
            } else if (!single && IsCounty(county)) {
                // Outside the single mode the count uses the combined cost of one well on every
                // marked plot.
                ok.WellsRefill = AffordableWells(Cash(game), MarkedWellCost(game, county));
            }
        }
    }
    // A refusal keeps the running totals, so the marks and their totals still agree.
    if (ok.Result) totals = MarkedTotals{};
    return ok;
}

// --- The county shown ------------------------------------------------------------------------------

bool OpenCounty(GameState& game, int county) {
    if (!IsCounty(county)) return false;
    // Opening always resets the map type to the survey map and selects plot 1, even when the same
    // county is opened again.
    game.MapType = MapTypeCode::SurveyMap;
    game.CurrentCounty = static_cast<int16_t>(county);
    game.Counties[county].SelectedPlot = 1;
    return true;
}

bool ChooseMapType(GameState& game, int mapType) {
    // Codes from CountyMap through PumpingRateMap are accepted as one continuous range.
    if (mapType < MapTypeCode::CountyMap || mapType > MapTypeCode::PumpingRateMap) return false;
    game.MapType = static_cast<int16_t>(mapType);
    return true;
}

bool SelectPlot(GameState& game, int county, int plot) {
    if (!IsPlot(game, county, plot)) return false;
    // IsPlot caps plot at kMaxPlots, so the narrowing to int16_t keeps the value.
    game.Counties[county].SelectedPlot = static_cast<int16_t>(plot);
    return true;
}

}  // namespace gusherton::orders
