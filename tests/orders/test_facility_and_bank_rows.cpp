// The rows of the refineries, storage-units and bank screens: the messages of their checks in their
// order, their maxima, start refusals and previews, and the credit rating's letters.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "orders/bank.h"
#include "orders/facilities.h"
#include "orders/support_orders.h"
#include "support/game_builder.h"
#include "turn/loan_steps.h"

namespace gusherton::testing {
namespace {

using namespace orders;

// One table row: builder text for a fresh game, the screen operation to place, the amount typed,
// and the exact refusal text expected, which is empty for a refusal with no message.
struct RefusalCase {
    std::string Name;
    std::string Game;
    const TradeOperation* Row;
    double Amount;
    std::string_view Message;
};

// Each row checks which refusal wins when one amount fails, its exact message, and that a refused
// order changes no field.
TEST(FacilityAndBankRows, ChecksRefuseInTheirOrderWithTheirMessages) {
    // 25,000,000.50 covers 3 refineries at 8,000,000 and 25 storage units at 1,000,000, so 4 and
    // 26 are the first counts refused.
    const std::string facilities =
        "cash 25000000.50\nfacility refinery-cost=8000000 storage-cost=1000000 refinery-price=7000000 "
        "storage-price=900000\nrefineries 2\nstorage-units 2";
    // With negative cash the buying maximum is below 0, so a purchase of 0 still gets the money
    // message.
    const std::string negativeCash = "cash -1500000\nfacility refinery-cost=1000000 storage-cost=1000000";
    // Every bought and sold counter already sits at 2147483647, so one more unit of any order
    // overflows it and is reported with the money or the stock message, not a message of its own.
    const std::string past32Bits =
        "cash 1000000000000\nfacility refinery-cost=1 storage-cost=1 refineries-bought=2147483647 "
        "storage-bought=2147483647 refineries-sold=2147483647 storage-sold=2147483647\nrefineries 3\n"
        "storage-units 3";
    const std::string oldLoan = "cash 300000\nloan balance=600000 rate=0.1 principal=50000 taken=1 maturity=14";
    // This differs from oldLoan only by fee=30000, and with the fee a payment of 0 gets the
    // same-day message.
    const std::string newLoan =
        "cash 300000\nloan balance=600000 rate=0.1 principal=50000 fee=30000 taken=1 "
        "maturity=14";
    // Taken in month 1 and due in month 1, the loan has no term, and even 100 against a balance of
    // 600,000 gets the balance message.
    const std::string noTerm = "cash 300000\nloan balance=600000 rate=0.1 principal=50000 taken=1 maturity=1";
    const std::string lending = "month 5\ncash 1000000\nnet-worth 4000000\nrate 0.05";
    const TradeOperation* buyRef = &BuyOperation(Facility::Refinery);
    const TradeOperation* sellRef = &SellOperation(Facility::Refinery);
    const TradeOperation* buyStor = &BuyOperation(Facility::StorageUnit);
    const TradeOperation* sellStor = &SellOperation(Facility::StorageUnit);
    const TradeOperation* loan = &NewLoanOperation(false);
    const TradeOperation* payment = &PaymentOperation();
    // The payment rows show the order of the checks: more than the balance, then negative, then
    // the cash. 300,001 is under the 600,000 balance but over the 300,000 in cash.
    const std::vector<RefusalCase> cases{
        {"buy 4 refineries", facilities, buyRef, 4, "You do not have enough money to buy that many refineries!"},
        {"buy -1 refineries", facilities, buyRef, -1, "You cannot buy a negative number of refineries!"},
        {"buy 0 refineries, negative cash", negativeCash, buyRef, 0,
         "You do not have enough money to buy that many refineries!"},
        {"buy 1 refinery past 32 bits", past32Bits, buyRef, 1,
         "You do not have enough money to buy that many refineries!"},
        {"sell 3 of 2 refineries", facilities, sellRef, 3, "You do not have that many refineries to sell!"},
        {"sell -1 refineries", facilities, sellRef, -1, "You cannot sell a negative number of refineries!"},
        {"sell 1 refinery past 32 bits", past32Bits, sellRef, 1, "You do not have that many refineries to sell!"},
        {"buy 26 storage units", facilities, buyStor, 26,
         "You do not have enough money to buy that many storage units!"},
        {"buy -1 storage units", facilities, buyStor, -1, "You cannot buy a negative number of storage units!"},
        {"buy 0 storage units, negative cash", negativeCash, buyStor, 0,
         "You do not have enough money to buy that many storage units!"},
        {"buy 1 storage unit past 32 bits", past32Bits, buyStor, 1,
         "You do not have enough money to buy that many storage units!"},
        {"sell 3 of 2 storage units", facilities, sellStor, 3, "You do not have that many storage units to sell!"},
        {"sell -1 storage units", facilities, sellStor, -1, "You cannot sell a negative number of storage units!"},
        {"sell 1 storage unit past 32 bits", past32Bits, sellStor, 1,
         "You do not have that many storage units to sell!"},
        {"a fraction of a unit", facilities, sellStor, 0.5, ""},
        {"loan over the maximum", lending, loan, 3000001, "You cannot take out a loan for that much!"},
        {"negative loan", lending, loan, -5, "You cannot take out a negative loan!"},
        {"loan of 0.5", lending, loan, 0.5, "You cannot take out a loan for $0.00!"},
        {"pay more than the balance", oldLoan, payment, 600001, "You cannot pay back more than the loan balance!"},
        {"pay a negative amount", oldLoan, payment, -1, "You cannot pay back a negative amount!"},
        {"pay more than the cash", oldLoan, payment, 300001, "You do not have enough money to pay that amount!"},
        {"pay 0 in the loan's month", newLoan, payment, 0, "You cannot payback a loan on the same day it is issued!"},
        {"pay on a term of 0", noTerm, payment, 100, "You cannot pay back more than the loan balance!"},
    };
    // Each row gets its own game, so no booking or refusal carries over to the next row.
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto game = BuildGame(c.Game);
        const PlacedOrder placed = Place(*game, [&] { return PlaceOperation(*c.Row, *game, c.Amount); });
        EXPECT_FALSE(placed.Result);
        EXPECT_EQ(placed.Result.Message, c.Message);
        // A refusal must leave every field as it was.
        EXPECT_EQ(placed.Changed, std::vector<std::string>{});
    }
}

// The game is in month 3, so its cash sits in Cash[3] and the loan maximum is asked for month 3.
TEST(FacilityAndBankRows, MaximaStartsAndPreviews) {
    auto game = BuildGame(
        "month 3\ncash 25000000.50\nfacility refinery-cost=8000000 storage-cost=0 refinery-price=7000000 "
        "storage-price=900000\nrefineries 2\nstorage-units 4\nnet-worth 4000000\nrate 0.05\n"
        "loan balance=1000.70 rate=0.1 principal=50000 taken=1 maturity=14");
    const TradeOperation& buyRef = BuyOperation(Facility::Refinery);
    // 25,000,000.50 / 8,000,000 gives 3 whole refineries, and the start, button and refill maxima
    // all agree.
    EXPECT_EQ(buyRef.StartMaximum(*game).ToDouble(), 3);
    EXPECT_EQ(buyRef.ButtonMaximum(*game).ToDouble(), 3);
    EXPECT_EQ(buyRef.RefillMaximum(*game).ToDouble(), 3);
    EXPECT_EQ(BuyingMaximum(*game, Facility::StorageUnit).ToDouble(), 0);  // no cost: nothing to buy
    // A sale's maximum is what is held: 2 refineries, 4 storage units.
    EXPECT_EQ(SellOperation(Facility::Refinery).ButtonMaximum(*game).ToDouble(), 2);
    EXPECT_EQ(SellOperation(Facility::StorageUnit).RefillMaximum(*game).ToDouble(), 4);
    // Buying is priced at the cost (3 × 8,000,000) and selling at the price: 2 × 7,000,000 for
    // refineries and 3 × 900,000 for storage units.
    EXPECT_EQ(buyRef.Preview(*game, TaggedNumber(3.0)).ToDouble(), 24000000);
    EXPECT_EQ(SellOperation(Facility::Refinery).Preview(*game, TaggedNumber(2.0)).ToDouble(), 14000000);
    EXPECT_EQ(SellOperation(Facility::StorageUnit).Preview(*game, TaggedNumber(3.0)).ToDouble(), 2700000);
    // The product is formed in 64 bits, past the 32 bits of the cost.
    EXPECT_EQ(buyRef.Preview(*game, TaggedNumber(1e6)).ToDouble(), 8e12);
    // A typed amount is a Decimal and its preview the exact product, digits a double would lose.
    const TaggedNumber typed(*Decimal::Parse("123456789012345678"));
    // 123456789012345678 × 8,000,000 = 987654312098765424000000, and × 900,000 =
    // 111111110111111110200000, both exact.
    EXPECT_EQ(buyRef.Preview(*game, typed).ToDecimal().ToString(), "987654312098765424000000");
    EXPECT_EQ(SellOperation(Facility::StorageUnit).Preview(*game, typed).ToDecimal().ToString(),
              "111111110111111110200000");
    EXPECT_FALSE(StartRefused(buyRef, *game));

    game->Cash[3] = -15000000;
    // At −15,000,000 the buying maximum is −1, below 0, so every purchase is refused.
    EXPECT_EQ(BuyingMaximum(*game, Facility::Refinery).ToDouble(), -1);

    const TradeOperation& payment = PaymentOperation();
    EXPECT_FALSE(StartRefused(payment, *game));
    // The payment maximum is the 1,000.70 balance in whole dollars, and a preview of 600 leaves
    // 400.70.
    EXPECT_EQ(payment.StartMaximum(*game).ToDouble(), 1000);
    EXPECT_NEAR(payment.Preview(*game, TaggedNumber(600.0)).ToDouble(), 400.70, 1e-9);

    const TradeOperation& loan = NewLoanOperation(true);
    EXPECT_EQ(loan.StartMaximum(*game).ToDouble(), static_cast<double>(CalculateMaxLoan(*game, 3)));
    // The preview is the amount times the game's rate: 1,200,000 × 0.05 = 60,000.
    EXPECT_EQ(loan.Preview(*game, TaggedNumber(1200000.0)).ToDouble(), 60000);

    // A game with no cash and no loans: the loan row and the payment row both refuse to start,
    // each with its own message.
    auto bare = BuildGame("rating 1\nnet-worth 4000000");
    EXPECT_TRUE(StartRefused(NewLoanOperation(false), *bare));
    EXPECT_EQ(NewLoanOperation(false).StartMessage, "You cannot take out a loan at the moment!");
    EXPECT_TRUE(StartRefused(payment, *bare));
    EXPECT_EQ(payment.StartMessage, "There are no loans to pay back!");
    // TakeOutLoan itself refuses with the start message, so the refusal does not depend on the
    // screen.
    EXPECT_EQ(TakeOutLoan(*bare, 1000, false).Message, "You cannot take out a loan at the moment!");
}

TEST(FacilityAndBankRows, NoLoanWhenTheCountIsFull) {
    auto game = BuildGame("cash 1000000\nnet-worth 4000000\nrate 0.05");
    // The loan count is at the int16 maximum, and Loans is sized to hold an entry for every index
    // from 0 up to that count.
    game->LoanCount = std::numeric_limits<int16_t>::max();
    game->Loans.resize(static_cast<size_t>(game->LoanCount) + 1);
    const TradeOperation& loan = NewLoanOperation(false);
    EXPECT_TRUE(StartRefused(loan, *game));
    // The full count refuses the order at placing too, with the start message and no field
    // changed.
    const PlacedOrder placed = Place(*game, [&] { return PlaceOperation(loan, *game, 1000); });
    EXPECT_FALSE(placed.Result);
    EXPECT_EQ(placed.Result.Message, "You cannot take out a loan at the moment!");
    EXPECT_EQ(placed.Changed, std::vector<std::string>{});
}

TEST(FacilityAndBankRows, PaymentsAndEmptyOrders) {
    // A payment of 0 on a loan that is not new is accepted and recomputes the schedule.
    auto game = BuildGame("cash 300000\nloan balance=650000 rate=0.1 principal=50000 taken=1 maturity=14");
    EXPECT_TRUE(PlaceOperation(PaymentOperation(), *game, 0));
    // The balance of 650,000 is spread over the 13 months from month 1 to maturity in month 14.
    EXPECT_DOUBLE_EQ(game->Loans[1].MonthlyPrincipal.ToDouble(), 650000.0 / 13);
    EXPECT_DOUBLE_EQ(game->Cash[1], 300000);
    // The whole balance zeroes the schedule; the arrears are left alone.
    game->Cash[1] = 1000000;
    // Arrears are set to see that paying the whole balance leaves them alone.
    game->Loans[1].Arrears = TaggedNumber::FromInt16(7);
    EXPECT_TRUE(PlaceOperation(PaymentOperation(), *game, 650000));
    EXPECT_EQ(game->Loans[1].Balance, 0);
    EXPECT_EQ(game->Loans[1].MonthlyPrincipal.ToDouble(), 0);
    EXPECT_EQ(game->Loans[1].MonthlyInterest, 0);
    EXPECT_EQ(game->Loans[1].PaymentDue, 0);
    EXPECT_EQ(game->Loans[1].Arrears, TaggedNumber::FromInt16(7));

    // The headless payment leaves the selected loan as it was.
    auto two = BuildGame(
        "cash 300000\nloan balance=600000 rate=0.1 principal=50000 taken=1 maturity=14\n"
        "loan balance=1000 rate=0.1 principal=50000 taken=1 maturity=14");
    // Loan 2 is paid directly by index, and the screen's selection is not moved.
    EXPECT_TRUE(PayLoan(*two, 2, 1000));
    EXPECT_EQ(two->SelectedLoan, 1);
    EXPECT_EQ(two->Loans[2].Balance, 0);

    // 0 books an empty order (a storage sale of 0 still takes its Float64 product off the free storage,
    // which keeps the value and may change only its kind).
    auto facilities = BuildGame("cash 5\nfacility refinery-cost=8000000 storage-cost=1000000\nrefineries 1");
    for (const TradeOperation* row : {&BuyOperation(Facility::Refinery), &SellOperation(Facility::Refinery)}) {
        const PlacedOrder placed = Place(*facilities, [&] { return PlaceOperation(*row, *facilities, 0); });
        EXPECT_TRUE(placed.Result);
        EXPECT_EQ(placed.Changed, std::vector<std::string>{});
    }
    const TaggedNumber freeBefore = facilities->StorageAvailable[1];
    EXPECT_TRUE(PlaceOperation(SellOperation(Facility::StorageUnit), *facilities, 0));
    // Only the values are compared, since a sale of 0 may change the free storage's kind.
    EXPECT_EQ(facilities->StorageAvailable[1].ToDouble(), freeBefore.ToDouble());
}

TEST(FacilityAndBankRows, CreditRatingText) {
    // Ratings 1 to 6 read D to AAA, and 0, 7 and negative ratings have no letters.
    const std::vector<std::string_view> letters{"", "D", "C", "B", "A", "AA", "AAA", ""};
    for (int16_t rating = 0; rating <= 7; ++rating) {
        EXPECT_EQ(CreditRatingText(rating), letters[static_cast<size_t>(rating)]) << rating;
    }
    EXPECT_EQ(CreditRatingText(-1), "");
}

}  // namespace
}  // namespace gusherton::testing
