#include "orders/land_operation.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "landplot/landplot.h"
#include "numeric/number_format.h"
#include "orders/land.h"
#include "orders/order_checks.h"
#include "state/game_state.h"

// The rows of the land operations (survey, purchase, drilling, sale): their checks, click refusals,
// costs, totals and bookings. land.cpp runs them.

namespace gusherton::orders {

namespace land_rows {

namespace {

int64_t Area(const GameState& game, int county, int plot) {
    return CalculateArea(static_cast<int16_t>(plot), game.Counties[county]);
}

// The cost of drilling `wells` wells on one plot: its cost per well times the count. The OK of one plot
// charges it, the plots marked are charged its sum, and the drilling totals show it.
double PlotDrillingCost(const CountyRecord& record, int plot, double wells) {
    return static_cast<double>(record.CostPerWell[plot]) * wells;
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

bool NoSuchPlot(const GameState& game, const LandOrder& order) { return !IsPlot(game, order.County, order.Plot); }
bool NoSuchCounty(const GameState&, const LandOrder& order) { return !IsCounty(order.County); }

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
    return PlotDrillingCost(RecordOf(game, order), order.Plot, order.Wells);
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

}  // namespace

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

std::span<const LandOperation* const> Operations() { return kOperations; }

// The row of an operation; null for none (PlotOperationCode::None) or an unknown code.
const LandOperation* Operation(int16_t code) {
    for (const LandOperation* row : kOperations) {
        if (row->Code == code) return row;
    }
    return nullptr;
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

}  // namespace land_rows

using namespace land_rows;

// --- Prices -------------------------------------------------------------------------------------------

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
        [&](int p) { return PlotDrillingCost(record, p, wells); });
}

// --- Totals -------------------------------------------------------------------------------------------

std::string DrillingTotal(const GameState& game, int county, int plot, int16_t mode, double wells) {
    double cost = 0;
    if (mode != SelectionModeCode::Single) {
        cost = CalcDrillCost(game, county, wells);
    } else if (IsPlot(game, county, plot)) {
        cost = PlotDrillingCost(game.Counties[county], plot, wells);
    }
    return FormatNumber(cost, kLongTotalPattern);
}

void SyncMarkedTotals(const GameState& game, int county, MarkedTotals& totals) {
    totals.SurveyCost = IsCounty(county) ? MarkedSurveyTotal(game, county) : 0;
    totals.PurchaseCost = IsCounty(county) ? MarkedPurchaseTotal(game, county) : 0;
}

}  // namespace gusherton::orders
