/*
 * Keeps the chart selection as int16_t flags spread over GameState's per-group tables, with kTrue
 * marking a selected item, and maps each ChartItem to its flag. The chart screen shows one group's
 * boxes at a time, and for Products and LandPlots only the product or county held in ChartProduct
 * or ChartCounty. FollowChartChecks copies a group's boxes into the flags, refusing a tick once
 * the selection is full, and records the old flags so UndoChartChecks can restore them. The span
 * helpers move ChartSpan among the codes the current month allows.
 */
#include "state/chart_selection.h"

#include <algorithm>

#include "state/game_state.h"

namespace gusherton {

namespace {

// Months a span needs played, SixMonths .. FiveYears; "Entire Time" needs none.
constexpr std::array<int, 4> kSpanMonths = {6, 12, 36, 60};

// Visits every flag of the selection tables that names an item, in the visiting order.
template <typename Visit>
void ForEachSelectionFlag(const GameState& game, Visit visit) {
    // ChartGroupItemCount bounds each table's index; productOrCounty is 0 for the tables not split
    // by product or county.
    const auto group = [&](int16_t code, const int16_t* flags, int16_t productOrCounty) {
        for (int i = 0; i < ChartGroupItemCount(code); ++i)
            visit(ChartItem{code, static_cast<int16_t>(i), productOrCounty}, flags[i]);
    };
    // This order is the order SelectedChartItems returns: General, Crude, each product, Refining,
    // Storage, each county, Bank.
    group(ChartGroupCode::General, game.GeneralCharts, 0);
    group(ChartGroupCode::Crude, game.CrudeCharts, 0);
    // Products and counties are visited over 1..kProductCount and 1..kAllCounties, the same ranges
    // IsChartItem accepts.
    for (int16_t p = 1; p <= kProductCount; ++p) group(ChartGroupCode::Products, game.ProductCharts[p], p);
    group(ChartGroupCode::Refining, game.RefineCharts, 0);
    group(ChartGroupCode::Storage, game.StorageCharts, 0);
    for (int16_t c = 1; c <= kAllCounties; ++c) group(ChartGroupCode::LandPlots, game.LandPlotCharts[c], c);
    group(ChartGroupCode::Bank, game.BankCharts, 0);
}

// The flag of an item in the tables of a game, changeable or not.
template <typename Game>
auto SelectionFlagOf(Game& game, const ChartItem& item) -> decltype(&game.GeneralCharts[0]) {
    // Validating first keeps every index below in range, so the switch needs no further tests; an
    // invalid item gives null.
    if (!IsChartItem(item)) return nullptr;
    switch (item.Group) {
        case ChartGroupCode::General: return &game.GeneralCharts[item.Item];
        case ChartGroupCode::Crude: return &game.CrudeCharts[item.Item];
        case ChartGroupCode::Products: return &game.ProductCharts[item.ProductOrCounty][item.Item];
        case ChartGroupCode::Refining: return &game.RefineCharts[item.Item];
        case ChartGroupCode::Storage: return &game.StorageCharts[item.Item];
        case ChartGroupCode::LandPlots: return &game.LandPlotCharts[item.ProductOrCounty][item.Item];
        // The default covers Bank and any other group code that passed IsChartItem.
        default: return &game.BankCharts[item.Item];
    }
}

bool HasChooser(int group) { return group == ChartGroupCode::Products || group == ChartGroupCode::LandPlots; }

// Item `index` of `group` for the product or county `choice` (0 for the groups without one).
ChartItem ItemOf(int group, int index, int choice) {
    return ChartItem{static_cast<int16_t>(group), static_cast<int16_t>(index), static_cast<int16_t>(choice)};
}

}  // namespace

bool IsChartItem(const ChartItem& item) {
    // ProductOrCounty matters only for Products and LandPlots; the other groups ignore it.
    if (item.Item < 0 || item.Item >= ChartGroupItemCount(item.Group)) return false;
    if (item.Group == ChartGroupCode::Products)
        return item.ProductOrCounty >= 1 && item.ProductOrCounty <= kProductCount;
    if (item.Group == ChartGroupCode::LandPlots)
        return item.ProductOrCounty >= 1 && item.ProductOrCounty <= kAllCounties;
    return true;
}

int16_t* ChartSelectionFlag(GameState& game, const ChartItem& item) { return SelectionFlagOf(game, item); }

const int16_t* ChartSelectionFlag(const GameState& game, const ChartItem& item) { return SelectionFlagOf(game, item); }

bool SetChartItemSelected(GameState& game, const ChartItem& item, bool selected) {
    int16_t* flag = ChartSelectionFlag(game, item);
    // An item IsChartItem rejects changes nothing and returns false.
    if (flag == nullptr) return false;
    *flag = selected ? kTrue : int16_t{0};
    return true;
}

std::vector<ChartItem> SelectedChartItems(const GameState& game) {
    std::vector<ChartItem> items;
    ForEachSelectionFlag(game, [&](const ChartItem& item, int16_t flag) {
        // Only flags equal to kTrue count; any other nonzero value reads as unselected, here and
        // in CountCharts.
        if (flag == kTrue) items.push_back(item);
    });
    return items;
}

int CountCharts(const GameState& game) {
    int count = 0;
    ForEachSelectionFlag(game, [&](const ChartItem&, int16_t flag) { count += flag == kTrue ? 1 : 0; });
    return count;
}

bool ChartSelectionFull(const GameState& game) { return CountCharts(game) >= kChartSlots; }

// -1 marks a chooser holding an out-of-range code. That makes ChartBoxItem invalid and stops
// FollowChartChecks before it touches a flag. Groups without a chooser give 0.
int ChartChoiceShown(const GameState& game, int group) {
    if (group == ChartGroupCode::Products)
        return game.ChartProduct >= 1 && game.ChartProduct <= kProductCount ? game.ChartProduct : -1;
    if (group == ChartGroupCode::LandPlots)
        return game.ChartCounty >= 1 && game.ChartCounty <= kAllCounties ? game.ChartCounty : -1;
    return 0;
}

ChartItem ChartBoxItem(const GameState& game, int group, int index) {
    return ItemOf(group, index, ChartChoiceShown(game, group));
}

bool ChartBoxTicked(const GameState& game, int group, int index) {
    // An item whose flag cannot be found shows unticked.
    const int16_t* flag = ChartSelectionFlag(game, ChartBoxItem(game, group, index));
    return flag != nullptr && *flag == kTrue;
}

// Products and LandPlots items have a box only while their product or county is the one shown.
bool ChartItemHasBox(const GameState& game, const ChartItem& item) {
    if (item.Group == ChartGroupCode::Products) return item.ProductOrCounty == game.ChartProduct;
    if (item.Group == ChartGroupCode::LandPlots) return item.ProductOrCounty == game.ChartCounty;
    return true;
}

ChartCheckChange FollowChartChecks(GameState& game, int group, int index, std::span<const bool> boxes) {
    ChartCheckChange change;
    change.Group = group;
    change.Choice = ChartChoiceShown(game, group);
    const int items = ChartGroupItemCount(group);
    // Nothing changes for a bad chooser, an index outside the group, or fewer boxes than items;
    // Step keeps ChartCheckChange's default.
    if (change.Choice < 0 || index < 0 || index >= items || boxes.size() < static_cast<size_t>(items)) return change;
    const bool ticked = boxes[static_cast<size_t>(index)];
    // A seventh item is not taken.
    if (ticked && ChartSelectionFull(game)) {
        change.Step = ChartCheckStep::Refused;
        return change;
    }
    for (int i = 0; i < items; ++i) {
        // The guard above makes every (group, i, Choice) valid, so the flag is never null. Every
        // box of the group is copied, not just the clicked one.
        int16_t& flag = *ChartSelectionFlag(game, ItemOf(group, i, change.Choice));
        change.Before[static_cast<size_t>(i)] = flag;
        flag = boxes[static_cast<size_t>(i)] ? kTrue : int16_t{0};
    }
    // A box unticked with six items still selected (a seventh's box unticked again) redraws nothing.
    change.Step = !ticked && CountCharts(game) == kChartSlots ? ChartCheckStep::Followed : ChartCheckStep::Redraw;
    return change;
}

void UndoChartChecks(GameState& game, const ChartCheckChange& change) {
    // Only Followed and Redraw changes wrote flags and filled Before, so only they are restored.
    if (change.Step != ChartCheckStep::Followed && change.Step != ChartCheckStep::Redraw) return;
    for (int i = 0; i < ChartGroupItemCount(change.Group); ++i) {
        *ChartSelectionFlag(game, ItemOf(change.Group, i, change.Choice)) = change.Before[static_cast<size_t>(i)];
    }
}

void OpenChartsOnLubricants(GameState& game) { game.ChartProduct = ProductCode::Lubricants; }

// Opening a chooser group resets it: products to Lubricants, counties to 1; other groups keep no
// choice.
void StartChartChoice(GameState& game, int group) {
    if (group == ChartGroupCode::Products) OpenChartsOnLubricants(game);
    else if (group == ChartGroupCode::LandPlots) game.ChartCounty = 1;
}

bool StepChartChoice(GameState& game, int group, bool forward) {
    if (!HasChooser(group)) return false;
    int16_t& value = group == ChartGroupCode::Products ? game.ChartProduct : game.ChartCounty;
    const int last = group == ChartGroupCode::Products ? kProductCount : kAllCounties;
    // Wraps at both ends: forward from last gives 1, back from 1 gives last, and an out-of-range 0
    // goes to 1 forward or to last back.
    if (forward) value = static_cast<int16_t>(value + 1 > last ? 1 : value + 1);
    else value = static_cast<int16_t>(value - 1 < 1 ? last : value - 1);
    return true;
}

bool ChartSpanAllowed(int span, int currentMonth) {
    if (span == ChartSpanCode::EntireTime) return true;
    if (span < ChartSpanCode::SixMonths || span > ChartSpanCode::FiveYears) return false;
    // kSpanMonths is indexed by the span code itself, so at month 12 the span needing 12 months is
    // allowed but the one needing 36 is not.
    return currentMonth >= kSpanMonths[static_cast<size_t>(span)];
}

int16_t ChartSpanDrawn(int span, int currentMonth) {
    // A month past kLastMonth is judged as kLastMonth, and a span not yet allowed is drawn as
    // EntireTime.
    const int m = std::clamp(currentMonth, 1, kLastMonth);
    return static_cast<int16_t>(ChartSpanAllowed(span, m) ? span : ChartSpanCode::EntireTime);
}

int16_t StepChartSpan(int span, int currentMonth, bool forward) {
    // A code outside 0..4 steps as if it were "Entire Time".
    int s = span >= ChartSpanCode::SixMonths && span <= ChartSpanCode::EntireTime ? span : ChartSpanCode::EntireTime;
    // The loop always ends because EntireTime is always allowed. At month 8, forward from
    // EntireTime gives SixMonths; forward again skips the spans needing 12, 36 and 60 months and
    // returns to EntireTime.
    do {
        if (forward) s = s == ChartSpanCode::EntireTime ? ChartSpanCode::SixMonths : s + 1;
        else s = s == ChartSpanCode::SixMonths ? ChartSpanCode::EntireTime : s - 1;
    } while (!ChartSpanAllowed(s, currentMonth));
    return static_cast<int16_t>(s);
}

int16_t ChangeChartSpan(GameState& game, bool forward) {
    game.ChartSpan = StepChartSpan(game.ChartSpan, game.CurrentMonth, forward);
    return game.ChartSpan;
}

// A span the current month does not yet allow is put back to EntireTime, and true reports the
// change; FiveYears at month 40 becomes EntireTime.
bool FitChartSpan(GameState& game) {
    const int16_t drawn = ChartSpanDrawn(game.ChartSpan, game.CurrentMonth);
    if (drawn == game.ChartSpan) return false;
    game.ChartSpan = drawn;
    return true;
}

}  // namespace gusherton
