#pragma once
// The bank's orders in the month being played (CurrentMonth): the new-loan and payment rows of the
// bank screen, the orders as the headless player places them, and the credit rating's letters.

#include <cstdint>
#include <optional>
#include <string_view>

#include "numeric/tagged_number.h"
#include "orders/order.h"
#include "orders/trade_operation.h"

namespace gusherton {
struct LoanRecord;
}

namespace gusherton::orders {

// --- The loan shown (SelectedLoan)

// Whether SelectedLoan names one of the loans: 1 to LoanCount, with its record in the table.
bool HasSelectedLoan(const GameState& game);
// The selected loan, or nullptr when SelectedLoan names none.
const LoanRecord* SelectedLoan(const GameState& game);
// A loan's balance in whole dollars, the fraction cut off toward zero: the balance the bank shows and
// the most that can be paid on it.
double WholeDollars(const LoanRecord& loan);

// The loan arrows: SelectedLoan one loan on (`next`) or one back, round from the last loan to the
// first and from the first to the last; a selection that names no loan goes to the first loan on and
// to the last one back. False, and nothing changes, while there is no loan to step to (no loans, or
// fewer records than LoanCount).
bool StepSelectedLoan(GameState& game, bool next);
// The next-loan arrow pressed until `loan` (1 to LoanCount) is the selected loan, as a player picks a
// loan; false, and nothing changes, for any other number or while the arrows cannot step.
bool StepToLoan(GameState& game, int loan);

// The new loan. Refused to open (and at OK) with "You cannot take out a loan at the moment!" when the
// bank lends nothing or the loans are as many as a 16-bit count holds; every maximum is
// CalculateMaxLoan. A loan is fixed at the prime rate plus 0.03 or variable at the prime rate, as
// `variableRate` at the time of the booking says; it is paid out (less its 5% processing fee) by the
// next turn and becomes the selected loan. The preview is the processing fee.
const TradeOperation& NewLoanOperation(bool variableRate);

// A payment on the selected loan, from the cash. Refused to open with no loans; every maximum is the
// selected loan's balance without the fraction. Never in the month the loan was taken; a loan whose
// term is 0 (a damaged save) is refused with the first message. The preview is the balance after the
// payment. Neither arrears nor the credit rating change.
const TradeOperation& PaymentOperation();

// The preview the bank writes over the payment row's own (which keeps the balance's fraction) once it
// has filled the prompt with the selected loan's whole dollars, for the amount the prompt then reads:
// on opening the payment, the balance less the amount with the fraction cut off; after a loan arrow,
// the loan's whole dollars less the amount. Nothing while no loan is selected (the preview is left).
std::optional<double> PaymentOpenedPreview(const GameState& game, double amount);
std::optional<double> PaymentSteppedPreview(const GameState& game, double amount);

// The headless player's orders, through the same rows. A new loan's fraction of a dollar is kept in
// its balance; a payment is on loan 1..LoanCount (the selected loan is left as it was) and refused
// for an amount with a fraction.
OrderResult TakeOutLoan(GameState& game, double amount, bool variableRate);
OrderResult PayLoan(GameState& game, int loan, double amount);

// The letters of a credit rating: 1 "D" up to 6 "AAA", and the empty text for any other value.
std::string_view CreditRatingText(int16_t rating);

}  // namespace gusherton::orders
