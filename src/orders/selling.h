#pragma once
// Product sales of the month being played (CurrentMonth).

#include "orders/order.h"

namespace gusherton::orders {

// Whole gallons of product 1..5 (ProductCode), as the amount prompt gives them.
struct SaleOrder {
    int Product = 0;
    double Gallons = 0;
};

// A sale leaves the stock and frees its storage at once; the next turn pays it. Refused unless the
// product is 1..5, the amount whole, at most the product's stock and not negative.
OrderResult SellProduct(GameState& game, int product, double gallons);

}  // namespace gusherton::orders
