#pragma once
// Small rules shared by the new game, the turn and the screens.

#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/tagged_number.h"

namespace gusherton {

class GameState;
class RandomSource;

// Cleans a typed amount: keeps the digits "0".."9", keeps each "-" only while the whole text holds
// fewer than two of them (so a second minus sign drops both), drops everything else, and turns a
// lone "-" into the empty text. "1,234" -> "1234", "5-" -> "5-", "--5" -> "5".
std::string FilterNumericInput(std::string_view text);

// Number of positions at which `part` occurs in `text`, overlapping matches included
// ("aaa" holds "aa" twice). An empty part matches at every position of the text.
int CountOccurrences(std::string_view text, std::string_view part);

// The voices chosen (VoiceModeCode: Full, Partial or None; any other number speaks nothing) for the
// rest of the game: by the Voices menu, or None once the speech engine has failed.
void SetVoiceMode(GameState& game, int16_t voiceMode);

// The end of the game: once the end-of-game window has opened (after the last month's turn, or on
// selling out), no month is played any more and the game does not end again. EndTheGame marks it
// (GameEnded, and RestartingGame cleared); true when this call ended the game, false (nothing
// changed) when it had ended already. GameHasEnded asks.
bool EndTheGame(GameState& game);
bool GameHasEnded(const GameState& game);

// The net worth the game is played for: a billion dollars.
inline constexpr double kBillionaireNetWorth = 1000000000.0;

// Net worth of month m in tagged arithmetic: cash, crude at the export price, the products at their
// market prices, refineries and storage units at their sale prices, the land value of every owned
// plot (from the live county records whatever m is), less the total debt.
TaggedNumber CalculateNetWorth(const GameState& game, int month);

// The prime rate of CurrentMonth as a yearly fraction, from the month's price spreads and the
// previous month's rate; at least 0.0375, and a random 0.30..0.38 (one draw) when the spread is so
// thin that the rule would pass 35.
TaggedNumber CalculateInterestRate(const GameState& game, RandomSource& random);

// The refineries' full capacity in `month`: Refineries x 25,000,000 gallons, formed in 64 bits (86
// refineries already pass what 32 bits hold).
int64_t RefineryCapacity(const GameState& game, int month);

// The month's refining orders: the five products' ToRefine added to an Int16 0 in product order.
TaggedNumber RefiningOrdered(const GameState& game, int month);

// The refining capacity still free in `month`: the full capacity (a Float64) less each product's
// ToRefine in product order. Not limited to 0: after a sale of refineries that leaves less capacity
// than the month's orders it is negative.
TaggedNumber RefineryCapacityLeft(const GameState& game, int month);

}  // namespace gusherton
