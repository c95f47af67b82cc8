#pragma once
// The bank's steps of the turn: the month's prime rate, the credit rating carried into the new month,
// and the loan steps that follow them.

#include "turn/turn_context.h"

namespace gusherton {

class GameState;

// Step 16. InterestRate(M) := CalculateInterestRate, stored as a single (it draws at most once).
void SetInterestRate(GameState& game, TurnContext& turn);

// Step 17. CreditRating(M) := CreditRating(M-1); the loan steps change the rating of M from there.
void CarryCreditRating(GameState& game, TurnContext& turn);

// Steps 18 to 22 belong to the loan module. The turn calls each in its place; each is empty until that
// module provides it:
// Step 18. The loan pass: payouts of loans taken in M-1, payments, missed payments with arrears and
// repossession, principal, rates, interest and the next payment due.
void RunLoanPass(GameState& game, TurnContext& turn);
// Step 19. The loans paid off by the pass are removed.
void RemovePaidOffLoans(GameState& game, TurnContext& turn);
// Step 20. TotalDebt(M) := the sum of the balances.
void SetTotalDebt(GameState& game, TurnContext& turn);
// Step 21. Recovery of the credit rating after a missed payment.
void RecoverCreditRating(GameState& game, TurnContext& turn);
// Step 22. SelectedLoan := 1 when there are loans, else 0.
void SelectFirstLoan(GameState& game, TurnContext& turn);

}  // namespace gusherton
