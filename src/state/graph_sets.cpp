/*
 * Rules for the graph sets, kept in GameState. Every move onto a set goes through BrowsedGraphSet,
 * which picks the number, and ShowGraphSet, which swaps the chart selection. Removal, the review,
 * closing and loading set CurrentGraphSet one below the target (or to -1) and take one forward
 * step, so they reuse the wrap-around rule. WriteBackChartItems copies drawn items into
 * CurrentChart and the shown set. LoadedGraphSets keeps the sets as loaded, so that Restore can
 * undo what a write-back leaves in rows beyond Count.
 */
#include "state/graph_sets.h"

#include <algorithm>

#include "state/chart_selection.h"
#include "state/game_state.h"

namespace gusherton {

namespace {

// GraphSetCount is clamped to 0..kMaxGraphSets so that every index into GraphSets stays within the
// array.
int SetCount(const GameState& game) { return std::clamp<int>(game.GraphSetCount, 0, kMaxGraphSets); }

}  // namespace

const GraphSetRecord* ShownGraphSet(const GameState& game) {
    const int set = game.CurrentGraphSet;
    return set >= 1 && set <= SetCount(game) ? &game.GraphSets[set] : nullptr;
}

int16_t BrowsedGraphSet(const GameState& game, bool forward, bool markedOnly) {
    const int count = SetCount(game);
    int n = game.CurrentGraphSet;
    // count + 1 moves visit each of 0..count once. Example, count 3, forward from 2: 3, then 0,
    // then 1. Backward from 0: 3, 2, 1.
    for (int moves = 0; moves <= count; ++moves) {
        // A start below 0, or at or above count, goes forward to 0. So -1 gives "No GraphSet".
        if (forward) n = n < 0 || n >= count ? 0 : n + 1;
        else n = n <= 0 ? count : (n > count ? count : n - 1);
        // Number 0 is tested through GraphSets[0] as well, so with markedOnly it is returned only
        // when record 0's ShowAtStart is nonzero.
        if (!markedOnly || game.GraphSets[n].ShowAtStart != 0) return static_cast<int16_t>(n);
    }
    return 0;
}

void ShowGraphSet(GameState& game, int16_t set) {
    // The old selection is cleared before CurrentGraphSet changes, so showing 0 or an out-of-range
    // number leaves nothing selected.
    for (const ChartItem& item : SelectedChartItems(game)) *ChartSelectionFlag(game, item) = 0;
    game.CurrentGraphSet = set;
    if (set < 1 || set > SetCount(game)) return;
    const GraphSetRecord& shown = game.GraphSets[set];
    // Count comes straight from the record, so it is clamped before items 1..Count are rebuilt
    // from their three columns. An item whose flag comes back null is skipped.
    const int items = std::clamp<int>(shown.Count, 0, kChartSlots);
    for (int i = 1; i <= items; ++i) {
        if (int16_t* flag =
                ChartSelectionFlag(game, ChartItem{shown.Items[i][1], shown.Items[i][2], shown.Items[i][3]}))
            *flag = kTrue;
    }
}

int16_t BrowseGraphSets(GameState& game, bool forward, bool markedOnly) {
    ShowGraphSet(game, BrowsedGraphSet(game, forward, markedOnly));
    return game.CurrentGraphSet;
}

int16_t StepGraphSetReview(GameState& game, bool forward) {
    const int count = SetCount(game);
    // Each call already tries a full round. With nothing marked, every call yields 0, and the loop
    // stops after count + 1 tries.
    for (int tries = 0; tries <= count; ++tries) {
        if (BrowseGraphSets(game, forward, true) != 0) break;
    }
    return game.CurrentGraphSet;
}

int MarkedGraphSetCount(const GameState& game) {
    int marked = 0;
    for (int s = 1; s <= SetCount(game); ++s) marked += game.GraphSets[s].ShowAtStart == kTrue ? 1 : 0;
    return marked;
}

int OpenGraphSetReview(GameState& game) {
    int first = 0;
    // Scanning down from the last set leaves `first` on the lowest-numbered marked set.
    for (int s = SetCount(game); s >= 1; --s) {
        if (game.GraphSets[s].ShowAtStart == kTrue) first = s;
    }
    if (first == 0) return 0;
    game.GraphSetBeforeReview = game.CurrentGraphSet;
    // One step forward from the set before it lands on it.
    game.CurrentGraphSet = static_cast<int16_t>(first - 1);
    BrowseGraphSets(game, true, false);
    return MarkedGraphSetCount(game);
}

void CloseGraphSetReview(GameState& game) {
    // If the set before the review was 0, the start is -1, and the forward step from there gives
    // "No GraphSet".
    game.CurrentGraphSet = static_cast<int16_t>(game.GraphSetBeforeReview - 1);
    BrowseGraphSets(game, true, false);
}

bool GraphSetsFull(const GameState& game) { return game.GraphSetCount >= kMaxGraphSets; }

std::string AddGraphSetRefusal(const GameState& game) {
    if (!GraphSetsFull(game)) return {};
    return "You cannot have more than " + std::to_string(kMaxGraphSets) + " GraphSets.";
}

int AddGraphSet(GameState& game, const std::string& name, bool showAtStart, int drawnRows) {
    if (GraphSetsFull(game)) return 0;
    const int s = ++game.GraphSetCount;
    GraphSetRecord& set = game.GraphSets[s];
    set.Name = name;
    set.ShowAtStart = showAtStart ? kTrue : int16_t{0};
    for (int k = 1; k <= kChartSlots; ++k) {
        // All six rows are copied, whatever drawnRows is. drawnRows is stored unchecked;
        // ShowGraphSet clamps it when the set is shown.
        for (int c = 1; c <= 3; ++c) set.Items[k][c] = game.CurrentChart[k][c];
    }
    set.Count = static_cast<int16_t>(drawnRows);
    return s;
}

bool RemoveShownGraphSet(GameState& game, bool markedOnly) {
    const int current = game.CurrentGraphSet;
    if (current < 1 || current > game.GraphSetCount) return false;
    const int oldCount = game.GraphSetCount;
    // Record oldCount keeps its old contents but now lies beyond the count.
    for (int s = current; s < oldCount; ++s) game.GraphSets[s] = game.GraphSets[s + 1];
    game.GraphSetCount = static_cast<int16_t>(oldCount - 1);
    // From the set before the removed one (or from outside the list, after the last), one step forward
    // lands on the set that took its place, or on "No GraphSet".
    game.CurrentGraphSet = static_cast<int16_t>(current == oldCount ? -1 : current - 1);
    // Removing set 2 of 4 starts from 1 and lands on the old set 3, now set 2. Removing set 4 of 4
    // starts from -1 and lands on 0. With markedOnly, unmarked sets are passed over.
    BrowseGraphSets(game, true, markedOnly);
    return true;
}

bool WriteBackChartItems(GameState& game, const std::vector<ChartItem>& drawn) {
    const size_t count = std::min(drawn.size(), static_cast<size_t>(kChartSlots));
    for (size_t k = 1; k <= count; ++k) {
        const ChartItem& item = drawn[k - 1];
        game.CurrentChart[k][1] = item.Group;
        game.CurrentChart[k][2] = item.Item;
        // Other groups keep the column 3 they had before, and that stale value is what gets copied
        // into the set below.
        if (item.Group == ChartGroupCode::Products || item.Group == ChartGroupCode::LandPlots) {
            game.CurrentChart[k][3] = item.ProductOrCounty;
        }
    }
    const int set = game.CurrentGraphSet;
    if (set < 1 || set > game.GraphSetCount || set > kMaxGraphSets) return false;
    GraphSetRecord& graphSet = game.GraphSets[set];
    for (int k = 1; k <= kChartSlots; ++k) {
        for (int column = 1; column <= 3; ++column) graphSet.Items[k][column] = game.CurrentChart[k][column];
    }
    // Count is the number of items written, at most kChartSlots, not drawn.size().
    graphSet.Count = static_cast<int16_t>(count);
    return true;
}

bool ShowGraphSetAfterLoad(GameState& game) {
    if (game.CurrentGraphSet >= 1 && game.CurrentGraphSet <= SetCount(game)) {
        game.CurrentGraphSet = static_cast<int16_t>(game.CurrentGraphSet - 1);
        BrowseGraphSets(game, true, false);
        return true;
    }
    // ShowGraphSet is not called here, so the selection flags of the loaded game are kept.
    game.CurrentGraphSet = 0;
    return false;
}

LoadedGraphSets::LoadedGraphSets(const GameState& game)
    : loaded_(game.GraphSets + 1, game.GraphSets + 1 + SetCount(game)) {}

void LoadedGraphSets::Restore(GameState& game) const {
    const int count = std::min(SetCount(game), static_cast<int>(loaded_.size()));
    for (int s = 1; s <= count; ++s) {
        GraphSetRecord& set = game.GraphSets[s];
        const GraphSetRecord& was = loaded_[static_cast<size_t>(s - 1)];
        bool same = set.Count == was.Count;
        // Rows 1..Count and Count decide sameness. When they match, the whole record goes back,
        // including the rows beyond Count.
        for (int k = 1; same && k <= set.Count; ++k) {
            for (int c = 1; c <= 3; ++c) same = same && set.Items[k][c] == was.Items[k][c];
        }
        if (same) set = was;
    }
}

}  // namespace gusherton
