#pragma once
// The valuation steps of the turn: net worth, taxes, the average crude cost, the products' cost basis
// and breakeven.

#include "turn/turn_context.h"

namespace gusherton {

class GameState;

// The share of a month's gain in net worth taken as tax.
inline constexpr double kTaxRate = 0.33;

// NetWorth(M) := CalculateNetWorth(M), with the warning and voice message "You currently have
// negative net worth." when it is below 0.
void SetNetWorth(GameState& game, TurnContext& turn);

// Taxes(M) on 0.33 of the gain NetWorth(M) - NetWorth(M-1), with TaxCarry: a loss adds to the
// carry (cancelling unpaid tax first, then building a credit); a gain is first set against a credit
// larger than the tax (nothing paid), or else has the carry taken off (a credit lowers it, unpaid tax
// raises it) and is paid from the cash and off the net worth. What the cash cannot pay becomes unpaid
// tax in TaxCarry; the tax paid is never more than the cash on hand, nor below 0.
void PayTaxes(GameState& game, TurnContext& turn);

// AvgCrudeCost(M) := (AvgCrudeCost(M-1) x CrudeInStock(M-1) + turn.NewCrudeCost) divided by
// CrudeInStock(M-1) + turn.GallonsPumped + CrudeImported(M-1); 0 when that sum is 0.
void SetAverageCrudeCost(GameState& game, TurnContext& turn);

// For each product: last month's cost basis, plus the gallons refined last month at their
// refining cost and last month's average crude cost, less the gallons sold last month at last month's
// breakeven; 0 (Int16) when the product's stock of M is 0.
void SetProductCostBasis(GameState& game, TurnContext& turn);

// Breakeven(p, M) := ProductCostBasis(p, M) / InStock(p, M), or 0 without stock.
void SetBreakeven(GameState& game, TurnContext& turn);

}  // namespace gusherton
