// The end of the turn: the first warning and the arrows (with the arrow rule the home screen shares),
// the start-of-turn graph-set review and the refresh of the home screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_builder.h"
#include "support/turn_harness.h"
#include "turn/advance_turn.h"
#include "turn/end_of_turn_display.h"
#include "turn/message_queues.h"
#include "turn/warning_arrows.h"

namespace gusherton {
namespace {

using testing::BuildGame;
using testing::OpenTurn;

// Formats the first LoadCount loads as "image picture", for example "imgWarnArDn1 \1ardn.gif", in
// the order the update lists them.
std::vector<std::string> Loads(const WarningArrowUpdate& update) {
    std::vector<std::string> loads;
    for (int i = 0; i < update.LoadCount; ++i) {
        loads.push_back(std::string(update.Loads[static_cast<size_t>(i)].Image) + " " +
                        std::string(update.Loads[static_cast<size_t>(i)].Picture));
    }
    return loads;
}

// Each case gives the current warning, the warning count and the arrow state before the update. It
// expects the new state and exactly the picture loads for the images that change, in order.
TEST(UpdateWarningArrows, LightsTheArrowsThatLeadSomewhereAndReloadsOnlyChangedOnes) {
    using namespace WarningArrowCode;
    const struct {
        const char* name;
        int current;
        int count;
        int16_t before;
        int16_t after;
        std::vector<std::string> loads;
    } cases[] = {
        {"no warning, both lit before",
         1,
         0,
         BothLit,
         NoneLit,
         {"imgWarnArDn1 \\1ardn.gif", "imgWarnArDn2 \\2ardn.gif", "imgWarnArUp1 \\1arup.gif",
          "imgWarnArUp2 \\2arup.gif"}},
        {"no warning, none lit: nothing to load", 1, 0, NoneLit, NoneLit, {}},
        {"one warning: both unlit", 1, 1, NextLit, NoneLit, {"imgWarnArDn2 \\2ardn.gif", "imgWarnArUp2 \\2arup.gif"}},
        {"two warnings: the next arrow lit",
         1,
         2,
         NoneLit,
         NextLit,
         {"imgWarnArDn2 \\2ardnhi.gif", "imgWarnArUp2 \\2aruphi.gif"}},
        {"already in the state it needs: loads no picture", 1, 5, NextLit, NextLit, {}},
        {"from previous lit to next lit",
         1,
         3,
         PreviousLit,
         NextLit,
         {"imgWarnArDn1 \\1ardn.gif", "imgWarnArDn2 \\2ardnhi.gif", "imgWarnArUp1 \\1arup.gif",
          "imgWarnArUp2 \\2aruphi.gif"}},
        {"from both lit to next lit", 1, 3, BothLit, NextLit, {"imgWarnArDn1 \\1ardn.gif", "imgWarnArUp1 \\1arup.gif"}},
        // Browsing on the home screen: three warnings, from warning 1.
        {"previous from 1 wraps to 3",
         3,
         3,
         NextLit,
         PreviousLit,
         {"imgWarnArDn1 \\1ardnhi.gif", "imgWarnArDn2 \\2ardn.gif", "imgWarnArUp1 \\1aruphi.gif",
          "imgWarnArUp2 \\2arup.gif"}},
        {"next from 1 goes to 2", 2, 3, NextLit, BothLit, {"imgWarnArDn1 \\1ardnhi.gif", "imgWarnArUp1 \\1aruphi.gif"}},
        {"a state outside 0..3 is read by its low bits",
         1,
         2,
         7,
         NextLit,
         {"imgWarnArDn1 \\1ardn.gif", "imgWarnArUp1 \\1arup.gif"}},
    };
    // SCOPED_TRACE adds the case name to any failure inside the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WarningArrowUpdate update = UpdateWarningArrows(c.current, c.count, c.before);
        EXPECT_EQ(update.State, c.after);
        EXPECT_EQ(Loads(update), c.loads);
    }
}

// The home screen's arrows: CurrentWarning one step, round at either end, and the arrows of the new
// warning stored; without warnings nothing moves.
TEST(BrowseWarnings, WrapsAndLightsTheArrows) {
    // Each case sets a warning count and a current warning, browses one step forward or back, and
    // expects the new current warning and arrow state.
    const struct {
        const char* name;
        int count;
        int current;
        bool next;
        int expectedCurrent;
        int16_t expectedState;
    } cases[] = {
        {"next from 1 of 3", 3, 1, true, 2, 3},       {"next from 2 of 3", 3, 2, true, 3, 2},
        {"next wraps from 3 of 3", 3, 3, true, 1, 1}, {"previous wraps from 1 of 3", 3, 1, false, 3, 2},
        {"previous from 2 of 3", 3, 2, false, 1, 1},  {"one warning, next", 1, 1, true, 1, 0},
        {"one warning, previous", 1, 1, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = BuildGame();
        game->WarningCount = static_cast<int16_t>(c.count);
        for (int i = 1; i <= c.count; ++i) game->Warnings[i] = "warning " + std::to_string(i);
        game->CurrentWarning = static_cast<int16_t>(c.current);
        // The stored arrow state starts out as the one the current warning needs, so the browse
        // starts from a state the home screen could have.
        game->WarningArrowState = UpdateWarningArrows(c.current, c.count, 0).State;
        const WarningBrowse browse = BrowseWarnings(*game, c.next ? BrowseDirection::Next : BrowseDirection::Previous);
        EXPECT_TRUE(browse.Moved);
        EXPECT_EQ(game->CurrentWarning, c.expectedCurrent);
        EXPECT_EQ(browse.Arrows.State, c.expectedState);
        // The state the browse returns must also be the one it stored in the game.
        EXPECT_EQ(game->WarningArrowState, c.expectedState);
    }
}

// With no warnings, neither direction moves, and CurrentWarning and the arrow state keep the
// values set here.
TEST(BrowseWarnings, WithoutWarningsChangesNothing) {
    auto game = BuildGame();
    game->WarningCount = 0;
    game->CurrentWarning = 1;
    game->WarningArrowState = WarningArrowCode::BothLit;
    EXPECT_FALSE(BrowseWarnings(*game, BrowseDirection::Next).Moved);
    EXPECT_FALSE(BrowseWarnings(*game, BrowseDirection::Previous).Moved);
    EXPECT_EQ(game->CurrentWarning, 1);
    EXPECT_EQ(game->WarningArrowState, WarningArrowCode::BothLit);
}

// Covers counts of 0, 1, 2 and 500, each from a different arrow state before the call.
TEST(ShowFirstWarningAndArrows, ShowsWarningOneAndSetsTheArrows) {
    const struct {
        int warnings;
        int16_t before;
        int16_t after;
        const char* shown;
    } cases[] = {
        {0, WarningArrowCode::BothLit, WarningArrowCode::NoneLit, ""},
        {1, WarningArrowCode::NoneLit, WarningArrowCode::NoneLit, "warning 1"},
        {2, WarningArrowCode::PreviousLit, WarningArrowCode::NextLit, "warning 1"},
        {500, WarningArrowCode::NextLit, WarningArrowCode::NextLit, "warning 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.warnings) + " warnings");
        auto game = BuildGame();
        OpenTurn open(*game);
        for (int i = 1; i <= c.warnings; ++i) AddWarning(*game, "warning " + std::to_string(i));
        game->WarningArrowState = c.before;
        // Starting from 7 shows that the call itself resets the current warning to 1.
        game->CurrentWarning = 7;
        ShowFirstWarningAndArrows(*game, open.Turn);
        EXPECT_EQ(game->CurrentWarning, 1);
        EXPECT_EQ(game->WarningArrowState, c.after);
        EXPECT_EQ(open.Host.Names(), std::vector<std::string>{"first-warning"});
        // The host must receive the arrow state from before the update, not the one the call sets.
        EXPECT_EQ(open.Host.ArrowStatesBefore, std::vector<int16_t>{c.before});
        EXPECT_EQ(open.Host.FirstWarnings, std::vector<std::string>{c.shown});
    }
}

// Each case gives the builder text, the host calls expected from the review and the refresh, the
// number of marked sets, the set the review opens on, and the GraphSetBeforeReview value expected
// afterwards.
TEST(ReviewGraphSetsAtStart, OpensOnTheLowestMarkedSetOrNotAtAll) {
    const struct {
        const char* name;
        const char* game;
        std::vector<std::string> calls;  // of steps 32 and 33
        int marked;
        int16_t currentDuringReview;  // the set the review opens on
        int16_t before;
    } cases[] = {
        {"no graph set: no review, the home screen refreshed", "current-graph-set 0", {"update-main"}, 0, 0, 0},
        {"graph sets, none marked: the turn ends without refreshing the home screen",
         "graph-set A show=no\ngraph-set B show=no\ncurrent-graph-set 2",
         {},
         0,
         0,
         0},
        {"one marked set",
         "graph-set A show=no\ngraph-set B show=yes\ngraph-set C show=no\ncurrent-graph-set 3",
         {"review", "update-main"},
         1,
         2,
         3},
        {"the lowest-numbered of several marked sets, whatever was current",
         "graph-set A show=no\ngraph-set B show=yes\ngraph-set C show=yes\ncurrent-graph-set 3",
         {"review", "update-main"},
         2,
         2,
         3},
        {"the first set marked",
         "graph-set A show=yes\ngraph-set B show=no\ngraph-set C show=yes",
         {"review", "update-main"},
         2,
         1,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = BuildGame(c.game);
        game->GraphSetBeforeReview = -5;  // shows whether the review wrote it
        OpenTurn open(*game);
        // The review runs before the refresh, in the same order as the turn.
        ReviewGraphSetsAtStart(*game, open.Turn);
        RefreshHomeScreen(*game, open.Turn);
        EXPECT_EQ(open.Host.Names(), c.calls);
        // When no set is marked, the review must leave GraphSetBeforeReview untouched at -5.
        if (c.marked > 0) {
            EXPECT_EQ(open.Host.ReviewMarkedCounts, std::vector<int>{c.marked});
            EXPECT_EQ(open.Host.ReviewGraphSets, std::vector<int16_t>{c.currentDuringReview});
            EXPECT_EQ(game->GraphSetBeforeReview, c.before);
        } else {
            EXPECT_EQ(game->GraphSetBeforeReview, -5);
        }
    }
}

TEST(EndOfTurnDisplay, ComesLastInTheTurnInItsOrder) {
    // Two owned plots with wells and no reserves left, plus one graph set marked to show.
    auto game = BuildGame(
        "plot 1 1 own=owned wells=1 reserves=0 initial=1000\nplot 1 2 own=owned wells=1 reserves=0 "
        "initial=1000\ngraph-set Prices show=yes");
    // Called without drilling draws, so only the 34 quiet walk draws are scripted.
    ScriptedRandomSource random = testing::QuietTurnDraws();
    testing::RecordingHost host(&random);
    ASSERT_EQ(AdvanceTurn(*game, random, host), TurnOutcome::Advanced);
    const std::vector<std::string> names = host.Names();
    // Checked first so that stepping six entries back from the end can't go past the start of the
    // list.
    ASSERT_GE(names.size(), 6u);
    const std::vector<std::string> tail(names.end() - 6, names.end());
    // Each step's own name comes just before the host call it makes, so this checks both the order
    // of the steps and that they come last.
    EXPECT_EQ(tail, (std::vector<std::string>{"ShowFirstWarningAndArrows", "first-warning", "ReviewGraphSetsAtStart",
                                              "review", "RefreshHomeScreen", "update-main"}));
    // The two warnings expected here leave the next arrow lit, and the first warning shown names
    // the first plot.
    EXPECT_EQ(game->WarningCount, 2);
    EXPECT_EQ(game->CurrentWarning, 1);
    EXPECT_EQ(game->WarningArrowState, WarningArrowCode::NextLit);
    EXPECT_EQ(host.FirstWarnings, std::vector<std::string>{"Plot 1-1 in Ashford has been depleted."});
}

}  // namespace
}  // namespace gusherton
