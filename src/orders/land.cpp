#include "orders/land.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "landplot/landplot.h"
#include "numeric/number_format.h"
#include "numeric/text_parse.h"
#include "orders/order_checks.h"
#include "state/game_state.h"

namespace gusherton::orders {

namespace {

constexpr const char* kTotalPattern = "$###,###,##0";
constexpr const char* kSinglePricePattern = "$###,##0";
constexpr const char* kLongTotalPattern = "$###,###,###,##0";

bool IsCounty(int county) { return county >= 1 && county <= kCountyCount; }

double Cash(const GameState& game) { return game.Cash[game.CurrentMonth]; }
void Pay(GameState& game, double cost) { game.Cash[game.CurrentMonth] = Cash(game) - cost; }

int PlotCount(const CountyRecord& record) { return std::clamp<int>(record.NumPlots, 0, kMaxPlots); }

int64_t Area(const GameState& game, int county, int plot) {
    return CalculateArea(static_cast<int16_t>(plot), game.Counties[county]);
}

// Whether a plot can be drilled: owned and not up for sale.
bool Drillable(const CountyRecord& record, int plot) {
    return record.OwnState[plot] == OwnStateCode::Owned && record.SaleState[plot] == SaleStateCode::NotForSale;
}

// Whether `wells` wells added to `held` still fit the 32-bit drilling order.
bool OrderFits(int64_t held, double wells) { return std::isfinite(wells) && FitsCount(held, wells); }

// A finite count with a fraction; a count that is not finite is the money check's.
bool IsFraction(double wells) { return std::isfinite(wells) && std::trunc(wells) != wells; }

// Adds valueOf(plot) over the county's plots that pass `marked`, in the type valueOf gives.
template <typename Marked, typename ValueOf>
auto SumOverPlots(const CountyRecord& record, Marked marked, ValueOf valueOf) {
    std::invoke_result_t<ValueOf, int> total{};
    for (int p = 1; p <= PlotCount(record); ++p) {
        if (marked(record, p)) total += valueOf(p);
    }
    return total;
}

void AddToSaleValue(float& total, double value) { total = static_cast<float>(static_cast<double>(total) + value); }

// --- What every operation is made of

// An order of the land-plot screen: on plot 1..NumPlots of county 1..6, or (Plot 0) on every plot of
// the county carrying the operation's mark; for drilling, the wells to drill on each, a whole number
// as the amount prompt gives it.
struct LandOrder {
    int County = 0;
    int Plot = 0;
    double Wells = 0;
};

const CountyRecord& RecordOf(const GameState& game, const LandOrder& order) { return game.Counties[order.County]; }

// One check of an order: refuses it with Code when Refuses is true. A check of the plot reads only
// the plot's states; the others read the cash or the count of wells.
struct LandCheck {
    bool (*Refuses)(const GameState& game, const LandOrder& order);
    LandRefusal Code;
    bool OfThePlot;
};

// The first check of `checks` that refuses `order` (only the checks of the plot when plotOnly), or
// None. Changes nothing.
LandRefusal FirstRefusal(std::span<const LandCheck> checks, const GameState& game, const LandOrder& order,
                         bool plotOnly = false) {
    for (const LandCheck& check : checks) {
        if ((check.OfThePlot || !plotOnly) && check.Refuses(game, order)) return check.Code;
    }
    return LandRefusal::None;
}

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

std::string ShowPlotTotal(const PlotTotal& total, const GameState& game, int county, int plot, double wells) {
    if (!IsPlot(game, county, plot)) return "$0";
    for (const PlotTotalCase& c : total.Cases) {
        if (c.Holds(game.Counties[county], plot)) return std::string(c.Text);
    }
    if (total.Figure == nullptr) return "$0";
    return FormatNumber(total.Figure(game, county, plot, wells), total.Pattern);
}

// The running total an operation keeps while plots are marked for it.
enum class RunningTotal { None, SurveyCost, PurchaseCost, SaleValue };

void Zero(MarkedTotals& totals, RunningTotal running) {
    switch (running) {
        case RunningTotal::SurveyCost: totals.SurveyCost = 0; break;
        case RunningTotal::PurchaseCost: totals.PurchaseCost = 0; break;
        case RunningTotal::SaleValue: totals.SaleValue = 0; break;
        case RunningTotal::None: break;
    }
}

// The plot field an operation's mark lives in (SurveyState, OwnState, DrillOrder or SaleState).
template <auto Field>
int32_t ReadField(const CountyRecord& record, int plot) {
    return (record.*Field)[plot];
}

template <auto Field>
void WriteField(CountyRecord& record, int plot, int32_t value) {
    using Value = std::remove_reference_t<decltype((record.*Field)[plot])>;
    (record.*Field)[plot] = static_cast<Value>(value);
}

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

bool NoSuchPlot(const GameState& game, const LandOrder& order) { return !IsPlot(game, order.County, order.Plot); }
bool NoSuchCounty(const GameState&, const LandOrder& order) { return !IsCounty(order.County); }

int64_t MarkedSurveyTotal(const GameState& game, int county);
int64_t MarkedPurchaseTotal(const GameState& game, int county);

// The survey and purchase totals made again from the marks the plots carry now (marks left by an
// earlier selection included, whatever the totals held), and the survey's or the purchase's as shown.
std::string MarkedSurveyText(const GameState& game, int county, MarkedTotals& totals, double) {
    SyncMarkedTotals(game, county, totals);
    return FormatNumber(static_cast<double>(totals.SurveyCost), kTotalPattern);
}

std::string MarkedPurchaseText(const GameState& game, int county, MarkedTotals& totals, double) {
    SyncMarkedTotals(game, county, totals);
    return FormatNumber(static_cast<double>(totals.PurchaseCost), kTotalPattern);
}

// --- Survey

constexpr LandCheck kSurveyChecks[] = {
    {NoSuchPlot, LandRefusal::NoSuchPlot, true},
    {[](const GameState& game, const LandOrder& order) {
         return RecordOf(game, order).SurveyState[order.Plot] != SurveyStateCode::NotSurveyed;
     },
     LandRefusal::AlreadySurveyed, true},
    {[](const GameState& game, const LandOrder& order) {
         return Cash(game) < static_cast<double>(SingleSurveyCost(game, order.County, order.Plot));
     },
     LandRefusal::NotEnoughMoney, false},
};

void BookSurvey(GameState& game, const LandOrder& order) {
    const double cost = static_cast<double>(SingleSurveyCost(game, order.County, order.Plot));
    game.Counties[order.County].SurveyState[order.Plot] = SurveyStateCode::SurveyOrdered;
    Pay(game, cost);
}

constexpr ClickRefusal kSurveyClickRefusals[] = {
    {[](const CountyRecord& r, int p) {
         return r.SurveyState[p] != SurveyStateCode::NotSurveyed && r.SurveyState[p] != SurveyStateCode::SurveyMarked;
     },
     LandRefusal::AlreadySurveyed},
};

constexpr LandCheck kMarkedSurveyChecks[] = {
    {NoSuchCounty, LandRefusal::NoSuchPlot, false},
    {[](const GameState& game, const LandOrder& order) {
         return Cash(game) < static_cast<double>(MarkedSurveyTotal(game, order.County));
     },
     LandRefusal::NotEnoughMoney, false},
};

// The survey of one plot at its single price; a plot surveyed, ordered or marked shows $0, on opening
// and after a click alike.
constexpr PlotTotalCase kSurveyTotalCases[] = {
    {[](const CountyRecord& r, int p) { return r.SurveyState[p] != SurveyStateCode::NotSurveyed; }, "$0"},
};

constexpr PlotTotal kSurveyTotal{
    kSurveyTotalCases,
    [](const GameState& game, int county, int plot, double) {
        return static_cast<double>(SingleSurveyCost(game, county, plot));
    },
    kSinglePricePattern,
};

// --- Purchase

constexpr LandCheck kPurchaseChecks[] = {
    {NoSuchPlot, LandRefusal::NoSuchPlot, true},
    {[](const GameState& game, const LandOrder& order) {
         return RecordOf(game, order).SaleState[order.Plot] != SaleStateCode::NotForSale;
     },
     LandRefusal::PlotHasBeenSold, true},
    {[](const GameState& game, const LandOrder& order) {
         return RecordOf(game, order).OwnState[order.Plot] != OwnStateCode::NotOwned;
     },
     LandRefusal::AlreadyOwned, true},
    {[](const GameState& game, const LandOrder& order) {
         return Cash(game) < static_cast<double>(RecordOf(game, order).LandValue[order.Plot]);
     },
     LandRefusal::NotEnoughMoney, false},
    {[](const GameState& game, const LandOrder& order) {
         return RecordOf(game, order).SurveyState[order.Plot] != SurveyStateCode::Surveyed;
     },
     LandRefusal::NotYetSurveyed, true},
};

void BookPurchase(GameState& game, const LandOrder& order) {
    CountyRecord& record = game.Counties[order.County];
    record.OwnState[order.Plot] = OwnStateCode::PurchaseOrdered;
    Pay(game, static_cast<double>(record.LandValue[order.Plot]));
}

constexpr ClickRefusal kPurchaseClickRefusals[] = {
    {[](const CountyRecord& r, int p) {
         return r.OwnState[p] != OwnStateCode::NotOwned && r.OwnState[p] != OwnStateCode::PurchaseMarked;
     },
     LandRefusal::AlreadyPurchased},
    {[](const CountyRecord& r, int p) {
         return r.OwnState[p] != OwnStateCode::Owned && r.SaleState[p] != SaleStateCode::NotForSale;
     },
     LandRefusal::PlotHasBeenSold},
};

constexpr LandCheck kMarkedPurchaseChecks[] = {
    {NoSuchCounty, LandRefusal::NoSuchPlot, false},
    {[](const GameState& game, const LandOrder& order) {
         return Cash(game) < static_cast<double>(MarkedPurchaseTotal(game, order.County));
     },
     LandRefusal::NotEnoughMoney, false},
};

double LandValueFigure(const GameState& game, int county, int plot, double) {
    return static_cast<double>(game.Counties[county].LandValue[plot]);
}

// On opening, land owned shows $0 before land sold shows "Sold", and land ordered or marked this
// month shows its price; after a click, land sold shows "Sold" first, then any land not NotOwned $0.
// The two figures differ in their number patterns.
constexpr PlotTotalCase kPurchaseOpeningCases[] = {
    {[](const CountyRecord& r, int p) { return r.OwnState[p] == OwnStateCode::Owned; }, "$0"},
    {[](const CountyRecord& r, int p) { return r.SaleState[p] == SaleStateCode::Sold; }, "Sold"},
};

constexpr PlotTotal kPurchaseOpeningTotal{kPurchaseOpeningCases, LandValueFigure, kLongTotalPattern};

constexpr PlotTotalCase kPurchaseClickCases[] = {
    {[](const CountyRecord& r, int p) { return r.SaleState[p] == SaleStateCode::Sold; }, "Sold"},
    {[](const CountyRecord& r, int p) { return r.OwnState[p] != OwnStateCode::NotOwned; }, "$0"},
};

constexpr PlotTotal kPurchaseClickTotal{kPurchaseClickCases, LandValueFigure, kSinglePricePattern};

// --- Drilling

double DrillingCost(const GameState& game, const LandOrder& order) {
    return static_cast<double>(RecordOf(game, order).CostPerWell[order.Plot]) * order.Wells;
}

// A plot's wells already ordered this month; a drilling mark is no order.
int64_t WellsOrderedBefore(const GameState& game, const LandOrder& order) {
    return std::max<int64_t>(RecordOf(game, order).DrillOrder[order.Plot], 0);
}

constexpr LandCheck kDrillingChecks[] = {
    {NoSuchPlot, LandRefusal::NoSuchPlot, true},
    // A cost equal to the cash passes. A count that is not a number, or one of 0 or more whose order
    // would not fit the 32-bit drilling order, can be paid for by no cash either; a negative count,
    // however large, has a negative cost and is the next check's.
    {[](const GameState& game, const LandOrder& order) {
         return (!(order.Wells < 0) && !OrderFits(WellsOrderedBefore(game, order), order.Wells)) ||
                DrillingCost(game, order) > Cash(game);
     },
     LandRefusal::NotEnoughMoney, false},
    {[](const GameState&, const LandOrder& order) { return order.Wells < 0; }, LandRefusal::LessThanZeroWells, false},
    {[](const GameState&, const LandOrder& order) { return IsFraction(order.Wells); }, LandRefusal::FractionOfAWell,
     false},
    {[](const GameState& game, const LandOrder& order) { return !Drillable(RecordOf(game, order), order.Plot); },
     LandRefusal::NotYourPlot, true},
};

void BookDrilling(GameState& game, const LandOrder& order) {
    const double cost = DrillingCost(game, order);
    const int64_t ordered = WellsOrderedBefore(game, order) + static_cast<int64_t>(order.Wells);
    game.Counties[order.County].DrillOrder[order.Plot] = static_cast<int32_t>(ordered);
    Pay(game, cost);
}

constexpr ClickRefusal kDrillingClickRefusals[] = {
    {[](const CountyRecord& r, int p) {
         return r.OwnState[p] != OwnStateCode::Owned && r.SaleState[p] != SaleStateCode::NotForSale;
     },
     LandRefusal::PlotHasBeenSold},
    {[](const CountyRecord& r, int p) { return r.OwnState[p] != OwnStateCode::Owned; }, LandRefusal::NotYourPlot},
};

// The count is checked before the money here, unlike the OK of one plot.
constexpr LandCheck kMarkedDrillingChecks[] = {
    {NoSuchCounty, LandRefusal::NoSuchPlot, false},
    {[](const GameState&, const LandOrder& order) { return order.Wells < 0; }, LandRefusal::LessThanZeroWells, false},
    {[](const GameState&, const LandOrder& order) { return IsFraction(order.Wells); }, LandRefusal::FractionOfAWell,
     false},
    {[](const GameState& game, const LandOrder& order) {
         return !OrderFits(0, order.Wells) || Cash(game) < CalcDrillCost(game, order.County, order.Wells);
     },
     LandRefusal::NotEnoughMoney, false},
};

// Drilling opens on $0 (no wells typed yet); a click shows the typed wells' cost on the plot.
constexpr PlotTotal kDrillingClickTotal{
    {},
    [](const GameState& game, int county, int plot, double wells) {
        return DrillingCost(game, LandOrder{county, plot, wells});
    },
    kLongTotalPattern,
};

// --- Sale

constexpr LandCheck kSaleChecks[] = {
    {NoSuchPlot, LandRefusal::NoSuchPlot, true},
    {[](const GameState& game, const LandOrder& order) {
         return RecordOf(game, order).SaleState[order.Plot] != SaleStateCode::NotForSale;
     },
     LandRefusal::AlreadySold, true},
    {[](const GameState& game, const LandOrder& order) {
         return RecordOf(game, order).OwnState[order.Plot] != OwnStateCode::Owned;
     },
     LandRefusal::NotYourPlot, true},
};

void BookSale(GameState& game, const LandOrder& order) {
    game.Counties[order.County].SaleState[order.Plot] = SaleStateCode::FindingBuyer;
}

constexpr ClickRefusal kSaleClickRefusals[] = {
    {[](const CountyRecord& r, int p) {
         return r.OwnState[p] != OwnStateCode::Owned && r.SaleState[p] != SaleStateCode::SaleMarked;
     },
     LandRefusal::CannotBeSold},
};

constexpr LandCheck kMarkedSaleChecks[] = {{NoSuchCounty, LandRefusal::NoSuchPlot, false}};

// What a sale pays when the turn completes it: the plot's bare-land value. Every sale total shows it,
// in every selection mode; the plot's worth with its reserves is its land value, one of its figures.
double SalePrice(const GameState& game, int county, int plot) { return game.PlotDepletedValue[county][plot]; }

double SaleValueFigure(const GameState& game, int county, int plot, double) { return SalePrice(game, county, plot); }

// On opening only land sold shows $0; after a click any land not NotForSale (up for sale, sold or
// marked) does.
constexpr PlotTotalCase kSaleOpeningCases[] = {
    {[](const CountyRecord& r, int p) { return r.SaleState[p] == SaleStateCode::Sold; }, "$0"},
};

constexpr PlotTotal kSaleOpeningTotal{kSaleOpeningCases, SaleValueFigure, kLongTotalPattern};

constexpr PlotTotalCase kSaleClickCases[] = {
    {[](const CountyRecord& r, int p) { return r.SaleState[p] != SaleStateCode::NotForSale; }, "$0"},
};

constexpr PlotTotal kSaleClickTotal{kSaleClickCases, SaleValueFigure, kLongTotalPattern};

// --- The four operations

// Survey. A click passes a plot already marked (it takes the mark off), which the OK of one plot
// refuses as surveyed. Outside the single mode the total is what OK would charge: every plot marked
// now, at the marked price, whichever selection marked it.
constexpr LandOperation kSurvey{
    .Code = PlotOperationCode::Survey,
    .Field = ReadField<&CountyRecord::SurveyState>,
    .SetField = WriteField<&CountyRecord::SurveyState>,
    .Unmarked = SurveyStateCode::NotSurveyed,
    .Marked = SurveyStateCode::SurveyMarked,
    .Checks = kSurveyChecks,
    .Book = BookSurvey,
    .ClickRefusals = kSurveyClickRefusals,
    .MarkedChecks = kMarkedSurveyChecks,
    .MarkedCost = [](const GameState& game, int county,
                     double) { return static_cast<double>(MarkedSurveyTotal(game, county)); },
    .Ordered = [](double) -> int32_t { return SurveyStateCode::SurveyOrdered; },
    .Running = RunningTotal::SurveyCost,
    .MarksTotal = MarkedSurveyText,
    .MultipleModeShowsMarks = true,
    .OnePlotPrice = [](const GameState& game, int county,
                       int plot) { return static_cast<double>(SingleSurveyCost(game, county, plot)); },
    .AllModeCaption = "All Unsurveyed Plots",
    .TotalCaption = "Total Cost:",
    .OpeningTotal = kSurveyTotal,
    .SingleModeTotal = kSurveyTotal,
};

// Purchase. A click refuses land owned or ordered as already purchased before land sold, and only
// selects land not yet surveyed; the OK of one plot refuses sold land first, then land owned, ordered
// or marked, then a price above the cash, then land not surveyed, each with its message. Sold or
// repossessed land is not for sale to the company again. The totals as for the survey.
constexpr LandOperation kPurchase{
    .Code = PlotOperationCode::Purchase,
    .Field = ReadField<&CountyRecord::OwnState>,
    .SetField = WriteField<&CountyRecord::OwnState>,
    .Unmarked = OwnStateCode::NotOwned,
    .Marked = OwnStateCode::PurchaseMarked,
    .Checks = kPurchaseChecks,
    .Book = BookPurchase,
    .ClickRefusals = kPurchaseClickRefusals,
    .MarkedChecks = kMarkedPurchaseChecks,
    .MarkedCost = [](const GameState& game, int county,
                     double) { return static_cast<double>(MarkedPurchaseTotal(game, county)); },
    .Ordered = [](double) -> int32_t { return OwnStateCode::PurchaseOrdered; },
    .Running = RunningTotal::PurchaseCost,
    .MarksTotal = MarkedPurchaseText,
    .MultipleModeShowsMarks = true,
    .OnePlotPrice = [](const GameState& game, int county,
                       int plot) { return static_cast<double>(game.Counties[county].LandValue[plot]); },
    .AllModeCaption = "All Surveyed Plots",
    .TotalCaption = "Total Cost:",
    .OpeningTotal = kPurchaseOpeningTotal,
    .SingleModeTotal = kPurchaseClickTotal,
};

// Drilling. A click refuses only land not owned (sold land first) and only selects a plot under sale,
// which the OK of one plot refuses as not the player's; a plot with wells ordered this month takes no
// mark, though the OK of one plot adds wells to its order. The all mode marks only plots with no wells
// yet (its caption: all unimproved plots), a click any plot with none ordered. The drilling total is
// not kept: it is the typed wells' cost on the plots marked.
constexpr LandOperation kDrilling{
    .Code = PlotOperationCode::DrillWells,
    .Field = ReadField<&CountyRecord::DrillOrder>,
    .SetField = WriteField<&CountyRecord::DrillOrder>,
    .Unmarked = DrillOrderCode::NoDrillOrder,
    .Marked = DrillOrderCode::DrillMarked,
    .Checks = kDrillingChecks,
    .Book = BookDrilling,
    .AllModeAlso = [](const CountyRecord& r, int p) { return r.Wells[p] == 0; },
    .ClickRefusals = kDrillingClickRefusals,
    .MarkedChecks = kMarkedDrillingChecks,
    .MarkedCost = CalcDrillCost,
    .Ordered = [](double wells) { return static_cast<int32_t>(wells); },
    .Running = RunningTotal::None,
    .MarksTotal = [](const GameState& game, int county, MarkedTotals&,
                     double wells) { return FormatNumber(CalcDrillCost(game, county, wells), kTotalPattern); },
    .AllModeCaption = "All Unimproved Plots",
    .TotalCaption = "Total Cost:",
    .OpeningTotal = {},
    .SingleModeTotal = kDrillingClickTotal,
};

// Sale. A click refuses land neither owned nor marked for sale with a message of its own; the OK of
// one plot tells land already up for sale from land not owned. Nothing is paid now, so the total may
// always show the selected plot's own price; every plot, clicked or marked by the all mode, counts at
// what its sale pays.
constexpr LandOperation kSale{
    .Code = PlotOperationCode::Sell,
    .Field = ReadField<&CountyRecord::SaleState>,
    .SetField = WriteField<&CountyRecord::SaleState>,
    .Unmarked = SaleStateCode::NotForSale,
    .Marked = SaleStateCode::SaleMarked,
    .Checks = kSaleChecks,
    .Book = BookSale,
    .ClickRefusals = kSaleClickRefusals,
    .MarkedChecks = kMarkedSaleChecks,
    .Ordered = [](double) -> int32_t { return SaleStateCode::FindingBuyer; },
    .Running = RunningTotal::SaleValue,
    .MarksTotal =
        [](const GameState& game, int county, MarkedTotals& totals, double) {
            const CountyRecord& r = game.Counties[county];
            totals.SaleValue = 0;
            for (int p = 1; p <= PlotCount(r); ++p) {
                if (r.SaleState[p] == SaleStateCode::SaleMarked)
                    AddToSaleValue(totals.SaleValue, SalePrice(game, county, p));
            }
            return FormatNumber(totals.SaleValue, kTotalPattern);
        },
    .ClickTotal =
        [](const GameState& game, int county, int plot, bool marked, MarkedTotals& totals) {
            const double value = SalePrice(game, county, plot);
            AddToSaleValue(totals.SaleValue, marked ? value : -value);
            return FormatNumber(totals.SaleValue, kTotalPattern);
        },
    .OnePlotPrice = SalePrice,
    .OnePlotPriceInEveryMode = true,
    .AllModeCaption = "All Purchased Plots",
    .TotalCaption = "Total Price:",
    .OpeningTotal = kSaleOpeningTotal,
    .SingleModeTotal = kSaleClickTotal,
};

constexpr std::array<const LandOperation*, 4> kOperations{&kSurvey, &kPurchase, &kDrilling, &kSale};

// The row of an operation; null for none (PlotOperationCode::None) or an unknown code.
const LandOperation* Operation(int16_t code) {
    for (const LandOperation* row : kOperations) {
        if (row->Code == code) return row;
    }
    return nullptr;
}

// --- Any operation, by its row

bool IsMarked(const LandOperation& op, const CountyRecord& record, int plot) {
    return op.Field(record, plot) == op.Marked;
}

bool MayMark(const LandOperation& op, const GameState& game, int county, int plot) {
    return op.Field(game.Counties[county], plot) == op.Unmarked &&
           FirstRefusal(op.Checks, game, LandOrder{county, plot, 0}, true) == LandRefusal::None;
}

// Every mark of the operation on the county's plots taken off.
void UnmarkAll(const LandOperation& op, CountyRecord& record) {
    for (int p = 1; p <= PlotCount(record); ++p) {
        if (IsMarked(op, record, p)) op.SetField(record, p, op.Unmarked);
    }
}

// The all mode's sweep: the mark on every plot that may take it; marks already there stay.
void MarkAll(const LandOperation& op, GameState& game, int county) {
    CountyRecord& record = game.Counties[county];
    for (int p = 1; p <= PlotCount(record); ++p) {
        if (MayMark(op, game, county, p) && (op.AllModeAlso == nullptr || op.AllModeAlso(record, p)))
            op.SetField(record, p, op.Marked);
    }
}

// The multiple mode's mark taken off or put on plot p; the new total when one changed.
std::optional<std::string> ToggleMark(const LandOperation& op, GameState& game, int county, int p, MarkedTotals& totals,
                                      double wells) {
    CountyRecord& record = game.Counties[county];
    const bool marked = !IsMarked(op, record, p);
    if (marked && !MayMark(op, game, county, p)) return std::nullopt;
    op.SetField(record, p, marked ? op.Marked : op.Unmarked);
    return op.ClickTotal != nullptr ? op.ClickTotal(game, county, p, marked, totals)
                                    : op.MarksTotal(game, county, totals, wells);
}

// Writes the selected plot's own figure when exactly one plot is marked, or none and the selected
// plot could take the order.
std::optional<std::string> OneMarkedRule(const LandOperation& op, const GameState& game, int county, int selected,
                                         std::optional<std::string> total) {
    if (op.OnePlotPrice == nullptr || !IsPlot(game, county, selected)) return total;
    const int n = CountMarked(game, county, op.Code);
    if (n == 1 || (n == 0 && op.Field(game.Counties[county], selected) == op.Unmarked))
        return FormatNumber(op.OnePlotPrice(game, county, selected), kSinglePricePattern);
    return total;
}

// The OK of one plot, and of the plots marked: the first refusal, or the booking and None.
LandRefusal PlaceOne(const LandOperation& op, GameState& game, const LandOrder& order) {
    const LandRefusal refusal = FirstRefusal(op.Checks, game, order);
    if (refusal == LandRefusal::None) op.Book(game, order);
    return refusal;
}

LandRefusal PlaceMarked(const LandOperation& op, GameState& game, const LandOrder& order) {
    const LandRefusal refusal = FirstRefusal(op.MarkedChecks, game, order);
    if (refusal != LandRefusal::None) return refusal;
    // The cost of the plots marked, worked out before they become orders.
    const double cost = op.MarkedCost != nullptr ? op.MarkedCost(game, order.County, order.Wells) : 0;
    const int32_t ordered = op.Ordered(order.Wells);
    CountyRecord& record = game.Counties[order.County];
    for (int p = 1; p <= PlotCount(record); ++p) {
        if (IsMarked(op, record, p)) op.SetField(record, p, ordered);
    }
    if (op.MarkedCost != nullptr) Pay(game, cost);
    return LandRefusal::None;
}

OrderResult ResultOf(LandRefusal refusal) {
    return refusal == LandRefusal::None ? OrderResult::Placed() : OrderResult::Refused(RefusalMessage(refusal));
}

// The whole dollars the plots marked for survey (purchase) cost now: what OK charges in the multiple
// and all modes, and what their total label shows.
int64_t MarkedSurveyTotal(const GameState& game, int county) {
    return SumOverPlots(
        game.Counties[county], [](const CountyRecord& r, int p) { return IsMarked(kSurvey, r, p); },
        [&](int p) { return MarkedSurveyCost(game, county, p); });
}

int64_t MarkedPurchaseTotal(const GameState& game, int county) {
    const CountyRecord& record = game.Counties[county];
    return SumOverPlots(
        record, [](const CountyRecord& r, int p) { return IsMarked(kPurchase, r, p); },
        [&](int p) { return static_cast<int64_t>(record.LandValue[p]); });
}

double MarkedWellCost(const GameState& game, int county) {
    const CountyRecord& record = game.Counties[county];
    return SumOverPlots(
        record, [](const CountyRecord& r, int p) { return IsMarked(kDrilling, r, p); },
        [&](int p) { return static_cast<double>(record.CostPerWell[p]); });
}

}  // namespace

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
    return IsCounty(county) && plot >= 1 && plot <= game.Counties[county].NumPlots && plot <= kMaxPlots;
}

int64_t SingleSurveyCost(const GameState& game, int county, int plot) {
    return SurveyCostOfAcres(Area(game, county, plot));
}

int64_t MarkedSurveyCost(const GameState& game, int county, int plot) {
    return Area(game, county, plot) * kMarkedSurveyDollarsPerAcre;
}

double CalcDrillCost(const GameState& game, int county, double wells) {
    if (!IsCounty(county)) return 0;
    const CountyRecord& record = game.Counties[county];
    return SumOverPlots(
        record, [](const CountyRecord& r, int p) { return IsMarked(kDrilling, r, p); },
        [&](int p) { return static_cast<double>(record.CostPerWell[p]) * wells; });
}

int CountMarked(const GameState& game, int county, int16_t operation) {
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
    return op != nullptr ? ShowPlotTotal(op->OpeningTotal, game, county, plot, 0) : "$0";
}

std::string SingleModeTotal(const GameState& game, int county, int plot, int16_t operation, double wells) {
    const LandOperation* op = Operation(operation);
    return op != nullptr ? ShowPlotTotal(op->SingleModeTotal, game, county, plot, wells) : "$0";
}

std::string DrillingTotal(const GameState& game, int county, int plot, int16_t mode, double wells) {
    double cost = 0;
    if (mode != SelectionModeCode::Single) {
        cost = CalcDrillCost(game, county, wells);
    } else if (IsPlot(game, county, plot)) {
        cost = static_cast<double>(game.Counties[county].CostPerWell[plot]) * wells;
    }
    return FormatNumber(cost, kLongTotalPattern);
}

// --- Clicks, sweeps, Cancel ---------------------------------------------------------------------------

PlotClick ClickPlot(GameState& game, int county, int plot, int16_t operation, int16_t mode, MarkedTotals& totals,
                    double wells) {
    PlotClick click;
    const LandOperation* op = Operation(operation);
    if (!IsPlot(game, county, plot) || op == nullptr) return click;
    if (mode != SelectionModeCode::Single) {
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
        UnmarkAll(*op, game.Counties[county]);
        Zero(totals, op->Running);
    } else {
        if (mode == SelectionModeCode::All) MarkAll(*op, game, county);
        if (mode == SelectionModeCode::All || op->MultipleModeShowsMarks)
            total = op->MarksTotal(game, county, totals, wells);
    }
    if (mode == SelectionModeCode::Single || op->OnePlotPriceInEveryMode)
        return OneMarkedRule(*op, game, county, selected, total);
    return total;
}

void SyncMarkedTotals(const GameState& game, int county, MarkedTotals& totals) {
    totals.SurveyCost = IsCounty(county) ? MarkedSurveyTotal(game, county) : 0;
    totals.PurchaseCost = IsCounty(county) ? MarkedPurchaseTotal(game, county) : 0;
}

void ClearMarks(GameState& game, int county, MarkedTotals& totals) {
    if (IsCounty(county)) {
        for (const LandOperation* op : kOperations) UnmarkAll(*op, game.Counties[county]);
    }
    totals = MarkedTotals{};
}

// --- OK -----------------------------------------------------------------------------------------------

namespace {

// The whole number of wells `cash` pays for at `costPerWell` a well, as the wells box shows it: never
// below 0, and 0 when a well costs nothing.
std::string AffordableWells(double cash, double costPerWell) {
    if (!(costPerWell > 0) || !(cash > 0)) return "0";
    return PlainDecimal(std::floor(cash / costPerWell));
}

// The refusals of the typed count or of its cost, after which the wells box is filled again.
bool RefillsWells(LandRefusal refusal) {
    return refusal == LandRefusal::NotEnoughMoney || refusal == LandRefusal::LessThanZeroWells ||
           refusal == LandRefusal::FractionOfAWell;
}

}  // namespace

LandConfirmation ConfirmLandOperation(GameState& game, int county, int selected, int16_t operation, int16_t mode,
                                      std::string_view wellsText, MarkedTotals& totals) {
    LandConfirmation ok{OrderResult::Placed(), LandRefusal::None, std::nullopt};
    if (operation != PlotOperationCode::None) {
        const LandOperation* op = Operation(operation);
        const double wells = LeadingNumber(wellsText);
        const bool single = mode == SelectionModeCode::Single;
        if (op == nullptr) {
            ok.Refusal = LandRefusal::NoSuchPlot;
        } else if (single) {
            ok.Refusal = PlaceOne(*op, game, LandOrder{county, selected, wells});
        } else {
            ok.Refusal = PlaceMarked(*op, game, LandOrder{county, 0, wells});
        }
        ok.Result = ResultOf(ok.Refusal);
        if (operation == PlotOperationCode::DrillWells && RefillsWells(ok.Refusal)) {
            if (single && IsPlot(game, county, selected)) {
                const CountyRecord& r = game.Counties[county];
                ok.WellsRefill = Drillable(r, selected)
                                     ? AffordableWells(Cash(game), static_cast<double>(r.CostPerWell[selected]))
                                     : "0";
            } else if (!single && IsCounty(county)) {
                ok.WellsRefill = AffordableWells(Cash(game), MarkedWellCost(game, county));
            }
        }
    }
    if (ok.Result) totals = MarkedTotals{};
    return ok;
}

// --- The county shown ------------------------------------------------------------------------------

bool OpenCounty(GameState& game, int county) {
    if (!IsCounty(county)) return false;
    game.MapType = MapTypeCode::SurveyMap;
    game.CurrentCounty = static_cast<int16_t>(county);
    game.Counties[county].SelectedPlot = 1;
    return true;
}

bool ChooseMapType(GameState& game, int mapType) {
    if (mapType < MapTypeCode::CountyMap || mapType > MapTypeCode::PumpingRateMap) return false;
    game.MapType = static_cast<int16_t>(mapType);
    return true;
}

bool SelectPlot(GameState& game, int county, int plot) {
    if (!IsPlot(game, county, plot)) return false;
    game.Counties[county].SelectedPlot = static_cast<int16_t>(plot);
    return true;
}

}  // namespace gusherton::orders
