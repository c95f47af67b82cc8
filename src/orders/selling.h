#pragma once
// Product sales of the month being played (CurrentMonth): the five rows of the selling screen, one a
// product, and the sale as the headless player places it.

#include "orders/order.h"
#include "orders/trade_operation.h"

namespace gusherton::orders {

// The row of product 1..5, nullptr for any other. Refused to open on an empty stock; every maximum
// is the stock. A sale leaves the stock and frees its storage at once; the next turn pays it at the
// month's market price.
const TradeOperation* SaleOperation(int product);

// The headless player's sale, through the same rows. Refused also for another product and for an
// amount with a fraction.
OrderResult SellProduct(GameState& game, int product, double gallons);

}  // namespace gusherton::orders
