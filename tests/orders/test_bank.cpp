// The bank: new loans and payments, what they refuse, and what they book; the loan shown, the loan
// arrows' steps and the payment prompt's fills and previews.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orders/bank.h"
#include "orders/support_orders.h"
#include "support/game_builder.h"
#include "turn/loan_steps.h"

namespace gusherton::testing {
namespace {

using namespace orders;

TEST(Bank, LoansAndPayments) {
    auto game = BuildGame("month 5\ncash 1000000\nnet-worth 4000000\nrate 0.05");
    EXPECT_TRUE(TakeOutLoan(*game, 1200000, false));
    ASSERT_EQ(game->LoanCount, 1);
    const LoanRecord& loan = game->Loans[1];
    // The processing fee is 5% of 1,200,000, which is 60,000.
    EXPECT_DOUBLE_EQ(loan.ProcessingFee, 60000);
    EXPECT_DOUBLE_EQ(loan.Balance, 1200000);
    EXPECT_EQ(loan.MonthlyPrincipal.Kind(), TaggedKind::Float64);
    // 1,200,000 over 12 months is 100,000 a month, kept tagged as Float64.
    EXPECT_DOUBLE_EQ(loan.MonthlyPrincipal.ToDouble(), 100000);
    // A fixed-rate loan (false) takes the market 0.05 plus 0.03. The sum is done in double and
    // then stored as a float.
    EXPECT_EQ(loan.Rate, static_cast<float>(static_cast<double>(0.05f) + 0.03));
    // The interest is 1,200,000 × 0.08 / 12 = 8,000, and the payment due is 100,000 + 8,000 =
    // 108,000.
    EXPECT_NEAR(loan.MonthlyInterest, 8000, 0.01);
    EXPECT_NEAR(loan.PaymentDue, 108000, 0.01);
    EXPECT_EQ(loan.MonthTaken, 5);
    // Taken in month 5 and due in month 18.
    EXPECT_EQ(loan.MaturityMonth, 18);
    EXPECT_EQ(game->TotalDebt[5], 1200000.0);
    EXPECT_EQ(game->SelectedLoan, 1);
    EXPECT_DOUBLE_EQ(game->Cash[5], 1000000);                    // paid out by the next turn
    ExpectRefused(*game, [&] { return PayLoan(*game, 1, 0); });  // not in the month it was taken

    // AAA: 0.75 x 4,000,000 less the debt of 1,200,000 leaves 1,800,000.
    ExpectRefused(*game, [&] { return TakeOutLoan(*game, 1800001, true); });
    // A fractional amount is refused even though it is within the limit.
    ExpectRefused(*game, [&] { return TakeOutLoan(*game, 0.5, true); });
    // Exactly the limit is accepted. A variable loan takes the market rate of 0.05 without the
    // 0.03 added.
    EXPECT_TRUE(TakeOutLoan(*game, 1800000, true));
    EXPECT_EQ(game->Loans[2].Rate, 0.05f);
    EXPECT_EQ(game->SelectedLoan, 2);

    auto paying = BuildGame("cash 300000\nloan balance=600000 rate=0.1 principal=50000 taken=1 maturity=14");
    // 600,001 is more than the balance.
    ExpectRefused(*paying, [&] { return PayLoan(*paying, 1, 600001); });
    ExpectRefused(*paying, [&] { return PayLoan(*paying, 1, 300001); });  // more than the cash
    EXPECT_TRUE(PayLoan(*paying, 1, 200000));
    EXPECT_DOUBLE_EQ(paying->Loans[1].Balance, 400000);
    // After paying 200,000, the remaining 400,000 is spread over the 13 months from month 1 to
    // maturity in month 14.
    EXPECT_DOUBLE_EQ(paying->Loans[1].MonthlyPrincipal.ToDouble(), 400000.0 / 13);
    EXPECT_DOUBLE_EQ(paying->Cash[1], 100000);
    EXPECT_DOUBLE_EQ(paying->TotalDebt[1], 400000);
    // With negative cash, even a payment of 0 is refused.
    paying->Cash[1] = -1;
    ExpectRefused(*paying, [&] { return PayLoan(*paying, 1, 0); });

    auto rated = BuildGame("rating 1\nnet-worth 4000000");
    // A rating of 1 refuses every loan, whatever the net worth.
    ExpectRefused(*rated, [&] { return TakeOutLoan(*rated, 1000, false); });
}

TEST(Bank, RefusesPaymentsThatFitNoLoan) {
    auto game = BuildGame(
        "month 3\ncash 300000\nloan balance=600000 rate=0.1 principal=50000 taken=1 maturity=14\n"
        "loan balance=1000 rate=0.1 principal=50000 taken=2 maturity=2");
    // Only loans 1 and 2 exist, so 0 and 3 name no loan. After that, fractional and negative
    // amounts are refused.
    ExpectRefused(*game, [&] { return PayLoan(*game, 0, 100); });
    ExpectRefused(*game, [&] { return PayLoan(*game, 3, 100); });
    ExpectRefused(*game, [&] { return PayLoan(*game, 1, 100.5); });
    ExpectRefused(*game, [&] { return PayLoan(*game, 1, -100); });
    ExpectRefused(*game, [&] { return PayLoan(*game, 2, 100); });  // a term of 0 months
    // A negative new loan is refused as well.
    ExpectRefused(*game, [&] { return TakeOutLoan(*game, -5, false); });
}

TEST(Bank, BookingsTouchOnlyTheirFields) {
    auto game = BuildGame("cash 300000\nloan balance=600000 rate=0.1 principal=50000 taken=1 maturity=14");
    const auto payment = Place(*game, [&] { return PayLoan(*game, 1, 60000); });
    EXPECT_TRUE(payment.Result);
    EXPECT_EQ(payment.Changed,
              (std::vector<std::string>{"Loans[1].Balance", "Loans[1].MonthlyInterest", "Loans[1].MonthlyPrincipal",
                                        "Loans[1].PaymentDue", "month 1: Cash", "month 1: TotalDebt"}));
    // The rate is a Single, and a Single divided by an Integer stays one.
    EXPECT_EQ(game->Loans[1].MonthlyInterest, static_cast<double>(0.1f / 12.0f) * 540000);
    EXPECT_EQ(game->Loans[1].MonthlyPrincipal.ToDouble(), 540000.0 / 13);
}

// Three loans, of 1,000.70, 2,500.30 and 9,000; the first selected.
std::unique_ptr<GameState> ThreeLoans() {
    return BuildGame(
        "cash 300000\nloan balance=1000.70 rate=0.1 principal=50000 taken=1 maturity=14\n"
        "loan balance=2500.30 rate=0.1 principal=50000 taken=1 maturity=14\n"
        "loan balance=9000 rate=0.1 principal=50000 taken=1 maturity=14");
}

// `count` loans of the three, with their records, or with the last record missing (a table shorter
// than LoanCount says).
void KeepLoans(GameState& game, int16_t count, bool records) {
    game.LoanCount = count;
    // Loans is indexed from 1, with slot 0 unused, so count loans need count + 1 entries. Leaving
    // records false drops the last loan's record.
    game.Loans.resize(static_cast<size_t>(count) + (records ? 1 : 0));
}

// A selection counts only if it is in 1..LoanCount and that loan has a record.
TEST(Bank, TheSelectedLoanIsOneOfTheLoans) {
    const struct {
        const char* Name;
        int16_t Count;
        bool Records;
        int16_t Selected;
        double Shown;  // the selected loan's balance, or -1 for none
    } cases[] = {
        {"the first of three", 3, true, 1, 1000.70},
        {"the last of three", 3, true, 3, 9000},
        {"0 names none", 3, true, 0, -1},
        {"past the count", 2, true, 3, -1},
        {"negative", 3, true, -1, -1},
        {"no loans", 0, true, 0, -1},
        {"within the count, beyond the records", 3, false, 3, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto game = ThreeLoans();
        KeepLoans(*game, c.Count, c.Records);
        game->SelectedLoan = c.Selected;
        EXPECT_EQ(HasSelectedLoan(*game), c.Shown >= 0);
        const LoanRecord* loan = SelectedLoan(*game);
        if (c.Shown < 0) {
            EXPECT_EQ(loan, nullptr);
            // Nothing to pay: the payment's maxima are 0 and its previews leave the prompt's.
            EXPECT_EQ(PaymentOperation().StartMaximum(*game).ToDouble(), 0);
            EXPECT_EQ(PaymentOpenedPreview(*game, 0), std::nullopt);
            EXPECT_EQ(PaymentSteppedPreview(*game, 0), std::nullopt);
        } else {
            ASSERT_NE(loan, nullptr);
            // The pointer is into Loans itself, indexed directly by the selection.
            EXPECT_EQ(loan, &game->Loans[static_cast<size_t>(c.Selected)]);
            EXPECT_EQ(loan->Balance, c.Shown);
        }
    }
}

// This truncates toward zero, like Fix, so -1000.70 gives -1000 and -0.5 gives 0.
TEST(Bank, WholeDollarsCutTheFractionTowardZero) {
    const struct {
        double Balance, Whole;
    } cases[] = {{1000.70, 1000}, {2500.30, 2500}, {9000, 9000}, {0.99, 0}, {-0.5, 0}, {-1000.70, -1000}};
    for (const auto& c : cases) {
        LoanRecord loan;
        loan.Balance = c.Balance;
        EXPECT_EQ(WholeDollars(loan), c.Whole) << c.Balance;
    }
    // The most a payment can be.
    auto game = ThreeLoans();
    game->SelectedLoan = 2;
    // A payment can be at most the selected loan's whole dollars: 2,500.30 gives 2,500, both on
    // opening the prompt and on refilling it.
    EXPECT_EQ(PaymentOperation().StartMaximum(*game).ToDouble(), 2500);
    EXPECT_EQ(PaymentOperation().RefillMaximum(*game).ToDouble(), 2500);
}

// Stepping wraps at both ends. From an invalid selection, going on picks the first loan and going
// back picks the last. With no loans, or too few records, the step returns false and leaves the
// selection unchanged.
TEST(Bank, ArrowsStepRoundTheLoans) {
    const struct {
        const char* Name;
        int16_t Count;
        bool Records;
        int16_t Selected;
        bool Next;
        bool Stepped;
        int16_t After;
    } cases[] = {
        {"on from the first", 3, true, 1, true, true, 2},
        {"on from the last wraps to the first", 3, true, 3, true, true, 1},
        {"back from the second", 3, true, 2, false, true, 1},
        {"back from the first wraps to the last", 3, true, 1, false, true, 3},
        {"one loan stays shown going on", 1, true, 1, true, true, 1},
        {"one loan stays shown going back", 1, true, 1, false, true, 1},
        {"no selection, on: the first", 3, true, 0, true, true, 1},
        {"no selection, back: the last", 3, true, 0, false, true, 3},
        {"past the count, on: the first", 2, true, 3, true, true, 1},
        {"past the count, back: the last", 2, true, 3, false, true, 2},
        {"negative, on: the first", 3, true, -4, true, true, 1},
        {"negative, back: the last", 3, true, -4, false, true, 3},
        {"no loans, on: nothing", 0, true, 0, true, false, 0},
        {"no loans, back: nothing", 0, true, 0, false, false, 0},
        {"fewer records than the count: nothing", 3, false, 2, true, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto game = ThreeLoans();
        KeepLoans(*game, c.Count, c.Records);
        game->SelectedLoan = c.Selected;
        // The copy is kept on the heap, as in Place, because GameState is large.
        const auto before = std::make_unique<GameState>(*game);
        EXPECT_EQ(StepSelectedLoan(*game, c.Next), c.Stepped);
        EXPECT_EQ(game->SelectedLoan, c.After);
        // The selection is all a step changes.
        EXPECT_EQ(AllDifferences(*before, *game),
                  c.After != c.Selected ? std::vector<std::string>{"SelectedLoan"} : std::vector<std::string>{});
    }
}

// Out-of-range targets return false and keep the selection.
TEST(Bank, StepToLoanPressesTheArrowsUntilTheLoanShows) {
    const struct {
        const char* Name;
        int16_t Selected;
        int Loan;
        bool Stepped;
        int16_t After;
    } cases[] = {
        {"already shown", 2, 2, true, 2},     {"on", 1, 3, true, 3},      {"round past the last", 3, 2, true, 2},
        {"from no selection", 0, 3, true, 3}, {"loan 0", 2, 0, false, 2}, {"past the count", 2, 4, false, 2},
        {"negative", 2, -1, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto game = ThreeLoans();
        game->SelectedLoan = c.Selected;
        EXPECT_EQ(StepToLoan(*game, c.Loan), c.Stepped);
        EXPECT_EQ(game->SelectedLoan, c.After);
    }
    auto short_ = ThreeLoans();
    // This leaves slots 0 to 2, so loan 3 has no record and the whole cycle is refused. The
    // selection stays at loan 1, ThreeLoans' selection.
    short_->Loans.resize(3);
    EXPECT_FALSE(StepToLoan(*short_, 2));
    EXPECT_EQ(short_->SelectedLoan, 1);
}

TEST(Bank, PaymentPreviewsAfterTheBankFillsThePrompt) {
    const struct {
        const char* Name;
        double Balance, Amount;
        double Opened, Stepped;
    } cases[] = {
        {"the whole dollars: $0 either way", 1000.70, 1000, 0, 0},
        {"part of it", 1000.70, 600, 400, 400},
        // On opening the fraction is cut off after the amount comes off the balance; after an arrow
        // the whole dollars are taken first.
        {"a dollar over", 1000.70, 1001, 0, -1},
        {"more over", 1000.70, 1500, -499, -500},
        {"a balance under a dollar", 0.5, 1, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto game = BuildGame("loan balance=" + std::to_string(c.Balance) + " rate=0.1 taken=1 maturity=14");
        EXPECT_EQ(PaymentOpenedPreview(*game, c.Amount), c.Opened);
        EXPECT_EQ(PaymentSteppedPreview(*game, c.Amount), c.Stepped);
    }
}

TEST(Bank, ARefusedNewLoanFillsThePromptWithZero) {
    // Refused for want of credit, or with the loans' count full while the bank would still lend: 0
    // either way. The payment's refusal leaves the prompt.
    auto bare = BuildGame("rating 1\nnet-worth 4000000");
    auto full = BuildGame("cash 1000000\nnet-worth 4000000\nrate 0.05");
    // The table is sized to match the count, so only the full count can cause the refusal.
    full->LoanCount = std::numeric_limits<int16_t>::max();
    full->Loans.resize(static_cast<size_t>(full->LoanCount) + 1);
    for (GameState* game : {bare.get(), full.get()}) {
        for (bool variable : {false, true}) {
            // The fixed and variable rows are checked alike. When the start is refused, each one
            // fills the prompt with a 16-bit 0.
            const TradeOperation& row = NewLoanOperation(variable);
            EXPECT_TRUE(StartRefused(row, *game));
            ASSERT_NE(row.StartRefusedFill, nullptr);
            const TaggedNumber fill = row.StartRefusedFill(*game);
            EXPECT_EQ(fill.Kind(), TaggedKind::Int16);
            EXPECT_EQ(fill.ToDouble(), 0);
        }
    }
    // The bank would still lend, which shows that the count alone refused it.
    EXPECT_GT(CalculateMaxLoan(*full, full->CurrentMonth), 0);
    // The payment row has no refused fill, so its prompt is left as it was.
    EXPECT_EQ(PaymentOperation().StartRefusedFill, nullptr);
}

}  // namespace
}  // namespace gusherton::testing
