/*
 * Builds the crude screen's import and export rows on the shared TradeOperation form, where each
 * row pairs a table of refusal checks with a booking function and adds maximum getters, a preview
 * and the demand announcement. Every figure is read from or written to the CurrentMonth slot of
 * CrudeMarket, Cash and CrudeInStock. The import maximum is the cash divided by the import price
 * with the fraction dropped, and the export maximum is the whole gallons in stock. Each maximum
 * may be capped at the month's demand. ImportCrude and ExportCrude hand the headless player's
 * amount to PlaceOperation with the same rows.
 */
#include "orders/crude.h"

#include <array>
#include <cmath>
#include <optional>

#include "orders/order_checks.h"
#include "state/game_state.h"

namespace gusherton::orders {

namespace {

// Every crude figure goes through CurrentMonth, so that month must index a valid CrudeMarket slot.
const CrudeMarketRecord& Market(const GameState& game) { return game.CrudeMarket[game.CurrentMonth]; }

// When `most` is above the demand, the result is the demand's whole part, otherwise `most`
// unchanged: most 900 and demand 750.6 give 750.
TaggedNumber CappedAtDemand(const GameState& game, const TaggedNumber& most) {
    const TaggedNumber& demand = Market(game).CrudeDemand;
    return most > demand ? demand.Fix() : most;
}

// The check against ImportMaximum uses the uncapped figure, so these checks never refuse an import
// for passing the demand.
constexpr std::array<OrderCheck<double>, 3> kImportChecks{{
    {[](const GameState&, const double& gallons) { return HasFraction(gallons); }, ""},
    {[](const GameState& game, const double& gallons) { return ImportMaximum(game) < gallons; },
     "You do not have enough money to import that much crude!"},
    {[](const GameState&, const double& gallons) { return gallons < 0; },
     "You cannot import a negative amount of crude!"},
}};

// The bookings work out every new figure first and store them only then: a figure beyond the
// numbers' range throws before anything has changed.
void BookImport(GameState& game, const double& gallons) {
    // The cash and the imported total are both worked out before either is stored: cash 1000 at
    // price 0.25 for 4000 gallons leaves 0.
    const int m = game.CurrentMonth;
    CrudeMarketRecord& crude = game.CrudeMarket[m];
    const double cash = game.Cash[m] - crude.ImportPrice * gallons;
    const TaggedNumber imported = crude.CrudeImported + TaggedNumber(gallons);
    game.Cash[m] = cash;
    crude.CrudeImported = imported;
}

// The stock is compared by its whole part, but the demand is compared as it stands, fraction
// included.
constexpr std::array<OrderCheck<double>, 4> kExportChecks{{
    {[](const GameState&, const double& gallons) { return HasFraction(gallons); }, ""},
    {[](const GameState& game, const double& gallons) { return game.CrudeInStock[game.CurrentMonth].Fix() < gallons; },
     "You do not have that much crude available for export!"},
    {[](const GameState&, const double& gallons) { return gallons < 0; },
     "You cannot export a negative amount of crude!"},
    {[](const GameState& game, const double& gallons) { return Market(game).CrudeDemand < gallons; },
     "That amount exceeds demand for crude."},
}};

// The new stock and the new export total are worked out first and stored only after both succeed.
void BookExport(GameState& game, const double& gallons) {
    const int m = game.CurrentMonth;
    const TaggedNumber stock = game.CrudeInStock[m] - TaggedNumber(gallons);
    const TaggedNumber exported = game.CrudeMarket[m].CrudeExported + TaggedNumber(gallons);
    game.CrudeInStock[m] = stock;
    game.CrudeMarket[m].CrudeExported = exported;
}

// The row opens with the uncapped maximum, while the Maximum button and a refill use the
// demand-capped one.
const TradeOperation kImport{
    .StartMaximum = ImportMaximum,
    .ButtonMaximum = CappedImportMaximum,
    .RefillMaximum = CappedImportMaximum,
    .Rule = {kImportChecks, BookImport},
    .Preview = [](const GameState& game,
                  const TaggedNumber& amount) { return amount * TaggedNumber(Market(game).ImportPrice); },
    .Announces = ExportsReachDemand,
    .Announcement = kExportEqualsDemandSentence,
};

const TradeOperation kExport{
    .StartMaximum = ExportMaximum,
    .ButtonMaximum = ExportMaximum,
    .RefillMaximum = ExportMaximum,
    .Rule = {kExportChecks, BookExport},
    .Preview = [](const GameState& game,
                  const TaggedNumber& amount) { return amount * TaggedNumber(Market(game).ExportPrice); },
    .Announces = ExportsReachDemand,
    .Announcement = kExportEqualsDemandSentence,
};

}  // namespace

// The test is true for 0, -0 and NaN. A negative price still gives a (negative) quotient.
std::optional<double> ImportQuotient(const GameState& game) {
    const double price = Market(game).ImportPrice;
    if (!(price > 0) && !(price < 0)) return std::nullopt;  // no price to divide by
    return game.Cash[game.CurrentMonth] / price;
}

// No quotient gives 0, not a failure, so an order of 0 gallons can still be checked.
TaggedNumber ImportMaximum(const GameState& game) {
    const std::optional<double> quotient = ImportQuotient(game);
    if (!quotient) return TaggedNumber::FromInt16(0);
    // Truncated: only whole gallons the cash pays for in full may be imported.
    return TaggedNumber(std::trunc(*quotient));
}

TaggedNumber CappedImportMaximum(const GameState& game) { return CappedAtDemand(game, ImportMaximum(game)); }

TaggedNumber ExportMaximum(const GameState& game) {
    return CappedAtDemand(game, game.CrudeInStock[game.CurrentMonth].Fix());
}

// Both sides are compared by their whole parts: exported 1000.4 against demand 1000.9 is 1000 >=
// 1000, which is true.
bool ExportsReachDemand(const GameState& game) {
    const CrudeMarketRecord& crude = Market(game);
    return crude.CrudeExported.Fix() >= crude.CrudeDemand.Fix();
}

const TradeOperation& ImportOperation() { return kImport; }
const TradeOperation& ExportOperation() { return kExport; }

OrderResult ImportCrude(GameState& game, double gallons) { return PlaceOperation(kImport, game, gallons); }

OrderResult ExportCrude(GameState& game, double gallons) { return PlaceOperation(kExport, game, gallons); }

}  // namespace gusherton::orders
