#include "turn/loan_steps.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "state/calendar.h"
#include "state/credit_recovery.h"
#include "state/game_state.h"
#include "state/shared_rules.h"
#include "turn/message_queues.h"
#include "turn/repossession.h"

namespace gusherton {

namespace {

bool TruncatesToZero(double value) { return std::trunc(value) == 0.0; }
bool TruncatesToZero(const TaggedNumber& value) { return value.Fix() == 0; }

void LowerRating(GameState& game) {
    int16_t& rating = game.CreditRating[game.CurrentMonth];
    if (rating > CreditRatingCode::D) rating = static_cast<int16_t>(rating - 1);
    else rating = CreditRatingCode::D;
}

void AnnouncePaidOff(GameState& game, const LoanRecord& loan, bool warningFirst) {
    const std::string warning = "Loan for " + LoanDate(game, loan) + " has been paid off.";
    if (warningFirst) AddWarning(game, warning);
    AddVoiceMessage(game, "Loan has been paid off.");
    if (!warningFirst) AddWarning(game, warning);
}

// At rating D the loan's arrears are collected at once by seizure.
void CollectArrears(GameState& game, LoanRecord& loan) {
    const int m = game.CurrentMonth;
    const TaggedNumber leftover = RepossessAssets(game, loan.Arrears, LoanRepossessionReason(LoanDate(game, loan)));
    if (leftover > 0) {
        // Everything was seized and part is still owed: it stays in the arrears; no debt becomes cash.
        game.Cash[m] = 0;
        loan.Arrears = leftover;
    } else {
        game.Cash[m] = leftover.Abs().ToDouble();
        loan.Arrears = TaggedNumber::FromInt16(0);
    }
    game.CreditUpgradeCounter = 1;
}

// A missed payment or a partial payment of the arrears: one grade down, or collection at D.
void Default(GameState& game, LoanRecord& loan) {
    if (game.CreditRating[game.CurrentMonth] > CreditRatingCode::D) {
        LowerRating(game);
        game.CreditUpgradeCounter = 1;
    } else {
        game.CreditRating[game.CurrentMonth] = CreditRatingCode::D;
        CollectArrears(game, loan);
    }
}

// Items 4 to 9 of the pass for one loan.
void SettleLoan(GameState& game, LoanRecord& loan) {
    const int m = game.CurrentMonth;
    double& cash = game.Cash[m];
    if (loan.ProcessingFee > 0) {
        // Taken last month: paid out now, less its fee; nothing is due this turn.
        cash = cash - loan.ProcessingFee + loan.Balance;
        loan.ProcessingFee = 0;
    } else {
        if (cash < loan.PaymentDue) {
            if (game.CreditRating[m] > CreditRatingCode::D) {
                LowerRating(game);
                game.CreditUpgradeCounter = 1;
                loan.Arrears += TaggedNumber(loan.PaymentDue);
            } else {
                game.CreditRating[m] = CreditRatingCode::D;
                loan.Arrears += TaggedNumber(loan.PaymentDue);
                CollectArrears(game, loan);
            }
            AddWarning(game, "You have missed a payment for loan on " + LoanDate(game, loan));
            AddVoiceMessage(game, "You have missed a loan payment.");
        } else {
            cash = cash - loan.PaymentDue;
            if (loan.Arrears < cash) {
                cash = (TaggedNumber(cash) - loan.Arrears).ToDouble();
                loan.Arrears = TaggedNumber::FromInt16(0);
            } else if (cash > 0) {
                // What is left pays part of the arrears; the rest counts as a missed payment.
                loan.Arrears -= TaggedNumber(cash);
                cash = 0;
                Default(game, loan);
                AddWarning(game, "You have missed a payment for the loan on " + LoanDate(game, loan) + ".");
                AddVoiceMessage(game, "You have missed a loan payment.");
            }
        }
        // A missed payment still lowers the balance: what was due has moved into the arrears.
        loan.Balance = (TaggedNumber(loan.Balance) - loan.MonthlyPrincipal).ToDouble();
    }
    if (loan.VariableRate == kTrue) loan.Rate = game.InterestRate[m];
    const TaggedNumber interest = TaggedNumber(loan.Rate) / TaggedNumber::FromInt16(12) * TaggedNumber(loan.Balance);
    loan.MonthlyInterest = interest.ToDouble();
    game.TotalLoanInterest += TaggedNumber(loan.MonthlyInterest);
    loan.PaymentDue = (TaggedNumber(loan.MonthlyInterest) + loan.MonthlyPrincipal).ToDouble();
}

}  // namespace

void SetInterestRate(GameState& game, TurnContext& turn) {
    game.InterestRate[game.CurrentMonth] = CalculateInterestRate(game, turn.Random).ToFloat();
}

void CarryCreditRating(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    game.CreditRating[m] = game.CreditRating[m - 1];
}

void RunLoanPass(GameState& game, TurnContext& /*turn*/) {
    const int n = game.LoanCount;
    for (int i = 1; i <= n; ++i) {
        if (i > game.LoanCount) return;  // loans were removed during the pass
        LoanRecord* loan = &game.Loans[static_cast<size_t>(i)];
        if (TruncatesToZero(loan->Balance) && TruncatesToZero(loan->Arrears)) {
            // Paid off, for instance on the bank screen.
            AnnouncePaidOff(game, *loan, true);
            DeleteLoan(game, static_cast<int16_t>(i));
            // At or beyond the last loan the pass ends, so when the loan removed was the last but one,
            // the loan that moved into its place waits for the next turn.
            if (i >= game.LoanCount) return;
            loan = &game.Loans[static_cast<size_t>(i)];
        } else if (TruncatesToZero(loan->Balance)) {
            // Paid down but still in arrears: the last loan is left for the removal step.
            if (i >= game.LoanCount) return;
        }
        SettleLoan(game, *loan);
    }
}

void RemovePaidOffLoans(GameState& game, TurnContext& /*turn*/) {
    const int n = game.LoanCount;
    for (int i = 1; i <= n; ++i) {
        if (i > game.LoanCount) return;
        const LoanRecord& loan = game.Loans[static_cast<size_t>(i)];
        if (!TruncatesToZero(loan.Balance)) continue;
        // Removed with whatever arrears it still carries.
        AnnouncePaidOff(game, loan, false);
        DeleteLoan(game, static_cast<int16_t>(i));
        --i;  // the loan that moved into place i is looked at next
    }
}

void SetTotalDebt(GameState& game, TurnContext& /*turn*/) {
    double total = 0;
    for (int i = 1; i <= game.LoanCount; ++i) total = total + game.Loans[static_cast<size_t>(i)].Balance;
    game.TotalDebt[game.CurrentMonth] = total;
}

void RecoverCreditRating(GameState& game, TurnContext& /*turn*/) {
    StepCreditRecovery(game.CreditUpgradeCounter, game.CreditRating[game.CurrentMonth]);
}

void SelectFirstLoan(GameState& game, TurnContext& /*turn*/) { game.SelectedLoan = game.LoanCount > 0 ? 1 : 0; }

void DeleteLoan(GameState& game, int16_t index) {
    if (index < 1 || index > game.LoanCount || static_cast<size_t>(index) >= game.Loans.size()) {
        throw std::out_of_range("no loan " + std::to_string(index) + " to delete");
    }
    game.Loans.erase(game.Loans.begin() + index);
    game.LoanCount = static_cast<int16_t>(game.LoanCount - 1);
    game.Loans.resize(static_cast<size_t>(game.LoanCount) + 1);
}

int64_t CalculateMaxLoan(const GameState& game, int month) {
    if (month < 0 || month > kLastMonth) throw std::out_of_range("maximum loan asked for a month outside 0..120");
    double share = 0;
    switch (game.CreditRating[month]) {
        case CreditRatingCode::C: share = 0.1; break;
        case CreditRatingCode::B: share = 0.3; break;
        case CreditRatingCode::A: share = 0.5; break;
        case CreditRatingCode::AA: share = 0.65; break;
        case CreditRatingCode::AAA: share = 0.75; break;
        default: return 0;  // D, or no rating at all
    }
    const double room = std::floor(game.NetWorth[month] * share) - game.TotalDebt[month];
    if (!(room > 0)) return 0;  // also NaN
    const double whole = std::trunc(room);
    if (whole >= static_cast<double>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(whole);
}

std::string LoanDate(const GameState& game, const LoanRecord& loan) {
    const double date = GameMonthDate(game, loan.MonthTaken);
    char year[16];
    std::snprintf(year, sizeof year, "%04d", CivilFromOleDate(date).Year);
    return MonthName(date) + " " + year;
}

}  // namespace gusherton
