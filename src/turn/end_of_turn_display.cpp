#include "turn/end_of_turn_display.h"

#include "state/game_state.h"

namespace gusherton {

// The end-of-turn display module's steps: called in their place by the turn, and empty until that
// module fills them.
void ShowFirstWarningAndArrows(GameState& /*game*/, TurnContext& /*turn*/) {}
void ReviewGraphSetsAtStart(GameState& /*game*/, TurnContext& /*turn*/) {}
void RefreshHomeScreen(GameState& /*game*/, TurnContext& /*turn*/) {}

}  // namespace gusherton
