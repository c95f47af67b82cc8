#pragma once
// What one turn carries from step to step besides the game itself.

#include "numeric/tagged_number.h"
#include "state/random_source.h"
#include "turn/turn_host.h"

namespace gusherton {

struct TurnContext {
    TurnContext(RandomSource& random, TurnHost& host) : Random(random), Host(host) {}

    RandomSource& Random;  // the game's random source; only the walks, the drilling and the prime rate draw
    TurnHost& Host;

    // Dollars of crude that entered the stock this turn: last month's imports at last month's import
    // price, plus the depletion cost of every plot pumped. Read by the average crude cost.
    TaggedNumber NewCrudeCost = TaggedNumber::FromInt16(0);
    // Gallons pumped this turn over all counties.
    TaggedNumber GallonsPumped = TaggedNumber::FromInt16(0);

    // Set by AdvanceMonth when the turn was asked to go past the last month; no further step runs.
    bool GameOver = false;

    // Set by ReviewGraphSetsAtStart when graph sets exist but none is marked for the start of a turn:
    // RefreshHomeScreen then leaves the home screen alone (the main menu refreshes it after every turn anyway).
    bool HomeScreenRefreshSkipped = false;
};

}  // namespace gusherton
