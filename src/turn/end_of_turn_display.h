#pragma once
// The last three steps of the turn, which present the new month. They belong to the end-of-turn display
// module; the turn calls each in its place, and each is empty until that module provides it (the host
// calls they make are declared in turn_host.h).

#include "turn/turn_context.h"

namespace gusherton {

class GameState;

// Step 31. CurrentWarning and WarningArrowState set; the host shows the first warning and the arrows.
void ShowFirstWarningAndArrows(GameState& game, TurnContext& turn);
// Step 32. The start-of-turn review of the graph sets marked ShowAtStart.
void ReviewGraphSetsAtStart(GameState& game, TurnContext& turn);
// Step 33. The home screen refreshed.
void RefreshHomeScreen(GameState& game, TurnContext& turn);

}  // namespace gusherton
