// The frame of the turn: the order of its steps, where it draws, the end of the game, the carry
// forward and the message queues.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "state/shared_rules.h"
#include "support/game_builder.h"
#include "support/turn_harness.h"
#include "turn/advance_turn.h"
#include "turn/message_queues.h"

namespace gusherton {
namespace {

using testing::AllDifferences;
using testing::BuildGame;
using testing::GameWideDifferences;
using testing::MonthDifferences;
using testing::ParseTagged;
using testing::QuietTurnDraws;
using testing::RecordingHost;
using testing::SameTagged;

// This prints the kind's numeric value in failure messages.
std::string KindName(const TaggedNumber& n) { return std::to_string(static_cast<int>(n.Kind())); }

// Draws taken during each step, by the step's name, from the host's record of the calls.
std::map<std::string, size_t> DrawsByStep(const RecordingHost& host, size_t totalDraws) {
    std::map<std::string, size_t> draws;
    for (size_t i = 0; i < host.Calls.size(); ++i) {
        if (!host.Calls[i].Step) continue;
        size_t next = totalDraws;
        for (size_t j = i + 1; j < host.Calls.size(); ++j) {
            if (host.Calls[j].Step) {
                next = host.Calls[j].DrawsSoFar;
                break;
            }
        }
        // The map is keyed by step name, so a name seen twice would keep only its later count.
        draws[host.Calls[i].What] = next - host.Calls[i].DrawsSoFar;
    }
    return draws;
}

TEST(AdvanceTurn, RunsTheStepsInOrderAndDrawsOnlyWhereTheyShould) {
    const struct {
        const char* name;
        const char* game;
        int wellsOrdered;
        bool rateDraws;
    } cases[] = {
        {"no orders", "", 0, false},
        {"wells ordered in two counties",
         "plot 1 1 own=owned drill=3\nplot 4 2 own=owned wells=1 drill=2\nplot 2 1 drill=marked", 5, false},
        // A previous prime rate this high pushes the rule past 35, so it draws a random rate instead.
        {"prime rate draws", "rate 50\nplot 3 2 own=owned drill=1", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = BuildGame(c.game);
        // Each well's strike draw is 0.25, and the prime rate draw of 0.5 comes after them.
        std::vector<float> extra(static_cast<size_t>(c.wellsOrdered), 0.25f);
        if (c.rateDraws) extra.push_back(0.5f);
        ScriptedRandomSource random = QuietTurnDraws(extra);
        RecordingHost host(&random);

        EXPECT_EQ(AdvanceTurn(*game, random, host), TurnOutcome::Advanced);

        const std::vector<std::string> steps = host.Steps();
        // There must be 33 steps, in the order of the TurnStep values 1 to 33, each reported under
        // its own name.
        ASSERT_EQ(steps.size(), 33u);
        for (int s = 1; s <= 33; ++s)
            EXPECT_EQ(steps[static_cast<size_t>(s - 1)], TurnStepName(static_cast<TurnStep>(s))) << "step " << s;

        // The 34 base draws are those of the four market walks.
        EXPECT_EQ(random.DrawCount(), 34u + static_cast<size_t>(c.wellsOrdered) + (c.rateDraws ? 1u : 0u));
        // This checks that no scripted draw was left over.
        EXPECT_EQ(random.Remaining(), 0u);
        // The market walks draw (the crude demand 2, the crude prices 4, the products 20, refineries and
        // storage 8), a well drilled draws its strike, and the prime rate draws past its limit.
        const std::map<std::string, size_t> drawing = {
            {"WalkCrudeDemand", 2},
            {"WalkCrudePrices", 4},
            {"WalkProductPrices", 20},
            {"WalkFacilityPrices", 8},
            {"WorkPlots", static_cast<size_t>(c.wellsOrdered)},
            {"SetInterestRate", c.rateDraws ? 1 : 0},
        };
        // A step missing from the drawing map must take no draws at all.
        for (const auto& [step, count] : DrawsByStep(host, random.DrawCount())) {
            const auto expected = drawing.find(step);
            EXPECT_EQ(count, expected == drawing.end() ? 0 : expected->second) << "draws in " << step;
        }
        if (c.rateDraws) {
            EXPECT_FLOAT_EQ(game->InterestRate[2], 0.34f);  // 0.30 + 0.08 x 0.5
        }
    }
}

TEST(AdvanceTurn, NamesEveryStep) {
    EXPECT_EQ(TurnStepName(TurnStep::AdvanceMonth), "AdvanceMonth");
    EXPECT_EQ(TurnStepName(TurnStep::WorkPlots), "WorkPlots");
    EXPECT_EQ(TurnStepName(TurnStep::RefreshHomeScreen), "RefreshHomeScreen");
    // A value past the last step names itself UnknownStep.
    EXPECT_EQ(TurnStepName(static_cast<TurnStep>(34)), "UnknownStep");
}

// At month 120, AdvanceMonth is reported and then the end of the game, with no draw and no change.
// Even last turn's queued messages stay.
TEST(AdvanceTurn, PastMonth120EndsTheGameAndChangesNothing) {
    auto game = BuildGame("month 120\nplot 1 1 own=owned wells=2 drill=3\nimport 5000\nsell gasoline 10");
    AddWarning(*game, "Plot 1-1 in Ashford has been depleted.");
    AddVoiceMessage(*game, "Plot in Ashford has been depleted.");
    const GameState before = *game;
    // With no scripted draws, any draw would throw, so this source proves the game end draws
    // nothing.
    ScriptedRandomSource random;  // any draw would throw
    RecordingHost host(&random);

    EXPECT_EQ(AdvanceTurn(*game, random, host), TurnOutcome::GameOver);

    EXPECT_EQ(host.Names(), (std::vector<std::string>{"AdvanceMonth", "end-game"}));
    EXPECT_EQ(random.DrawCount(), 0u);
    EXPECT_EQ(AllDifferences(before, *game), std::vector<std::string>{});
    EXPECT_EQ(game->CurrentMonth, 120);
    EXPECT_EQ(game->WarningCount, 1);
    EXPECT_EQ(game->Warnings[1], "Plot 1-1 in Ashford has been depleted.");
    EXPECT_EQ(game->VoiceMessageCount, 1);

    // Asked again, it ends the game again, once more, and still changes nothing.
    EXPECT_EQ(AdvanceTurn(*game, random, host), TurnOutcome::GameOver);
    EXPECT_EQ(host.Count("end-game"), 2);
    EXPECT_EQ(AllDifferences(before, *game), std::vector<std::string>{});
}

// The exception from the end-game window is swallowed, and the call still reports GameOver.
TEST(AdvanceTurn, IgnoresAFailingEndOfGameWindow) {
    struct ThrowingHost : TurnHost {
        void ShowEndGameWindow(GameState&) override { throw std::runtime_error("window failed to load"); }
    } host;
    auto game = BuildGame("month 120");
    ScriptedRandomSource random;
    EXPECT_EQ(AdvanceTurn(*game, random, host), TurnOutcome::GameOver);
    EXPECT_EQ(game->CurrentMonth, 120);
}

// Each bad game is refused with std::invalid_argument before any step starts: the host records no
// call and the game is unchanged. The bad games are a month outside 1 to 120, or a zero import
// price, refining cost, refinery cost or storage-unit cost.
TEST(AdvanceTurn, RefusesAGameItCannotPlayAndLeavesItUntouched) {
    const struct {
        const char* name;
        const char* game;
        std::optional<int16_t> currentMonth;  // set after building
    } cases[] = {
        {"month 0", "", 0},
        {"month -3", "", -3},
        {"month 121", "", 121},
        {"zero import price", "crude-prices import=0", std::nullopt},
        {"zero refining cost", "price kerosene refine=0 market=0.85", std::nullopt},
        {"zero refinery cost", "facility refinery-cost=0", std::nullopt},
        {"zero storage-unit cost", "facility storage-cost=0", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = BuildGame(c.game);
        if (c.currentMonth) game->CurrentMonth = *c.currentMonth;
        const GameState before = *game;
        ScriptedRandomSource random = QuietTurnDraws();
        RecordingHost host(&random);
        EXPECT_THROW(AdvanceTurn(*game, random, host), std::invalid_argument);
        EXPECT_EQ(AllDifferences(before, *game), std::vector<std::string>{});
        EXPECT_TRUE(host.Calls.empty());
    }
}

// A step that throws leaves the game as it was before the month, whichever step it is, and the spare
// copy serves the next month, which plays as a month that never failed.
TEST(AdvanceTurnOrRestore, PutsTheGameBackWholeWhenAStepFails) {
    struct FailingHost : RecordingHost {
        using RecordingHost::RecordingHost;
        // FailAt names the step that throws on its start, as long as Armed is set.
        TurnStep FailAt = TurnStep::AdvanceMonth;
        bool Armed = true;
        void StepStarting(TurnStep step) override {
            RecordingHost::StepStarting(step);
            if (Armed && step == FailAt) throw std::overflow_error("Overflow");
        }
    };
    const char* const orders =
        "month 5\nplot 2 1 own=owned survey=done wells=4 rate=500\nplot 3 2 survey=ordered own=ordered"
        "\nplot 5 1 own=owned wells=1 drill=2\nimport 1000\nrefine gasoline 300\nsell kerosene 5"
        "\nfacility refineries-bought=1 storage-sold=1";
    // The failure points run from the carry forward to the final screen refresh, so a restore is
    // tested both early and late in the turn.
    for (TurnStep failAt : {TurnStep::CarryForward, TurnStep::PayProductSales, TurnStep::WorkPlots, TurnStep::PayTaxes,
                            TurnStep::RefreshHomeScreen}) {
        SCOPED_TRACE(std::string(TurnStepName(failAt)));
        auto game = BuildGame(orders);
        const auto before = std::make_unique<GameState>(*game);
        std::unique_ptr<GameState> spare;
        // The two extra draws are the strikes of the 2 wells ordered on plot 5-1.
        ScriptedRandomSource random = QuietTurnDraws({0.1f, 0.9f});
        FailingHost host(&random);
        host.FailAt = failAt;
        // The spare starts empty. After the failure the game must match the copy taken before the
        // turn, field for field.
        EXPECT_THROW(AdvanceTurnOrRestore(*game, spare, random, host), std::overflow_error);
        EXPECT_EQ(host.Steps().back(), TurnStepName(failAt));
        EXPECT_EQ(AllDifferences(*before, *game), std::vector<std::string>{});

        host.Armed = false;
        ScriptedRandomSource again = QuietTurnDraws({0.1f, 0.9f});
        // The same spare is passed again. The month that now plays must match a fresh quiet turn
        // played from the pre-failure copy.
        ASSERT_EQ(AdvanceTurnOrRestore(*game, spare, again, host), TurnOutcome::Advanced);
        auto played = std::make_unique<GameState>(*before);
        ASSERT_EQ(testing::PlayQuietTurn(*played, {0.1f, 0.9f}), TurnOutcome::Advanced);
        EXPECT_EQ(AllDifferences(*played, *game), std::vector<std::string>{});
    }
}

// Months other than the new one stay as they were, except the county snapshot of the month just left.
TEST(AdvanceTurn, TouchesOnlyTheNewMonthAndTheSnapshotOfTheMonthLeft) {
    // The starting months are the first, a middle one, and 119, the last month from which a turn
    // can still advance.
    for (int month : {1, 5, 119}) {
        SCOPED_TRACE("from month " + std::to_string(month));
        auto game = BuildGame("month " + std::to_string(month) +
                              "\nplot 2 1 own=owned survey=done wells=4 rate=500\nplot 3 2 survey=ordered own=ordered"
                              "\nplot 5 1 own=owned wells=1 drill=2\nimport 1000\nrefine gasoline 300\nsell kerosene 5"
                              "\nfacility refineries-bought=1 storage-sold=1");
        const GameState before = *game;
        ASSERT_EQ(testing::PlayQuietTurn(*game, {0.1f, 0.9f}), TurnOutcome::Advanced);
        ASSERT_EQ(game->CurrentMonth, month + 1);

        for (int m = 0; m < kMonthSlots; ++m) {
            if (m == month + 1) continue;
            // The last argument lets the month just left differ only in its county snapshot.
            EXPECT_EQ(MonthDifferences(before, *game, m, m == month), std::vector<std::string>{}) << "month " << m;
        }
        // The snapshot holds the plots as they stood when the month ended.
        for (int c = 1; c <= kCountyCount; ++c) {
            const CountyHistoryRecord& snapshot = game->CountyHistory[c][month];
            const CountyRecord& county = before.Counties[c];
            EXPECT_EQ(snapshot.MaxReserves, county.MaxReserves);
            for (int p = 1; p <= county.NumPlots; ++p) {
                EXPECT_EQ(snapshot.SurveyState[p], county.SurveyState[p]);
                EXPECT_EQ(snapshot.OwnState[p], county.OwnState[p]);
                EXPECT_EQ(snapshot.LandValue[p], county.LandValue[p]);
                EXPECT_EQ(snapshot.Wells[p], county.Wells[p]);
                EXPECT_EQ(snapshot.ReservesRemaining[p], county.ReservesRemaining[p]);
                EXPECT_EQ(snapshot.DrillOrder[p], county.DrillOrder[p]);
                EXPECT_EQ(snapshot.SaleState[p], county.SaleState[p]);
            }
            // Plots past NumPlots are not copied.
            EXPECT_EQ(snapshot.LandValue[county.NumPlots + 1], 0);
        }
    }
}

// The stocks keep their tagged kind across the carry forward, the new month's orders restart as
// int16 zero, and LoanCount is copied into the new month's history while month 1's entry stays
// zero.
TEST(CarryForward, KeepsTaggedKindsAndStartsTheNewOrdersAtInt16Zero) {
    const char* const values[] = {"1000000:int32",      "250:int16",      "1.5:float32",
                                  "2500000.25:float64", "123.45:decimal", "empty"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        auto game =
            BuildGame(std::string("crude ") + value + "\nstock gasoline " + value + "\nstock kerosene " + value);
        // Leftovers in the month about to begin must not survive as its orders.
        game->Product(2, ProductCode::Gasoline).ToRefine = TaggedNumber(99.5);
        game->Product(2, ProductCode::Kerosene).ToSell = TaggedNumber::FromInt32(7);
        game->LoanCount = 2;
        game->Loans.resize(3);
        const TaggedNumber stock = ParseTagged(value);

        ScriptedRandomSource random;
        TurnHost host;
        TurnContext turn(random, host);
        AdvanceMonth(*game, turn);
        CarryForward(*game, turn);

        EXPECT_TRUE(SameTagged(game->CrudeInStock[2], stock)) << "kind " << KindName(game->CrudeInStock[2]);
        for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
            const ProductMonthRecord& product = game->Product(2, code);
            EXPECT_TRUE(SameTagged(product.InStock, game->Product(1, code).InStock)) << "product " << code;
            EXPECT_TRUE(SameTagged(product.ToRefine, TaggedNumber::FromInt16(0))) << "product " << code;
            EXPECT_TRUE(SameTagged(product.ToSell, TaggedNumber::FromInt16(0))) << "product " << code;
        }
        EXPECT_TRUE(SameTagged(game->Product(2, ProductCode::Gasoline).InStock, stock));
        // These are the builder's defaults of 1,000,000 cash, 1 refinery and 1 storage unit,
        // carried unchanged.
        EXPECT_EQ(game->Cash[2], 1000000.0);
        EXPECT_EQ(game->Refineries[2], 1);
        EXPECT_EQ(game->StorageUnits[2], 1);
        EXPECT_EQ(game->LoanCountHistory[2], 2);
        EXPECT_EQ(game->LoanCountHistory[1], 0);
    }
}

TEST(CarryForward, KindsSurviveAWholeQuietTurn) {
    const char* const values[] = {"1000000:int32", "1.5:float32", "2500000.25:float64", "123.45:decimal"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        auto game = BuildGame(std::string("crude ") + value + "\nstock fuel-oil " + value);
        ASSERT_EQ(testing::PlayQuietTurn(*game), TurnOutcome::Advanced);
        EXPECT_TRUE(SameTagged(game->CrudeInStock[2], ParseTagged(value))) << KindName(game->CrudeInStock[2]);
        EXPECT_TRUE(SameTagged(game->Product(2, ProductCode::FuelOil).InStock, ParseTagged(value)));
    }
}

// The queues keep their first 500 texts and drop the rest. They are numbered from 1, so slot 0
// stays empty.
TEST(MessageQueues, HoldFiveHundredTextsAndDropTheRest) {
    auto game = BuildGame();
    for (int i = 1; i <= 501; ++i) {
        AddWarning(*game, "warning " + std::to_string(i));
        AddVoiceMessage(*game, "voice " + std::to_string(i));
    }
    EXPECT_EQ(game->WarningCount, 500);
    EXPECT_EQ(game->VoiceMessageCount, 500);
    EXPECT_EQ(game->Warnings[1], "warning 1");
    EXPECT_EQ(game->Warnings[500], "warning 500");
    EXPECT_EQ(game->VoiceMessages[500], "voice 500");
    EXPECT_EQ(game->Warnings[0], "");
}

TEST(MessageQueues, ATurnWithMoreThanFiveHundredDryPlotsKeepsTheFirstFiveHundred) {
    std::string lines;
    // Six counties of 100 dry plots give 600 depletion warnings. Only the first 500, up to county
    // 5 plot 100, are kept.
    for (int c = 1; c <= kCountyCount; ++c) {
        for (int p = 1; p <= 100; ++p) {
            lines +=
                "plot " + std::to_string(c) + " " + std::to_string(p) + " own=owned wells=1 reserves=0 initial=1000\n";
        }
    }
    auto game = BuildGame(lines);
    ASSERT_EQ(testing::PlayQuietTurn(*game), TurnOutcome::Advanced);
    EXPECT_EQ(game->WarningCount, 500);
    EXPECT_EQ(game->Warnings[500], "Plot 5-100 in Eastwick has been depleted.");
    // One voice message per county; then the 600 plots now being sold count at their negative land
    // value, which leaves the net worth negative.
    EXPECT_EQ(game->VoiceMessageCount, 7);
    EXPECT_EQ(game->VoiceMessages[6], "100 plots in Fallow have been depleted.");
    EXPECT_EQ(game->VoiceMessages[7], "You currently have negative net worth.");
    // Every dry plot was still put up for sale, reported or not.
    EXPECT_EQ(game->Counties[6].SaleState[100], SaleStateCode::Selling);
}

TEST(MessageQueues, EachTurnStartsEmptyAndClearsTheWarningLabel) {
    auto game = BuildGame("plot 1 1 own=owned wells=1 reserves=0 initial=1000");
    {
        ScriptedRandomSource random = QuietTurnDraws();
        RecordingHost host(&random);
        AdvanceTurn(*game, random, host);
        EXPECT_EQ(game->WarningCount, 1);
        EXPECT_EQ(game->VoiceMessageCount, 1);
        const std::vector<std::string> names = host.Names();
        const auto clear = std::find(names.begin(), names.end(), "clear-warning");
        ASSERT_NE(clear, names.end());
        // The warning label is cleared right after EmptyMessageQueues, and only once per turn.
        EXPECT_EQ(*(clear - 1), "EmptyMessageQueues");
        EXPECT_EQ(host.Count("clear-warning"), 1);
    }
    {
        // The plot is now being sold, so the second turn has nothing to say.
        ASSERT_EQ(testing::PlayQuietTurn(*game), TurnOutcome::Advanced);
        EXPECT_EQ(game->WarningCount, 0);
        EXPECT_EQ(game->VoiceMessageCount, 0);
    }
}

// The credit rating is copied forward unchanged.
TEST(AdvanceTurn, CarriesTheCreditRatingAndSetsThePrimeRate) {
    auto game = BuildGame("rating 3");
    ASSERT_EQ(testing::PlayQuietTurn(*game), TurnOutcome::Advanced);
    EXPECT_EQ(game->CreditRating[2], 3);
    EXPECT_EQ(game->CreditRating[1], 3);
    // The rate of the new month's walked prices and last month's 0.12, stored as a single.
    ScriptedRandomSource none;
    // A draw-free source is enough to recompute the rate, because the default rates never reach
    // the limit that forces a draw. The stored value is the single-precision form of that rate.
    EXPECT_EQ(game->InterestRate[2], CalculateInterestRate(*game, none).ToFloat());
    EXPECT_NE(game->InterestRate[2], game->InterestRate[1]);
}

}  // namespace
}  // namespace gusherton
