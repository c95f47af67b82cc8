#pragma once
// What the big graph shows, worked out from the game without touching a widget: the items selected
// (SelectedChartItems, state/chart_selection.h), in the graph's fixed visiting order, one slot each; the time axis with
// the row labels; every item's legend text and monthly values; and the value range. The graph screen's redraw applies a
// plan to the chart control and the legend labels, then writes the items drawn back with WriteBackChartItems
// (state/graph_sets.h).

#include <string>
#include <vector>

#include "charts/graph_time_axis.h"
#include "state/chart_selection.h"
#include "state/records.h"

namespace gusherton {

class GameState;

struct GraphSlot {
    ChartItem Item;
    std::string Legend;
    std::vector<double> Values;  // one per row: row r is game month Axis.FirstMonth + r - 1
};

struct GraphRowLabelText {
    int Row = 1;
    std::string Text;
};

struct GraphPlan {
    GraphTimeAxis Axis;
    std::vector<GraphRowLabelText> RowLabels;  // the rows that get a label; the others keep theirs
    std::vector<GraphSlot> Slots;              // slot k is Slots[k - 1]; at most six
    // The range of both value axes: the largest and smallest value drawn, widened to hold 0.
    double Maximum = 0;
    double Minimum = 0;
};

// The plan for the game's selection, ChartSpan and month. Only the first six items in visiting order
// get a slot (the selection never holds more).
GraphPlan PlanGraph(const GameState& game);

}  // namespace gusherton
