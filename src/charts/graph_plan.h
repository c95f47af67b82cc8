#pragma once
// What the big graph shows, worked out from the game without touching a widget: the items selected, in
// the graph's fixed visiting order, one slot each; the time axis with the row labels; every item's
// legend text and monthly values; and the value range. The graph screen's redraw applies a plan to the
// chart control and the legend labels, then writes the items drawn back with WriteBackChartItems.

#include <string>
#include <vector>

#include "charts/graph_time_axis.h"
#include "state/records.h"

namespace gusherton {

class GameState;

// Every selected item (flag -1), in the visiting order: General 0..4, Crude 0..8, Products by product
// 1..5 then item 0..5, Refining 0..8, Storage 0..4, Land Plots by county choice 1..7 then item 0..8,
// Bank 0..3. Items of products and counties other than the ones the boxes show are included.
std::vector<ChartItem> SelectedChartItems(const GameState& game);

// The number of selected items (product 0 and county 0 are not counted).
int CountCharts(const GameState& game);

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

// The items drawn go into CurrentChart slots 1.. in order: Group and Item always, ProductOrCounty only for
// Products and Land Plots (the other groups leave the column as it was); slots beyond them are left
// alone. Then, when CurrentGraphSet names a set (1..GraphSetCount), rows 1 to 6 of CurrentChart are
// copied into that set's Items and its Count becomes the number drawn; a graph set shown thus follows
// every change of the selection. Returns whether a set was written. A CurrentGraphSet outside
// 1..GraphSetCount writes no set.
bool WriteBackChartItems(GameState& game, const std::vector<ChartItem>& drawn);

}  // namespace gusherton
