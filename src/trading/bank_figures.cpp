/*
 * Fills the Visit Bank figures as pairs of label name and text. The standing rows 0 to 7 come from
 * the arrays of CurrentMonth. The loan rows and the loan heading are added only when
 * orders::SelectedLoan gives a loan. The prime-rate chart plan is built from the InterestRate
 * array through PlanTrend.
 */
#include "trading/bank_figures.h"

#include <string>

#include "numeric/number_format.h"
#include "orders/bank.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "turn/loan_steps.h"

namespace gusherton {

namespace {

constexpr const char* kMoney = "$###,###,###,###,##0";
constexpr const char* kRate = "#0.00%";

std::string Element(int index) { return "lblBank(" + std::to_string(index) + ")"; }

}  // namespace

BankScreenFigures BankFigures(const GameState& game) {
    const int m = game.CurrentMonth;
    BankScreenFigures bank;
    ScreenFigures& f = bank.Figures;
    // Each call appends one pair for lblBank(index), in the order the calls are made.
    auto put = [&f](int index, std::string text) { f.Figures.push_back({Element(index), std::move(text)}); };
    put(0, MonthCaption(game, m));
    put(1, FormatNumber(game.NetWorth[m], kMoney));
    put(2, FormatNumber(game.Cash[m], kMoney));
    put(3, std::to_string(game.LoanCount));
    put(4, FormatNumber(game.TotalDebt[m], kMoney));
    put(5, FormatNumber(game.InterestRate[m], kRate));
    put(6, std::string(orders::CreditRatingText(game.CreditRating[m])));
    // The maximum new loan is converted to double before formatting with the same money pattern as
    // the other sums.
    put(7, FormatNumber(static_cast<double>(CalculateMaxLoan(game, m)), kMoney));

    const LoanRecord* loan = orders::SelectedLoan(game);
    bank.LoanShown = loan != nullptr;
    // Without a selected loan the figures stop at index 7, so the loan labels keep their old text;
    // the screen hides them instead.
    if (loan == nullptr) {
        bank.Heading = "List of Loans";
        return bank;
    }
    // The heading uses the month the loan was taken, captioned the same way as the screen's month
    // at index 0.
    bank.Heading = "Loan for " + MonthCaption(game, loan->MonthTaken);
    // The balance is shown in whole dollars, truncated; the other sums are rounded by the pattern.
    put(8, FormatNumber(orders::WholeDollars(*loan), kMoney));
    // Any nonzero VariableRate reads as "Variable".
    put(9, loan->VariableRate != 0 ? "Variable" : "Fixed");
    put(10, FormatNumber(loan->Rate, kRate));
    put(11, FormatNumber(loan->MonthlyInterest, kMoney));
    put(12, FormatNumber(loan->MonthlyPrincipal, kMoney));
    put(13, FormatNumber(loan->PaymentDue, kMoney));
    put(14, MonthCaption(game, loan->MaturityMonth));
    put(16, FormatNumber(loan->Arrears, kMoney));
    return bank;
}

TrendPlan InterestRateTrend(const GameState& game) {
    return PlanTrend(
        game, 1, [&game](int month, int) { return static_cast<double>(game.InterestRate[month]); },
        TrendAxisRule::Rate);
}

}  // namespace gusherton
