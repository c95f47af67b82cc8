#pragma once
// Crude orders of the month being played (CurrentMonth): the import and export rows of the crude
// screen, and the two orders as the headless player places them.

#include <optional>
#include <string_view>

#include "numeric/tagged_number.h"
#include "orders/order.h"
#include "orders/trade_operation.h"

namespace gusherton::orders {

// The sentence spoken after an import or export once the month's exports have reached the demand.
inline constexpr std::string_view kExportEqualsDemandSentence = "The amount exported equals demand.";

// The gallons the month's cash pays for at the import price, fraction and all: the month's cash
// divided by the price. None when there is no price to divide by: an import price of 0 (which only an
// edited save holds; the market keeps it above 0.15) or one that is not a number. The import maximum
// below truncates it; the crude screen's figure of it (trading_figures.cpp) is rounded by its number
// pattern instead.
std::optional<double> ImportQuotient(const GameState& game);

// The import quotient without the fraction (truncated, towards 0). No quotient gives 0, so that an
// import of 0 gallons still passes, as it does at any price while the cash is not negative.
TaggedNumber ImportMaximum(const GameState& game);
// The import maximum, capped at the whole gallons of the month's demand.
TaggedNumber CappedImportMaximum(const GameState& game);
// The whole gallons in stock, capped at the whole gallons of the month's demand.
TaggedNumber ExportMaximum(const GameState& game);

// After a successful import or export: the month's exports, in whole gallons, have reached its crude
// demand in whole gallons (so every later order of the month, of either kind, announces it again).
bool ExportsReachDemand(const GameState& game);

// The two rows. An import is paid at once at the import price and delivered by the next turn; it
// opens with the import maximum, and the Maximum button and a refusal put the capped maximum back.
// An export leaves the stock at once and is paid by the next turn; no single export may pass the
// month's demand, but several together may.
const TradeOperation& ImportOperation();
const TradeOperation& ExportOperation();

// The headless player's orders, through the same rows. Refused also for an amount with a fraction.
OrderResult ImportCrude(GameState& game, double gallons);
OrderResult ExportCrude(GameState& game, double gallons);

}  // namespace gusherton::orders
