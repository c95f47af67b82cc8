#pragma once
// Storage: the free storage of a month, and the storage steps of the turn (free storage of the new
// month, storage rent debt, and rent for storage over capacity).

#include "numeric/tagged_number.h"
#include "turn/turn_context.h"

namespace gusherton {

class GameState;

// Dollars of rent per gallon stored over capacity, per month.
inline constexpr double kOverCapacityRentPerGallon = 0.015;

// The free storage of `month`: StorageUnits x 15,000,000 less the five products' InStock
// (lubricants, gasoline, fuel oil, oil products, kerosene) less CrudeInStock, always of the Decimal
// kind (the units are made a Decimal before the multiplication). Negative: gallons over capacity.
// Changes nothing. Throws std::out_of_range for a month outside 0..120.
TaggedNumber CalculateFreeStorage(const GameState& game, int month);

// StorageAvailable(M) := CalculateFreeStorage(M).
void SetFreeStorage(GameState& game, TurnContext& turn);

// RentDebt and RentOverdueMonths are carried from M-1. A debt the cash covers is paid and
// the count goes to 0; otherwise the cash goes towards it (cash 0) and the count rises, and at the
// second unpaid turn in a row the count is set back to 1 and the debt collected by RepossessAssets
// ("to pay storage rent."). A seizure that covers it clears the debt and makes its surplus the cash;
// one that cannot leaves the cash at 0 and the unmet part owed (the count stays 1, so the next unpaid
// turn seizes again).
void SettleRentDebt(GameState& game, TurnContext& turn);

// When StorageAvailable(M) < 0: rent of 0.015 dollars a gallon over capacity, paid from the
// cash or, when the cash falls short, the shortfall becomes the rent debt (replacing any debt left
// by SettleRentDebt) and the cash 0; then the warning and voice message about rented storage.
void ChargeOverCapacityRent(GameState& game, TurnContext& turn);

}  // namespace gusherton
