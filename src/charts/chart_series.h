#pragma once
// The quantities the graph screen can chart: for every item of the seven chart groups its check-box
// caption, its legend text and the value plotted for a game month. Values are read straight from the
// game state and never stored; nothing here changes the game.
//
// A `ChartItem` names an item: `Group` (ChartGroupCode), `Item` (the index of its check box in the
// group) and `ProductOrCounty` (product 1..5 for Products, county 1..7 for Land Plots, 7 meaning all six
// counties; ignored by the other groups). The groups hold 5, 9, 6 per product, 9, 5, 9 per county choice
// and 4 items: 125 in all.
//
// Plot items read the live `Counties` for `CurrentMonth` and the end-of-month snapshot
// `CountyHistory`(c, m) for earlier months; the snapshot of the month being played is only written when
// the turn leaves it (and after a load may hold anything), so it is never read. The number of plots
// always comes from the live record.

#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/tagged_number.h"
#include "state/chart_selection.h"
#include "state/records.h"

namespace gusherton {

class GameState;

// The groups, their items and the selection are state/chart_selection.h.

// The group's option caption ("General" .. "Bank"); empty outside 0..6.
std::string_view ChartGroupCaption(int group);

// The caption of the group's check box `item` ("Net Worth", "Amt. Sold", "Owned Plots", ...); empty for
// an item outside its group.
std::string_view ChartItemCaption(int group, int item);

// Every one of the 125 items, group by group in the graph's visiting order (products 1..5 and county
// choices 1..7 in turn within their groups).
const ChartItem* AllChartItems();  // kChartItemCount entries

// "Net Worth"; "Gasoline Amt. Sold" (product name, a blank, the caption); "Mills Owned Plots" (the first
// word of the county's name, a blank, the caption); "All Owned Plots" for county choice 7. Empty for
// anything that is not an item.
std::string ChartLegendText(const GameState& game, const ChartItem& item);

// The first word of a county's name ("Bosque" for "Bosque County"): the text before its first blank, the
// whole name when it has none. County choice 7 gives "All Counties". This is also the chooser's label of
// the Land Plots group.
std::string CountyChoiceText(const GameState& game, int county);

// The value the graph plots for the item in game month `month`, as a double; a tagged number that holds
// nothing counts as 0. Anything that is not an item, and a month outside 0..120, gives 0.
//
// Where the plain rule would form a 32-bit product ("Storage Used": storage units x 15,000,000, past 143
// units; "Total Depletion Rate": wells x pumping rate), the product is formed in 64 bits. "Interest Rate"
// is the month's prime rate x 100 in single precision, so a rate of 0.0725 plots as exactly 7.25.
double ChartItemValue(const GameState& game, const ChartItem& item, int month);

// Gallons remaining on the plots of counties 1..6 that are owned in `month`: every state but NotOwned
// counts (Owned, PurchaseOrdered and PurchaseMarked alike), unlike the Land Plots "Owned Plots" count,
// which takes Owned plots only. Live records for CurrentMonth, the month's snapshot otherwise. The total
// starts as the Int16 0 and widens as it grows (Int32 from live records, Float64 from snapshots).
TaggedNumber OwnedReservesInMonth(const GameState& game, int month);

}  // namespace gusherton
