// The credit rating's recovery count, as the turn steps it and as a load replays it from a game's
// monthly ratings and loan counts.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "state/credit_recovery.h"
#include "state/game_state.h"
#include "state/records.h"

namespace gusherton {
namespace {

TEST(StepCreditRecovery, CountsToTheRiseAndStopsAtAAA) {
    const struct {
        int16_t counter, rating;
        int16_t counterAfter, ratingAfter;
    } cases[] = {
        {0, 3, 0, 3},                // no count running: nothing moves
        {2, 3, 3, 3}, {7, 3, 1, 4},  // the eighth turn lifts the rating and starts again
        {7, 5, 0, 6},                // lifted to AAA: the count stops
        {0, 7, 0, 6}, {7, 6, 0, 6},  // never above AAA
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.counter) + " " + std::to_string(c.rating));
        int16_t counter = c.counter, rating = c.rating;
        StepCreditRecovery(counter, rating);
        EXPECT_EQ(counter, c.counterAfter);
        EXPECT_EQ(rating, c.ratingAfter);
    }
}

// Each row is a game's ratings of months 1, 2, ... (its last month the month saved) and the number of
// loans the turn of each month found; "-" for every month's loans means a loan in every month.
TEST(CreditUpgradeCounterFromRatings, ReplaysTheRatingsOfTheFile) {
    const struct {
        const char* what;
        const char* ratings;
        const char* loans;
        int16_t counter;
    } rows[] = {
        {"a new game", "6", "-", 0},
        {"never a miss", "6 6 6 6 6 6 6 6 6 6", "-", 0},
        {"a game that began below AAA runs no count", "3 3 3 3 3 3 3 3 3 3", "-", 0},
        {"a miss in the month saved", "6 5", "-", 2},
        {"two months after a miss", "6 5 5 5", "-", 4},
        {"several grades in one miss count as one", "6 3 3", "-", 3},
        {"the month before the rise", "6 5 5 5 5 5 5", "-", 7},
        {"lifted to AAA: the count ends", "6 5 5 5 5 5 5 6", "-", 0},
        {"lifted below AAA: it starts again", "6 4 4 4 4 4 4 5 5", "-", 2},
        {"a second miss restarts it", "6 5 5 5 4 4", "-", 3},
        {"a miss after a rise", "6 4 4 4 4 4 4 5 5 4", "-", 2},
        {"a rise no count reached starts it as a rise", "6 5 6", "-", 0},
        {"the same, below AAA", "6 4 5 5", "-", 2},
        // D: a payment missed there leaves the rating D. Where the count reached the rise and the
        // rating stayed, the miss is dated to the last month with a loan.
        {"D without a rise due", "6 1 1 1 1", "-", 5},
        {"D with the rise due and loans: missed in that month", "6 1 1 1 1 1 1 1 1", "-", 3},
        {"D, the last loan two months before the rise due", "6 1 1 1 1 1 1 1", "1 1 1 1 1 1 0 0", 4},
        {"D, no loan since the miss: no month could miss, the month due is taken", "6 1 1 1 1 1 1 1 1",
         "1 1 0 0 0 0 0 0 0", 3},
        {"D kept while loans run: missed again and again", "6 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "-", 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto game = GameState::Create();
        std::istringstream ratings(row.ratings);
        int month = 0;
        for (int rating = 0; ratings >> rating;) game->CreditRating[++month] = static_cast<int16_t>(rating);
        game->CurrentMonth = static_cast<int16_t>(month);
        std::istringstream loans(row.loans);
        int m = 0;
        for (std::string count; loans >> count;) {
            if (count == "-") {
                for (int all = 1; all <= month; ++all) game->LoanCountHistory[all] = 1;
                break;
            }
            game->LoanCountHistory[++m] = static_cast<int16_t>(std::stoi(count));
        }
        EXPECT_EQ(CreditUpgradeCounterFromRatings(*game), row.counter);
    }
}

}  // namespace
}  // namespace gusherton
