/*
 * Decides which warning arrows are lit from the warning shown and the warning count. It lists the
 * pictures to reload only for arrows whose lit state differs from the state before. BrowseWarnings
 * moves CurrentWarning round the list and stores the new state in WarningArrowState, so the next
 * update compares against it.
 */
#include "turn/warning_arrows.h"

#include "state/game_state.h"
#include "state/records.h"

namespace gusherton {

namespace {

constexpr int16_t kPreviousBit = WarningArrowCode::PreviousLit;
constexpr int16_t kNextBit = WarningArrowCode::NextLit;

}  // namespace

WarningArrowUpdate UpdateWarningArrows(int currentWarning, int warningCount, int16_t stateBefore) {
    WarningArrowUpdate update;
    // For warning 2 of 3, both bits are set. For 1 of 1, neither is set.
    if (currentWarning > 1) update.State = static_cast<int16_t>(update.State | kPreviousBit);
    if (currentWarning < warningCount) update.State = static_cast<int16_t>(update.State | kNextBit);

    const bool previousWas = (stateBefore & kPreviousBit) != 0;
    const bool nextWas = (stateBefore & kNextBit) != 0;
    const bool previousIs = (update.State & kPreviousBit) != 0;
    const bool nextIs = (update.State & kNextBit) != 0;
    const bool previousChanges = previousWas != previousIs;
    const bool nextChanges = nextWas != nextIs;

    // Each add takes the next free slot. The calls below keep the order of the down images first,
    // then the up images.
    const auto add = [&](std::string_view image, std::string_view picture) {
        update.Loads[static_cast<size_t>(update.LoadCount++)] = {image, picture};
    };
    if (previousChanges) add("imgWarnArDn1", previousIs ? "\\1ardnhi.gif" : "\\1ardn.gif");
    if (nextChanges) add("imgWarnArDn2", nextIs ? "\\2ardnhi.gif" : "\\2ardn.gif");
    if (previousChanges) add("imgWarnArUp1", previousIs ? "\\1aruphi.gif" : "\\1arup.gif");
    if (nextChanges) add("imgWarnArUp2", nextIs ? "\\2aruphi.gif" : "\\2arup.gif");
    return update;
}

WarningBrowse BrowseWarnings(GameState& game, BrowseDirection direction) {
    WarningBrowse result;
    const int count = game.WarningCount;
    if (count <= 0) return result;
    int current = game.CurrentWarning;
    if (direction == BrowseDirection::Previous) {
        // Going back from the first warning goes to the last; going on from the last goes to the
        // first.
        current = current <= 1 ? count : current - 1;
    } else {
        current = current >= count ? 1 : current + 1;
    }
    // A CurrentWarning out of range (no turn yet) wraps to an end like the first or the last.
    if (current < 1 || current > count) current = direction == BrowseDirection::Previous ? count : 1;
    game.CurrentWarning = static_cast<int16_t>(current);
    result.Moved = true;
    result.Arrows = UpdateWarningArrows(current, count, game.WarningArrowState);
    // Stored so the next press or turn reloads only the arrows that change from here.
    game.WarningArrowState = result.Arrows.State;
    return result;
}

}  // namespace gusherton
