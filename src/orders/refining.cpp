/*
 * Builds one refining row per product (codes 1 to 5) and places refining orders through them. Each
 * row refuses to start in a month with no refineries. It takes its start, button and refill
 * maximums from MaxRefinable. It checks the gallons in a fixed order and books them into the
 * current month's cash, product record, storage and crude. RefineProduct picks the row by product
 * code and hands the gallons to PlaceOnProductRow.
 */
#include "orders/refining.h"

#include <array>
#include <cmath>
#include <limits>

#include "orders/order_checks.h"
#include "state/game_state.h"
#include "state/shared_rules.h"

namespace gusherton::orders {

namespace {

struct ProductTexts {
    std::string_view NoRefineries;
    std::string_view NotEnoughMoney;
    std::string_view Negative;
};

// Entry 0 is empty, so that a product code indexes its own texts directly.
constexpr std::array<ProductTexts, kProductCount + 1> kTexts{{
    {},
    {"No refineries are available to refine lubricants!",
     "You do not have enough money to refine that many lubricants!",
     "You cannot refine a negative amount of lubricants!"},
    {"No refineries are available to refine gasoline!", "You do not have enough money to refine that much gasoline!",
     "You cannot refine a negative amount of gasoline!"},
    {"No refineries are available to refine fuel oil!", "You do not have enough money to refine that much fuel oil!",
     "You cannot refine a negative amount of fuel oil!"},
    {"No refineries are available to refine oil products!",
     "You do not have enough money to refine that many oil products!",
     "You cannot refine a negative amount of oil products!"},
    {"No refineries are available to refine kerosene!", "You do not have enough money to refine that much kerosene!",
     "You cannot refine a negative amount of kerosene!"},
}};

// Binds the product, giving the one-argument form that all three of the row's maximums share.
template <int P>
TaggedNumber MaxRefinableOf(const GameState& game) {
    return MaxRefinable(game, P);
}

// The money message stands whatever sets the limit: the cash, the crude or the capacity.
template <int P>
constexpr std::array<OrderCheck<double>, 3> kChecks{{
    {[](const GameState&, const double& gallons) { return HasFraction(gallons); }, ""},
    {[](const GameState& game, const double& gallons) { return MaxRefinable(game, P) < gallons; },
     kTexts[P].NotEnoughMoney},
    {[](const GameState&, const double& gallons) { return gallons < 0; }, kTexts[P].Negative},
}};

// Every new figure is worked out before any is stored: one beyond the numbers' range throws with
// the game as it was.
template <int P>
void Book(GameState& game, const double& gallons) {
    // Every figure read and written here is the current month's.
    const int m = game.CurrentMonth;
    ProductMonthRecord& record = game.Product(m, P);
    const double cash = game.Cash[m] - record.RefineCost * gallons;
    const TaggedNumber toRefine = record.ToRefine + TaggedNumber(gallons);
    const TaggedNumber storage = game.StorageAvailable[m] + TaggedNumber(gallons);
    const TaggedNumber crude = game.CrudeInStock[m] - TaggedNumber(gallons);
    game.Cash[m] = cash;
    record.ToRefine = toRefine;
    game.StorageAvailable[m] = storage;
    game.CrudeInStock[m] = crude;
}

template <int P>
const TradeOperation kRow{
    .StartRefused = [](const GameState& game) { return game.Refineries[game.CurrentMonth] == 0; },
    .StartMessage = kTexts[P].NoRefineries,
    .StartMaximum = MaxRefinableOf<P>,
    .ButtonMaximum = MaxRefinableOf<P>,
    .RefillMaximum = MaxRefinableOf<P>,
    .Rule = {kChecks<P>, Book<P>},
    .Preview =
        [](const GameState& game, const TaggedNumber& amount) {
            return amount * TaggedNumber(game.Product(game.CurrentMonth, P).RefineCost);
        },
    .Announces = RefineriesAtFullCapacity,
    .Announcement = kFullCapacitySentence,
};

}  // namespace

// The limit is the smallest of the capacity left, the crude in stock and the gallons the cash pays
// for. For example, cash 1000 at cost 3 gives q = 333.33. With capacity 500 and crude 400 the
// result is 333; with capacity 200 it is 200.
TaggedNumber MaxRefinable(const GameState& game, int product) {
    if (!IsProduct(product)) return TaggedNumber();
    const int m = game.CurrentMonth;
    const TaggedNumber capacity = RefineryCapacityLeft(game, m);
    const double refineCost = game.Product(m, product).RefineCost;
    const TaggedNumber crude = game.CrudeInStock[m].Fix();
    TaggedNumber result;
    // A cost of 0 or below leaves only capacity and crude to set the limit.
    const double q = refineCost > 0 ? game.Cash[m] / refineCost : std::numeric_limits<double>::infinity();
    if (capacity > q && crude > q) {
        result = TaggedNumber(std::trunc(q));
    } else {
        result = capacity < crude ? capacity : crude;
    }
    // Because the result is never below 0, a negative amount passes the maximum check and reaches
    // the negative-amount message. A NaN amount is refused first, by the fraction check.
    if (result < 0) result = TaggedNumber::FromInt16(0);
    return result;
}

// True once the refining ordered this month has reached the month's full capacity; the row
// announces this with kFullCapacitySentence.
bool RefineriesAtFullCapacity(const GameState& game) {
    const int m = game.CurrentMonth;
    return TaggedNumber(static_cast<double>(RefineryCapacity(game, m))) <= RefiningOrdered(game, m);
}

const TradeOperation* RefiningOperation(int product) {
    static constexpr ProductRows kRows{nullptr, &kRow<1>, &kRow<2>, &kRow<3>, &kRow<4>, &kRow<5>};
    return ProductRow(kRows, product);
}

// Returns the first refusal among the row's checks, or Placed after booking.
OrderResult RefineProduct(GameState& game, int product, double gallons) {
    return PlaceOnProductRow(RefiningOperation(product), game, gallons);
}

}  // namespace gusherton::orders
