#pragma once
// The market walks: every turn the crude demand and every price take one step of a bounded random
// walk from the value of the month just played (M-1) into the month just begun (M).

#include <cstdint>

#include "numeric/tagged_number.h"
#include "state/random_source.h"
#include "turn/turn_context.h"

namespace gusherton {

class GameState;

// One step of a bounded walk. Draws a direction d and then a size s; f = s^exponent. When d >= 0.5
// the value moves toward the maximum by step x f x (maximum - value), otherwise toward the minimum
// by step x f x (value - minimum). Returns the new value as a Float64 tagged number.
TaggedNumber RandomWalkPrice(double value, double maximum, double minimum, double step, int16_t exponent,
                             RandomSource& random);

// CrudeDemand(M), unrounded, between 5,000,000 and 95,000,000 gallons.
void WalkCrudeDemand(GameState& game, TurnContext& turn);

// ExportPrice(M), then the import markup r and ImportPrice(M) := r x ExportPrice(M) +
// ExportPrice(M) + 0.15, the markup taken from the two prices of M-1.
void WalkCrudePrices(GameState& game, TurnContext& turn);

// For gasoline, lubricants, fuel oil, oil products and kerosene, in that order: RefineCost(M),
// then the margin r (from the two prices of M-1) and MarketPrice(M) := r x RefineCost(M) + RefineCost(M).
void WalkProductPrices(GameState& game, TurnContext& turn);

// RefineryCost(M) and, from the walked discount, RefineryPrice(M); then the same for storage
// units. The four are whole dollars, rounded half to even.
void WalkFacilityPrices(GameState& game, TurnContext& turn);

}  // namespace gusherton
