/*
 * Builds the trading screens' trend plans from the game. PlanTrend walks at most twelve months
 * ending at CurrentMonth and asks a lambda for each series' value in each month. It keeps the
 * largest value and turns it into the axis maximum with TrendAxisMaximum. The five chart functions
 * differ only in the record they read and the axis rule they pass.
 */
#include "trading/trend_fill.h"

#include <cmath>

#include "state/calendar.h"
#include "state/game_state.h"

namespace gusherton {

double TrendAxisMaximum(double largest, TrendAxisRule rule) {
    // For example, 1.234 gives floor(13.34) / 10 = 1.3, and exactly 1.3 gives floor(14) / 10 =
    // 1.4, strictly above.
    if (rule == TrendAxisRule::PerGallon) return std::floor(largest * 10 + 1) / 10;
    if (rule == TrendAxisRule::Rate) {
        const float whole = std::floor(static_cast<float>(largest) * 100.0f + 2.0f);
        return static_cast<double>(whole) / 100;
    }
    // For example, 254,300 gives floor(254.3 + 100) x 1000 = 354,000.
    return std::floor(largest / 1000 + 100) * 1000;
}

TrendPlan PlanTrend(const GameState& game, int seriesCount, const std::function<double(int month, int series)>& value,
                    TrendAxisRule rule) {
    const int m = game.CurrentMonth;
    // From month 13 on, the rows are m-11 to m, twelve in all; before that they are months 1 to m,
    // so month 5 gives five rows.
    const int first = m > 12 ? m - 11 : 1;
    TrendPlan plan;
    // Because this starts at 0, negative values never raise it, and all-negative data gets the
    // rule's result for 0.
    double largest = 0;
    for (int i = first; i <= m; ++i) {
        plan.RowLabels.push_back(MonthAbbrev(GameMonthDate(game, i)));
        std::vector<double>& row = plan.Values.emplace_back();
        for (int s = 1; s <= seriesCount; ++s) {
            const double v = value(i, s);
            row.push_back(v);
            if (v > largest) largest = v;
        }
    }
    plan.AxisMaximum = TrendAxisMaximum(largest, rule);
    return plan;
}

TrendPlan CrudePriceTrend(const GameState& game) {
    return PlanTrend(
        game, 2,
        [&game](int month, int series) {
            const CrudeMarketRecord& crude = game.CrudeMarket[month];
            return series == 1 ? crude.ImportPrice : crude.ExportPrice;
        },
        TrendAxisRule::PerGallon);
}

TrendPlan RefiningCostTrend(const GameState& game) {
    return PlanTrend(
        game, kProductCount, [&game](int month, int p) { return game.Product(month, p).RefineCost; },
        TrendAxisRule::PerGallon);
}

TrendPlan MarketPriceTrend(const GameState& game) {
    return PlanTrend(
        game, kProductCount, [&game](int month, int p) { return game.Product(month, p).MarketPrice; },
        TrendAxisRule::PerGallon);
}

TrendPlan RefineryPriceTrend(const GameState& game) {
    return PlanTrend(
        game, 2,
        [&game](int month, int series) {
            const FacilityMarketRecord& market = game.FacilityMarket[month];
            return static_cast<double>(series == 1 ? market.RefineryCost : market.RefineryPrice);
        },
        TrendAxisRule::Facility);
}

TrendPlan StorageUnitPriceTrend(const GameState& game) {
    return PlanTrend(
        game, 2,
        [&game](int month, int series) {
            const FacilityMarketRecord& market = game.FacilityMarket[month];
            return static_cast<double>(series == 1 ? market.StorageUnitCost : market.StorageUnitPrice);
        },
        TrendAxisRule::Facility);
}

}  // namespace gusherton
