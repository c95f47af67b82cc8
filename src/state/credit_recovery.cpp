#include "state/credit_recovery.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/records.h"

namespace gusherton {

void StepCreditRecovery(int16_t& counter, int16_t& rating) {
    if (counter > 0) {
        counter = static_cast<int16_t>(counter + 1);
        if (counter == kCreditUpgradeAt) {
            rating = static_cast<int16_t>(rating + 1);
            counter = rating < CreditRatingCode::AAA ? 1 : 0;
        }
    }
    if (rating > CreditRatingCode::AAA) rating = CreditRatingCode::AAA;
}

int16_t CreditUpgradeCounterFromRatings(const GameState& game) {
    const int last = game.CurrentMonth < kLastMonth ? game.CurrentMonth : kLastMonth;
    int16_t counter = 0;  // a new game's: no recovery running
    int started = 1;      // the month the count last started (or the game began)
    for (int m = 2; m <= last; ++m) {
        const int16_t before = game.CreditRating[m - 1];
        const int16_t rating = game.CreditRating[m];
        if (rating < before) {
            counter = kCreditCountAfterMiss;
            started = m;
            continue;
        }
        int16_t expected = before;
        StepCreditRecovery(counter, expected);
        if (rating == expected) {
            if (rating > before) started = m;
            continue;
        }
        if (rating > before) {
            // A rise the count did not reach: it starts again as a rise starts it.
            counter = rating < CreditRatingCode::AAA ? 1 : 0;
            started = m;
            continue;
        }
        // The count reached the rise and the rating stayed: a payment was missed since the count
        // last started, at the last month with a loan that could have missed it.
        // A miss in month k leaves kCreditCountAfterMiss + (m - k) at m, below the rise.
        const int earliest = std::max(started + 1, m - (kCreditUpgradeAt - 1 - kCreditCountAfterMiss));
        int missed = m;
        while (missed > earliest && game.LoanCountHistory[missed] <= 0) --missed;
        if (game.LoanCountHistory[missed] <= 0) missed = m;
        counter = static_cast<int16_t>(kCreditCountAfterMiss + (m - missed));
        started = missed;
    }
    return counter;
}

}  // namespace gusherton
