#pragma once
// The items of the big graph and which of them are selected. An item is named by a `ChartItem`
// (records.h): its group (ChartGroupCode), its index in the group and, for Products and Land Plots, the
// product 1..5 or the county choice 1..7 (7 being all six counties). The selection is the game's flag
// tables GeneralCharts .. BankCharts, -1 for an item drawn; at most six items are selected at once.
//
// These are also the rules of changing the selection as the graph screen's boxes and arrows do: the
// limit of six, a group's flags following its boxes, and the product or county the Products and Land
// Plots boxes stand for; and of the time span the graph shows (ChartSpan, ChartSpanCode). They change
// the game only; the graph screen then ticks its boxes and redraws.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "state/records.h"

namespace gusherton {

class GameState;

inline constexpr int kChartGroupCount = 7;     // ChartGroupCode 0..6
inline constexpr int kMaxChartGroupItems = 9;  // the most items of one group (Crude, Refining, Land Plots)
inline constexpr int kChartItemCount = 125;

// The items of each group, by ChartGroupCode.
inline constexpr std::array<int, kChartGroupCount> kChartGroupItemCounts = {5, 9, 6, 9, 5, 9, 4};

// Items of a group (kChartGroupItemCounts); 0 for a group outside 0..6.
constexpr int ChartGroupItemCount(int group) {
    return group >= 0 && group < kChartGroupCount ? kChartGroupItemCounts[static_cast<size_t>(group)] : 0;
}

// True when the item lies within its group and, for Products and Land Plots, names product 1..5 or
// county choice 1..7.
bool IsChartItem(const ChartItem& item);

// The selection flag of an item, or null when the item is not one (IsChartItem).
int16_t* ChartSelectionFlag(GameState& game, const ChartItem& item);
const int16_t* ChartSelectionFlag(const GameState& game, const ChartItem& item);

// Selects the item (its flag -1) or takes it off (0). False, with nothing changed, when it is not an
// item.
bool SetChartItemSelected(GameState& game, const ChartItem& item, bool selected);

// Every selected item (flag -1), in the visiting order: General 0..4, Crude 0..8, Products by product
// 1..5 then item 0..5, Refining 0..8, Storage 0..4, Land Plots by county choice 1..7 then item 0..8,
// Bank 0..3. Items of products and counties other than the ones the boxes show are included.
std::vector<ChartItem> SelectedChartItems(const GameState& game);

// The number of selected items (product 0 and county 0 are not counted).
int CountCharts(const GameState& game);

// True when six items are selected (or more, which the screen never lets happen), and no other may be.
bool ChartSelectionFull(const GameState& game);

// --- The boxes ---------------------------------------------------------------------------------------

// The product or county choice whose items the group's boxes stand for: ChartProduct (1..5) for
// Products, ChartCounty (1..7) for Land Plots, and -1 while the one of those groups has none chosen;
// 0 for the other groups, whose boxes stand for their only items.
int ChartChoiceShown(const GameState& game, int group);

// The item box `index` of `group` stands for (not an item while its group has no choice shown).
ChartItem ChartBoxItem(const GameState& game, int group, int index);

// Whether box `index` of `group` is to be ticked: its item is selected. False while it stands for no
// item.
bool ChartBoxTicked(const GameState& game, int group, int index);

// Whether the item has a box of its own among the boxes as they stand: every item of the groups
// without a chooser, and the items of the product or county chosen.
bool ChartItemHasBox(const GameState& game, const ChartItem& item);

// What a change of an item box leads to.
enum class ChartCheckStep {
    Ignored,   // Products or Land Plots with no product or county chosen (or no such box): nothing changes
    Refused,   // a seventh item ticked: nothing changes, and the box is to be unticked again at once
    Followed,  // the group's flags follow its boxes; no redraw (a box unticked with six items still selected)
    Redraw,    // the group's flags follow its boxes, and the graph is to be redrawn
};

struct ChartCheckChange {
    ChartCheckStep Step = ChartCheckStep::Ignored;
    int Group = 0;
    int Choice = 0;  // ChartChoiceShown of the group
    // The group's flags before they followed the boxes: put back (UndoChartChecks) when the redraw
    // cannot take the item.
    std::array<int16_t, kMaxChartGroupItems> Before{};
};

// Box `index` of `group` has just changed; `boxes` holds the ticks of every box of the group as they
// now stand (box i at i). A tick beyond the limit of six is refused before anything changes; otherwise
// every flag of the group's items (of the product or county shown) becomes its box's tick.
ChartCheckChange FollowChartChecks(GameState& game, int group, int index, std::span<const bool> boxes);

// The group's flags back as FollowChartChecks found them.
void UndoChartChecks(GameState& game, const ChartCheckChange& change);

// --- The product and county chooser ------------------------------------------------------------------

// The graphs open on Lubricants: the product the Products boxes stand for whenever the graph screen is
// opened (from the main menu or from the end-of-game window) and whenever the group is chosen.
void OpenChartsOnLubricants(GameState& game);

// A group is chosen: Products starts on Lubricants (OpenChartsOnLubricants), Land Plots on county 1;
// the other groups change nothing.
void StartChartChoice(GameState& game, int group);

// The chooser's arrows: for Products the product, 1..5, and for Land Plots the county choice, 1..7,
// one on (forward) or one back, round at either end. False, with nothing changed, for the other
// groups.
bool StepChartChoice(GameState& game, int group, bool forward);

// --- The time span -----------------------------------------------------------------------------------

// True when the months played cover the span: "6 Months" needs CurrentMonth of at least 6, "1 Year" 12,
// "3 Years" 36, "5 Years" 60; "Entire Time" is always allowed. A code outside 0..4 is never allowed.
bool ChartSpanAllowed(int span, int currentMonth);

// The span a graph of span `span` is drawn with in month `currentMonth` (taken within 1..120): the
// span itself when it is allowed, else "Entire Time".
int16_t ChartSpanDrawn(int span, int currentMonth);

// The span arrows: back from "Entire Time" to "5 Years", "3 Years", "1 Year", "6 Months" and round
// again, forward the other way round, both skipping the spans not allowed; ends on "Entire Time" at
// the latest.
int16_t StepChartSpan(int span, int currentMonth, bool forward);

// A press of a span arrow: ChartSpan one step on (forward) or back in CurrentMonth; the span now chosen.
int16_t ChangeChartSpan(GameState& game, bool forward);

// The graph is drawn: a span the months played do not cover (a shorter game was loaded) is drawn, and
// kept, as "Entire Time" (ChartSpanDrawn). True when ChartSpan changed.
bool FitChartSpan(GameState& game);

}  // namespace gusherton
