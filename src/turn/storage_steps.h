#pragma once
// The storage steps of the turn. They belong to the storage and repossession module; the turn calls
// each in its place, and each is empty until that module provides it.

#include "turn/turn_context.h"

namespace gusherton {

class GameState;

// Step 23. StorageAvailable(M) := the free storage of M, from the storage units and the stocks.
void SetFreeStorage(GameState& game, TurnContext& turn);
// Step 24. The storage rent debt paid, carried, or collected by repossession.
void SettleRentDebt(GameState& game, TurnContext& turn);
// Step 25. Rent for the gallons stored over capacity.
void ChargeOverCapacityRent(GameState& game, TurnContext& turn);

}  // namespace gusherton
