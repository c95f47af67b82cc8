#pragma once
// The bank's side of the turn: the month's prime rate, the credit rating carried into the new month,
// the loan pass, the removal of paid-off loans, the month's total debt, the recovery of the credit
// rating and the loan the bank screen shows; and the loan routines the bank screen shares.

#include <cstdint>
#include <string>

#include "turn/turn_context.h"

namespace gusherton {

class GameState;
struct LoanRecord;

// InterestRate(M) := CalculateInterestRate, stored as a single (it draws at most once).
void SetInterestRate(GameState& game, TurnContext& turn);

// CreditRating(M) := CreditRating(M-1); the loan steps change the rating of M from there.
void CarryCreditRating(GameState& game, TurnContext& turn);

// The loan pass over loans 1 to LoanCount as the pass began:
// - a loan whose balance and arrears both truncate to 0 is removed with its paid-off messages; the pass
//   ends when that leaves it at or beyond the last loan, otherwise the loan moved into its place is
//   handled at once from the payout on; a zero balance with arrears is handled like any other loan,
//   except that the pass ends on it when it is the last;
// - a loan taken last month is paid out (Cash gains Balance less ProcessingFee) and pays nothing;
// - otherwise PaymentDue is paid, or missed (equal cash pays it): a miss at a rating above D lowers
//   the rating one grade and adds the payment to Arrears; at D the arrears are collected by
//   RepossessAssets and the cash becomes the seizure's surplus. Cash left after a payment goes to the
//   arrears; a partial payment of them counts as a miss too. Every miss starts the recovery count;
// - then the balance falls by MonthlyPrincipal, a variable rate takes InterestRate(M), and
//   MonthlyInterest (added to TotalLoanInterest) and PaymentDue are worked out again.
// A seizure that cannot cover the arrears leaves the cash at 0 and the unmet part in Arrears.
void RunLoanPass(GameState& game, TurnContext& turn);

// Every loan whose balance truncates to 0 (arrears are not looked at) is removed, with its
// paid-off warning and voice message.
void RemovePaidOffLoans(GameState& game, TurnContext& turn);

// TotalDebt(M) := the sum of the balances of loans 1 to LoanCount.
void SetTotalDebt(GameState& game, TurnContext& turn);

// While CreditUpgradeCounter > 0 it counts the turns; at 8 the rating rises one grade and the
// count starts again at 1, or stops (0) once the rating is AAA. The rating never passes AAA.
void RecoverCreditRating(GameState& game, TurnContext& turn);

// SelectedLoan := 1 when there are loans, else 0.
void SelectFirstLoan(GameState& game, TurnContext& turn);

// Removes loan `index` (1..LoanCount): the later loans move one place down, LoanCount falls by 1 and
// Loans keeps room for exactly 0..LoanCount. Throws std::out_of_range for any other index, changing
// nothing.
void DeleteLoan(GameState& game, int16_t index);

// The largest new loan of `month` in whole dollars, never negative: at rating D 0; otherwise the
// floor of NetWorth x the rating's share (C 0.1, B 0.3, A 0.5, AA 0.65, AAA 0.75) less TotalDebt,
// truncated to whole dollars. A rating outside 1..6 lends nothing. Changes nothing.
int64_t CalculateMaxLoan(const GameState& game, int month);

// How messages name a loan: the English month and the year of its MonthTaken, "March 2001".
std::string LoanDate(const GameState& game, const LoanRecord& loan);

}  // namespace gusherton
