/*
 * Works out everything the big graph shows from the game state alone: the time axis, a label for
 * every LabelStride-th row, and one slot per selected item. Each slot holds its legend text and
 * one value per month. The running extremes of all values give a range widened to include 0.
 */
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
    // Rows count from 1, so with a stride of 3 rows 1, 4 and 7 get labels.
    for (int row = 1; row <= axis.RowCount; row += axis.LabelStride) {
        plan.RowLabels.push_back({row, GraphRowLabel(game, axis.FirstMonth + row - 1, axis.Indented)});
    }
    double largest = kLargestStart;
    double smallest = kSmallestStart;
    std::vector<ChartItem> items = SelectedChartItems(game);
    // Items beyond kChartSlots are dropped from the end, so visiting order decides which get
    // slots.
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
    // With no slots, the starting extremes give a range of 0 to 0. Values from 5 to 20 give a
    // range of 0 to 20.
    plan.Maximum = std::max(largest, 0.0);
    plan.Minimum = std::min(smallest, 0.0);
    return plan;
}

}  // namespace gusherton
