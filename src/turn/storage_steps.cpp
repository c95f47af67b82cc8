#include "turn/storage_steps.h"

#include "state/game_state.h"

namespace gusherton {

// The storage module's steps: called in their place by the turn, and empty until that module fills them.
void SetFreeStorage(GameState& /*game*/, TurnContext& /*turn*/) {}
void SettleRentDebt(GameState& /*game*/, TurnContext& /*turn*/) {}
void ChargeOverCapacityRent(GameState& /*game*/, TurnContext& /*turn*/) {}

}  // namespace gusherton
