#pragma once
// Refineries and storage units bought and sold in the month being played (CurrentMonth): the buy and
// sell rows of the refineries and storage-units screens, and the orders as the headless player
// places them.

#include "numeric/tagged_number.h"
#include "orders/order.h"
#include "orders/trade_operation.h"

namespace gusherton::orders {

enum class Facility { Refinery, StorageUnit };

// How many the month's cash pays for at the month's cost, without the fraction: negative with
// negative cash, and 0 when the cost is 0 or less (which only a damaged save holds). The product of
// cost and count is formed in 64-bit floats.
TaggedNumber BuyingMaximum(const GameState& game, Facility kind);
// How many of `kind` are owned this month.
TaggedNumber OwnedMaximum(const GameState& game, Facility kind);

// The rows. A purchase is paid at once at the month's cost and delivered by the next turn; a sale
// leaves at once (a storage unit sold takes its 15,000,000 gallons off the free storage, which may
// go below 0) and is paid by the next turn at the month's price; a refinery sale does not look at
// the month's refining orders. Each opens, refills and takes its Maximum from the buying maximum or
// the number owned; the preview is the amount times the month's cost or price. An amount of 0 books
// an empty order, unless the buying maximum is below 0. An order that would carry the month's
// bought or sold count past 32 bits is refused with the operation's first message.
const TradeOperation& BuyOperation(Facility kind);
const TradeOperation& SellOperation(Facility kind);

// The headless player's orders, through the same rows. Refused also for an amount with a fraction.
OrderResult BuyFacilities(GameState& game, Facility kind, double count);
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
