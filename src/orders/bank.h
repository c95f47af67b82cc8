#pragma once
// The bank's orders in the month being played (CurrentMonth).

#include "orders/order.h"

namespace gusherton::orders {

// A new loan: dollars (the fraction is ignored where the rules compare whole dollars), fixed or variable.
struct LoanOrder {
    double Amount = 0;
    bool VariableRate = false;
};

// A payment on loan 1..LoanCount: whole dollars.
struct PaymentOrder {
    int Loan = 0;
    double Amount = 0;
};

// A new loan up to CalculateMaxLoan, paid out (less its 5% processing fee) by the next turn, fixed at
// the prime rate plus 0.03 or variable at the prime rate; it becomes the selected loan. Refused when
// the bank lends nothing, the amount is not finite, its whole dollars pass the maximum or are 0, it
// is negative, or the loans are as many as a 16-bit count holds.
OrderResult TakeOutLoan(GameState& game, double amount, bool variableRate);

// A payment from the cash, at most the loan's balance, never in the month the loan was taken; it
// lowers the balance and sets the monthly principal, interest and payment due anew. Refused unless
// the loan exists, the amount is whole, at most the balance, not negative, at most the cash, the loan
// was not taken this month, and its term is not 0.
OrderResult PayLoan(GameState& game, int loan, double amount);

}  // namespace gusherton::orders
