#include "orders/refining.h"

#include <array>
#include <cmath>
#include <limits>

#include "orders/order_checks.h"
#include "state/game_state.h"
#include "state/shared_rules.h"

namespace gusherton::orders {

namespace {

constexpr std::array<OrderCheck<RefiningOrder>, 3> kRefineChecks{{
    {[](const GameState&, const RefiningOrder& order) { return !IsProduct(order.Product) || !IsWhole(order.Gallons); },
     ""},
    {[](const GameState& game, const RefiningOrder& order) {  // money, crude or capacity
         return MaxRefinable(game, order.Product) < order.Gallons;
     },
     ""},
    {[](const GameState&, const RefiningOrder& order) { return order.Gallons < 0; }, ""},
}};

void BookRefining(GameState& game, const RefiningOrder& order) {
    const int m = game.CurrentMonth;
    ProductMonthRecord& record = game.Product(m, order.Product);
    game.Cash[m] = game.Cash[m] - record.RefineCost * order.Gallons;
    record.ToRefine += TaggedNumber(order.Gallons);
    game.StorageAvailable[m] += TaggedNumber(order.Gallons);
    game.CrudeInStock[m] -= TaggedNumber(order.Gallons);
}

constexpr OrderRule<RefiningOrder> kRefine{kRefineChecks, BookRefining};

}  // namespace

TaggedNumber MaxRefinable(const GameState& game, int product) {
    if (!IsProduct(product)) return TaggedNumber();
    const int m = game.CurrentMonth;
    const TaggedNumber capacity = RefineryCapacityLeft(game, m);
    const double refineCost = game.Product(m, product).RefineCost;
    const TaggedNumber& crude = game.CrudeInStock[m];
    TaggedNumber result;
    const double q = refineCost > 0 ? game.Cash[m] / refineCost : std::numeric_limits<double>::infinity();
    if (capacity > q && crude > q) {
        result = TaggedNumber(std::trunc(q));
    } else {
        result = capacity < crude ? capacity : crude;
    }
    if (result < 0) result = TaggedNumber::FromInt16(0);
    return result;
}

OrderResult RefineProduct(GameState& game, int product, double gallons) {
    return PlaceOrder(kRefine, game, RefiningOrder{product, gallons});
}

}  // namespace gusherton::orders
