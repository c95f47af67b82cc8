#pragma once
// The Visit Bank screen's figures, worked out from the game without Qt: the standing with the bank
// for CurrentMonth, the selected loan's rows with their heading, and the prime-rate trend chart.
// Reads the game, changes nothing. The preview lblBank(15) is the prompt's, not here.

#include <string>

#include "trading/trading_figures.h"
#include "trading/trend_fill.h"

namespace gusherton {

class GameState;

struct BankScreenFigures {
    // lblBank(0) to (7) always; (8) to (14) and (16) while a loan is selected.
    ScreenFigures Figures;
    // TheLabel(167): "Loan for March 2001 (9)" for the selected loan, else "List of Loans".
    std::string Heading;
    // Whether the loan rows show (a loan is selected).
    bool LoanShown = false;
};

BankScreenFigures BankFigures(const GameState& game);

// MSChart7: InterestRate of the last 12 months (months 1 to m while m is at most 12); both value axes
// end on Int(largest x 100 + 2) / 100.
TrendPlan InterestRateTrend(const GameState& game);

}  // namespace gusherton
