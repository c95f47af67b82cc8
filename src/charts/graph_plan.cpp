#include "charts/graph_plan.h"

#include <algorithm>

#include "charts/chart_series.h"
#include "state/game_state.h"

namespace gusherton {

namespace {

// The running extremes start here and are then widened to hold 0.
constexpr double kLargestStart = -999999999999999.0;
constexpr double kSmallestStart = 999999999999999.0;

template <typename Visit>
void ForEachSelectionFlag(const GameState& game, Visit visit) {
    const auto group = [&](int16_t code, const int16_t* flags, int count, int16_t productOrCounty) {
        for (int i = 0; i < count; ++i) visit(ChartItem{code, static_cast<int16_t>(i), productOrCounty}, flags[i]);
    };
    group(ChartGroupCode::General, game.GeneralCharts, 5, 0);
    group(ChartGroupCode::Crude, game.CrudeCharts, 9, 0);
    for (int16_t p = 1; p <= kProductCount; ++p) group(ChartGroupCode::Products, game.ProductCharts[p], 6, p);
    group(ChartGroupCode::Refining, game.RefineCharts, 9, 0);
    group(ChartGroupCode::Storage, game.StorageCharts, 5, 0);
    for (int16_t c = 1; c <= kAllCounties; ++c) group(ChartGroupCode::LandPlots, game.LandPlotCharts[c], 9, c);
    group(ChartGroupCode::Bank, game.BankCharts, 4, 0);
}

}  // namespace

std::vector<ChartItem> SelectedChartItems(const GameState& game) {
    std::vector<ChartItem> items;
    ForEachSelectionFlag(game, [&](const ChartItem& item, int16_t flag) {
        if (flag == kTrue) items.push_back(item);
    });
    return items;
}

int CountCharts(const GameState& game) {
    int count = 0;
    ForEachSelectionFlag(game, [&](const ChartItem&, int16_t flag) { count += flag == kTrue ? 1 : 0; });
    return count;
}

GraphPlan PlanGraph(const GameState& game) {
    GraphPlan plan;
    plan.Axis = GraphTimeAxisFor(game.ChartSpan, game.CurrentMonth);
    const GraphTimeAxis& axis = plan.Axis;
    for (int row = 1; row <= axis.RowCount; row += axis.LabelStride) {
        plan.RowLabels.push_back({row, GraphRowLabel(game, axis.FirstMonth + row - 1, axis.Indented)});
    }
    double largest = kLargestStart;
    double smallest = kSmallestStart;
    std::vector<ChartItem> items = SelectedChartItems(game);
    if (items.size() > kChartSlots) items.resize(kChartSlots);
    for (const ChartItem& item : items) {
        GraphSlot slot{item, ChartLegendText(game, item), {}};
        slot.Values.reserve(static_cast<size_t>(axis.RowCount));
        for (int row = 1; row <= axis.RowCount; ++row) {
            const double v = ChartItemValue(game, item, axis.FirstMonth + row - 1);
            slot.Values.push_back(v);
            if (largest < v) largest = v;
            if (smallest > v) smallest = v;
        }
        plan.Slots.push_back(std::move(slot));
    }
    plan.Maximum = std::max(largest, 0.0);
    plan.Minimum = std::min(smallest, 0.0);
    return plan;
}

bool WriteBackChartItems(GameState& game, const std::vector<ChartItem>& drawn) {
    const size_t count = std::min(drawn.size(), static_cast<size_t>(kChartSlots));
    for (size_t k = 1; k <= count; ++k) {
        const ChartItem& item = drawn[k - 1];
        game.CurrentChart[k][1] = item.Group;
        game.CurrentChart[k][2] = item.Item;
        if (item.Group == ChartGroupCode::Products || item.Group == ChartGroupCode::LandPlots) {
            game.CurrentChart[k][3] = item.ProductOrCounty;
        }
    }
    const int set = game.CurrentGraphSet;
    if (set < 1 || set > game.GraphSetCount || set > kMaxGraphSets) return false;
    GraphSetRecord& graphSet = game.GraphSets[set];
    for (int k = 1; k <= kChartSlots; ++k) {
        for (int column = 1; column <= 3; ++column) graphSet.Items[k][column] = game.CurrentChart[k][column];
    }
    graphSet.Count = static_cast<int16_t>(count);
    return true;
}

}  // namespace gusherton
