#include "turn/end_of_turn_display.h"

#include <algorithm>

#include "state/game_state.h"
#include "turn/warning_arrows.h"

namespace gusherton {

void ShowFirstWarningAndArrows(GameState& game, TurnContext& turn) {
    const int16_t before = game.WarningArrowState;
    game.CurrentWarning = 1;
    game.WarningArrowState = UpdateWarningArrows(game.CurrentWarning, game.WarningCount, before).State;
    turn.Host.ShowFirstWarning(game, before);
}

void ReviewGraphSetsAtStart(GameState& game, TurnContext& turn) {
    if (game.GraphSetCount < 1) return;  // no review; step 33 refreshes the home screen
    const int sets = std::min<int>(game.GraphSetCount, kMaxGraphSets);
    int marked = 0;
    int first = 0;
    for (int s = 1; s <= sets; ++s) {
        if (game.GraphSets[s].ShowAtStart != kTrue) continue;
        if (marked == 0) first = s;
        ++marked;
    }
    if (marked == 0) {
        // Graph sets, none of them marked: the turn ends without refreshing the home screen.
        turn.HomeScreenRefreshSkipped = true;
        return;
    }
    game.GraphSetBeforeReview = game.CurrentGraphSet;
    game.CurrentGraphSet = static_cast<int16_t>(first - 1);
    turn.Host.StartGraphSetReview(game, marked);
}

void RefreshHomeScreen(GameState& game, TurnContext& turn) {
    if (turn.HomeScreenRefreshSkipped) return;
    turn.Host.UpdateMainScreen(game);
}

}  // namespace gusherton
