#include "orders/land.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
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

template <typename Order>
bool NoSuchPlot(const GameState& game, const Order& order) {
    return !IsPlot(game, order.County, order.Plot);
}

bool IsCounty(int county) { return county >= 1 && county <= kCountyCount; }

const CountyRecord& County(const GameState& game, const PlotOrder& order) { return game.Counties[order.County]; }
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

// --- Survey

constexpr std::array<OrderCheck<PlotOrder>, 3> kSurveyChecks{{
    {NoSuchPlot<PlotOrder>, ""},
    {[](const GameState& game, const PlotOrder& order) {
         return County(game, order).SurveyState[order.Plot] != SurveyStateCode::NotSurveyed;
     },
     kAlreadySurveyed},
    {[](const GameState& game, const PlotOrder& order) {
         return Cash(game) < static_cast<double>(SingleSurveyCost(game, order.County, order.Plot));
     },
     kNotEnoughMoney},
}};

void BookSurvey(GameState& game, const PlotOrder& order) {
    const double cost = static_cast<double>(SingleSurveyCost(game, order.County, order.Plot));
    game.Counties[order.County].SurveyState[order.Plot] = SurveyStateCode::SurveyOrdered;
    Pay(game, cost);
}

// --- Purchase

constexpr std::array<OrderCheck<PlotOrder>, 5> kPurchaseChecks{{
    {NoSuchPlot<PlotOrder>, ""},
    {[](const GameState& game, const PlotOrder& order) {
         return County(game, order).SaleState[order.Plot] != SaleStateCode::NotForSale;
     },
     kPlotHasBeenSold},
    {[](const GameState& game, const PlotOrder& order) {
         return County(game, order).OwnState[order.Plot] != OwnStateCode::NotOwned;
     },
     kAlreadyOwned},
    {[](const GameState& game, const PlotOrder& order) {
         return Cash(game) < static_cast<double>(County(game, order).LandValue[order.Plot]);
     },
     kNotEnoughMoney},
    {[](const GameState& game, const PlotOrder& order) {
         return County(game, order).SurveyState[order.Plot] != SurveyStateCode::Surveyed;
     },
     kNotYetSurveyed},
}};

void BookPurchase(GameState& game, const PlotOrder& order) {
    CountyRecord& record = game.Counties[order.County];
    record.OwnState[order.Plot] = OwnStateCode::PurchaseOrdered;
    Pay(game, static_cast<double>(record.LandValue[order.Plot]));
}

// --- Drilling

double DrillingCost(const GameState& game, const DrillingOrder& order) {
    return static_cast<double>(game.Counties[order.County].CostPerWell[order.Plot]) * order.Wells;
}

// A plot's wells already ordered this month; a drilling mark is no order.
int64_t WellsOrderedBefore(const GameState& game, const DrillingOrder& order) {
    return std::max<int64_t>(game.Counties[order.County].DrillOrder[order.Plot], 0);
}

constexpr std::array<OrderCheck<DrillingOrder>, 5> kDrillingChecks{{
    {NoSuchPlot<DrillingOrder>, ""},
    // A cost equal to the cash passes. A count that is not a number, or one of 0 or more whose order
    // would not fit the 32-bit drilling order, can be paid for by no cash either; a negative count,
    // however large, has a negative cost and is the next check's.
    {[](const GameState& game, const DrillingOrder& order) {
         return (!(order.Wells < 0) && !OrderFits(WellsOrderedBefore(game, order), order.Wells)) ||
                DrillingCost(game, order) > Cash(game);
     },
     kNotEnoughMoney},
    {[](const GameState&, const DrillingOrder& order) { return order.Wells < 0; }, kLessThanZeroWells},
    {[](const GameState&, const DrillingOrder& order) { return IsFraction(order.Wells); }, kFractionOfAWell},
    {[](const GameState& game, const DrillingOrder& order) {
         return !Drillable(game.Counties[order.County], order.Plot);
     },
     kNotYourPlot},
}};

void BookDrilling(GameState& game, const DrillingOrder& order) {
    const double cost = DrillingCost(game, order);
    const int64_t ordered = WellsOrderedBefore(game, order) + static_cast<int64_t>(order.Wells);
    game.Counties[order.County].DrillOrder[order.Plot] = static_cast<int32_t>(ordered);
    Pay(game, cost);
}

// --- Sale

constexpr std::array<OrderCheck<PlotOrder>, 3> kSaleChecks{{
    {NoSuchPlot<PlotOrder>, ""},
    {[](const GameState& game, const PlotOrder& order) {
         return County(game, order).SaleState[order.Plot] != SaleStateCode::NotForSale;
     },
     kAlreadySold},
    {[](const GameState& game, const PlotOrder& order) {
         return County(game, order).OwnState[order.Plot] != OwnStateCode::Owned;
     },
     kNotYourPlot},
}};

void BookSale(GameState& game, const PlotOrder& order) {
    game.Counties[order.County].SaleState[order.Plot] = SaleStateCode::FindingBuyer;
}

constexpr OrderRule<PlotOrder> kSurvey{kSurveyChecks, BookSurvey};
constexpr OrderRule<PlotOrder> kPurchase{kPurchaseChecks, BookPurchase};
constexpr OrderRule<DrillingOrder> kDrilling{kDrillingChecks, BookDrilling};
constexpr OrderRule<PlotOrder> kSale{kSaleChecks, BookSale};

// --- The marked plots of a county, ordered together

struct MarkedOrder {
    int County = 0;
    double Wells = 0;  // drilling only
};

bool NoSuchCounty(const GameState&, const MarkedOrder& order) { return !IsCounty(order.County); }

// Adds valueOf(plot) over the county's plots that pass `marked`, in the type valueOf gives.
template <typename Marked, typename ValueOf>
auto SumOverPlots(const CountyRecord& record, Marked marked, ValueOf valueOf) {
    std::invoke_result_t<ValueOf, int> total{};
    for (int p = 1; p <= PlotCount(record); ++p) {
        if (marked(record, p)) total += valueOf(p);
    }
    return total;
}

bool SurveyMarkedPlot(const CountyRecord& r, int p) { return r.SurveyState[p] == SurveyStateCode::SurveyMarked; }
bool PurchaseMarkedPlot(const CountyRecord& r, int p) { return r.OwnState[p] == OwnStateCode::PurchaseMarked; }
bool DrillMarkedPlot(const CountyRecord& r, int p) { return r.DrillOrder[p] == DrillOrderCode::DrillMarked; }
bool SaleMarkedPlot(const CountyRecord& r, int p) { return r.SaleState[p] == SaleStateCode::SaleMarked; }

// The whole dollars the plots marked for survey (purchase) cost now: what OK charges in the multiple
// and all modes, and what their total label shows.
int64_t MarkedSurveyTotal(const GameState& game, int county) {
    return SumOverPlots(game.Counties[county], SurveyMarkedPlot,
                        [&](int p) { return MarkedSurveyCost(game, county, p); });
}

int64_t MarkedPurchaseTotal(const GameState& game, int county) {
    const CountyRecord& record = game.Counties[county];
    return SumOverPlots(record, PurchaseMarkedPlot, [&](int p) { return static_cast<int64_t>(record.LandValue[p]); });
}

double MarkedWellCost(const GameState& game, int county) {
    const CountyRecord& record = game.Counties[county];
    return SumOverPlots(record, DrillMarkedPlot, [&](int p) { return static_cast<double>(record.CostPerWell[p]); });
}

// Every plot passing `marked` gets `order`.
template <typename Marked, typename Order>
void OrderMarked(CountyRecord& record, Marked marked, Order order) {
    for (int p = 1; p <= PlotCount(record); ++p) {
        if (marked(record, p)) order(record, p);
    }
}

constexpr std::array<OrderCheck<MarkedOrder>, 2> kMarkedSurveyChecks{{
    {NoSuchCounty, ""},
    {[](const GameState& game, const MarkedOrder& order) {
         return Cash(game) < static_cast<double>(MarkedSurveyTotal(game, order.County));
     },
     kNotEnoughMoney},
}};

void BookMarkedSurvey(GameState& game, const MarkedOrder& order) {
    const auto cost = static_cast<double>(MarkedSurveyTotal(game, order.County));
    OrderMarked(game.Counties[order.County], SurveyMarkedPlot,
                [](CountyRecord& r, int p) { r.SurveyState[p] = SurveyStateCode::SurveyOrdered; });
    Pay(game, cost);
}

constexpr std::array<OrderCheck<MarkedOrder>, 2> kMarkedPurchaseChecks{{
    {NoSuchCounty, ""},
    {[](const GameState& game, const MarkedOrder& order) {
         return Cash(game) < static_cast<double>(MarkedPurchaseTotal(game, order.County));
     },
     kNotEnoughMoney},
}};

void BookMarkedPurchase(GameState& game, const MarkedOrder& order) {
    const auto cost = static_cast<double>(MarkedPurchaseTotal(game, order.County));
    OrderMarked(game.Counties[order.County], PurchaseMarkedPlot,
                [](CountyRecord& r, int p) { r.OwnState[p] = OwnStateCode::PurchaseOrdered; });
    Pay(game, cost);
}

constexpr std::array<OrderCheck<MarkedOrder>, 4> kMarkedDrillingChecks{{
    {NoSuchCounty, ""},
    {[](const GameState&, const MarkedOrder& order) { return order.Wells < 0; }, kLessThanZeroWells},
    {[](const GameState&, const MarkedOrder& order) { return IsFraction(order.Wells); }, kFractionOfAWell},
    {[](const GameState& game, const MarkedOrder& order) {
         return !OrderFits(0, order.Wells) || Cash(game) < CalcDrillCost(game, order.County, order.Wells);
     },
     kNotEnoughMoney},
}};

void BookMarkedDrilling(GameState& game, const MarkedOrder& order) {
    Pay(game, CalcDrillCost(game, order.County, order.Wells));
    const auto wells = static_cast<int32_t>(order.Wells);
    OrderMarked(game.Counties[order.County], DrillMarkedPlot,
                [wells](CountyRecord& r, int p) { r.DrillOrder[p] = wells; });
}

constexpr std::array<OrderCheck<MarkedOrder>, 1> kMarkedSaleChecks{{{NoSuchCounty, ""}}};

void BookMarkedSale(GameState& game, const MarkedOrder& order) {
    OrderMarked(game.Counties[order.County], SaleMarkedPlot,
                [](CountyRecord& r, int p) { r.SaleState[p] = SaleStateCode::FindingBuyer; });
}

constexpr OrderRule<MarkedOrder> kMarkedSurvey{kMarkedSurveyChecks, BookMarkedSurvey};
constexpr OrderRule<MarkedOrder> kMarkedPurchase{kMarkedPurchaseChecks, BookMarkedPurchase};
constexpr OrderRule<MarkedOrder> kMarkedDrilling{kMarkedDrillingChecks, BookMarkedDrilling};
constexpr OrderRule<MarkedOrder> kMarkedSale{kMarkedSaleChecks, BookMarkedSale};

// --- Clicks on the map outside the single mode

struct ClickRefusal {
    bool (*Refuses)(const CountyRecord& record, int plot);
    std::string_view Message;
};

constexpr ClickRefusal kSurveyClickRefusals[] = {
    {[](const CountyRecord& r, int p) {
         return r.SurveyState[p] != SurveyStateCode::NotSurveyed && r.SurveyState[p] != SurveyStateCode::SurveyMarked;
     },
     kAlreadySurveyed},
};
constexpr ClickRefusal kPurchaseClickRefusals[] = {
    {[](const CountyRecord& r, int p) {
         return r.OwnState[p] != OwnStateCode::NotOwned && r.OwnState[p] != OwnStateCode::PurchaseMarked;
     },
     kAlreadyPurchased},
    {[](const CountyRecord& r, int p) {
         return r.OwnState[p] != OwnStateCode::Owned && r.SaleState[p] != SaleStateCode::NotForSale;
     },
     kPlotHasBeenSold},
};
constexpr ClickRefusal kDrillingClickRefusals[] = {
    {[](const CountyRecord& r, int p) {
         return r.OwnState[p] != OwnStateCode::Owned && r.SaleState[p] != SaleStateCode::NotForSale;
     },
     kPlotHasBeenSold},
    {[](const CountyRecord& r, int p) { return r.OwnState[p] != OwnStateCode::Owned; }, kNotYourPlot},
};
constexpr ClickRefusal kSaleClickRefusals[] = {
    {[](const CountyRecord& r, int p) {
         return r.OwnState[p] != OwnStateCode::Owned && r.SaleState[p] != SaleStateCode::SaleMarked;
     },
     kCannotBeSold},
};

std::span<const ClickRefusal> ClickRefusals(int16_t operation) {
    switch (operation) {
        case PlotOperationCode::Survey: return kSurveyClickRefusals;
        case PlotOperationCode::Purchase: return kPurchaseClickRefusals;
        case PlotOperationCode::DrillWells: return kDrillingClickRefusals;
        case PlotOperationCode::Sell: return kSaleClickRefusals;
        default: return {};
    }
}

// The survey and purchase totals made again from the marks the plots carry now (marks left by an
// earlier selection included, whatever the totals held), and the open operation's total as shown.
std::string MarkedTotalText(const GameState& game, int county, int16_t operation, MarkedTotals totals) {
    SyncMarkedTotals(game, county, totals);
    return FormatNumber(
        static_cast<double>(operation == PlotOperationCode::Survey ? totals.SurveyCost : totals.PurchaseCost),
        kTotalPattern);
}

void AddToSaleValue(float& total, double value) { total = static_cast<float>(static_cast<double>(total) + value); }

// The multiple mode's mark taken off or put on plot p; the new total when one changed.
std::optional<std::string> ToggleMark(GameState& game, int county, int p, int16_t operation, MarkedTotals totals,
                                      double wells) {
    CountyRecord& r = game.Counties[county];
    switch (operation) {
        case PlotOperationCode::Survey:
            if (r.SurveyState[p] == SurveyStateCode::NotSurveyed) {
                r.SurveyState[p] = SurveyStateCode::SurveyMarked;
            } else if (r.SurveyState[p] == SurveyStateCode::SurveyMarked) {
                r.SurveyState[p] = SurveyStateCode::NotSurveyed;
            } else {
                return std::nullopt;
            }
            return MarkedTotalText(game, county, operation, totals);
        case PlotOperationCode::Purchase:
            if (r.SurveyState[p] == SurveyStateCode::Surveyed && r.OwnState[p] == OwnStateCode::NotOwned) {
                r.OwnState[p] = OwnStateCode::PurchaseMarked;
            } else if (r.OwnState[p] == OwnStateCode::PurchaseMarked) {
                r.OwnState[p] = OwnStateCode::NotOwned;
            } else {
                return std::nullopt;
            }
            return MarkedTotalText(game, county, operation, totals);
        case PlotOperationCode::DrillWells:
            // Only a plot that can be drilled takes the mark: one under sale is only selected.
            if (r.DrillOrder[p] == DrillOrderCode::NoDrillOrder && Drillable(r, p)) {
                r.DrillOrder[p] = DrillOrderCode::DrillMarked;
            } else if (r.DrillOrder[p] == DrillOrderCode::DrillMarked) {
                r.DrillOrder[p] = DrillOrderCode::NoDrillOrder;
            } else {
                return std::nullopt;
            }
            return FormatNumber(CalcDrillCost(game, county, wells), kTotalPattern);
        case PlotOperationCode::Sell:
            if (r.SaleState[p] == SaleStateCode::SaleMarked) {
                r.SaleState[p] = SaleStateCode::NotForSale;
                AddToSaleValue(totals.SaleValue, -PlotSaleValue(game, county, p));
            } else if (Drillable(r, p)) {
                r.SaleState[p] = SaleStateCode::SaleMarked;
                AddToSaleValue(totals.SaleValue, PlotSaleValue(game, county, p));
            } else {
                return std::nullopt;
            }
            return FormatNumber(totals.SaleValue, kTotalPattern);
        default: return std::nullopt;
    }
}

// Writes the selected plot's own figure when exactly one plot is marked, or none and the selected
// plot could take the order.
std::optional<std::string> OneMarkedRule(const GameState& game, int county, int selected, int16_t operation,
                                         std::optional<std::string> total) {
    if (!IsPlot(game, county, selected)) return total;
    const CountyRecord& r = game.Counties[county];
    const int n = CountMarked(game, county, operation);
    switch (operation) {
        case PlotOperationCode::Survey:
            if (n == 1 || (n == 0 && r.SurveyState[selected] == SurveyStateCode::NotSurveyed))
                return FormatNumber(static_cast<double>(SingleSurveyCost(game, county, selected)), kSinglePricePattern);
            break;
        case PlotOperationCode::Purchase:
            if (n == 1 || (n == 0 && r.OwnState[selected] == OwnStateCode::NotOwned))
                return FormatNumber(static_cast<double>(r.LandValue[selected]), kSinglePricePattern);
            break;
        case PlotOperationCode::Sell:
            if (n == 1 || (n == 0 && r.SaleState[selected] == SaleStateCode::NotForSale))
                return FormatNumber(game.PlotDepletedValue[county][selected], kSinglePricePattern);
            break;
        default: break;
    }
    return total;
}

}  // namespace

// --- One plot at a time -------------------------------------------------------------------------------

OrderResult SurveyPlot(GameState& game, int county, int plot) {
    return PlaceOrder(kSurvey, game, PlotOrder{county, plot});
}

OrderResult PurchasePlot(GameState& game, int county, int plot) {
    return PlaceOrder(kPurchase, game, PlotOrder{county, plot});
}

OrderResult DrillWells(GameState& game, int county, int plot, double wells) {
    return PlaceOrder(kDrilling, game, DrillingOrder{county, plot, wells});
}

OrderResult SellPlot(GameState& game, int county, int plot) { return PlaceOrder(kSale, game, PlotOrder{county, plot}); }

// --- Prices -------------------------------------------------------------------------------------------

bool IsPlot(const GameState& game, int county, int plot) {
    return IsCounty(county) && plot >= 1 && plot <= game.Counties[county].NumPlots && plot <= kMaxPlots;
}

int64_t SingleSurveyCost(const GameState& game, int county, int plot) { return Area(game, county, plot) * 15; }

int64_t MarkedSurveyCost(const GameState& game, int county, int plot) { return Area(game, county, plot) * 100; }

double PlotSaleValue(const GameState& game, int county, int plot) {
    const CountyRecord& r = game.Counties[county];
    const double bare = game.PlotDepletedValue[county][plot];
    if (r.InitialReserves[plot] == 0) return bare;
    return bare + static_cast<double>(r.ReservesRemaining[plot]) / static_cast<double>(r.InitialReserves[plot]) *
                      (game.PlotFullValue[county][plot] - bare);
}

double CalcDrillCost(const GameState& game, int county, double wells) {
    if (!IsCounty(county)) return 0;
    const CountyRecord& record = game.Counties[county];
    return SumOverPlots(record, DrillMarkedPlot,
                        [&](int p) { return static_cast<double>(record.CostPerWell[p]) * wells; });
}

int CountMarked(const GameState& game, int county, int16_t operation) {
    if (!IsCounty(county)) return 0;
    const CountyRecord& record = game.Counties[county];
    bool (*marked)(const CountyRecord&, int) = nullptr;
    switch (operation) {
        case PlotOperationCode::Survey: marked = SurveyMarkedPlot; break;
        case PlotOperationCode::Purchase: marked = PurchaseMarkedPlot; break;
        case PlotOperationCode::DrillWells: marked = DrillMarkedPlot; break;
        case PlotOperationCode::Sell: marked = SaleMarkedPlot; break;
        default: return 0;
    }
    int n = 0;
    for (int p = 1; p <= PlotCount(record); ++p) n += marked(record, p) ? 1 : 0;
    return n;
}

// --- Totals -------------------------------------------------------------------------------------------

std::string OpeningTotal(const GameState& game, int county, int plot, int16_t operation) {
    if (!IsPlot(game, county, plot)) return "$0";
    const CountyRecord& r = game.Counties[county];
    switch (operation) {
        case PlotOperationCode::Survey:
            if (r.SurveyState[plot] != SurveyStateCode::NotSurveyed) return "$0";
            return FormatNumber(static_cast<double>(SingleSurveyCost(game, county, plot)), kSinglePricePattern);
        case PlotOperationCode::Purchase:
            if (r.OwnState[plot] == OwnStateCode::Owned) return "$0";
            if (r.SaleState[plot] == SaleStateCode::Sold) return "Sold";
            return FormatNumber(static_cast<double>(r.LandValue[plot]), kLongTotalPattern);
        case PlotOperationCode::Sell:
            if (r.SaleState[plot] == SaleStateCode::Sold) return "$0";
            return FormatNumber(PlotSaleValue(game, county, plot), kLongTotalPattern);
        default: return "$0";
    }
}

std::string SingleModeTotal(const GameState& game, int county, int plot, int16_t operation, double wells) {
    if (!IsPlot(game, county, plot)) return "$0";
    const CountyRecord& r = game.Counties[county];
    switch (operation) {
        case PlotOperationCode::Survey:
            if (r.SurveyState[plot] != SurveyStateCode::NotSurveyed) return "$0";
            return FormatNumber(static_cast<double>(SingleSurveyCost(game, county, plot)), kSinglePricePattern);
        case PlotOperationCode::Purchase:
            if (r.SaleState[plot] == SaleStateCode::Sold) return "Sold";
            if (r.OwnState[plot] != OwnStateCode::NotOwned) return "$0";
            return FormatNumber(static_cast<double>(r.LandValue[plot]), kSinglePricePattern);
        case PlotOperationCode::DrillWells: return DrillingTotal(game, county, plot, SelectionModeCode::Single, wells);
        case PlotOperationCode::Sell:
            if (r.SaleState[plot] != SaleStateCode::NotForSale) return "$0";
            return FormatNumber(PlotSaleValue(game, county, plot), kLongTotalPattern);
        default: return "$0";
    }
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

PlotClick ClickPlot(GameState& game, int county, int plot, int16_t operation, int16_t mode, MarkedTotals totals,
                    double wells) {
    PlotClick click;
    if (!IsPlot(game, county, plot)) return click;
    if (mode != SelectionModeCode::Single) {
        for (const ClickRefusal& refusal : ClickRefusals(operation)) {
            if (refusal.Refuses(game.Counties[county], plot)) {
                click.Refusal = std::string(refusal.Message);
                return click;
            }
        }
    }
    if (mode == SelectionModeCode::Multiple) click.Total = ToggleMark(game, county, plot, operation, totals, wells);
    return click;
}

std::optional<std::string> ChooseSelectionMode(GameState& game, int county, int selected, int16_t operation,
                                               int16_t mode, MarkedTotals totals, double wells) {
    if (!IsCounty(county)) return std::nullopt;
    CountyRecord& r = game.Counties[county];
    const int plots = PlotCount(r);
    const bool single = mode == SelectionModeCode::Single;
    const bool all = mode == SelectionModeCode::All;
    std::optional<std::string> total;
    switch (operation) {
        // Outside the single mode the total is what OK would charge: every plot marked now, at the
        // multiple and all modes' price, whichever selection marked it.
        case PlotOperationCode::Survey:
            if (single) {
                for (int p = 1; p <= plots; ++p) {
                    if (r.SurveyState[p] == SurveyStateCode::SurveyMarked)
                        r.SurveyState[p] = SurveyStateCode::NotSurveyed;
                }
                totals.SurveyCost = 0;
                return OneMarkedRule(game, county, selected, operation, total);
            }
            if (all) {
                for (int p = 1; p <= plots; ++p) {
                    if (r.SurveyState[p] == SurveyStateCode::NotSurveyed)
                        r.SurveyState[p] = SurveyStateCode::SurveyMarked;
                }
            }
            return MarkedTotalText(game, county, operation, totals);
        case PlotOperationCode::Purchase:
            if (single) {
                for (int p = 1; p <= plots; ++p) {
                    if (r.OwnState[p] == OwnStateCode::PurchaseMarked) r.OwnState[p] = OwnStateCode::NotOwned;
                }
                totals.PurchaseCost = 0;
                return OneMarkedRule(game, county, selected, operation, total);
            }
            if (all) {
                for (int p = 1; p <= plots; ++p) {
                    // Sold or repossessed land is not for sale to the company again.
                    if (r.SurveyState[p] == SurveyStateCode::Surveyed && r.OwnState[p] == OwnStateCode::NotOwned &&
                        r.SaleState[p] == SaleStateCode::NotForSale)
                        r.OwnState[p] = OwnStateCode::PurchaseMarked;
                }
            }
            return MarkedTotalText(game, county, operation, totals);
        case PlotOperationCode::DrillWells:
            if (single) {
                for (int p = 1; p <= plots; ++p) {
                    if (r.DrillOrder[p] == DrillOrderCode::DrillMarked) r.DrillOrder[p] = DrillOrderCode::NoDrillOrder;
                }
            } else if (all) {
                for (int p = 1; p <= plots; ++p) {
                    if (Drillable(r, p) && r.Wells[p] == 0 && r.DrillOrder[p] == DrillOrderCode::NoDrillOrder)
                        r.DrillOrder[p] = DrillOrderCode::DrillMarked;
                }
                total = FormatNumber(CalcDrillCost(game, county, wells), kTotalPattern);
            }
            return total;
        case PlotOperationCode::Sell:
            if (single) {
                for (int p = 1; p <= plots; ++p) {
                    if (r.SaleState[p] == SaleStateCode::SaleMarked) r.SaleState[p] = SaleStateCode::NotForSale;
                }
                totals.SaleValue = 0;
            } else if (all) {
                totals.SaleValue = 0;
                for (int p = 1; p <= plots; ++p) {
                    if (Drillable(r, p)) r.SaleState[p] = SaleStateCode::SaleMarked;
                }
                for (int p = 1; p <= plots; ++p) {
                    if (r.SaleState[p] == SaleStateCode::SaleMarked)
                        AddToSaleValue(totals.SaleValue, game.PlotDepletedValue[county][p]);
                }
                total = FormatNumber(totals.SaleValue, kTotalPattern);
            }
            return OneMarkedRule(game, county, selected, operation, total);
        default: return std::nullopt;
    }
}

void SyncMarkedTotals(const GameState& game, int county, MarkedTotals totals) {
    totals.SurveyCost = IsCounty(county) ? MarkedSurveyTotal(game, county) : 0;
    totals.PurchaseCost = IsCounty(county) ? MarkedPurchaseTotal(game, county) : 0;
}

void ClearMarks(GameState& game, int county, MarkedTotals totals) {
    if (IsCounty(county)) {
        CountyRecord& r = game.Counties[county];
        for (int p = 1; p <= PlotCount(r); ++p) {
            if (r.SurveyState[p] == SurveyStateCode::SurveyMarked) r.SurveyState[p] = SurveyStateCode::NotSurveyed;
            if (r.OwnState[p] == OwnStateCode::PurchaseMarked) r.OwnState[p] = OwnStateCode::NotOwned;
            if (r.DrillOrder[p] == DrillOrderCode::DrillMarked) r.DrillOrder[p] = DrillOrderCode::NoDrillOrder;
            if (r.SaleState[p] == SaleStateCode::SaleMarked) r.SaleState[p] = SaleStateCode::NotForSale;
        }
    }
    totals.SurveyCost = 0;
    totals.PurchaseCost = 0;
    totals.SaleValue = 0;
}

// --- OK -----------------------------------------------------------------------------------------------

namespace {

// The whole number of wells `cash` pays for at `costPerWell` a well, as the wells box shows it: never
// below 0, and 0 when a well costs nothing.
std::string AffordableWells(double cash, double costPerWell) {
    if (!(costPerWell > 0) || !(cash > 0)) return "0";
    return PlainDecimal(std::floor(cash / costPerWell));
}

bool RefillsWells(const OrderResult& result) {
    return !result && (result.Message == kNotEnoughMoney || result.Message == kLessThanZeroWells ||
                       result.Message == kFractionOfAWell);
}

}  // namespace

LandConfirmation ConfirmLandOperation(GameState& game, int county, int selected, int16_t operation, int16_t mode,
                                      std::string_view wellsText, MarkedTotals totals) {
    const double wells = LeadingNumber(wellsText);
    const bool single = mode == SelectionModeCode::Single;
    LandConfirmation ok{OrderResult::Placed(), std::nullopt};
    switch (operation) {
        case PlotOperationCode::None: break;
        case PlotOperationCode::Survey:
            ok.Result =
                single ? SurveyPlot(game, county, selected) : PlaceOrder(kMarkedSurvey, game, MarkedOrder{county, 0});
            break;
        case PlotOperationCode::Purchase:
            ok.Result = single ? PurchasePlot(game, county, selected)
                               : PlaceOrder(kMarkedPurchase, game, MarkedOrder{county, 0});
            break;
        case PlotOperationCode::DrillWells:
            if (single) {
                ok.Result = DrillWells(game, county, selected, wells);
                if (RefillsWells(ok.Result) && IsPlot(game, county, selected)) {
                    const CountyRecord& r = game.Counties[county];
                    ok.WellsRefill = Drillable(r, selected)
                                         ? AffordableWells(Cash(game), static_cast<double>(r.CostPerWell[selected]))
                                         : "0";
                }
            } else {
                ok.Result = PlaceOrder(kMarkedDrilling, game, MarkedOrder{county, wells});
                if (RefillsWells(ok.Result) && IsCounty(county))
                    ok.WellsRefill = AffordableWells(Cash(game), MarkedWellCost(game, county));
            }
            break;
        case PlotOperationCode::Sell:
            ok.Result =
                single ? SellPlot(game, county, selected) : PlaceOrder(kMarkedSale, game, MarkedOrder{county, 0});
            break;
        default: ok.Result = OrderResult::Refused(""); break;
    }
    if (ok.Result) {
        totals.SurveyCost = 0;
        totals.PurchaseCost = 0;
        totals.SaleValue = 0;
    }
    return ok;
}

}  // namespace gusherton::orders
