#include "turn/net_worth_steps.h"

#include "state/game_state.h"

namespace gusherton {

// The net-worth and tax module's steps: called in their place by the turn, and empty until that
// module fills them.
void SetNetWorth(GameState& /*game*/, TurnContext& /*turn*/) {}
void PayTaxes(GameState& /*game*/, TurnContext& /*turn*/) {}
void SetAverageCrudeCost(GameState& /*game*/, TurnContext& /*turn*/) {}
void SetProductCostBasis(GameState& /*game*/, TurnContext& /*turn*/) {}
void SetBreakeven(GameState& /*game*/, TurnContext& /*turn*/) {}

}  // namespace gusherton
