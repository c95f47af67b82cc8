/*
 * Builds the buy and sell rows for refineries and storage units from one set of templates on the
 * Facility kind. FacilityFields holds member pointers, so the same template code reaches either
 * kind's owned count in GameState and its bought, sold, cost and price fields in
 * FacilityMarketRecord. Fields<K> chooses the table at compile time, and each accessor indexes it
 * by CurrentMonth. The public functions turn a runtime kind into one of the two instantiations and
 * pass orders on to PlaceOperation.
 */
#include "orders/facilities.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "orders/order_checks.h"
#include "state/game_state.h"

namespace gusherton::orders {

namespace {

// Where the month's figures of one kind of facility are kept.
struct FacilityFields {
    // A pointer to a GameState member array that holds one int32_t per month slot; Owned<K>
    // indexes it by CurrentMonth.
    int32_t (GameState::*Owned)[kMonthSlots];
    int32_t FacilityMarketRecord::*Bought;
    int32_t FacilityMarketRecord::*Sold;
    int32_t FacilityMarketRecord::*Cost;
    int32_t FacilityMarketRecord::*Price;
};

constexpr FacilityFields kRefineryFields{&GameState::Refineries, &FacilityMarketRecord::RefineriesBought,
                                         &FacilityMarketRecord::RefineriesSold, &FacilityMarketRecord::RefineryCost,
                                         &FacilityMarketRecord::RefineryPrice};
constexpr FacilityFields kStorageUnitFields{
    &GameState::StorageUnits, &FacilityMarketRecord::StorageUnitsBought, &FacilityMarketRecord::StorageUnitsSold,
    &FacilityMarketRecord::StorageUnitCost, &FacilityMarketRecord::StorageUnitPrice};

// K is a template argument, so the choice is fixed when the code is compiled and the returned
// reference is to one of the two constexpr tables.
template <Facility K>
constexpr const FacilityFields& Fields() {
    return K == Facility::Refinery ? kRefineryFields : kStorageUnitFields;
}

// The template is also on Game, so a const GameState yields a const reference and a mutable one
// yields a writable reference. Bought and Sold below do the same, and the bookings write through
// them.
template <Facility K, typename Game>  // GameState or const GameState
auto& Owned(Game& game) {
    return (game.*Fields<K>().Owned)[game.CurrentMonth];
}
template <Facility K, typename Game>
auto& Bought(Game& game) {
    return game.FacilityMarket[game.CurrentMonth].*Fields<K>().Bought;
}
template <Facility K, typename Game>
auto& Sold(Game& game) {
    return game.FacilityMarket[game.CurrentMonth].*Fields<K>().Sold;
}
template <Facility K>
int32_t WholeCost(const GameState& game) {
    return game.FacilityMarket[game.CurrentMonth].*Fields<K>().Cost;
}
template <Facility K>
int32_t WholePrice(const GameState& game) {
    return game.FacilityMarket[game.CurrentMonth].*Fields<K>().Price;
}
// The cost is widened to double so it can be multiplied into the cash figures.
template <Facility K>
double Cost(const GameState& game) {
    return static_cast<double>(WholeCost<K>(game));
}

// One set of refusal texts per kind, picked by kTexts<K>.
struct FacilityTexts {
    std::string_view NotEnoughMoney;
    std::string_view NegativePurchase;
    std::string_view NotThatMany;
    std::string_view NegativeSale;
};

template <Facility K>
constexpr FacilityTexts kTexts =
    K == Facility::Refinery ? FacilityTexts{"You do not have enough money to buy that many refineries!",
                                            "You cannot buy a negative number of refineries!",
                                            "You do not have that many refineries to sell!",
                                            "You cannot sell a negative number of refineries!"}
                            : FacilityTexts{"You do not have enough money to buy that many storage units!",
                                            "You cannot buy a negative number of storage units!",
                                            "You do not have that many storage units to sell!",
                                            "You cannot sell a negative number of storage units!"};

// A cost that is not above 0 (0, negative or NaN) gives 0 rather than dividing. Cash 250000 at
// cost 60000 gives trunc(4.17) = 4.
template <Facility K>
TaggedNumber MostBought(const GameState& game) {
    const double cost = Cost<K>(game);
    if (!(cost > 0)) return TaggedNumber::FromInt16(0);
    return TaggedNumber(std::trunc(game.Cash[game.CurrentMonth] / cost));
}
template <Facility K>
TaggedNumber MostSold(const GameState& game) {
    return TaggedNumber::FromInt32(Owned<K>(game));
}

// The last check asks FitsCount whether the month's bought count can take `count` more, and its
// refusal reuses the not-enough-money text.
template <Facility K>
constexpr std::array<OrderCheck<double>, 4> kBuyChecks{{
    {[](const GameState&, const double& count) { return HasFraction(count); }, ""},
    {[](const GameState& game, const double& count) { return count > MostBought<K>(game).ToDouble(); },
     kTexts<K>.NotEnoughMoney},
    {[](const GameState&, const double& count) { return count < 0; }, kTexts<K>.NegativePurchase},
    {[](const GameState& game, const double& count) { return !FitsCount(Bought<K>(game), count); },
     kTexts<K>.NotEnoughMoney},
}};

template <Facility K>
void BookPurchase(GameState& game, const double& count) {
    // The cash falls by cost times count. The owned count is not changed here, and the order is
    // recorded only in the month's bought figure.
    const int m = game.CurrentMonth;
    game.Cash[m] = game.Cash[m] - Cost<K>(game) * count;
    int32_t& bought = Bought<K>(game);
    // The sum is made in 64 bits before it is narrowed back to int32_t.
    bought = static_cast<int32_t>(static_cast<int64_t>(bought) + static_cast<int64_t>(count));
}

// A sale is checked against the owned count directly, and the last check asks FitsCount whether
// the month's sold figure can take `count` more.
template <Facility K>
constexpr std::array<OrderCheck<double>, 4> kSellChecks{{
    {[](const GameState&, const double& count) { return HasFraction(count); }, ""},
    {[](const GameState& game, const double& count) { return count > Owned<K>(game); }, kTexts<K>.NotThatMany},
    {[](const GameState&, const double& count) { return count < 0; }, kTexts<K>.NegativeSale},
    {[](const GameState& game, const double& count) { return !FitsCount(Sold<K>(game), count); },
     kTexts<K>.NotThatMany},
}};

template <Facility K>
void BookSale(GameState& game, const double& count) {
    const int m = game.CurrentMonth;
    // The free storage first: the one figure that can pass its range, before anything has changed.
    if constexpr (K == Facility::StorageUnit) {
        // Each storage unit sold takes kGallonsPerStorageUnit gallons out of the free storage, so
        // selling 3 units removes three times that constant.
        game.StorageAvailable[m] =
            game.StorageAvailable[m] - TaggedNumber(count * static_cast<double>(kGallonsPerStorageUnit));
    }
    int32_t& owned = Owned<K>(game);
    int32_t& sold = Sold<K>(game);
    // A sale leaves the owned count at once and adds to the month's sold figure, each worked out
    // in 64 bits and then narrowed.
    owned = static_cast<int32_t>(owned - static_cast<int64_t>(count));
    sold = static_cast<int32_t>(static_cast<int64_t>(sold) + static_cast<int64_t>(count));
}

// The preview is the amount times the whole cost; a sale's preview below uses the whole price
// instead.
template <Facility K>
const TradeOperation kBuy{
    .StartMaximum = MostBought<K>,
    .ButtonMaximum = MostBought<K>,
    .RefillMaximum = MostBought<K>,
    .Rule = {kBuyChecks<K>, BookPurchase<K>},
    .Preview = [](const GameState& game,
                  const TaggedNumber& amount) { return amount * TaggedNumber::FromInt32(WholeCost<K>(game)); },
};

template <Facility K>
const TradeOperation kSell{
    .StartMaximum = MostSold<K>,
    .ButtonMaximum = MostSold<K>,
    .RefillMaximum = MostSold<K>,
    .Rule = {kSellChecks<K>, BookSale<K>},
    .Preview = [](const GameState& game,
                  const TaggedNumber& amount) { return amount * TaggedNumber::FromInt32(WholePrice<K>(game)); },
};

}  // namespace

// Runtime dispatch to the two instantiations, shared with the two operation getters below.
TaggedNumber BuyingMaximum(const GameState& game, Facility kind) {
    return kind == Facility::Refinery ? MostBought<Facility::Refinery>(game) : MostBought<Facility::StorageUnit>(game);
}

TaggedNumber OwnedMaximum(const GameState& game, Facility kind) {
    return kind == Facility::Refinery ? MostSold<Facility::Refinery>(game) : MostSold<Facility::StorageUnit>(game);
}

const TradeOperation& BuyOperation(Facility kind) {
    return kind == Facility::Refinery ? kBuy<Facility::Refinery> : kBuy<Facility::StorageUnit>;
}

const TradeOperation& SellOperation(Facility kind) {
    return kind == Facility::Refinery ? kSell<Facility::Refinery> : kSell<Facility::StorageUnit>;
}

// The headless orders go through the same rows and checks as the screen.
OrderResult BuyFacilities(GameState& game, Facility kind, double count) {
    return PlaceOperation(BuyOperation(kind), game, count);
}

OrderResult SellFacilities(GameState& game, Facility kind, double count) {
    return PlaceOperation(SellOperation(kind), game, count);
}

}  // namespace gusherton::orders
