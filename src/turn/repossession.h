#pragma once
// Repossession: what the bank seizes when a debt is collected by force (a loan payment missed at
// credit rating D, or storage rent left unpaid at a second turn in a row).

#include <string>
#include <string_view>

#include "numeric/tagged_number.h"

namespace gusherton {

class GameState;

// Seizes the player's assets of CurrentMonth, in nine stages, until `owed` is covered: first the crude
// at 0.5 x the export price; then lubricants, gasoline, fuel oil, oil products and kerosene, one stage
// each, at 0.75 x their market prices; then refineries at 0.75 x the refinery price; then storage
// units at 0.6 x the storage-unit price; last the owned plots not up for sale, county 1 to 6 and plot
// by plot, at 0.8 x their land value (the plot becomes NotOwned and Sold and keeps its wells).
// A stage whose whole holding is worth less than what is still owed takes all of it and lowers
// `owed` by its value at once; the first stage whose holding is worth at least that much takes just
// enough whole units (rounded up) and ends the seizure without lowering `owed`. Every stage that
// takes something (and a covering stage that takes nothing) queues its warning, "Repossessed " +
// count + noun + reason, and its voice message.
//
// Returns the leftover: zero or negative when the seizure covered the debt (its magnitude is the
// value seized beyond what was owed), positive when everything was seized and that much is still
// owed (`owed` then holds the same amount). Callers clear their debt only for a leftover of zero or
// less; a positive leftover stays owed and the cash becomes 0: a debt never turns into cash.
//
// Sound forms beyond the plain rule: the units taken in a covering stage never exceed the holding
// (nor fall below 0), even where rounding the quotient up would say one more, and such a stage's
// leftover is never positive; count x whole-dollar price of refineries and storage units is formed
// in 64 bits; a negative holding (only a damaged game has one) is worth nothing and is left as it is.
TaggedNumber RepossessAssets(GameState& game, TaggedNumber& owed, std::string_view reason);

// The two reasons the turn gives. The loan's is followed by its month and year and a full stop.
inline constexpr std::string_view kRentRepossessionReason = "to pay storage rent.";
std::string LoanRepossessionReason(std::string_view loanDate);

}  // namespace gusherton
