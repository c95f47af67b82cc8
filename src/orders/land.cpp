#include "orders/land.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "landplot/landplot.h"
#include "orders/order_checks.h"
#include "state/game_state.h"

namespace gusherton::orders {

namespace {

bool IsPlot(const GameState& game, int county, int plot) {
    return county >= 1 && county <= kCountyCount && plot >= 1 && plot <= game.Counties[county].NumPlots &&
           plot <= kMaxPlots;
}

template <typename Order>
bool NoSuchPlot(const GameState& game, const Order& order) {
    return !IsPlot(game, order.County, order.Plot);
}

const CountyRecord& County(const GameState& game, const PlotOrder& order) { return game.Counties[order.County]; }
double Cash(const GameState& game) { return game.Cash[game.CurrentMonth]; }

// --- Survey

double SurveyCost(const GameState& game, const PlotOrder& order) {
    return static_cast<double>(CalculateArea(static_cast<int16_t>(order.Plot), County(game, order))) * 15.0;
}

constexpr std::array<OrderCheck<PlotOrder>, 3> kSurveyChecks{{
    {NoSuchPlot<PlotOrder>, ""},
    {[](const GameState& game, const PlotOrder& order) {  // already surveyed
         return County(game, order).SurveyState[order.Plot] != SurveyStateCode::NotSurveyed;
     },
     ""},
    {[](const GameState& game, const PlotOrder& order) { return Cash(game) < SurveyCost(game, order); }, ""},
}};

void BookSurvey(GameState& game, const PlotOrder& order) {
    const double cost = SurveyCost(game, order);
    game.Counties[order.County].SurveyState[order.Plot] = SurveyStateCode::SurveyOrdered;
    game.Cash[game.CurrentMonth] = Cash(game) - cost;
}

// --- Purchase

constexpr std::array<OrderCheck<PlotOrder>, 5> kPurchaseChecks{{
    {NoSuchPlot<PlotOrder>, ""},
    {[](const GameState& game, const PlotOrder& order) {  // has been sold
         return County(game, order).SaleState[order.Plot] != SaleStateCode::NotForSale;
     },
     ""},
    {[](const GameState& game, const PlotOrder& order) {  // already owned
         return County(game, order).OwnState[order.Plot] != OwnStateCode::NotOwned;
     },
     ""},
    {[](const GameState& game, const PlotOrder& order) {
         return Cash(game) < static_cast<double>(County(game, order).LandValue[order.Plot]);
     },
     ""},
    {[](const GameState& game, const PlotOrder& order) {  // not yet surveyed
         return County(game, order).SurveyState[order.Plot] != SurveyStateCode::Surveyed;
     },
     ""},
}};

void BookPurchase(GameState& game, const PlotOrder& order) {
    CountyRecord& record = game.Counties[order.County];
    record.OwnState[order.Plot] = OwnStateCode::PurchaseOrdered;
    game.Cash[game.CurrentMonth] = Cash(game) - static_cast<double>(record.LandValue[order.Plot]);
}

// --- Drilling

double DrillingCost(const GameState& game, const DrillingOrder& order) {
    return static_cast<double>(game.Counties[order.County].CostPerWell[order.Plot]) * order.Wells;
}

int64_t WellsOrderedBefore(const GameState& game, const DrillingOrder& order) {
    return std::max<int64_t>(game.Counties[order.County].DrillOrder[order.Plot], 0);
}

constexpr std::array<OrderCheck<DrillingOrder>, 6> kDrillingChecks{{
    {[](const GameState& game, const DrillingOrder& order) {
         return NoSuchPlot(game, order) || !std::isfinite(order.Wells);
     },
     ""},
    {[](const GameState& game, const DrillingOrder& order) { return DrillingCost(game, order) > Cash(game); }, ""},
    {[](const GameState&, const DrillingOrder& order) { return order.Wells < 0; }, ""},
    {[](const GameState&, const DrillingOrder& order) { return !IsWhole(order.Wells); }, ""},
    {[](const GameState& game, const DrillingOrder& order) {  // not the player's to drill
         const CountyRecord& record = game.Counties[order.County];
         return record.OwnState[order.Plot] != OwnStateCode::Owned ||
                record.SaleState[order.Plot] != SaleStateCode::NotForSale;
     },
     ""},
    {[](const GameState& game, const DrillingOrder& order) {
         return !FitsCount(WellsOrderedBefore(game, order), order.Wells);
     },
     ""},
}};

void BookDrilling(GameState& game, const DrillingOrder& order) {
    const double cost = DrillingCost(game, order);
    const int64_t ordered = WellsOrderedBefore(game, order) + static_cast<int64_t>(order.Wells);
    game.Counties[order.County].DrillOrder[order.Plot] = static_cast<int32_t>(ordered);
    game.Cash[game.CurrentMonth] = Cash(game) - cost;
}

// --- Sale

constexpr std::array<OrderCheck<PlotOrder>, 3> kSaleChecks{{
    {NoSuchPlot<PlotOrder>, ""},
    {[](const GameState& game, const PlotOrder& order) {  // already sold
         return County(game, order).SaleState[order.Plot] != SaleStateCode::NotForSale;
     },
     ""},
    {[](const GameState& game, const PlotOrder& order) {  // not the player's
         return County(game, order).OwnState[order.Plot] != OwnStateCode::Owned;
     },
     ""},
}};

void BookSale(GameState& game, const PlotOrder& order) {
    game.Counties[order.County].SaleState[order.Plot] = SaleStateCode::FindingBuyer;
}

constexpr OrderRule<PlotOrder> kSurvey{kSurveyChecks, BookSurvey};
constexpr OrderRule<PlotOrder> kPurchase{kPurchaseChecks, BookPurchase};
constexpr OrderRule<DrillingOrder> kDrilling{kDrillingChecks, BookDrilling};
constexpr OrderRule<PlotOrder> kSale{kSaleChecks, BookSale};

}  // namespace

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

}  // namespace gusherton::orders
