#pragma once
// Test support for whole games: what must hold after every turn.

#include <string>
#include <vector>

#include "state/game_state.h"

namespace gusherton::testing {

// What the checks need of the game as it stood when the turn began (after the month's orders).
struct BeforeTurn {
    int16_t LoanCount = 0;
    int16_t Month = 0;
    std::vector<int32_t> Wells;  // county by county, plots 1..NumPlots
};

BeforeTurn RecordBeforeTurn(const GameState& game);

// Everything that the turn guarantees of the month it opened, one text per broken rule (empty when
// all hold): cash not negative; TotalDebt the sum of the balances and no loan with a zero balance;
// SelectedLoan 1 exactly when there are loans; the rating 1..6, rising at most one grade; rent overdue
// 0 or 1 and no negative rent debt; every plot order carried out (no survey or purchase ordered, no
// sale waiting for a buyer, no drilling order); wells never fewer; reserves 0..initial; no negative
// stock; free storage of the Decimal kind; taxes not negative; the prime rate at least 0.0375; the
// loans counted before the pass; warning 1 shown with the arrows to match; the net worth the value of
// the company after tax; breakeven times stock the cost basis.
std::vector<std::string> CheckTurnInvariants(const BeforeTurn& before, const GameState& game);

}  // namespace gusherton::testing
