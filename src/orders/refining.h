#pragma once
// Refining orders of the month being played (CurrentMonth): the five rows of the refining screen, one
// a product, and the order as the headless player places it.

#include <string_view>

#include "numeric/tagged_number.h"
#include "orders/order.h"
#include "orders/trade_operation.h"

namespace gusherton::orders {

// The sentence spoken after a refining order that uses up the refineries' capacity.
inline constexpr std::string_view kFullCapacitySentence = "Refineries are running at full capacity.";

// The most gallons of product 1..5 that can still be refined this month: the smallest of the
// refineries' remaining capacity, the whole gallons of crude in stock and the whole gallons the cash
// pays for; never below 0. With a refining cost of 0 or less (only in a damaged save) the cash sets
// no limit. Empty for any other product. Changes nothing.
TaggedNumber MaxRefinable(const GameState& game, int product);

// After a refining order: the month's five refining orders together use all of the refineries'
// capacity (Refineries x 25,000,000 gallons at most their sum; so also with no refineries).
bool RefineriesAtFullCapacity(const GameState& game);

// The row of product 1..5, nullptr for any other. Refused to open without refineries; every maximum
// is MaxRefinable. Refining is paid at once; the crude leaves the stock and frees its storage now, the
// product comes with the next turn.
const TradeOperation* RefiningOperation(int product);

// The headless player's order, through the same rows. Refused also for another product and for an
// amount with a fraction.
OrderResult RefineProduct(GameState& game, int product, double gallons);

}  // namespace gusherton::orders
