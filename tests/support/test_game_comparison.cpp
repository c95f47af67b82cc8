// The shared game comparison is the oracle of the save-file and turn tests: it must see a changed
// kind where the value is the same, a sign of zero, a Decimal's scale, and name the first field that
// differs; the saved-items form must leave alone exactly what no save file holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "numeric/decimal.h"
#include "state/game_state.h"
#include "support/game_builder.h"
#include "support/game_comparison.h"

namespace gusherton {
namespace {

using testing::AllDifferences;
using testing::BuildGame;
using testing::GameDifferences;
using testing::GameFields;
using testing::SameGame;
using testing::SameTagged;

TEST(GameComparison, TaggedNumbersMustAgreeInKindAndPayload) {
    const struct {
        TaggedNumber a;
        TaggedNumber b;
        bool same;
        const char* message;
    } cases[] = {
        {TaggedNumber::FromInt16(7), TaggedNumber::FromInt16(7), true, ""},
        {TaggedNumber::FromInt16(0), TaggedNumber::FromInt32(0), false, "Int16 0 vs Int32 0"},
        {TaggedNumber(1.5f), TaggedNumber(1.5), false, "Float32 1.5 vs Float64 1.5"},
        {TaggedNumber(0.0), TaggedNumber(-0.0), false, "Float64 0 vs Float64 -0"},
        {TaggedNumber(*Decimal::Parse("1.0")), TaggedNumber(*Decimal::Parse("1.00")), false,
         "Decimal 1 (scale 1) vs Decimal 1 (scale 2)"},
        {TaggedNumber(), TaggedNumber(), true, ""},
        {TaggedNumber(), TaggedNumber::FromInt16(0), false, "Empty vs Int16 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ::testing::AssertionResult result = SameTagged(c.a, c.b);
        EXPECT_EQ(static_cast<bool>(result), c.same);
        if (!c.same) { EXPECT_STREQ(result.message(), c.message); }
    }
}

// The comparison and the save file's walk list the game's fields by hand, so a field added to the game
// or to one of its records must be added to both: a test that shows a step "changes nothing" is blind
// to a field the comparison does not know. cmake/check_game_fields.py checks the names (ctest
// game_fields_rule); the sizes here catch what names cannot, a field named as another record's.
TEST(GameComparison, TheGameAndItsRecordsHoldTheFieldsTheWalksKnow) {
#if !(defined(__x86_64__) && defined(__GLIBCXX__))
    GTEST_SKIP() << "the sizes below are those of x86-64 with the GNU C++ library";
#endif
    const struct {
        const char* Record;
        size_t Size;
        size_t Known;
    } records[] = {
        {"GameState", sizeof(GameState), 702880},
        {"CountyRecord", sizeof(CountyRecord), 27128},
        {"CountyHistoryRecord", sizeof(CountyHistoryRecord), 6664},
        {"CrudeMarketRecord", sizeof(CrudeMarketRecord), 688},
        {"ProductMarketRecord", sizeof(ProductMarketRecord), 800},
        {"ProductMonthRecord", sizeof(ProductMonthRecord), 160},
        {"FacilityMarketRecord", sizeof(FacilityMarketRecord), 32},
        {"LoanRecord", sizeof(LoanRecord), 160},
        {"GraphSetRecord", sizeof(GraphSetRecord), 96},
    };
    for (const auto& r : records) {
        EXPECT_EQ(r.Size, r.Known)
            << r.Record << " is " << r.Size << " bytes where it was " << r.Known
            << ": a field was added, widened or taken away. Add a new field to the game comparison (WalkGame, "
               "tests/support/game_comparison.cpp) and to the save file's walk (TransferSections, "
               "src/state/save_file.cpp), or mark it \"not saved\" in its comment; then write the new size here.";
    }
}

TEST(GameComparison, NamesTheFirstDifferingFieldWithBothValues) {
    const auto a = BuildGame("month 3\ncrude 1000:int16");
    const auto b = BuildGame("month 3\ncrude 1000:int32");
    EXPECT_TRUE(SameGame(*a, *a, GameFields::Whole));
    b->Cash[3] = -0.0;
    a->Cash[3] = 0.0;
    b->Counties[2].Wells[2] = 4;  // the builder gives each county two plots
    const ::testing::AssertionResult result = SameGame(*a, *b, GameFields::Saved);
    ASSERT_FALSE(result);
    EXPECT_STREQ(result.message(), "first differing field: Counties[2].Wells[2] (0 vs 4); 3 fields differ");
    EXPECT_EQ(GameDifferences(*a, *b, GameFields::Saved),
              (std::vector<std::string>{"Counties[2].Wells[2]", "month 3: Cash", "month 3: CrudeInStock"}));
    EXPECT_EQ(AllDifferences(*a, *b), GameDifferences(*a, *b, GameFields::Whole));
}

TEST(GameComparison, SavedItemsLeaveOutWhatNoSaveFileHolds) {
    // Each change is outside the saved items: the whole-game form sees it, the saved form does not.
    const struct {
        const char* field;
        std::function<void(GameState&)> change;
    } unsaved[] = {
        {"month 5: Cash", [](GameState& g) { g.Cash[5] = 1; }},  // a month after the current one
        {"month 0: Cash", [](GameState& g) { g.Cash[0] = 1; }},
        {"Counties[1].Wells[3]", [](GameState& g) { g.Counties[1].Wells[3] = 1; }},  // past NumPlots
        {"Counties[0].NumPlots", [](GameState& g) { g.Counties[0].NumPlots = 1; }},
        {"CountyName[2]", [](GameState& g) { g.CountyName[2] = "Elsewhere"; }},
        {"month 2: ProductCostBasis[1]", [](GameState& g) { g.ProductCostBasis[1][2] = TaggedNumber(1.0); }},
        {"month 2: CountyHistory[0].Wells[1]", [](GameState& g) { g.CountyHistory[0][2].Wells[1] = 1; }},
        {"Loans.size", [](GameState& g) { g.Loans.resize(3); }},  // room past LoanCount
        {"SelectedLoan", [](GameState& g) { g.SelectedLoan = 0; }},
        {"Warnings[1]", [](GameState& g) { g.Warnings[1] = "a warning"; }},
        {"PlotName[1][256]", [](GameState& g) { g.PlotName[1][256] = "last slot"; }},
    };
    for (const auto& c : unsaved) {
        SCOPED_TRACE(c.field);
        const auto a = BuildGame("month 2\nloan balance=1000");
        auto b = std::make_unique<GameState>(*a);
        c.change(*b);
        EXPECT_TRUE(SameGame(*a, *b, GameFields::Saved));
        const std::vector<std::string> whole = GameDifferences(*a, *b, GameFields::Whole);
        EXPECT_NE(std::find(whole.begin(), whole.end(), c.field), whole.end()) << ::testing::PrintToString(whole);
    }
    // And a saved item that changes is seen by both.
    const auto a = BuildGame("month 2\nloan balance=1000");
    auto b = std::make_unique<GameState>(*a);
    b->Loans[1].Arrears = TaggedNumber::FromInt32(0);
    EXPECT_EQ(GameDifferences(*a, *b, GameFields::Saved), std::vector<std::string>{"Loans[1].Arrears"});
    EXPECT_EQ(AllDifferences(*a, *b), std::vector<std::string>{"Loans[1].Arrears"});
}

}  // namespace
}  // namespace gusherton
