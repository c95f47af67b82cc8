#pragma once
// Refineries and storage units bought and sold in the month being played (CurrentMonth).

#include "orders/order.h"

namespace gusherton::orders {

enum class Facility { Refinery, StorageUnit };

// A whole number of refineries or storage units, as the amount prompt gives it.
struct FacilityOrder {
    Facility Kind = Facility::Refinery;
    double Count = 0;
};

// A purchase is paid at once at the month's cost and delivered by the next turn. Refused unless the
// count is whole, the cost above 0, the count at most what the cash pays for and not negative, and
// the month's purchases still fit a 32-bit count.
OrderResult BuyFacilities(GameState& game, Facility kind, double count);

// A sale leaves at once (a storage unit sold takes its 15,000,000 gallons off the free storage) and is
// paid by the next turn. Refused unless the count is whole, at most the number owned and not negative,
// and the month's sales still fit a 32-bit count.
OrderResult SellFacilities(GameState& game, Facility kind, double count);

inline OrderResult BuyRefineries(GameState& game, double count) {
    return BuyFacilities(game, Facility::Refinery, count);
}
inline OrderResult SellRefineries(GameState& game, double count) {
    return SellFacilities(game, Facility::Refinery, count);
}
inline OrderResult BuyStorageUnits(GameState& game, double count) {
    return BuyFacilities(game, Facility::StorageUnit, count);
}
inline OrderResult SellStorageUnits(GameState& game, double count) {
    return SellFacilities(game, Facility::StorageUnit, count);
}

}  // namespace gusherton::orders
