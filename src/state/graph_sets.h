#pragma once
// The graph sets: named selections of up to six items of the big graph, GraphSets 1..GraphSetCount, one
// of them shown at a time (CurrentGraphSet; 0 is "No GraphSet"). These are the rules of browsing,
// adding and removing them, of the start-of-turn review of the sets marked ShowAtStart, and of a game
// just loaded. They change the game only: the graph screen then ticks its boxes to match the selection
// and redraws, and its redraw writes the items drawn back into the set shown (WriteBackChartItems). The turn calls the
// same rules, so a game played without the screens ends every turn on the set the window would show. The selection
// itself is chart_selection.h.

#include <cstdint>
#include <string>
#include <vector>

#include "state/records.h"

namespace gusherton {

class GameState;

// The record of the set shown (CurrentGraphSet among 1..GraphSetCount); null for "No GraphSet".
const GraphSetRecord* ShownGraphSet(const GameState& game);

// The set a browse arrow leads to from CurrentGraphSet. Forward: 1, 2, .., GraphSetCount, then 0 ("No
// GraphSet"), then 1 again; backward the other way round; a CurrentGraphSet outside 0..GraphSetCount
// (-1 after a removal) starts the round afresh. markedOnly (the review) passes over the sets not
// marked ShowAtStart, "No GraphSet" included; with none marked it gives 0 after one round.
int16_t BrowsedGraphSet(const GameState& game, bool forward, bool markedOnly);

// Set `set` on the graph: every selected item taken off, CurrentGraphSet := set, and the first Count
// items of the set selected (none for 0). The set's record is left as it is.
void ShowGraphSet(GameState& game, int16_t set);

// One browse step (BrowsedGraphSet, then ShowGraphSet); the set now shown.
int16_t BrowseGraphSets(GameState& game, bool forward, bool markedOnly);

// The review's next or previous marked set: browse steps over the marked sets until one is shown, at
// most one round of the list (so a review without a marked set cannot spin); the set now shown.
int16_t StepGraphSetReview(GameState& game, bool forward);

// The sets marked ShowAtStart among 1..GraphSetCount.
int MarkedGraphSetCount(const GameState& game);

// The start of a turn with a set marked ShowAtStart: the set shown is kept in GraphSetBeforeReview, and
// the graph goes onto the lowest-numbered marked set. The number of marked sets; 0 (and nothing
// changed) when none is marked.
int OpenGraphSetReview(GameState& game);

// The review closes: the graph goes back onto the set shown before it (GraphSetBeforeReview, 0 being
// "No GraphSet"), as one browse step forward from the set before that one.
void CloseGraphSetReview(GameState& game);

// True when GraphSetCount is at kMaxGraphSets, and no set may be added.
bool GraphSetsFull(const GameState& game);

// Why no set may be added now, as the player is told: "You cannot have more than 20 GraphSets." when
// the sets are full; empty when one may be.
std::string AddGraphSetRefusal(const GameState& game);

// A new set after the last, named `name`, marked ShowAtStart or not, holding the graph as drawn: rows
// 1..6 of CurrentChart and the number of rows drawn (`drawnRows`) as its Count. The graph stays on the
// set shown. The new set's number; 0 (nothing added) when the sets are full.
int AddGraphSet(GameState& game, const std::string& name, bool showAtStart, int drawnRows);

// Removes the set shown (CurrentGraphSet), moving the later sets down one, and browses forward onto
// the set that took its place, or onto "No GraphSet" when it was the last; markedOnly as for a browse.
// False, with nothing changed, when no set is shown.
bool RemoveShownGraphSet(GameState& game, bool markedOnly);

// A game was loaded, no review open: the graph goes back onto set CurrentGraphSet of the loaded game
// (its items selected, as a browse onto it), or, when that names no loaded set, onto "No GraphSet" with
// the loaded selection as it stands. True when a set was shown (its items selected afresh).
bool ShowGraphSetAfterLoad(GameState& game);

// The items drawn go into CurrentChart slots 1.. in order: Group and Item always, ProductOrCounty only for
// Products and Land Plots (the other groups leave the column as it was); slots beyond them are left
// alone. Then, when CurrentGraphSet names a set (1..GraphSetCount), rows 1 to 6 of CurrentChart are
// copied into that set's Items and its Count becomes the number drawn; a graph set shown thus follows
// every change of the selection. Returns whether a set was written. A CurrentGraphSet outside
// 1..GraphSetCount writes no set.
bool WriteBackChartItems(GameState& game, const std::vector<ChartItem>& drawn);

// The sets of a game as it was loaded. Showing one of them again writes its items back (the redraw),
// and puts rows of the graph of before into the rows beyond its Count, which carry no meaning: Restore
// gives each set back the record the file held when its items and Count are still the same.
class LoadedGraphSets {
public:
    explicit LoadedGraphSets(const GameState& game);
    void Restore(GameState& game) const;

private:
    std::vector<GraphSetRecord> loaded_;
};

}  // namespace gusherton
