#pragma once
// Refining orders of the month being played (CurrentMonth).

#include "numeric/tagged_number.h"
#include "orders/order.h"

namespace gusherton::orders {

// Whole gallons of product 1..5 (ProductCode), as the amount prompt gives them.
struct RefiningOrder {
    int Product = 0;
    double Gallons = 0;
};

// The most gallons of product 1..5 that can still be refined this month: the smallest of the
// refineries' remaining capacity, the crude in stock and what the cash pays for; never below 0.
// Empty for any other product. Changes nothing.
TaggedNumber MaxRefinable(const GameState& game, int product);

// Refining is paid at once; the crude leaves the stock and frees its storage now, the product comes
// with the next turn. Refused unless the product is 1..5, the amount whole, at most MaxRefinable and
// not negative.
OrderResult RefineProduct(GameState& game, int product, double gallons);

}  // namespace gusherton::orders
