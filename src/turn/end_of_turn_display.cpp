#include "turn/end_of_turn_display.h"

#include "state/game_state.h"
#include "state/graph_sets.h"
#include "turn/warning_arrows.h"

namespace gusherton {

void ShowFirstWarningAndArrows(GameState& game, TurnContext& turn) {
    const int16_t before = game.WarningArrowState;
    game.CurrentWarning = 1;
    game.WarningArrowState = UpdateWarningArrows(game.CurrentWarning, game.WarningCount, before).State;
    turn.Host.ShowFirstWarning(game, before);
}

void ReviewGraphSetsAtStart(GameState& game, TurnContext& turn) {
    if (game.GraphSetCount < 1) return;  // no review; the home screen is refreshed next
    const int marked = OpenGraphSetReview(game);
    if (marked == 0) {
        // Graph sets, none of them marked: the turn ends without refreshing the home screen.
        turn.HomeScreenRefreshSkipped = true;
        return;
    }
    turn.Host.StartGraphSetReview(game, marked);
}

void RefreshHomeScreen(GameState& game, TurnContext& turn) {
    if (turn.HomeScreenRefreshSkipped) return;
    turn.Host.UpdateMainScreen(game);
}

}  // namespace gusherton
