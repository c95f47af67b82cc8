/*
 * Turns the current month's game state into the text each trading screen shows. Each function
 * returns a ScreenFigures list of label names and formatted texts, and a screen looks a value up
 * by label through Find or Text. Free storage always goes through Free, which sets two extra
 * fields: one always true, and one that is true when the value is negative. The two facility
 * screens share FacilityFigures and differ only in array name, facility kind, cost pattern and row
 * order.
 */
#include "trading/trading_figures.h"

#include <string>

#include "numeric/number_format.h"
#include "orders/crude.h"
#include "orders/facilities.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "state/shared_rules.h"

namespace gusherton {

namespace {

constexpr const char* kMoneyCents = "$###,###,###,###,##0.00";
constexpr const char* kPerGallon = "$##0.000";
constexpr const char* kGallons12 = "###,###,###,##0";
constexpr const char* kGallons15 = "###,###,###,###,##0";
constexpr const char* kDemand = "###,##0";

// Builds names such as refLabel14 from a prefix and a number.
std::string Numbered(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

// The only place that sets the two extra fields: the first is true, the second holds whether the
// free storage is below zero.
void Free(ScreenFigures& figures, std::string label, const TaggedNumber& free, const char* pattern) {
    figures.Figures.push_back({std::move(label), FormatNumber(free, pattern), true, free < 0});
}

// Names an element of a label array, for example lblBuySelRef(3).
std::string Element(std::string_view array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

// The figures the two facility screens share: elements 0 to 5 and 9 to 11, with the screen's own cost,
// price, maximum and month's orders; rows 6 to 8 in the order `rows` gives (owned refineries, refinable
// gallons, owned storage units as 0, 1, 2).
ScreenFigures FacilityFigures(const GameState& game, std::string_view array, orders::Facility kind,
                              const char* costPattern, const int (&rows)[3]) {
    // Every value below comes from the current month's entries.
    const int m = game.CurrentMonth;
    const FacilityMarketRecord& market = game.FacilityMarket[m];
    const bool refinery = kind == orders::Facility::Refinery;
    ScreenFigures f;
    auto put = [&](int index, std::string text) { f.Figures.push_back({Element(array, index), std::move(text)}); };
    put(0, MonthCaption(game, m));
    put(1, FormatNumber(game.Cash[m], kMoneyCents));
    put(2, FormatNumber(game.CrudeInStock[m], kGallons12));
    // The caller's pattern is used, and refineries allow three more digits than storage units.
    put(3, FormatNumber(static_cast<double>(refinery ? market.RefineryCost : market.StorageUnitCost), costPattern));
    put(4, FormatNumber(static_cast<double>(refinery ? market.RefineryPrice : market.StorageUnitPrice), costPattern));
    // The pattern "0" writes the maximum with no grouping and no decimals.
    put(5, FormatNumber(orders::BuyingMaximum(game, kind).ToDouble() + 0.0, "0"));  // never "-0"
    // All three candidates are built, and rows then picks which one lands in elements 6, 7 and 8.
    const std::string row[3] = {std::to_string(game.Refineries[m]),
                                FormatNumber(static_cast<double>(RefineryCapacity(game, m)), kGallons15),
                                std::to_string(game.StorageUnits[m])};
    for (int i = 0; i < 3; ++i) put(6 + i, row[rows[i]]);
    // Element 9 goes through Free so that it carries the negative flag.
    Free(f, Element(array, 9), game.StorageAvailable[m], kGallons15);
    put(10, std::to_string(refinery ? market.RefineriesBought : market.StorageUnitsBought));
    put(11, std::to_string(refinery ? market.RefineriesSold : market.StorageUnitsSold));
    return f;
}

}  // namespace

// Linear search that returns the first figure with that label, so any later duplicate stays
// hidden. Returns null when the label is absent.
const ScreenFigure* ScreenFigures::Find(std::string_view label) const {
    for (const ScreenFigure& figure : Figures) {
        if (figure.Label == label) return &figure;
    }
    return nullptr;
}

// Returns an empty string when the label is missing, so a caller cannot tell that case from an
// empty text.
std::string ScreenFigures::Text(std::string_view label) const {
    const ScreenFigure* figure = Find(label);
    return figure != nullptr ? figure->Text : std::string();
}

ScreenFigures ImportExportFigures(const GameState& game) {
    const int m = game.CurrentMonth;
    const CrudeMarketRecord& crude = game.CrudeMarket[m];
    ScreenFigures f;
    auto put = [&f](const char* label, std::string text) { f.Figures.push_back({label, std::move(text)}); };
    put("iecLabel12", MonthCaption(game, m));
    put("iecLabel13", FormatNumber(game.Cash[m], kMoneyCents));
    put("iecLabel14", FormatNumber(crude.ImportPrice, kPerGallon));
    // The import quotient, not truncated as the import maximum is: the pattern rounds it (1,234.6
    // shows 1,235 where the maximum is 1,234). No quotient (an import price of 0, from an edited save)
    // shows 0, the maximum the import offers then.
    put("iecLabel16", FormatNumber(orders::ImportQuotient(game).value_or(0.0), kGallons12));
    put("iecLabel17", FormatNumber(crude.ExportPrice, kPerGallon));
    put("iecLabel20", FormatNumber(game.CrudeInStock[m], kGallons12));
    put("iecLabel21", FormatNumber(game.AvgCrudeCost[m], kPerGallon));
    // Free storage here uses the 12-digit gallon pattern, where the other screens use 15 digits.
    Free(f, "iecLabel22", game.StorageAvailable[m], kGallons12);
    put("iecLabel23", FormatNumber(crude.CrudeImported, kGallons12));
    put("iecLabel24", FormatNumber(crude.CrudeExported, kGallons12));
    put("iecLabel26", FormatNumber(crude.CrudeDemand, kDemand));
    return f;
}

ScreenFigures RefiningFigures(const GameState& game) {
    const int m = game.CurrentMonth;
    ScreenFigures f;
    auto put = [&f](std::string label, std::string text) { f.Figures.push_back({std::move(label), std::move(text)}); };
    put("refLabel12", MonthCaption(game, m));
    put("refLabel13", FormatNumber(game.Cash[m], kMoneyCents));
    for (int p = 1; p <= kProductCount; ++p)
        put(Numbered("refLabel", 13 + p), FormatNumber(game.Product(m, p).RefineCost, kPerGallon));
    put("refLabel19", FormatNumber(game.CrudeInStock[m], kGallons15));
    put("refLabel20", std::to_string(game.Refineries[m]));
    // Refinable Gallons here is RefineryCapacityLeft, while the facility screens show
    // RefineryCapacity.
    put("refLabel21", FormatNumber(RefineryCapacityLeft(game, m), kGallons15));
    Free(f, "refLabel22", game.StorageAvailable[m], kGallons15);
    put("refLabel23", FormatNumber(RefiningOrdered(game, m), kGallons15));
    for (int p = 1; p <= kProductCount; ++p)
        put(Numbered("refLabel", 23 + p), FormatNumber(game.Product(m, p).InStock, kGallons15));
    for (int p = 1; p <= kProductCount; ++p)
        put(Numbered("refLabel", 29 + p), FormatNumber(game.Product(m, p).MarketPrice, kPerGallon));
    return f;
}

ScreenFigures SellingFigures(const GameState& game) {
    const int m = game.CurrentMonth;
    ScreenFigures f;
    auto put = [&f](std::string label, std::string text) { f.Figures.push_back({std::move(label), std::move(text)}); };
    put("selLabel11", MonthCaption(game, m));
    put("selLabel12", FormatNumber(game.Cash[m], kMoneyCents));
    for (int p = 1; p <= kProductCount; ++p)
        put(Numbered("selLabel", 12 + p), FormatNumber(game.Product(m, p).MarketPrice, kPerGallon));
    put("selLabel19", std::to_string(game.StorageUnits[m]));
    Free(f, "selLabel20", game.StorageAvailable[m], kGallons15);
    // The total starts as a TaggedNumber 0 and adds each product's ToSell, so FormatNumber
    // receives a TaggedNumber.
    TaggedNumber toSell = TaggedNumber::FromInt16(0);
    for (int p = 1; p <= kProductCount; ++p) toSell += game.Product(m, p).ToSell;
    put("selLabel21", FormatNumber(toSell, kGallons15));
    for (int p = 1; p <= kProductCount; ++p)
        put(Numbered("selLabel", 21 + p), FormatNumber(game.Product(m, p).InStock, kGallons15));
    for (int p = 1; p <= kProductCount; ++p)
        put(Numbered("selLabel", 27 + p), FormatNumber(game.Breakeven[p][m], kPerGallon));
    return f;
}

ScreenFigures RefineriesFigures(const GameState& game) {
    // Identity order: refineries, refinable gallons and storage units fill elements 6 to 8.
    static constexpr int kRows[3] = {0, 1, 2};
    return FacilityFigures(game, "lblBuySelRef", orders::Facility::Refinery, "$###,###,###,##0.00", kRows);
}

ScreenFigures StorageUnitsFigures(const GameState& game) {
    static constexpr int kRows[3] = {2, 0, 1};
    // Storage units put their count first, and their cost and price pattern is three digits
    // shorter than the refineries pattern.
    return FacilityFigures(game, "lblBuySelStor", orders::Facility::StorageUnit, "$###,###,##0.00", kRows);
}

}  // namespace gusherton
