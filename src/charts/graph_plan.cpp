#include "charts/graph_plan.h"

#include <algorithm>

#include "charts/chart_series.h"
#include "state/game_state.h"

namespace gusherton {

namespace {

// The running extremes start here and are then widened to hold 0.
constexpr double kLargestStart = -999999999999999.0;
constexpr double kSmallestStart = 999999999999999.0;

}  // namespace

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
