// The bank: new loans and payments, what they refuse, and what they book.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orders/bank.h"
#include "orders/support_orders.h"
#include "support/game_builder.h"

namespace gusherton::testing {
namespace {

using namespace orders;

TEST(Bank, LoansAndPayments) {
    auto game = BuildGame("month 5\ncash 1000000\nnet-worth 4000000\nrate 0.05");
    EXPECT_TRUE(TakeOutLoan(*game, 1200000, false));
    ASSERT_EQ(game->LoanCount, 1);
    const LoanRecord& loan = game->Loans[1];
    EXPECT_DOUBLE_EQ(loan.ProcessingFee, 60000);
    EXPECT_DOUBLE_EQ(loan.Balance, 1200000);
    EXPECT_EQ(loan.MonthlyPrincipal.Kind(), TaggedKind::Float64);
    EXPECT_DOUBLE_EQ(loan.MonthlyPrincipal.ToDouble(), 100000);
    EXPECT_EQ(loan.Rate, static_cast<float>(static_cast<double>(0.05f) + 0.03));
    EXPECT_NEAR(loan.MonthlyInterest, 8000, 0.01);
    EXPECT_NEAR(loan.PaymentDue, 108000, 0.01);
    EXPECT_EQ(loan.MonthTaken, 5);
    EXPECT_EQ(loan.MaturityMonth, 18);
    EXPECT_EQ(game->TotalDebt[5], 1200000.0);
    EXPECT_EQ(game->SelectedLoan, 1);
    EXPECT_DOUBLE_EQ(game->Cash[5], 1000000);                    // paid out by the next turn
    ExpectRefused(*game, [&] { return PayLoan(*game, 1, 0); });  // not in the month it was taken

    // AAA: 0.75 x 4,000,000 less the debt of 1,200,000 leaves 1,800,000.
    ExpectRefused(*game, [&] { return TakeOutLoan(*game, 1800001, true); });
    ExpectRefused(*game, [&] { return TakeOutLoan(*game, 0.5, true); });
    EXPECT_TRUE(TakeOutLoan(*game, 1800000, true));
    EXPECT_EQ(game->Loans[2].Rate, 0.05f);
    EXPECT_EQ(game->SelectedLoan, 2);

    auto paying = BuildGame("cash 300000\nloan balance=600000 rate=0.1 principal=50000 taken=1 maturity=14");
    ExpectRefused(*paying, [&] { return PayLoan(*paying, 1, 600001); });
    ExpectRefused(*paying, [&] { return PayLoan(*paying, 1, 300001); });  // more than the cash
    EXPECT_TRUE(PayLoan(*paying, 1, 200000));
    EXPECT_DOUBLE_EQ(paying->Loans[1].Balance, 400000);
    EXPECT_DOUBLE_EQ(paying->Loans[1].MonthlyPrincipal.ToDouble(), 400000.0 / 13);
    EXPECT_DOUBLE_EQ(paying->Cash[1], 100000);
    EXPECT_DOUBLE_EQ(paying->TotalDebt[1], 400000);
    paying->Cash[1] = -1;
    ExpectRefused(*paying, [&] { return PayLoan(*paying, 1, 0); });

    auto rated = BuildGame("rating 1\nnet-worth 4000000");
    ExpectRefused(*rated, [&] { return TakeOutLoan(*rated, 1000, false); });
}

TEST(Bank, RefusesPaymentsThatFitNoLoan) {
    auto game = BuildGame(
        "month 3\ncash 300000\nloan balance=600000 rate=0.1 principal=50000 taken=1 maturity=14\n"
        "loan balance=1000 rate=0.1 principal=50000 taken=2 maturity=2");
    ExpectRefused(*game, [&] { return PayLoan(*game, 0, 100); });
    ExpectRefused(*game, [&] { return PayLoan(*game, 3, 100); });
    ExpectRefused(*game, [&] { return PayLoan(*game, 1, 100.5); });
    ExpectRefused(*game, [&] { return PayLoan(*game, 1, -100); });
    ExpectRefused(*game, [&] { return PayLoan(*game, 2, 100); });  // a term of 0 months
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

}  // namespace
}  // namespace gusherton::testing
