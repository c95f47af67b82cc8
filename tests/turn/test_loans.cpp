// The bank's steps of the turn: payouts, payments, misses and arrears, collection at rating D, the
// removal of paid-off loans, total debt, the recovery of the rating, the loan selected, and the
// maximum new loan.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/game_builder.h"
#include "support/turn_harness.h"
#include "turn/advance_turn.h"
#include "turn/loan_steps.h"

namespace gusherton {
namespace {

using testing::BuildGame;
using testing::OpenTurn;
using testing::VoiceTexts;
using testing::WarningTexts;

// Steps 17 to 22 on a turn opened by hand.
void RunBankSteps(GameState& game, TurnContext& turn) {
    // The new month's rating starts as a carry of the old one; the pass then lowers it on a miss
    // and the recovery step raises it, so both work on that carried value.
    CarryCreditRating(game, turn);
    RunLoanPass(game, turn);
    // Loans the pass leaves at a zero balance, such as the last loan when it is paid down while in
    // arrears, are removed here, so this step must follow the pass.
    RemovePaidOffLoans(game, turn);
    // Total debt sums the balances after removal, so paid-off loans add nothing to it.
    SetTotalDebt(game, turn);
    RecoverCreditRating(game, turn);
    // Selects loan 1, or 0 when no loan is left.
    SelectFirstLoan(game, turn);
}

// A twelfth of a single rate times the balance, as the turn forms the monthly interest.
double MonthlyInterest(float rate, double balance) { return static_cast<double>(rate / 12.0f) * balance; }

// With no loans, every bank step leaves cash, debt, selection and messages as they were; index 2
// is the new month opened by OpenTurn.
TEST(LoanSteps, WithoutLoansNothingHappens) {
    auto game = BuildGame("cash 5000");
    OpenTurn open(*game);
    RunBankSteps(*game, open.Turn);
    EXPECT_EQ(game->LoanCount, 0);
    // Loans keeps an unused slot 0, so loans are numbered from 1 and an empty list still has size
    // 1.
    EXPECT_EQ(game->Loans.size(), 1u);
    EXPECT_EQ(game->TotalDebt[2], 0.0);
    EXPECT_EQ(game->SelectedLoan, 0);
    EXPECT_EQ(game->Cash[2], 5000.0);
    EXPECT_EQ(game->WarningCount, 0);
    EXPECT_EQ(game->VoiceMessageCount, 0);
}

// A loan built with its processing fee still set is paid out this turn: cash gains the balance
// less the fee, the fee is cleared and no principal comes off. A variable loan takes up the new
// month's prime rate.
TEST(LoanSteps, ALoanTakenLastMonthIsPaidOutAndPaysNothing) {
    const struct {
        const char* name;
        const char* variable;
        float rateAfter;
    } cases[] = {
        {"fixed", "no", 0.08f},
        {"variable: takes the month's prime rate", "yes", 0.05f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = BuildGame(std::string("cash 1000000\nloan balance=1200000 rate=0.08 principal=100000:float64 "
                                          "interest=8000 due=108000 fee=60000 variable=") +
                              c.variable);
        OpenTurn open(*game);
        // The prime rate is set after OpenTurn so that it lands in the new month, the one the
        // variable case reads.
        game->InterestRate[2] = 0.05f;
        RunBankSteps(*game, open.Turn);
        ASSERT_EQ(game->LoanCount, 1);
        const LoanRecord& loan = game->Loans[1];
        // 1,000,000 less the 60,000 fee plus the 1,200,000 paid out gives 2,140,000.
        EXPECT_EQ(game->Cash[2], 1000000.0 - 60000 + 1200000);
        EXPECT_EQ(loan.ProcessingFee, 0.0);
        EXPECT_EQ(loan.Balance, 1200000.0);  // no principal in the payout turn
        EXPECT_EQ(loan.Rate, c.rateAfter);
        // Interest is worked from the rate after the step: 0.08 / 12 x 1,200,000 is about 8,000
        // for the fixed loan, and 0.05 / 12 x 1,200,000 about 5,000 for the variable one.
        EXPECT_EQ(loan.MonthlyInterest, MonthlyInterest(c.rateAfter, 1200000));
        // The principal of 100,000 is kept, so the next payment is the interest plus 100,000.
        EXPECT_EQ(loan.PaymentDue, loan.MonthlyInterest + 100000);
        // With one loan, the turn's total interest is just this loan's.
        EXPECT_EQ(game->TotalLoanInterest.ToDouble(), loan.MonthlyInterest);
        EXPECT_EQ(game->TotalDebt[2], 1200000.0);
        EXPECT_EQ(game->SelectedLoan, 1);
        EXPECT_EQ(game->WarningCount, 0);
    }
}

// The payment due is met only when cash covers it in full; cash left over then goes to arrears.
// Each miss lowers the rating one step and sets the upgrade counter to 1. When cash is short by a
// cent, the 9,999.99 stays and the 10,000 due joins the 250 of arrears, giving 10,250. With
// exactly 12,000 against 10,000 due and 2,000 of arrears, both are cleared, yet it still counts as
// a miss, with its own wording.
TEST(LoanSteps, PaymentsMissesAndArrears) {
    const struct {
        const char* name;
        const char* game;
        double cashAfter;
        double arrearsAfter;
        int16_t ratingAfter;
        int16_t counterAfterPass;  // after the loan pass, before the recovery step counts
        std::vector<std::string> warnings;
    } cases[] = {
        {"cash exactly the payment pays it",
         "cash 10000\nrating 4\nloan balance=120000 principal=9000 due=10000",
         0,
         0,
         4,
         0,
         {}},
        {"cash short by a cent misses it; the cash is not touched above D",
         "cash 9999.99\nrating 4\nloan balance=120000 principal=9000 due=10000 arrears=250",
         9999.99,
         10250,
         3,
         1,
         {"You have missed a payment for loan on March 2001"}},
        {"cash left over pays the arrears",
         "cash 15000\nrating 4\nloan balance=120000 principal=9000 due=10000 arrears=2000",
         3000,
         0,
         4,
         0,
         {}},
        {"cash left exactly equal to the arrears is a partial payment and a miss",
         "cash 12000\nrating 4\nloan balance=120000 principal=9000 due=10000 arrears=2000",
         0,
         0,
         3,
         1,
         {"You have missed a payment for the loan on March 2001."}},
        {"cash left below the arrears pays part of them",
         "cash 11500\nrating 2\nloan balance=120000 principal=9000 due=10000 arrears=2000",
         0,
         500,
         1,
         1,
         {"You have missed a payment for the loan on March 2001."}},
        {"no cash left after the payment keeps the arrears, no miss",
         "cash 10000\nrating 4\nloan balance=120000 principal=9000 due=10000 arrears=2000",
         0,
         2000,
         4,
         0,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = BuildGame(c.game);
        OpenTurn open(*game);
        // Only the carry and the pass run, so the counter is seen before the recovery step adds to
        // it.
        CarryCreditRating(*game, open.Turn);
        RunLoanPass(*game, open.Turn);
        ASSERT_EQ(game->LoanCount, 1);
        const LoanRecord& loan = game->Loans[1];
        EXPECT_NEAR(game->Cash[2], c.cashAfter, 1e-6);
        EXPECT_NEAR(loan.Arrears.ToDouble(), c.arrearsAfter, 1e-6);
        EXPECT_EQ(game->CreditRating[2], c.ratingAfter);
        EXPECT_EQ(game->CreditUpgradeCounter, c.counterAfterPass);
        // Missed or not, the balance falls by the principal and the next payment is worked out again.
        EXPECT_EQ(loan.Balance, 111000.0);
        // No rate is given, so the interest is 0 and the next payment is the principal alone.
        EXPECT_EQ(loan.MonthlyInterest, MonthlyInterest(0.0f, 111000));
        EXPECT_EQ(loan.PaymentDue, 9000.0);
        EXPECT_EQ(WarningTexts(*game), c.warnings);
        // Each warning comes with one voice message.
        EXPECT_EQ(game->VoiceMessageCount, static_cast<int16_t>(c.warnings.size()));
        if (!c.warnings.empty()) { EXPECT_EQ(game->VoiceMessages[1], "You have missed a loan payment."); }
    }
}

// At rating D a miss is collected at once: the 10,000 due joins the 2,000.10 of arrears, and crude
// is seized to cover all 12,000.10.
TEST(LoanSteps, AMissAtRatingDIsCollectedByRepossession) {
    // Crude at 0.25 a gallon (half an export price of 0.5): 12,000.10 owed takes 48,001 gallons.
    auto game = BuildGame(
        "cash 500\nrating 1\nloan balance=120000 principal=9000 due=10000 "
        "arrears=2000.10");
    game->CrudeMarket[2].ExportPrice = 0.5;  // the seizure is at the new month's prices
    OpenTurn open(*game);
    RunBankSteps(*game, open.Turn);
    ASSERT_EQ(game->LoanCount, 1);
    // The rating stays at D and goes no lower.
    EXPECT_EQ(game->CreditRating[2], 1);
    EXPECT_EQ(game->Loans[1].Arrears, 0);
    // The cash on hand is replaced by what the seizure yielded beyond the debt.
    EXPECT_NEAR(game->Cash[2], 0.15, 1e-9);
    // Gallons are rounded up: 12,000.10 / 0.25 is 48,000.4, so 48,001 are taken from the 1,000,000
    // in stock, and their 12,000.25 leaves the 0.15 above.
    EXPECT_EQ(game->CrudeInStock[2], 1000000 - 48001);
    EXPECT_EQ(game->TotalGallonsRepossessed, 48001);
    EXPECT_EQ(game->CreditUpgradeCounter, 2);  // set to 1 by the miss, counted once by the recovery step
    // For the same loan, the repossession warning is posted before the miss warning.
    EXPECT_EQ(WarningTexts(*game),
              (std::vector<std::string>{"Repossessed 48,001 gallons of crude to pay off debt for loan on March 2001.",
                                        "You have missed a payment for loan on March 2001"}));
    EXPECT_EQ(VoiceTexts(*game),
              (std::vector<std::string>{"Crude has been repossessed to pay off debt for loan on March 2001.",
                                        "You have missed a loan payment."}));
}

TEST(LoanSteps, APartialArrearsPaymentAtRatingDIsCollectedToo) {
    auto game = BuildGame(
        "cash 11000\nrating 1\nloan balance=120000 principal=9000 due=10000 "
        "arrears=5000");
    game->CrudeMarket[2].ExportPrice = 0.5;  // the seizure is at the new month's prices
    OpenTurn open(*game);
    CarryCreditRating(*game, open.Turn);
    RunLoanPass(*game, open.Turn);
    // 1,000 left after the payment goes to the arrears; the 4,000 still owed takes 16,000 gallons.
    EXPECT_EQ(game->Cash[2], 0.0);
    EXPECT_EQ(game->Loans[1].Arrears, 0);
    // 4,000 / 0.25 divides exactly, so no surplus comes back and cash stays 0.
    EXPECT_EQ(game->CrudeInStock[2], 1000000 - 16000);
    EXPECT_EQ(WarningTexts(*game),
              (std::vector<std::string>{"Repossessed 16,000 gallons of crude to pay off debt for loan on March 2001.",
                                        "You have missed a payment for the loan on March 2001."}));
}

TEST(LoanSteps, ASeizureThatCannotMeetTheArrearsLeavesThemOwedAndNoCash) {
    // Nothing to seize but one plot worth 0.8 x 10,000: of 12,000 owed, 4,000 stays owed.
    auto game = BuildGame(
        "cash 0\nrating 1\ncrude 0\nrefineries 0\nstorage-units 0\n"
        "plot 2 1 own=owned land=10000\n"
        "loan balance=120000 principal=9000 due=10000 arrears=2000");
    OpenTurn open(*game);
    RunBankSteps(*game, open.Turn);
    ASSERT_EQ(game->LoanCount, 1);
    EXPECT_EQ(game->Cash[2], 0.0);
    EXPECT_DOUBLE_EQ(game->Loans[1].Arrears.ToDouble(), 4000.0);
    // The seized plot is no longer owned and is marked sold.
    EXPECT_EQ(game->Counties[2].OwnState[1], OwnStateCode::NotOwned);
    EXPECT_EQ(game->Counties[2].SaleState[1], SaleStateCode::Sold);
    EXPECT_EQ(game->CreditRating[2], 1);
    EXPECT_EQ(WarningTexts(*game),
              (std::vector<std::string>{"Repossessed 1 plots in Brambly to pay off debt for loan on March 2001.",
                                        "You have missed a payment for loan on March 2001"}));
}

// Loans are handled in order and each miss lowers the rating one step. Loans 1 to 3 take the
// rating from A through B and C down to D, so only loan 4 meets rating D.
TEST(LoanSteps, FourMissesAtRatingAReachDAndTheFourthIsCollected) {
    auto game = BuildGame(
        "cash 0\nrating 4\n"
        "loan balance=50000 principal=1000 due=2000 taken=1\n"
        "loan balance=50000 principal=1000 due=2000 taken=2\n"
        "loan balance=50000 principal=1000 due=2000 taken=3\n"
        "loan balance=50000 principal=1000 due=2000 taken=4");
    OpenTurn open(*game);
    CarryCreditRating(*game, open.Turn);
    RunLoanPass(*game, open.Turn);
    EXPECT_EQ(game->CreditRating[2], 1);
    // The first three loans keep their 2,000 due as arrears; the seizure clears the fourth's.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(game->Loans[static_cast<size_t>(i)].Arrears, 2000) << "loan " << i;
    EXPECT_EQ(game->Loans[4].Arrears, 0);
    // 2,000 owed at 0.04 a gallon: 50,000 gallons.
    EXPECT_EQ(game->CrudeInStock[2], 1000000 - 50000);
    EXPECT_EQ(WarningTexts(*game),
              (std::vector<std::string>{"You have missed a payment for loan on March 2001",
                                        "You have missed a payment for loan on April 2001",
                                        "You have missed a payment for loan on May 2001",
                                        "Repossessed 50,000 gallons of crude to pay off debt for loan on June 2001.",
                                        "You have missed a payment for loan on June 2001"}));
}

// A loan is paid off once its balance, after this turn's principal, lies strictly between -1 and
// 1. Each loan removed posts one warning and one voice message.
TEST(LoanSteps, PaidOffLoansLeaveInThePassOrAfterIt) {
    const struct {
        const char* name;
        const char* loans;
        std::vector<double> balancesAfter;  // loans left, in order
        std::vector<double> duesAfter;
        std::vector<std::string> warnings;
        double interestAdded;  // TotalLoanInterest of the turn
    } cases[] = {
        {"a balance between -1 and 1 counts as zero",
         "loan balance=0.99 taken=1\nloan balance=-0.99 taken=2\nloan balance=1 principal=1 due=1 taken=3",
         {},
         {},
         {"Loan for March 2001 has been paid off.", "Loan for April 2001 has been paid off.",
          "Loan for May 2001 has been paid off."},
         0},
        {"the second of three paid down on the bank screen: the third waits a turn",
         "loan balance=12000 rate=0.12 principal=1000 due=1100 taken=1\nloan balance=0 taken=2\n"
         "loan balance=6000 rate=0.12 principal=500 interest=60 due=560 taken=3",
         {11000, 6000},
         {1000 + MonthlyInterest(0.12f, 11000), 560},
         {"Loan for April 2001 has been paid off."},
         MonthlyInterest(0.12f, 11000)},
        {"the first of three paid off: the loan moving into its place is handled at once",
         "loan balance=0 taken=1\nloan balance=12000 rate=0.12 principal=1000 due=1100 taken=2\n"
         "loan balance=6000 rate=0.12 principal=500 due=560 taken=3",
         {11000, 5500},
         {1000 + MonthlyInterest(0.12f, 11000), 500 + MonthlyInterest(0.12f, 5500)},
         {"Loan for March 2001 has been paid off."},
         MonthlyInterest(0.12f, 11000) + MonthlyInterest(0.12f, 5500)},
        {"the last loan paid down but in arrears: left by the pass, removed after it with its arrears",
         "loan balance=12000 rate=0.12 principal=1000 due=1100 taken=1\nloan balance=0 arrears=500 taken=2",
         {11000},
         {1000 + MonthlyInterest(0.12f, 11000)},
         {"Loan for April 2001 has been paid off."},
         MonthlyInterest(0.12f, 11000)},
        {"a loan paid down but in arrears, not the last, is handled: its arrears are paid",
         "loan balance=0 arrears=500 taken=1\nloan balance=12000 rate=0.12 principal=1000 due=1100 taken=2",
         {11000},
         {1000 + MonthlyInterest(0.12f, 11000)},
         {"Loan for March 2001 has been paid off."},
         MonthlyInterest(0.12f, 11000)},
        {"two loans in a row reaching zero are both removed after the pass",
         "loan balance=100 principal=100 due=100 taken=1\nloan balance=50 principal=50 due=50 taken=2\n"
         "loan balance=900 principal=100 due=100 taken=3",
         {800},
         {100},
         {"Loan for March 2001 has been paid off.", "Loan for April 2001 has been paid off."},
         0},
    };
    // In the third case, the loan moving into slot 1 is handled: 12,000 - 1,000 = 11,000 with
    // 1,000 + 0.01 x 11,000 = 1,110 due, and 6,000 - 500 = 5,500 with 555 due, so about 110 + 55
    // of interest is added. In the second case, the third loan keeps its 6,000 and 560.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = BuildGame(std::string("cash 100000\n") + c.loans);
        OpenTurn open(*game);
        // Captured before the steps run, so the loans removed this turn are still counted.
        const int16_t countBefore = game->LoanCount;
        RunBankSteps(*game, open.Turn);
        ASSERT_EQ(game->LoanCount, static_cast<int16_t>(c.balancesAfter.size()));
        // Removal shrinks Loans along with LoanCount and keeps slot 0.
        ASSERT_EQ(game->Loans.size(), c.balancesAfter.size() + 1);
        double total = 0;
        for (size_t i = 0; i < c.balancesAfter.size(); ++i) {
            EXPECT_DOUBLE_EQ(game->Loans[i + 1].Balance, c.balancesAfter[i]) << "loan " << i + 1;
            EXPECT_DOUBLE_EQ(game->Loans[i + 1].PaymentDue, c.duesAfter[i]) << "loan " << i + 1;
            total += game->Loans[i + 1].Balance;
        }
        EXPECT_EQ(game->TotalDebt[2], total);
        EXPECT_EQ(game->SelectedLoan, game->LoanCount > 0 ? 1 : 0);
        EXPECT_EQ(WarningTexts(*game), c.warnings);
        EXPECT_EQ(VoiceTexts(*game), std::vector<std::string>(c.warnings.size(), "Loan has been paid off."));
        EXPECT_DOUBLE_EQ(game->TotalLoanInterest.ToDouble(), c.interestAdded);
        // The month's loan count was taken before the pass.
        EXPECT_EQ(game->LoanCountHistory[2], countBefore);
    }
}

// One miss in month 10 drops the rating from B to C. With no loans after it, the rating then
// climbs one step at months 16, 23, 30 and 37, seven turns apart, until it reaches AAA.
TEST(LoanSteps, TheRatingRecoversEverySevenTurnsAfterAMiss) {
    auto game = BuildGame("month 9\ncash 0\nrating 3\nloan balance=12000 principal=1000 due=1100");
    std::vector<int> rises;
    for (int month = 10; month <= 60; ++month) {
        // Each OpenTurn opens the next month, so the loop's month is the new month.
        OpenTurn open(*game);
        CarryCreditRating(*game, open.Turn);
        if (month == 10) {
            RunLoanPass(*game, open.Turn);  // the one miss: B to C
            EXPECT_EQ(game->CreditRating[10], 2);
            // Emptying the loans by hand keeps the one miss from repeating each month.
            game->LoanCount = 0;  // and no loan after it
            game->Loans.resize(1);
        }
        RecoverCreditRating(*game, open.Turn);
        // The rating is compared with the month before, which CarryCreditRating copied in, so a
        // rise shows only where the recovery step raised it.
        if (game->CreditRating[month] > game->CreditRating[month - 1]) rises.push_back(month);
        EXPECT_LE(game->CreditRating[month], CreditRatingCode::AAA);
    }
    EXPECT_EQ(rises, (std::vector<int>{16, 23, 30, 37}));
    EXPECT_EQ(game->CreditRating[60], CreditRatingCode::AAA);
    EXPECT_EQ(game->CreditUpgradeCounter, 0);  // reaching AAA ends the recovery
}

TEST(LoanSteps, TheRatingNeverPassesAAA) {
    // A stored 7 lies above AAA; with the counter at 7, the recovery step brings it back to AAA
    // and clears the counter instead of raising it further.
    auto game = BuildGame("rating 7\nupgrade-counter 7");
    OpenTurn open(*game);
    CarryCreditRating(*game, open.Turn);
    RecoverCreditRating(*game, open.Turn);
    EXPECT_EQ(game->CreditRating[2], CreditRatingCode::AAA);
    EXPECT_EQ(game->CreditUpgradeCounter, 0);
}

// Loans are indexed from 1 to LoanCount. Deleting one moves every later loan down a slot, and any
// index outside that range throws std::out_of_range without changing the list.
TEST(DeleteLoan, MovesTheLaterLoansDownAndRefusesAnyOtherIndex) {
    auto game = BuildGame("loan balance=1 taken=1\nloan balance=2 taken=2\nloan balance=3 taken=3");
    DeleteLoan(*game, 2);
    ASSERT_EQ(game->LoanCount, 2);
    ASSERT_EQ(game->Loans.size(), 3u);
    EXPECT_EQ(game->Loans[1].Balance, 1.0);
    EXPECT_EQ(game->Loans[2].Balance, 3.0);
    // After the first delete, LoanCount is 2, so 3 is now out of range along with 0 and -1.
    for (int16_t bad : {int16_t{0}, int16_t{3}, int16_t{-1}}) {
        EXPECT_THROW(DeleteLoan(*game, bad), std::out_of_range) << bad;
        EXPECT_EQ(game->LoanCount, 2);
        EXPECT_EQ(game->Loans.size(), 3u);
    }
    // Deleting down to nothing leaves only slot 0.
    DeleteLoan(*game, 2);
    DeleteLoan(*game, 1);
    EXPECT_EQ(game->LoanCount, 0);
    EXPECT_EQ(game->Loans.size(), 1u);
}

TEST(CalculateMaxLoan, TakesTheRatingsShareOfNetWorthLessTheDebt) {
    // The rating gives a share of net worth: nothing at D, 0.1 at C, 0.3 at B, 0.5 at A, 0.65 at
    // AA and 0.75 at AAA. The share is floored, the debt is taken off, and the result is floored
    // again and kept at zero or more. At A, 1,000,000.70 x 0.5 = 500,000.35 floors to 500,000;
    // less 100,000.50 that gives 399,999.5, and so 399,999.
    const struct {
        int16_t rating;
        double netWorth;
        double debt;
        int64_t expected;
    } cases[] = {
        {CreditRatingCode::D, 1000000, 0, 0},
        {CreditRatingCode::A, 1000000.70, 100000.50, 399999},
        {CreditRatingCode::C, 1000000, 0, 100000},
        {CreditRatingCode::B, 999999.99, 0.5, 299998},
        {CreditRatingCode::AA, 2000000, 0, 1300000},
        {CreditRatingCode::AAA, 1000000, 0, 750000},
        {CreditRatingCode::AAA, 1000000, 750000, 0},
        {CreditRatingCode::AAA, 1000000, 800000, 0},  // debt beyond the share
        {CreditRatingCode::AAA, -5000000, 0, 0},
        {CreditRatingCode::AAA, -0.5, -10, 9},  // floor(-0.375) = -1, less -10
        {0, 1000000, 0, 0},
        {7, 1000000, 0, 0},
        {CreditRatingCode::AAA, 1e300, 0, std::numeric_limits<int64_t>::max()},
    };
    // Ratings 0 and 7, outside D to AAA, give 0, and a share too large for int64_t is held at its
    // maximum.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rating) + " " + std::to_string(c.netWorth) + " " + std::to_string(c.debt));
        auto game = BuildGame("month 7");
        game->CreditRating[7] = c.rating;
        game->NetWorth[7] = c.netWorth;
        game->TotalDebt[7] = c.debt;
        // A full copy is kept to show that the calculation changes nothing in the game.
        const GameState before = *game;
        EXPECT_EQ(CalculateMaxLoan(*game, 7), c.expected);
        EXPECT_EQ(testing::AllDifferences(before, *game), std::vector<std::string>{});
    }
    auto game = BuildGame();
    // Months run up to 120, so 121 is refused with std::out_of_range.
    EXPECT_THROW(CalculateMaxLoan(*game, 121), std::out_of_range);
}

TEST(LoanDate, NamesTheMonthAndYearTheLoanWasTaken) {
    auto game = BuildGame();
    // Only MonthTaken is set. Month 1 is March 2001 and month n lies n - 1 months later, so month
    // 11 is January 2002 and month 120 is February 2011.
    LoanRecord loan;
    const struct {
        int16_t month;
        const char* date;
    } cases[] = {{1, "March 2001"}, {10, "December 2001"}, {11, "January 2002"}, {120, "February 2011"}};
    for (const auto& c : cases) {
        loan.MonthTaken = c.month;
        EXPECT_EQ(LoanDate(*game, loan), c.date);
    }
}

// The whole turn: the loan steps run in their place, after the plots and before the storage steps.
TEST(LoanSteps, RunInTheirPlaceInAWholeTurn) {
    // A whole quiet turn with no cash misses the one payment. The rating falls from A to B in
    // month 2 only, the counter ends at 2 after the recovery step, and the debt still falls by the
    // 1,000 principal.
    auto game = BuildGame("cash 0\nrating 4\nloan balance=50000 principal=1000 due=2000");
    ASSERT_EQ(testing::PlayQuietTurn(*game), TurnOutcome::Advanced);
    EXPECT_EQ(game->CreditRating[2], 3);
    EXPECT_EQ(game->CreditRating[1], 4);
    EXPECT_EQ(game->CreditUpgradeCounter, 2);
    EXPECT_EQ(game->TotalDebt[2], 49000.0);
    EXPECT_EQ(game->SelectedLoan, 1);
    EXPECT_EQ(game->Warnings[1], "You have missed a payment for loan on March 2001");
}

}  // namespace
}  // namespace gusherton
