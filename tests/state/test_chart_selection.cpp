// The selection of the big graph's items on the game alone: which flags count, the boxes' product or
// county, a group's flags following its boxes with the limit of six, the chooser's arrows, and the
// time span.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "state/chart_selection.h"
#include "state/game_state.h"
#include "state/graph_sets.h"
#include "state/selected_chart_items.h"

namespace gusherton {
namespace {

// Only a flag holding kTrue counts, so the 1 in CrudeCharts is not enough. SetChartItemSelected
// returns false for an item that has no flag, such as Storage item 5 or any Products item while
// product 0 is chosen, and writes nothing.
TEST(ChartSelection, OnlyFlagsOfMinusOneOfRealProductsAndCountiesCount) {
    auto game = GameState::Create();
    game->ProductCharts[0][1] = kTrue;  // product 0 and county 0 are never used
    game->LandPlotCharts[0][2] = kTrue;
    game->CrudeCharts[4] = 1;
    game->StorageCharts[5] = kTrue;  // beyond the group's five items
    EXPECT_EQ(CountCharts(*game), 0);
    EXPECT_TRUE(SelectedChartItems(*game).empty());
    EXPECT_TRUE(SetChartItemSelected(*game, ChartItem{ChartGroupCode::Storage, 4, 0}, true));
    EXPECT_TRUE(SetChartItemSelected(*game, ChartItem{ChartGroupCode::LandPlots, 8, kAllCounties}, true));
    // Deselecting Bank item 1, which was never selected, still returns true: the item exists, so
    // the call succeeds whatever the flag held.
    EXPECT_TRUE(SetChartItemSelected(*game, ChartItem{ChartGroupCode::Bank, 1, 0}, false));
    EXPECT_FALSE(SetChartItemSelected(*game, ChartItem{ChartGroupCode::Storage, 5, 0}, false));
    EXPECT_FALSE(SetChartItemSelected(*game, ChartItem{ChartGroupCode::Products, 1, 0}, true));
    EXPECT_EQ(game->StorageCharts[5], kTrue);  // left as it was
    EXPECT_EQ(CountCharts(*game), 2);
    // Each text is group:item:product or county, so Storage is group 4, Land Plots is group 5, and
    // the item selected for kAllCounties shows 7 in its last field.
    EXPECT_EQ(Selected(*game), (std::vector<std::string>{"4:4:0", "5:8:7"}));
    EXPECT_FALSE(ChartSelectionFull(*game));
    // The four Bank flags and the two items already selected make six, which ChartSelectionFull
    // reports as full.
    for (int i = 0; i < 4; ++i) game->BankCharts[i] = kTrue;
    EXPECT_TRUE(ChartSelectionFull(*game));
}

// Each case ticks General item 1, item 1 of product 2 and item 1 of all counties, then chooses a
// product and a county. A box shows only for the choice currently made. A Products choice outside
// 1 to 5, or a Land Plots choice outside 1 to 7, shows as -1 with no box, and the Land Plots case
// on county 1 shows the choice with an unticked box.
TEST(ChartSelection, TheBoxesStandForTheProductOrCountyChosen) {
    const struct {
        const char* name;
        int group;
        int product;
        int county;
        int shown;    // ChartChoiceShown
        bool ticked;  // box 1 of the group, with item 1 of product 2 and of county 7 selected
        bool hasBox;  // item 1 of product 2 (Products), of county 7 (Land Plots), or the group's item 1
    } cases[] = {
        {"General: its only items", ChartGroupCode::General, 0, 0, 0, true, true},
        {"Products on product 2", ChartGroupCode::Products, 2, 0, 2, true, true},
        {"Products on another product", ChartGroupCode::Products, 3, 7, 3, false, false},
        {"Products with none chosen", ChartGroupCode::Products, 0, 7, -1, false, false},
        {"Products beyond the five", ChartGroupCode::Products, 6, 7, -1, false, false},
        {"Land Plots on all counties", ChartGroupCode::LandPlots, 2, 7, 7, true, true},
        {"Land Plots on county 1", ChartGroupCode::LandPlots, 2, 1, 1, false, false},
        {"Land Plots with none chosen", ChartGroupCode::LandPlots, 2, 8, -1, false, false},
        {"a group that is none", 7, 2, 7, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = GameState::Create();
        game->ChartProduct = static_cast<int16_t>(c.product);
        game->ChartCounty = static_cast<int16_t>(c.county);
        game->GeneralCharts[1] = kTrue;
        game->ProductCharts[2][1] = kTrue;
        game->LandPlotCharts[kAllCounties][1] = kTrue;
        EXPECT_EQ(ChartChoiceShown(*game, c.group), c.shown);
        EXPECT_EQ(ChartBoxTicked(*game, c.group, 1), c.ticked);
        // The item asked about carries product 2 for Products and kAllCounties for every other
        // group, so hasBox tells whether that fixed item matches the current choice.
        const int16_t productOrCounty = c.group == ChartGroupCode::Products ? 2 : kAllCounties;
        EXPECT_EQ(ChartItemHasBox(*game, ChartItem{static_cast<int16_t>(c.group), 1, productOrCounty}), c.hasBox);
    }
}

// Each case writes the group's flags from the flags text, passes FollowChartChecks the boxes after
// one change at index, and reads the flags back. The boxes replace all of the group's flags, so a
// flag with no ticked box is cleared. A tick that would take the selection, counted across all
// groups, past six is refused and leaves the flags as they were. A box list that matches the flags
// gives Followed without a redraw. No product chosen, or a box beyond the group's items, is
// ignored.
TEST(ChartSelection, AGroupsFlagsFollowItsBoxesWithinTheLimitOfSix) {
    const struct {
        const char* name;
        int group;
        int product;
        int others;         // items selected outside the group (General 0.. in turn)
        const char* flags;  // the group's flags before ('x' selected)
        const char* boxes;  // its boxes after the change
        int index;          // the box changed
        ChartCheckStep step;
        const char* after;  // the group's flags after
    } cases[] = {
        {"a tick", ChartGroupCode::Crude, 0, 0, ".........", "..x......", 2, ChartCheckStep::Redraw, "..x......"},
        {"an untick", ChartGroupCode::Crude, 0, 1, "x.x......", "x........", 2, ChartCheckStep::Redraw, "x........"},
        {"the boxes hold sway over the flags", ChartGroupCode::Crude, 0, 0, "x........", ".x.x.....", 3,
         ChartCheckStep::Redraw, ".x.x....."},
        {"the sixth item", ChartGroupCode::Crude, 0, 0, "xxxxx....", "xxxxxx...", 5, ChartCheckStep::Redraw,
         "xxxxxx..."},
        {"a seventh item is refused", ChartGroupCode::Crude, 0, 0, "xxxxxx...", "xxxxxxx..", 6, ChartCheckStep::Refused,
         "xxxxxx..."},
        {"items outside the group count", ChartGroupCode::Bank, 0, 4, "xx..", "xxx.", 2, ChartCheckStep::Refused,
         "xx.."},
        {"its box unticked again: no redraw", ChartGroupCode::Crude, 0, 0, "xxxxxx...", "xxxxxx...", 6,
         ChartCheckStep::Followed, "xxxxxx..."},
        {"the product shown", ChartGroupCode::Products, 4, 0, "......", ".x....", 1, ChartCheckStep::Redraw, ".x...."},
        {"no product chosen", ChartGroupCode::Products, 0, 0, "......", ".x....", 1, ChartCheckStep::Ignored, "......"},
        {"a box beyond the group", ChartGroupCode::Bank, 0, 0, "....", "xxxx", 4, ChartCheckStep::Ignored, "...."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = GameState::Create();
        game->ChartProduct = static_cast<int16_t>(c.product);
        for (int i = 0; i < c.others; ++i) game->GeneralCharts[i] = kTrue;
        const auto flag = [&](int i) {
            return ChartSelectionFlag(*game, ChartItem{static_cast<int16_t>(c.group), static_cast<int16_t>(i),
                                                       static_cast<int16_t>(c.product)});
        };
        const std::string before = c.flags;
        const bool hasFlags = flag(0) != nullptr;  // none without a product chosen
        for (size_t i = 0; hasFlags && i < before.size(); ++i)
            *flag(static_cast<int>(i)) = before[i] == 'x' ? kTrue : 0;
        const std::string ticks = c.boxes;
        // Boxes past the text's length stay false and are left out of the span, so the span holds
        // exactly as many boxes as the text has characters.
        std::array<bool, kMaxChartGroupItems> boxes{};
        for (size_t i = 0; i < ticks.size(); ++i) boxes[i] = ticks[i] == 'x';
        const ChartCheckChange change =
            FollowChartChecks(*game, c.group, c.index, std::span<const bool>(boxes.data(), ticks.size()));
        EXPECT_EQ(change.Step, c.step);
        // With no flags there is nothing to read back; the count must still equal the General
        // items set, showing that nothing was written.
        if (!hasFlags) {
            EXPECT_EQ(CountCharts(*game), c.others);
            continue;
        }
        std::string after;
        for (size_t i = 0; i < before.size(); ++i) after += *flag(static_cast<int>(i)) == kTrue ? 'x' : '.';
        EXPECT_EQ(after, c.after);
        // Undone, the group's flags are those of before.
        UndoChartChecks(*game, change);
        std::string undone;
        for (size_t i = 0; i < before.size(); ++i) undone += *flag(static_cast<int>(i)) == kTrue ? 'x' : '.';
        EXPECT_EQ(undone, before);
    }
}

// Products go round 1 to 5, and Land Plots go round 1 to 7, with 7 standing for all counties. A
// county of 0 stepped back lands on 7. For a group without a chooser, the step returns false and
// changes nothing. Both choices start from the same value, so the last check shows that only the
// group's own choice moves.
TEST(ChartSelection, TheChooserArrowsGoRoundAndEachGroupStartsOnItsFirst) {
    const struct {
        const char* name;
        int group;
        int from;
        bool forward;
        bool steps;
        int to;
    } cases[] = {
        {"product on", ChartGroupCode::Products, 1, true, true, 2},
        {"product 5 on to 1", ChartGroupCode::Products, 5, true, true, 1},
        {"product 1 back to 5", ChartGroupCode::Products, 1, false, true, 5},
        {"county 6 on to all counties", ChartGroupCode::LandPlots, 6, true, true, 7},
        {"all counties on to county 1", ChartGroupCode::LandPlots, 7, true, true, 1},
        {"county 1 back to all counties", ChartGroupCode::LandPlots, 1, false, true, 7},
        {"none chosen, back", ChartGroupCode::LandPlots, 0, false, true, 7},
        {"a group without a chooser", ChartGroupCode::Bank, 3, true, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = GameState::Create();
        game->ChartProduct = static_cast<int16_t>(c.from);
        game->ChartCounty = static_cast<int16_t>(c.from);
        EXPECT_EQ(StepChartChoice(*game, c.group, c.forward), c.steps);
        const bool product = c.group == ChartGroupCode::Products;
        EXPECT_EQ(product ? game->ChartProduct : game->ChartCounty, c.to);
        EXPECT_EQ(product ? game->ChartCounty : game->ChartProduct, c.from);  // the other choice stays
    }
    auto game = GameState::Create();
    game->ChartProduct = ProductCode::Kerosene;
    game->ChartCounty = 4;
    // StartChartChoice leaves both choices as they are for Bank, sets only the county to 1 for
    // Land Plots, and sets only the product to Lubricants for Products.
    StartChartChoice(*game, ChartGroupCode::Bank);
    EXPECT_EQ(game->ChartProduct, ProductCode::Kerosene);
    EXPECT_EQ(game->ChartCounty, 4);
    StartChartChoice(*game, ChartGroupCode::LandPlots);
    EXPECT_EQ(game->ChartCounty, 1);
    EXPECT_EQ(game->ChartProduct, ProductCode::Kerosene);
    StartChartChoice(*game, ChartGroupCode::Products);
    EXPECT_EQ(game->ChartProduct, ProductCode::Lubricants);
    game->ChartProduct = ProductCode::Gasoline;
    // OpenChartsOnLubricants turns the product from Gasoline back to Lubricants and keeps the
    // county already set.
    OpenChartsOnLubricants(*game);
    EXPECT_EQ(game->ChartProduct, ProductCode::Lubricants);
    EXPECT_EQ(game->ChartCounty, 1);
}

// With two sets, a current set of 2 shows that set, while 0, 3 past the count, and -1 show none.
// AddGraphSetRefusal returns empty while kMaxGraphSets - 1 or fewer are held, and returns the
// refusal text once kMaxGraphSets are held.
TEST(ChartSelection, TheSetShownAndTheRefusalOfOneMore) {
    auto game = GameState::Create();
    game->GraphSetCount = 2;
    game->GraphSets[2].Name = "Two";
    const struct {
        int current;
        const char* shown;  // null: "No GraphSet"
    } cases[] = {{0, nullptr}, {2, "Two"}, {3, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        game->CurrentGraphSet = static_cast<int16_t>(c.current);
        const GraphSetRecord* shown = ShownGraphSet(*game);
        EXPECT_EQ(shown != nullptr ? shown->Name : "No GraphSet", c.shown != nullptr ? c.shown : "No GraphSet");
    }
    EXPECT_EQ(AddGraphSetRefusal(*game), "");
    game->GraphSetCount = kMaxGraphSets - 1;
    EXPECT_EQ(AddGraphSetRefusal(*game), "");
    game->GraphSetCount = kMaxGraphSets;
    EXPECT_EQ(AddGraphSetRefusal(*game), "You cannot have more than 20 GraphSets.");
}

// The codes run 0 to 3 for spans, with 4 for Entire Time. The arrows go round only through the
// spans the months played can fill. Code 0 appears once month 6 is reached, 1 from month 12, 2 by
// month 40, and 3 at month 60. In months 1 and 5 no span fits, so every press stays on 4.
TEST(ChartSpan, ArrowsSkipSpansNotPlayed) {
    struct Case {
        int Month;
        bool Forward;
        std::vector<int> Steps;  // from "Entire Time"
    };
    const Case cases[] = {
        {1, false, {4, 4}},
        {5, false, {4, 4}},
        {5, true, {4, 4}},
        {6, true, {0, 4, 0}},
        {12, false, {1, 0, 4, 1}},
        {12, true, {0, 1, 4, 0}},
        {40, false, {2, 1, 0, 4}},
        {60, false, {3, 2, 1, 0, 4, 3}},
        {60, true, {0, 1, 2, 3, 4, 0}},
        {120, true, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        std::vector<int> steps;
        int span = ChartSpanCode::EntireTime;
        for (size_t i = 0; i < c.Steps.size(); ++i) steps.push_back(span = StepChartSpan(span, c.Month, c.Forward));
        EXPECT_EQ(steps, c.Steps) << "month " << c.Month << (c.Forward ? ", forward" : ", back");
    }
    EXPECT_EQ(StepChartSpan(9, 60, true), 0) << "an unknown code steps as Entire Time";
}

// The game's span: an arrow steps it in the month played; the redraw keeps a span longer than the
// months played as "Entire Time" and leaves every other as it is.
TEST(ChartSpan, TheArrowsAndTheRedrawChangeTheGamesSpan) {
    // At month 40 with Entire Time, the back arrow goes to Three Years and the forward arrow
    // returns to Entire Time. Each step is both returned and written to ChartSpan.
    auto game = GameState::Create();
    game->CurrentMonth = 40;
    game->ChartSpan = ChartSpanCode::EntireTime;
    EXPECT_EQ(ChangeChartSpan(*game, false), ChartSpanCode::ThreeYears);
    EXPECT_EQ(game->ChartSpan, ChartSpanCode::ThreeYears);
    EXPECT_EQ(ChangeChartSpan(*game, true), ChartSpanCode::EntireTime);
    EXPECT_EQ(game->ChartSpan, ChartSpanCode::EntireTime);

    const struct {
        int month;
        int16_t span;
        int16_t kept;
    } cases[] = {
        {40, ChartSpanCode::ThreeYears, ChartSpanCode::ThreeYears},
        {35, ChartSpanCode::ThreeYears, ChartSpanCode::EntireTime},
        {5, ChartSpanCode::SixMonths, ChartSpanCode::EntireTime},
        {6, ChartSpanCode::SixMonths, ChartSpanCode::SixMonths},
        {200, ChartSpanCode::FiveYears, ChartSpanCode::FiveYears},  // the month taken within 1..120
        {0, ChartSpanCode::EntireTime, ChartSpanCode::EntireTime},
        {60, 7, ChartSpanCode::EntireTime},
        {60, -1, ChartSpanCode::EntireTime},
    };
    // ChartSpanDrawn gives the span a redraw uses, and FitChartSpan writes it into ChartSpan and
    // returns true only when it changed. Month 35 is short of Three Years, while month 6 is just
    // enough for Six Months. Unknown codes such as 7 and -1 fall back to Entire Time, and at month
    // 0 Entire Time stays as it is.
    for (const auto& c : cases) {
        game->CurrentMonth = static_cast<int16_t>(c.month);
        game->ChartSpan = c.span;
        EXPECT_EQ(ChartSpanDrawn(c.span, c.month), c.kept) << c.month << " " << c.span;
        EXPECT_EQ(FitChartSpan(*game), c.kept != c.span) << c.month << " " << c.span;
        EXPECT_EQ(game->ChartSpan, c.kept) << c.month << " " << c.span;
    }
}

}  // namespace
}  // namespace gusherton
