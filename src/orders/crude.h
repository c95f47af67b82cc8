#pragma once
// Crude orders of the month being played (CurrentMonth).

#include "orders/order.h"

namespace gusherton::orders {

// Whole gallons, as the amount prompt gives them.
struct CrudeOrder {
    double Gallons = 0;
};

// An import is paid at once at the import price and delivered by the next turn. Refused unless the
// amount is whole, the import price above 0, and the amount at most what the cash pays for and not
// negative.
OrderResult ImportCrude(GameState& game, double gallons);

// An export leaves the stock at once and is paid by the next turn. Refused unless the amount is
// whole, at most the whole gallons in stock, not negative, and at most the month's demand.
OrderResult ExportCrude(GameState& game, double gallons);

}  // namespace gusherton::orders
