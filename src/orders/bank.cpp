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

constexpr std::string_view kNoLoanNow = "You cannot take out a loan at the moment!";

// The monthly interest and payment due of a loan's balance at its rate.
void SetPayments(LoanRecord& loan) {
    loan.MonthlyInterest =
        (TaggedNumber(loan.Rate) / TaggedNumber::FromInt16(12) * TaggedNumber(loan.Balance)).ToDouble();
    loan.PaymentDue = (TaggedNumber(loan.MonthlyInterest) + loan.MonthlyPrincipal).ToDouble();
}

// --- New loan

int64_t MostLoan(const GameState& game) { return CalculateMaxLoan(game, game.CurrentMonth); }
TaggedNumber MostLoanNumber(const GameState& game) { return TaggedNumber(static_cast<double>(MostLoan(game))); }

bool LoansFull(const GameState& game) { return game.LoanCount >= std::numeric_limits<int16_t>::max(); }

constexpr std::array<OrderCheck<double>, 5> kLoanChecks{{
    {[](const GameState&, const double& amount) { return std::isnan(amount); }, ""},
    {[](const GameState& game, const double&) { return LoansFull(game); }, kNoLoanNow},
    {[](const GameState& game, const double& amount) {
         return std::trunc(amount) > static_cast<double>(MostLoan(game));
     },
     "You cannot take out a loan for that much!"},
    {[](const GameState&, const double& amount) { return amount < 0; }, "You cannot take out a negative loan!"},
    {[](const GameState&, const double& amount) { return std::trunc(amount) == 0; },
     "You cannot take out a loan for $0.00!"},
}};

// The new loan and every figure it changes are worked out first, and the table's room is made: what
// is stored after that cannot fail, so a loan is taken out whole or not at all.
template <bool Variable>
void BookLoan(GameState& game, const double& amount) {
    const int m = game.CurrentMonth;
    LoanRecord loan;
    // The fee, kept back when the loan is paid out; the whole amount is owed.
    loan.ProcessingFee = amount * 0.05;
    loan.Balance = amount;
    // Taken this month and maturing 13 months on; a twelfth of the principal is paid back a month.
    loan.MonthTaken = static_cast<int16_t>(m);
    loan.MaturityMonth = static_cast<int16_t>(m + 13);
    loan.MonthlyPrincipal = TaggedNumber(loan.Balance / 12);
    // A variable rate is the month's interest rate, and follows it; a fixed one is 3 points above it.
    if constexpr (Variable) {
        loan.VariableRate = kTrue;
        loan.Rate = game.InterestRate[m];
    } else {
        loan.VariableRate = kFalse;
        loan.Rate = static_cast<float>(static_cast<double>(game.InterestRate[m]) + 0.03);
    }
    // The month's interest and payment due; the company's debt and all it has borrowed grow by the
    // balance; no payment has been missed yet.
    SetPayments(loan);
    const double totalDebt = game.TotalDebt[m] + loan.Balance;
    const TaggedNumber borrowed = game.TotalBorrowed + TaggedNumber(loan.Balance);
    loan.Arrears = TaggedNumber::FromInt16(0);
    // One loan more, the existing ones kept.
    game.Loans.reserve(static_cast<size_t>(game.LoanCount) + 2);
    if (game.Loans.size() != static_cast<size_t>(game.LoanCount) + 1)
        game.Loans.resize(static_cast<size_t>(game.LoanCount) + 1);
    game.Loans.push_back(loan);
    game.LoanCount = static_cast<int16_t>(game.LoanCount + 1);
    game.TotalDebt[m] = totalDebt;
    game.TotalBorrowed = borrowed;
    // The bank shows the new loan.
    game.SelectedLoan = game.LoanCount;
}

template <bool Variable>
const TradeOperation kNewLoan{
    .StartRefused = [](const GameState& game) { return MostLoan(game) == 0 || LoansFull(game); },
    .StartMessage = kNoLoanNow,
    // Refused, the prompt is given 0, whatever the bank would lend.
    .StartRefusedFill = [](const GameState&) { return TaggedNumber::FromInt16(0); },
    .StartMaximum = MostLoanNumber,
    .ButtonMaximum = MostLoanNumber,
    .RefillMaximum = MostLoanNumber,
    .Rule = {kLoanChecks, BookLoan<Variable>},
    // The typed amount's own kind: a Decimal amount gives the exact fee.
    .Preview = [](const GameState&, const TaggedNumber& amount) { return amount * TaggedNumber(0.05); },
};

// --- Payment, on the selected loan

const LoanRecord& Selected(const GameState& game) { return game.Loans[static_cast<size_t>(game.SelectedLoan)]; }
int Term(const LoanRecord& loan) { return loan.MaturityMonth - loan.MonthTaken; }

TaggedNumber MostPayment(const GameState& game) {
    if (!HasSelectedLoan(game)) return TaggedNumber::FromInt16(0);
    return TaggedNumber(WholeDollars(Selected(game)));
}

constexpr std::string_view kTooMuch = "You cannot pay back more than the loan balance!";

constexpr std::array<OrderCheck<double>, 6> kPaymentChecks{{
    {[](const GameState& game, const double& amount) { return !HasSelectedLoan(game) || HasFraction(amount); }, ""},
    {[](const GameState& game, const double& amount) { return amount > Selected(game).Balance; }, kTooMuch},
    {[](const GameState&, const double& amount) { return amount < 0; }, "You cannot pay back a negative amount!"},
    {[](const GameState& game, const double& amount) { return amount > game.Cash[game.CurrentMonth]; },
     "You do not have enough money to pay that amount!"},
    {[](const GameState& game, const double&) { return Selected(game).ProcessingFee > 0; },
     "You cannot payback a loan on the same day it is issued!"},
    {[](const GameState& game, const double&) { return Term(Selected(game)) == 0; }, kTooMuch},
}};

// The loan paid into is worked out on a copy and stored with the debt and the cash once it is whole.
void BookPayment(GameState& game, const double& amount) {
    const int m = game.CurrentMonth;
    LoanRecord loan = game.Loans[static_cast<size_t>(game.SelectedLoan)];
    // The payment comes off the company's debt and the loan's balance; what is left of the balance is
    // spread over the loan's term again, with the month's interest and payment due worked out anew.
    const double totalDebt = game.TotalDebt[m] - amount;
    loan.Balance = loan.Balance - amount;
    loan.MonthlyPrincipal = TaggedNumber(loan.Balance / Term(loan));
    SetPayments(loan);
    game.Loans[static_cast<size_t>(game.SelectedLoan)] = loan;
    game.TotalDebt[m] = totalDebt;
    // Paid from the month's cash at once.
    game.Cash[m] = game.Cash[m] - amount;
}

const TradeOperation kPayment{
    .StartRefused = [](const GameState& game) { return game.SelectedLoan == 0; },
    .StartMessage = "There are no loans to pay back!",
    .StartMaximum = MostPayment,
    .ButtonMaximum = MostPayment,
    .RefillMaximum = MostPayment,
    .Rule = {kPaymentChecks, BookPayment},
    .Preview =
        [](const GameState& game, const TaggedNumber& amount) {
            if (!HasSelectedLoan(game)) return TaggedNumber::FromInt16(0);
            // Exact with a Decimal amount: the balance is taken to the Decimal first.
            return TaggedNumber(Selected(game).Balance) - amount;
        },
};

}  // namespace

bool HasSelectedLoan(const GameState& game) {
    return game.SelectedLoan >= 1 && game.SelectedLoan <= game.LoanCount &&
           static_cast<size_t>(game.SelectedLoan) < game.Loans.size();
}

const LoanRecord* SelectedLoan(const GameState& game) { return HasSelectedLoan(game) ? &Selected(game) : nullptr; }

double WholeDollars(const LoanRecord& loan) { return std::trunc(loan.Balance); }

bool StepSelectedLoan(GameState& game, bool next) {
    const int16_t count = game.LoanCount;
    if (count <= 0 || game.Loans.size() <= static_cast<size_t>(count)) return false;
    const int16_t selected = game.SelectedLoan;
    if (next) {
        game.SelectedLoan = selected >= count || selected < 1 ? int16_t{1} : static_cast<int16_t>(selected + 1);
    } else {
        game.SelectedLoan = selected <= 1 || selected > count ? count : static_cast<int16_t>(selected - 1);
    }
    return true;
}

bool StepToLoan(GameState& game, int loan) {
    if (loan < 1 || loan > game.LoanCount) return false;
    // From any selection the next arrow reaches every loan within LoanCount presses.
    for (int presses = 0; presses < game.LoanCount && game.SelectedLoan != loan; ++presses) {
        if (!StepSelectedLoan(game, true)) return false;
    }
    return game.SelectedLoan == loan;
}

std::optional<double> PaymentOpenedPreview(const GameState& game, double amount) {
    const LoanRecord* loan = SelectedLoan(game);
    if (loan == nullptr) return std::nullopt;
    return std::trunc(loan->Balance - amount);
}

std::optional<double> PaymentSteppedPreview(const GameState& game, double amount) {
    const LoanRecord* loan = SelectedLoan(game);
    if (loan == nullptr) return std::nullopt;
    return WholeDollars(*loan) - amount;
}

const TradeOperation& NewLoanOperation(bool variableRate) { return variableRate ? kNewLoan<true> : kNewLoan<false>; }

const TradeOperation& PaymentOperation() { return kPayment; }

OrderResult TakeOutLoan(GameState& game, double amount, bool variableRate) {
    const TradeOperation& row = NewLoanOperation(variableRate);
    if (StartRefused(row, game)) return OrderResult::Refused(row.StartMessage);
    return PlaceOperation(row, game, amount);
}

OrderResult PayLoan(GameState& game, int loan, double amount) {
    if (loan < 1 || loan > game.LoanCount) return OrderResult::Refused("");
    const int16_t selected = game.SelectedLoan;
    game.SelectedLoan = static_cast<int16_t>(loan);
    OrderResult result = PlaceOperation(kPayment, game, amount);
    game.SelectedLoan = selected;
    return result;
}

std::string_view CreditRatingText(int16_t rating) {
    static constexpr std::array<std::string_view, 7> kLetters{"", "D", "C", "B", "A", "AA", "AAA"};
    return rating >= 1 && rating <= 6 ? kLetters[static_cast<size_t>(rating)] : std::string_view{};
}

}  // namespace gusherton::orders
