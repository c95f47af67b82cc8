// The credit rating's recovery after a missed loan payment: one rule that the monthly turn runs
// and that a load replays over the file's monthly ratings, since no save file holds the count.
#pragma once

#include <cstdint>

namespace gusherton {

class GameState;

// The turn at which a running count lifts the rating one grade.
inline constexpr int16_t kCreditUpgradeAt = 8;

// One turn of the recovery. While the count runs (above 0) it rises by one; when it reaches
// kCreditUpgradeAt the rating rises a grade and the count starts again at 1, or stops (0) once the
// rating is AAA. A rating above AAA becomes AAA, whether or not a count runs.
void StepCreditRecovery(int16_t& counter, int16_t& rating);

// The count a turn leaves after a missed payment in it: the miss starts the count at 1 and the
// recovery step of the same turn counts it once.
inline constexpr int16_t kCreditCountAfterMiss = 2;

// The recovery count that the game's ratings of months 1 to CurrentMonth and its monthly loan counts
// imply at the end of CurrentMonth, replayed from a new game's (AAA, no count running):
// - a month whose rating fell had a missed payment: the count is what a miss leaves;
// - a month whose rating rose started the count again at 1, or ended it at AAA;
// - any other month counted one turn, as the turn's recovery step does.
// One miss no rating shows: a payment missed at D leaves the rating at D and starts the count
// again. Such a miss is taken only where the ratings prove it, a month in which the count reached
// the rise and the rating did not rise; it is then dated to the last month up to that one with a
// loan (a month without loans misses nothing), or to that month when no month since the count's
// last start had one. Reads only the game; nothing of a game played before counts.
int16_t CreditUpgradeCounterFromRatings(const GameState& game);

}  // namespace gusherton
