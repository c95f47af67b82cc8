#pragma once
// Delivery and settlement of the orders of the month just played (M-1) into the month just begun (M).
// The screens took the cost of every purchase and the goods of every sale when the order was placed;
// these steps deliver the purchases and pay the sales at the prices of M-1. The orders themselves are
// left in M-1 as its history.

#include "turn/turn_context.h"

namespace gusherton {

class GameState;

// CrudeInStock(M) gains the whole gallons of CrudeImported(M-1) (rounded down);
// turn.NewCrudeCost := CrudeImported(M-1) x ImportPrice(M-1), the unrounded quantity.
void DeliverCrudeImports(GameState& game, TurnContext& turn);

// Cash(M) gains CrudeExported(M-1) x ExportPrice(M-1).
void PayCrudeExports(GameState& game, TurnContext& turn);

// Each product's InStock(M) gains its ToRefine(M-1), lubricants to kerosene.
void DeliverRefining(GameState& game, TurnContext& turn);

// Cash(M) gains ToSell(M-1) x MarketPrice(M-1) of each product, lubricants to kerosene.
void PayProductSales(GameState& game, TurnContext& turn);

// Refineries and storage units bought in M-1 delivered; those sold in M-1 paid at their
// prices of M-1 (count x price formed in 64 bits).
void SettleFacilityOrders(GameState& game, TurnContext& turn);

}  // namespace gusherton
