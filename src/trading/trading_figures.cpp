#include "trading/trading_figures.h"

#include <string>

#include "numeric/number_format.h"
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

std::string Numbered(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

void Free(ScreenFigures& figures, std::string label, const TaggedNumber& free, const char* pattern) {
    figures.Figures.push_back({std::move(label), FormatNumber(free, pattern), true, free < 0});
}

}  // namespace

const ScreenFigure* ScreenFigures::Find(std::string_view label) const {
    for (const ScreenFigure& figure : Figures) {
        if (figure.Label == label) return &figure;
    }
    return nullptr;
}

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
    // Not truncated: the pattern rounds. Without an import price (a damaged save) nothing can be bought.
    put("iecLabel16", crude.ImportPrice > 0 ? FormatNumber(game.Cash[m] / crude.ImportPrice, kGallons12)
                                            : FormatNumber(0.0, kGallons12));
    put("iecLabel17", FormatNumber(crude.ExportPrice, kPerGallon));
    put("iecLabel20", FormatNumber(game.CrudeInStock[m], kGallons12));
    put("iecLabel21", FormatNumber(game.AvgCrudeCost[m], kPerGallon));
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
    TaggedNumber toSell = TaggedNumber::FromInt16(0);
    for (int p = 1; p <= kProductCount; ++p) toSell += game.Product(m, p).ToSell;
    put("selLabel21", FormatNumber(toSell, kGallons15));
    for (int p = 1; p <= kProductCount; ++p)
        put(Numbered("selLabel", 21 + p), FormatNumber(game.Product(m, p).InStock, kGallons15));
    for (int p = 1; p <= kProductCount; ++p)
        put(Numbered("selLabel", 27 + p), FormatNumber(game.Breakeven[p][m], kPerGallon));
    return f;
}

}  // namespace gusherton
