#pragma once
// The bank's orders in the month being played (CurrentMonth): the new-loan and payment rows of the
// bank screen, the orders as the headless player places them, and the credit rating's letters.

#include <cstdint>
#include <string_view>

#include "numeric/tagged_number.h"
#include "orders/order.h"
#include "orders/trade_operation.h"

namespace gusherton::orders {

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

// The headless player's orders, through the same rows. A new loan's fraction of a dollar is kept in
// its balance; a payment is on loan 1..LoanCount (the selected loan is left as it was) and refused
// for an amount with a fraction.
OrderResult TakeOutLoan(GameState& game, double amount, bool variableRate);
OrderResult PayLoan(GameState& game, int loan, double amount);

// The letters of a credit rating: 1 "D" up to 6 "AAA", and the empty text for any other value.
std::string_view CreditRatingText(int16_t rating);

}  // namespace gusherton::orders
