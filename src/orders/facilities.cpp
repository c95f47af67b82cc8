#include "orders/facilities.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "orders/order_checks.h"
#include "state/game_state.h"

namespace gusherton::orders {

namespace {

// Where the month's figures of one kind of facility are kept.
struct FacilityFields {
    int32_t (GameState::*Owned)[kMonthSlots];
    int32_t FacilityMarketRecord::*Bought;
    int32_t FacilityMarketRecord::*Sold;
    int32_t FacilityMarketRecord::*Cost;
};

constexpr FacilityFields kRefineryFields{&GameState::Refineries, &FacilityMarketRecord::RefineriesBought,
                                         &FacilityMarketRecord::RefineriesSold, &FacilityMarketRecord::RefineryCost};
constexpr FacilityFields kStorageUnitFields{&GameState::StorageUnits, &FacilityMarketRecord::StorageUnitsBought,
                                            &FacilityMarketRecord::StorageUnitsSold,
                                            &FacilityMarketRecord::StorageUnitCost};

constexpr const FacilityFields& Fields(Facility kind) {
    return kind == Facility::Refinery ? kRefineryFields : kStorageUnitFields;
}

template <typename Game>  // GameState or const GameState
auto& Owned(Game& game, Facility kind) {
    return (game.*Fields(kind).Owned)[game.CurrentMonth];
}
template <typename Game>
auto& Bought(Game& game, Facility kind) {
    return game.FacilityMarket[game.CurrentMonth].*Fields(kind).Bought;
}
template <typename Game>
auto& Sold(Game& game, Facility kind) {
    return game.FacilityMarket[game.CurrentMonth].*Fields(kind).Sold;
}
int32_t Cost(const GameState& game, Facility kind) { return game.FacilityMarket[game.CurrentMonth].*Fields(kind).Cost; }

constexpr std::array<OrderCheck<FacilityOrder>, 4> kBuyChecks{{
    {[](const GameState& game, const FacilityOrder& order) {
         return !IsWhole(order.Count) || Cost(game, order.Kind) <= 0;
     },
     ""},
    {[](const GameState& game, const FacilityOrder& order) {  // not enough money
         const double cost = static_cast<double>(Cost(game, order.Kind));
         return order.Count > std::trunc(game.Cash[game.CurrentMonth] / cost);
     },
     ""},
    {[](const GameState&, const FacilityOrder& order) { return order.Count < 0; }, ""},
    {[](const GameState& game, const FacilityOrder& order) {
         return !FitsCount(Bought(game, order.Kind), order.Count);
     },
     ""},
}};

void BookPurchase(GameState& game, const FacilityOrder& order) {
    const int m = game.CurrentMonth;
    game.Cash[m] = game.Cash[m] - static_cast<double>(Cost(game, order.Kind)) * order.Count;
    int32_t& bought = Bought(game, order.Kind);
    bought = static_cast<int32_t>(static_cast<int64_t>(bought) + static_cast<int64_t>(order.Count));
}

constexpr std::array<OrderCheck<FacilityOrder>, 4> kSellChecks{{
    {[](const GameState&, const FacilityOrder& order) { return !IsWhole(order.Count); }, ""},
    {[](const GameState& game, const FacilityOrder& order) {  // not that many
         return order.Count > Owned(game, order.Kind);
     },
     ""},
    {[](const GameState&, const FacilityOrder& order) { return order.Count < 0; }, ""},
    {[](const GameState& game, const FacilityOrder& order) { return !FitsCount(Sold(game, order.Kind), order.Count); },
     ""},
}};

void BookSale(GameState& game, const FacilityOrder& order) {
    const int m = game.CurrentMonth;
    int32_t& owned = Owned(game, order.Kind);
    int32_t& sold = Sold(game, order.Kind);
    owned = static_cast<int32_t>(owned - static_cast<int64_t>(order.Count));
    sold = static_cast<int32_t>(static_cast<int64_t>(sold) + static_cast<int64_t>(order.Count));
    if (order.Kind == Facility::StorageUnit) {
        game.StorageAvailable[m] -= TaggedNumber(order.Count * static_cast<double>(kGallonsPerStorageUnit));
    }
}

constexpr OrderRule<FacilityOrder> kBuy{kBuyChecks, BookPurchase};
constexpr OrderRule<FacilityOrder> kSell{kSellChecks, BookSale};

}  // namespace

OrderResult BuyFacilities(GameState& game, Facility kind, double count) {
    return PlaceOrder(kBuy, game, FacilityOrder{kind, count});
}

OrderResult SellFacilities(GameState& game, Facility kind, double count) {
    return PlaceOrder(kSell, game, FacilityOrder{kind, count});
}

}  // namespace gusherton::orders
