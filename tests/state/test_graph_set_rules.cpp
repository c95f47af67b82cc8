// The graph sets' rules on the game alone: which set a browse arrow leads to, what showing a set does to
// the selection, the start-of-turn review's opening, steps and close, adding, removing, a game just
// loaded, and the redraw's write-back of the items drawn into the current chart and the set shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "state/chart_selection.h"
#include "state/game_state.h"
#include "state/graph_sets.h"
#include "state/selected_chart_items.h"
#include "support/game_builder.h"

namespace gusherton {
namespace {

using testing::BuildGame;

// Set s of `count` (a count beyond the most sets fills them all) is named "S<s>" and holds one item, Crude item s - 1
// (mod 9); `marks` has an 'x' at position s - 1 for each set marked ShowAtStart.
std::unique_ptr<GameState> GameWithSets(int count, const std::string& marks = "") {
    auto game = BuildGame();
    // GraphSetCount keeps the count as given, even above kMaxGraphSets, so the rules' clamp to the
    // most sets can be tested; only slots up to the most are filled.
    game->GraphSetCount = static_cast<int16_t>(count);
    for (int s = 1; s <= std::min(count, kMaxGraphSets); ++s) {
        GraphSetRecord& set = game->GraphSets[s];
        set.Name = "S" + std::to_string(s);
        // A set is marked only where marks has an 'x' at position s - 1; positions past the end of
        // marks count as unmarked.
        set.ShowAtStart =
            s - 1 < static_cast<int>(marks.size()) && marks[static_cast<size_t>(s - 1)] == 'x' ? kTrue : 0;
        set.Count = 1;
        set.Items[1][1] = ChartGroupCode::Crude;
        // Selected lists each chosen item as group:item:product, so set s, once shown, reads "1:<s
        // - 1>:0"; set 11, for example, reads "1:1:0".
        set.Items[1][2] = static_cast<int16_t>((s - 1) % 9);
    }
    return game;
}

TEST(GraphSets, BrowsedSetGoesRoundThroughNoGraphSet) {
    const struct {
        const char* name;
        int count;
        const char* marks;
        int current;
        bool forward;
        bool markedOnly;
        int expected;
    } cases[] = {
        {"forward from No GraphSet", 5, "", 0, true, false, 1},
        {"forward from a set", 5, "", 3, true, false, 4},
        {"forward from the last set", 5, "", 5, true, false, 0},
        {"backward from No GraphSet", 5, "", 0, false, false, 5},
        {"backward from the first set", 5, "", 1, false, false, 0},
        {"forward after the last set was removed", 5, "", -1, true, false, 0},
        {"backward after the last set was removed", 5, "", -1, false, false, 5},
        {"forward from beyond the sets", 5, "", 7, true, false, 0},
        {"backward from beyond the sets", 5, "", 7, false, false, 5},
        {"no sets, forward", 0, "", 0, true, false, 0},
        {"no sets, backward", 0, "", 0, false, false, 0},
        {"a count beyond the most sets counts as the most", 25, "", 20, true, false, 0},
        {"marked only: on to the next marked set", 6, ".x..x", 2, true, true, 5},
        {"marked only: round past No GraphSet", 6, ".x..x", 5, true, true, 2},
        {"marked only: backward round", 6, ".x..x", 2, false, true, 5},
        {"marked only: from No GraphSet", 6, ".x..x", 0, true, true, 2},
        {"marked only, none marked: No GraphSet after one round", 4, "", 2, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = GameWithSets(c.count, c.marks);
        game->CurrentGraphSet = static_cast<int16_t>(c.current);
        // The answer is a set number, 0 standing for No GraphSet. A current set outside 1..count,
        // as -1 after removing the last or 7 of 5, leads forward to 0 and backward to the last
        // set. With markedOnly, unmarked sets and No GraphSet are passed over; with none marked,
        // one full round ends on 0.
        EXPECT_EQ(BrowsedGraphSet(*game, c.forward, c.markedOnly), c.expected);
        EXPECT_EQ(game->CurrentGraphSet, c.current);  // the answer only
    }
}

TEST(GraphSets, ShowingASetReplacesTheWholeSelectionAndKeepsItsRecord) {
    auto game = GameWithSets(3);
    GraphSetRecord& set = game->GraphSets[2];
    set.Count = 3;
    set.Items[2][1] = ChartGroupCode::Products;
    set.Items[2][2] = 4;
    set.Items[2][3] = ProductCode::Kerosene;
    set.Items[3][1] = ChartGroupCode::Products;  // product 0: no item, not selected
    set.Items[3][2] = 1;
    set.Items[4][1] = ChartGroupCode::Bank;  // beyond Count
    set.Items[4][2] = 2;
    // The record is copied now so that showing the set can be shown to leave it untouched.
    const GraphSetRecord before = set;
    // Selected before: items of every kind, a product the boxes do not show among them.
    game->GeneralCharts[0] = kTrue;
    game->ProductCharts[ProductCode::Lubricants][2] = kTrue;
    game->LandPlotCharts[kAllCounties][8] = kTrue;
    game->ChartProduct = ProductCode::Gasoline;

    // Moving from No GraphSet to set 1 drops every earlier choice, including the Lubricants item
    // and the land-plot item for all counties, and leaves only set 1's one Crude item.
    EXPECT_EQ(BrowseGraphSets(*game, true, false), 1);
    EXPECT_EQ(Selected(*game), (std::vector<std::string>{"1:0:0"}));
    EXPECT_EQ(BrowseGraphSets(*game, true, false), 2);
    EXPECT_EQ(game->CurrentGraphSet, 2);
    // Of set 2's three rows, row 1 gives Crude item 1 and row 2 gives product Kerosene in group 2;
    // row 3, with product 0, selects nothing, and row 4 lies beyond Count and is never read.
    EXPECT_EQ(Selected(*game), (std::vector<std::string>{"1:1:0", "2:4:5"}));
    EXPECT_EQ(game->GraphSets[2], before);
    // No GraphSet: nothing selected.
    game->CurrentGraphSet = 3;
    // Forward from the last of three sets leads to No GraphSet, which clears the selection.
    EXPECT_EQ(BrowseGraphSets(*game, true, false), 0);
    EXPECT_EQ(Selected(*game), std::vector<std::string>{});
}

TEST(GraphSets, TheReviewOpensOnTheFirstMarkedSetStepsOverTheMarkedOnesAndClosesOnTheSetOfBefore) {
    // With marks "..x.x", sets 3 and 5 are the only marked ones.
    auto game = GameWithSets(6, "..x.x");
    game->CurrentGraphSet = 4;
    game->GeneralCharts[3] = kTrue;
    EXPECT_EQ(MarkedGraphSetCount(*game), 2);
    // Opening returns the number of marked sets, keeps the set shown before (4) in
    // GraphSetBeforeReview and shows the first marked set, 3.
    EXPECT_EQ(OpenGraphSetReview(*game), 2);
    EXPECT_EQ(game->GraphSetBeforeReview, 4);
    EXPECT_EQ(game->CurrentGraphSet, 3);
    EXPECT_EQ(Selected(*game), (std::vector<std::string>{"1:2:0"}));
    // Steps move only between marked sets and wrap round, 5 forward to 3, without stopping on No
    // GraphSet.
    EXPECT_EQ(StepGraphSetReview(*game, true), 5);
    EXPECT_EQ(StepGraphSetReview(*game, true), 3);  // never No GraphSet
    EXPECT_EQ(StepGraphSetReview(*game, false), 5);
    // Closing shows set 4 again, so its Crude item 3 replaces the selection; the General item
    // chosen before the review is not brought back.
    CloseGraphSetReview(*game);
    EXPECT_EQ(game->CurrentGraphSet, 4);
    EXPECT_EQ(Selected(*game), (std::vector<std::string>{"1:3:0"}));
    // Opened from No GraphSet, it closes on No GraphSet with nothing selected.
    game->CurrentGraphSet = 0;
    EXPECT_EQ(OpenGraphSetReview(*game), 2);
    CloseGraphSetReview(*game);
    EXPECT_EQ(game->CurrentGraphSet, 0);
    EXPECT_EQ(Selected(*game), std::vector<std::string>{});
}

TEST(GraphSets, NoReviewWithoutAMarkedSetAndNoSpinWhenNoneIsLeft) {
    auto game = GameWithSets(3);
    game->CurrentGraphSet = 2;
    game->GraphSetBeforeReview = -5;
    game->BankCharts[1] = kTrue;
    // Without a marked set, opening returns 0 and changes neither GraphSetBeforeReview (still -5),
    // the set shown nor the selection.
    EXPECT_EQ(OpenGraphSetReview(*game), 0);
    EXPECT_EQ(game->GraphSetBeforeReview, -5);
    EXPECT_EQ(game->CurrentGraphSet, 2);
    EXPECT_EQ(Selected(*game), (std::vector<std::string>{"6:1:0"}));
    // Stepping then returns 0 at once instead of going round in search of a marked set.
    EXPECT_EQ(StepGraphSetReview(*game, true), 0);
}

TEST(GraphSets, AddingStoresTheGraphAsDrawnAfterTheLastSet) {
    auto game = GameWithSets(2);
    game->CurrentGraphSet = 1;
    // Rows 1 to 3 hold the three items of the graph as drawn; the remaining rows are zero.
    const int16_t chart[7][4] = {{}, {0, 6, 3, 0}, {0, 2, 4, 3}, {0, 1, 8, 0}, {}, {}, {}};
    for (int k = 1; k <= kChartSlots; ++k) {
        for (int c = 1; c <= 3; ++c) game->CurrentChart[k][c] = chart[k][c];
    }
    EXPECT_FALSE(GraphSetsFull(*game));
    // The new set takes slot GraphSetCount + 1 and its number is returned. It copies all chart
    // rows, with the Count and ShowAtStart passed in.
    EXPECT_EQ(AddGraphSet(*game, "Mine", true, 2), 3);
    const GraphSetRecord& set = game->GraphSets[3];
    EXPECT_EQ(game->GraphSetCount, 3);
    EXPECT_EQ(set.Name, "Mine");
    EXPECT_EQ(set.ShowAtStart, kTrue);
    EXPECT_EQ(set.Count, 2);
    for (int k = 1; k <= kChartSlots; ++k) {
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(set.Items[k][c], chart[k][c]) << k << "," << c;
    }
    // Adding stores the set without showing it: set 1 stays the one shown.
    EXPECT_EQ(game->CurrentGraphSet, 1);
    // An empty name is accepted and still takes the next slot.
    EXPECT_EQ(AddGraphSet(*game, "", false, 0), 4);
    EXPECT_EQ(game->GraphSets[4].ShowAtStart, 0);

    auto full = GameWithSets(kMaxGraphSets);
    EXPECT_TRUE(GraphSetsFull(*full));
    // With every slot used, adding returns 0 and leaves GraphSetCount at the most.
    EXPECT_EQ(AddGraphSet(*full, "More", false, 1), 0);
    EXPECT_EQ(full->GraphSetCount, kMaxGraphSets);
}

TEST(GraphSets, RemovingMovesTheLaterSetsDownAndShowsTheOneInItsPlace) {
    const struct {
        const char* name;
        int count;
        int removed;
        bool removes;
        int shownAfter;
        std::vector<std::string> namesAfter;
    } cases[] = {
        {"2 of 5", 5, 2, true, 2, {"S1", "S3", "S4", "S5"}},
        {"5 of 5", 5, 5, true, 0, {"S1", "S2", "S3", "S4"}},
        {"the only one", 1, 1, true, 0, {}},
        {"none shown", 3, 0, false, 0, {"S1", "S2", "S3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = GameWithSets(c.count);
        game->CurrentGraphSet = static_cast<int16_t>(c.removed);
        // Removing takes out the set shown and moves each later set down one slot; with No
        // GraphSet shown it returns false and changes nothing.
        EXPECT_EQ(RemoveShownGraphSet(*game, false), c.removes);
        // The set now in the removed one's slot is shown, so removing 2 of 5 shows S3 in slot 2.
        // When the last set goes, no set takes its slot and the shown set becomes 0.
        EXPECT_EQ(game->CurrentGraphSet, c.shownAfter);
        std::vector<std::string> names;
        for (int s = 1; s <= game->GraphSetCount; ++s) names.push_back(game->GraphSets[s].Name);
        EXPECT_EQ(names, c.namesAfter);
        if (c.removes && c.shownAfter != 0) {
            // The set in the removed one's place is shown: its items selected.
            EXPECT_EQ(Selected(*game), (std::vector<std::string>{"1:" + std::to_string(c.removed) + ":0"}));
        }
    }
}

TEST(GraphSets, AfterALoadTheGraphGoesBackOntoTheLoadedSetOrOntoNoGraphSet) {
    const struct {
        const char* name;
        int current;
        bool shown;
        int currentAfter;
        std::vector<std::string> selected;
    } cases[] = {
        {"a loaded set", 2, true, 2, {"1:1:0"}},
        {"No GraphSet: the loaded selection stays", 0, false, 0, {"0:4:0"}},
        {"beyond the loaded sets: No GraphSet", 5, false, 0, {"0:4:0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = GameWithSets(3);
        game->GeneralCharts[4] = kTrue;
        game->CurrentGraphSet = static_cast<int16_t>(c.current);
        // A set within 1..count is shown again and true returned. With 0 the loaded selection
        // stays, and a number beyond the sets falls back to 0, also keeping the selection.
        EXPECT_EQ(ShowGraphSetAfterLoad(*game), c.shown);
        EXPECT_EQ(game->CurrentGraphSet, c.currentAfter);
        EXPECT_EQ(Selected(*game), c.selected);
    }
}

TEST(GraphSets, TheLoadedRecordComesBackWhereOnlyRowsBeyondTheCountChanged) {
    auto game = GameWithSets(2);
    game->GraphSets[1].Items[5][1] = ChartGroupCode::Bank;  // a row beyond Count, as the file holds it
    const GraphSetRecord first = game->GraphSets[1];
    // The sets are taken as loaded, before any redraw writes into them.
    const LoadedGraphSets loaded(*game);
    // The redraw's write-back: rows of the graph of before beyond the count, and set 2's items changed.
    game->GraphSets[1].Items[5][1] = ChartGroupCode::Storage;
    game->GraphSets[2].Count = 2;
    game->GraphSets[2].Items[2][1] = ChartGroupCode::Bank;
    const GraphSetRecord second = game->GraphSets[2];
    // Restore brings back set 1, whose only change lay in a row beyond its Count; set 2, whose
    // Count and a row within it changed, keeps its new contents.
    loaded.Restore(*game);
    EXPECT_EQ(game->GraphSets[1], first);
    EXPECT_EQ(game->GraphSets[2], second);
}

TEST(GraphSets, WriteBackFillsTheCurrentChartAndTheGraphSetShown) {
    auto game = BuildGame("graph-set One show=no\ngraph-set Two show=yes\ngraph-set Three show=no");
    game->CurrentGraphSet = 2;
    // The third column is preset to 41..46 so that the rows and columns the write-back leaves
    // alone can be told apart.
    for (int k = 1; k <= kChartSlots; ++k) game->CurrentChart[k][3] = static_cast<int16_t>(40 + k);
    const std::vector<ChartItem> drawn = {{ChartGroupCode::General, 1, 0},
                                          {ChartGroupCode::Products, 4, ProductCode::Kerosene},
                                          {ChartGroupCode::LandPlots, 6, kAllCounties}};
    // The drawn items fill rows 1 to 3 of both the current chart and set 2. Rows past them get
    // zero in the first two columns, and the third column keeps its old value. Set 2's Count
    // becomes the number drawn.
    EXPECT_TRUE(WriteBackChartItems(*game, drawn));
    const int16_t expected[7][4] = {{},
                                    {0, ChartGroupCode::General, 1, 41},  // the third column kept
                                    {0, ChartGroupCode::Products, 4, ProductCode::Kerosene},
                                    {0, ChartGroupCode::LandPlots, 6, kAllCounties},
                                    {0, 0, 0, 44},  // beyond the items drawn: as it stood
                                    {0, 0, 0, 45},
                                    {0, 0, 0, 46}};
    for (int k = 1; k <= kChartSlots; ++k) {
        for (int column = 1; column <= 3; ++column) {
            EXPECT_EQ(game->CurrentChart[k][column], expected[k][column]) << k << "/" << column;
            EXPECT_EQ(game->GraphSets[2].Items[k][column], expected[k][column]) << k << "/" << column;
        }
    }
    EXPECT_EQ(game->GraphSets[2].Count, 3);
    // Only the set shown is written: sets 1 and 3 keep their empty rows.
    EXPECT_EQ(game->GraphSets[1].Count, 0);
    EXPECT_EQ(game->GraphSets[3].Items[1][1], 0);

    // Nothing drawn: the current chart stays, the set shown holds no item.
    EXPECT_TRUE(WriteBackChartItems(*game, {}));
    // With nothing drawn the current chart keeps its rows, while the set shown drops to Count 0.
    EXPECT_EQ(game->CurrentChart[2][1], ChartGroupCode::Products);
    EXPECT_EQ(game->GraphSets[2].Count, 0);
}

TEST(GraphSets, WriteBackTouchesNoSetOutsideTheSetsThereAre) {
    // 0 is No GraphSet, 3 lies just past the two sets, 21 past the most sets, and -1 below them
    // all.
    for (int shown : {0, 3, 21, -1}) {
        auto game = BuildGame("graph-set One show=no\ngraph-set Two show=no");
        game->CurrentGraphSet = static_cast<int16_t>(shown);
        const auto before = std::make_unique<GameState>(*game);
        // The write-back returns false and writes no set, yet the current chart still takes the
        // Bank item.
        EXPECT_FALSE(WriteBackChartItems(*game, {{ChartGroupCode::Bank, 2, 0}})) << shown;
        EXPECT_EQ(game->CurrentChart[1][1], ChartGroupCode::Bank);
        for (int set = 0; set <= kMaxGraphSets; ++set) EXPECT_EQ(game->GraphSets[set], before->GraphSets[set]) << shown;
    }
}

}  // namespace
}  // namespace gusherton
