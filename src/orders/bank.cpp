#include "orders/bank.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "orders/order_checks.h"
#include "state/game_state.h"
#include "turn/loan_steps.h"

namespace gusherton::orders {

namespace {

// The monthly interest and payment due of a loan's balance at its rate.
void SetPayments(LoanRecord& loan) {
    loan.MonthlyInterest =
        (TaggedNumber(loan.Rate) / TaggedNumber::FromInt16(12) * TaggedNumber(loan.Balance)).ToDouble();
    loan.PaymentDue = (TaggedNumber(loan.MonthlyInterest) + loan.MonthlyPrincipal).ToDouble();
}

// --- New loan

int64_t MostLoan(const GameState& game) { return CalculateMaxLoan(game, game.CurrentMonth); }

constexpr std::array<OrderCheck<LoanOrder>, 5> kLoanChecks{{
    {[](const GameState& game, const LoanOrder& order) { return MostLoan(game) == 0 || !std::isfinite(order.Amount); },
     ""},
    {[](const GameState& game, const LoanOrder& order) {
         return std::trunc(order.Amount) > static_cast<double>(MostLoan(game));
     },
     ""},
    {[](const GameState&, const LoanOrder& order) { return order.Amount < 0; }, ""},
    {[](const GameState&, const LoanOrder& order) { return std::trunc(order.Amount) == 0; }, ""},
    {[](const GameState& game, const LoanOrder&) { return game.LoanCount >= std::numeric_limits<int16_t>::max(); }, ""},
}};

void BookLoan(GameState& game, const LoanOrder& order) {
    const int m = game.CurrentMonth;
    if (game.Loans.size() != static_cast<size_t>(game.LoanCount) + 1)
        game.Loans.resize(static_cast<size_t>(game.LoanCount) + 1);
    game.Loans.emplace_back();
    game.LoanCount = static_cast<int16_t>(game.LoanCount + 1);
    LoanRecord& loan = game.Loans.back();
    loan.ProcessingFee = order.Amount * 0.05;
    loan.Balance = order.Amount;
    loan.MonthTaken = static_cast<int16_t>(m);
    loan.MaturityMonth = static_cast<int16_t>(m + 13);
    loan.MonthlyPrincipal = TaggedNumber(loan.Balance / 12);
    if (order.VariableRate) {
        loan.VariableRate = kTrue;
        loan.Rate = game.InterestRate[m];
    } else {
        loan.VariableRate = kFalse;
        loan.Rate = static_cast<float>(static_cast<double>(game.InterestRate[m]) + 0.03);
    }
    SetPayments(loan);
    game.TotalDebt[m] = game.TotalDebt[m] + loan.Balance;
    game.TotalBorrowed += TaggedNumber(loan.Balance);
    loan.Arrears = TaggedNumber::FromInt16(0);
    game.SelectedLoan = game.LoanCount;
}

// --- Payment

const LoanRecord& Loan(const GameState& game, const PaymentOrder& order) {
    return game.Loans[static_cast<size_t>(order.Loan)];
}
int Term(const LoanRecord& loan) { return loan.MaturityMonth - loan.MonthTaken; }

constexpr std::array<OrderCheck<PaymentOrder>, 6> kPaymentChecks{{
    {[](const GameState& game, const PaymentOrder& order) {
         return order.Loan < 1 || order.Loan > game.LoanCount || !IsWhole(order.Amount);
     },
     ""},
    {[](const GameState& game, const PaymentOrder& order) { return order.Amount > Loan(game, order).Balance; }, ""},
    {[](const GameState&, const PaymentOrder& order) { return order.Amount < 0; }, ""},
    {[](const GameState& game, const PaymentOrder& order) { return order.Amount > game.Cash[game.CurrentMonth]; }, ""},
    {[](const GameState& game, const PaymentOrder& order) {  // not in the month it was taken
         return Loan(game, order).ProcessingFee > 0;
     },
     ""},
    {[](const GameState& game, const PaymentOrder& order) { return Term(Loan(game, order)) == 0; }, ""},
}};

void BookPayment(GameState& game, const PaymentOrder& order) {
    const int m = game.CurrentMonth;
    LoanRecord& loan = game.Loans[static_cast<size_t>(order.Loan)];
    game.TotalDebt[m] = game.TotalDebt[m] - order.Amount;
    loan.Balance = loan.Balance - order.Amount;
    loan.MonthlyPrincipal = TaggedNumber(loan.Balance / Term(loan));
    SetPayments(loan);
    game.Cash[m] = game.Cash[m] - order.Amount;
}

constexpr OrderRule<LoanOrder> kLoan{kLoanChecks, BookLoan};
constexpr OrderRule<PaymentOrder> kPayment{kPaymentChecks, BookPayment};

}  // namespace

OrderResult TakeOutLoan(GameState& game, double amount, bool variableRate) {
    return PlaceOrder(kLoan, game, LoanOrder{amount, variableRate});
}

OrderResult PayLoan(GameState& game, int loan, double amount) {
    return PlaceOrder(kPayment, game, PaymentOrder{loan, amount});
}

}  // namespace gusherton::orders
