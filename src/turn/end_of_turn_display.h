#pragma once
// The last three steps of the turn, which present the new month: the first warning and the warning
// arrows, the start-of-turn review of the graph sets, and the refresh of the home screen. The screens'
// part of each is a TurnHost call (turn_host.h).

#include "turn/turn_context.h"

namespace gusherton {

class GameState;

// CurrentWarning := 1 and WarningArrowState set by UpdateWarningArrows (warning_arrows.h) for
// warning 1 of WarningCount; then the host shows Warnings(1) when there is one and loads the arrow
// pictures whose lit state changed.
void ShowFirstWarningAndArrows(GameState& game, TurnContext& turn);

// The start-of-turn review. With graph sets of which at least one is marked ShowAtStart, the graph
// goes onto the lowest-numbered marked set (OpenGraphSetReview, state/graph_sets.h: the set shown
// before is kept in GraphSetBeforeReview, the marked set's items are selected) and the host opens the
// review on it. With graph sets of which none is marked the turn ends here: the home screen is not
// refreshed (the main menu refreshes it after every turn). Without graph sets there is no review and
// RefreshHomeScreen refreshes the home screen.
void ReviewGraphSetsAtStart(GameState& game, TurnContext& turn);

// The home screen refreshed, unless ReviewGraphSetsAtStart ended the turn.
void RefreshHomeScreen(GameState& game, TurnContext& turn);

}  // namespace gusherton
