#include "turn/loan_steps.h"

#include "state/game_state.h"
#include "state/shared_rules.h"

namespace gusherton {

void SetInterestRate(GameState& game, TurnContext& turn) {
    game.InterestRate[game.CurrentMonth] = CalculateInterestRate(game, turn.Random).ToFloat();
}

void CarryCreditRating(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    game.CreditRating[m] = game.CreditRating[m - 1];
}

// The loan module's steps: called in their place by the turn, and empty until that module fills them.
void RunLoanPass(GameState& /*game*/, TurnContext& /*turn*/) {}
void RemovePaidOffLoans(GameState& /*game*/, TurnContext& /*turn*/) {}
void SetTotalDebt(GameState& /*game*/, TurnContext& /*turn*/) {}
void RecoverCreditRating(GameState& /*game*/, TurnContext& /*turn*/) {}
void SelectFirstLoan(GameState& /*game*/, TurnContext& /*turn*/) {}

}  // namespace gusherton
