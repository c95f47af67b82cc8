#pragma once
// The valuation steps of the turn: net worth, taxes, the average crude cost, the products' cost basis
// and breakeven. They belong to the net-worth and tax module; the turn calls each in its place, and each
// is empty until that module provides it.

#include "turn/turn_context.h"

namespace gusherton {

class GameState;

// Step 26. NetWorth(M), with its warning when negative.
void SetNetWorth(GameState& game, TurnContext& turn);
// Step 27. Taxes on the month's gain, with the tax carried between months.
void PayTaxes(GameState& game, TurnContext& turn);
// Step 28. AvgCrudeCost(M), from turn.NewCrudeCost and turn.GallonsPumped.
void SetAverageCrudeCost(GameState& game, TurnContext& turn);
// Step 29. ProductCostBasis of the five products.
void SetProductCostBasis(GameState& game, TurnContext& turn);
// Step 30. Breakeven of the five products.
void SetBreakeven(GameState& game, TurnContext& turn);

}  // namespace gusherton
