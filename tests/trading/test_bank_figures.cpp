// The Visit Bank screen's figures and its prime-rate chart, without Qt.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_builder.h"
#include "trading/bank_figures.h"
#include "trading/trend_fill.h"

namespace gusherton::testing {
namespace {

// 36708: 1 July 2000, so game month 9 is March 2001.
constexpr const char* kJuly2000 = "start-date 36708\n";

std::string Bank(int index) { return "lblBank(" + std::to_string(index) + ")"; }

TEST(BankFigures, StandingAndTheSelectedLoan) {
    auto game = BuildGame(std::string(kJuly2000) +
                          "month 9\ncash 2500000.50\nnet-worth 4000000.70\nrate 0.0637\nrating 6\n"
                          "loan balance=1000.70 rate=0.08 variable=no principal=83.39 interest=6.67 due=1000.70 "
                          "arrears=12.5 taken=9 maturity=22\n"
                          "loan balance=5000 rate=0.0637 variable=yes principal=400 interest=26.54 due=426.54 "
                          "taken=3 maturity=16");
    const BankScreenFigures bank = BankFigures(*game);
    // The standing: AAA lends 0.75 of the net worth, floored, less the debt.
    const std::vector<std::string> standing{"March 2001 (9)", "$4,000,001", "$2,500,001", "2",
                                            "$6,001",         "6.37%",      "AAA",        "$2,993,999"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bank.Figures.Text(Bank(i)), standing[static_cast<size_t>(i)]) << i;
    // Loan 1: the balance truncated, the payment due rounded by the pattern.
    EXPECT_TRUE(bank.LoanShown);
    EXPECT_EQ(bank.Heading, "Loan for March 2001 (9)");
    const struct {
        int Index;
        const char* Text;
    } loan[] = {{8, "$1,000"}, {9, "Fixed"},   {10, "8.00%"},           {11, "$7"},
                {12, "$83"},   {13, "$1,001"}, {14, "April 2002 (22)"}, {16, "$13"}};
    for (const auto& row : loan) EXPECT_EQ(bank.Figures.Text(Bank(row.Index)), row.Text) << row.Index;
    EXPECT_EQ(bank.Figures.Find(Bank(15)), nullptr);  // the preview is the prompt's

    game->SelectedLoan = 2;
    const BankScreenFigures second = BankFigures(*game);
    EXPECT_EQ(second.Heading, "Loan for September 2000 (3)");
    EXPECT_EQ(second.Figures.Text(Bank(9)), "Variable");
    EXPECT_EQ(second.Figures.Text(Bank(10)), "6.37%");
    EXPECT_EQ(second.Figures.Text(Bank(16)), "$0");
}

TEST(BankFigures, NoLoansRatingsAndMaturity) {
    // No loans: the list heading, no loan rows written (their old texts stay on the screen).
    const BankScreenFigures none = BankFigures(*BuildGame("rating 1\nnet-worth 4000000"));
    EXPECT_FALSE(none.LoanShown);
    EXPECT_EQ(none.Heading, "List of Loans");
    EXPECT_EQ(none.Figures.Text(Bank(3)), "0");
    EXPECT_EQ(none.Figures.Text(Bank(6)), "D");
    EXPECT_EQ(none.Figures.Text(Bank(7)), "$0");
    for (int i = 8; i <= 16; ++i) EXPECT_EQ(none.Figures.Find(Bank(i)), nullptr) << i;
    EXPECT_EQ(none.Figures.Figures.size(), 8u);

    // A loan taken in month 115 matures in month 128, past the last month of the game.
    auto late = BuildGame(std::string(kJuly2000) +
                          "month 115\nloan balance=1200000 rate=0.08 principal=100000 taken=115 maturity=128");
    EXPECT_EQ(BankFigures(*late).Figures.Text(Bank(14)), "February 2011 (128)");

    // A selection that fits no loan shows the list.
    late->SelectedLoan = 2;
    EXPECT_FALSE(BankFigures(*late).LoanShown);
}

TEST(BankFigures, PrimeRateChart) {
    const struct {
        float Largest;
        double Axis;
    } axes[] = {{0.0637f, 0.08}, {0.06f, 0.08}, {0.0f, 0.02}, {0.0799f, 0.09}, {0.12f, 0.14}};
    for (const auto& a : axes) {
        auto game = BuildGame("month 5");
        for (int i = 0; i <= 120; ++i) game->InterestRate[i] = 0;
        game->InterestRate[3] = a.Largest;
        EXPECT_EQ(InterestRateTrend(*game).AxisMaximum, a.Axis) << a.Largest;
    }
    // In doubles exactly 6% would end the axis at 0.07.
    EXPECT_EQ(TrendAxisMaximum(static_cast<double>(0.06f), TrendAxisRule::Rate), 0.08);

    // Month 13: months 2 to 13; month 5: months 1 to 5; each row is the month's rate, widened.
    auto game = BuildGame(std::string(kJuly2000) + "month 13");
    for (int i = 0; i <= 120; ++i) game->InterestRate[i] = 0.01f * static_cast<float>(i);
    const TrendPlan thirteen = InterestRateTrend(*game);
    ASSERT_EQ(thirteen.RowLabels.size(), 12u);
    EXPECT_EQ(thirteen.RowLabels.front(), "Aug");
    EXPECT_EQ(thirteen.RowLabels.back(), "Jul");
    EXPECT_EQ(thirteen.Values.front(), std::vector<double>{static_cast<double>(0.02f)});
    EXPECT_EQ(thirteen.Values.back(), std::vector<double>{static_cast<double>(0.13f)});
    game->CurrentMonth = 5;
    const TrendPlan five = InterestRateTrend(*game);
    EXPECT_EQ(five.RowLabels, (std::vector<std::string>{"Jul", "Aug", "Sep", "Oct", "Nov"}));
    EXPECT_EQ(five.Values[0], std::vector<double>{static_cast<double>(0.01f)});
}

}  // namespace
}  // namespace gusherton::testing
