// Free storage, storage rent and rent debt, and the nine stages of repossession.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric/number_format.h"
#include "support/game_builder.h"
#include "support/turn_harness.h"
#include "turn/advance_turn.h"
#include "turn/repossession.h"
#include "turn/storage_steps.h"

namespace gusherton {
namespace {

using testing::BuildGame;
using testing::OpenTurn;
using testing::ParseTagged;
using testing::SameTagged;
using testing::VoiceTexts;
using testing::WarningTexts;

// This is the reason text that RepossessAssets appends to every warning in these tests.
constexpr const char* kRent = "to pay storage rent.";

// Each unit holds 15,000,000 gallons. For example, the third case works out as 15,000,000 −
// 10,000,000 − 2,500,000.5 − 3,000,000 − 1 − 0.25 = −500,001.75, with an empty stock counting as
// zero.
TEST(CalculateFreeStorage, IsTheUnitsCapacityLessEveryStockAsADecimal) {
    const struct {
        const char* game;
        const char* expected;  // a decimal
    } cases[] = {
        {"storage-units 2\ncrude 1000000:int32", "29000000"},
        {"storage-units 0\ncrude 0:int16", "0"},
        {"storage-units 1\ncrude 10000000:int32\nstock lubricants 2500000.5\nstock kerosene 3000000:float32"
         "\nstock gasoline 1:decimal\nstock fuel-oil 0.25:float32\nstock oil-products empty",
         "-500001.75"},
        {"storage-units 3000\ncrude empty", "45000000000"},  // units x 15,000,000 would not fit 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        auto game = BuildGame(c.game);
        // The copy taken before the call lets the test prove the calculation only reads the game.
        const GameState before = *game;
        const TaggedNumber free = CalculateFreeStorage(*game, 1);
        EXPECT_EQ(free.Kind(), TaggedKind::Decimal);
        EXPECT_EQ(free.AsDecimal(), *Decimal::Parse(c.expected)) << PlainDecimal(free);
        EXPECT_EQ(testing::AllDifferences(before, *game), std::vector<std::string>{});
    }
}

// Rent is 0.015 dollars a gallon over capacity, so 1,000,000 gallons over costs 15,000. In the
// fifth case, 2,000,000 gallons over sets the debt to 30,000 and the overdue count to 1.
TEST(StorageSteps, OverCapacityRent) {
    const struct {
        const char* name;
        const char* game;
        double cashAfter;
        double rentDebtAfter;
        int16_t overdueAfter;
        std::vector<std::string> warnings;
    } cases[] = {
        {"free storage exactly 0: no rent", "cash 5000\nstorage-units 1\ncrude 15000000:int32", 5000, 0, 0, {}},
        {"a million gallons over: 15,000 dollars",
         "cash 20000\nstorage-units 1\ncrude 16000000:int32",
         5000,
         0,
         0,
         {"You are currently renting storage for 1,000,000 gallons of crude / products."}},
        {"rent equal to the cash is paid",
         "cash 15000\nstorage-units 1\ncrude 16000000:int32",
         0,
         0,
         0,
         {"You are currently renting storage for 1,000,000 gallons of crude / products."}},
        {"cash short of the rent: the shortfall becomes rent debt, not yet overdue",
         "cash 4000\nstorage-units 1\ncrude 16000000:int32",
         0,
         11000,
         0,
         {"You are currently renting storage for 1,000,000 gallons of crude / products."}},
        {"cash short while an older debt is owed: the new debt is the month's rent alone",
         "cash 100\nrent-debt 900\nstorage-units 0\ncrude 0\nstock gasoline 2000000:int32",
         0,
         30000,
         1,
         {"You are currently renting storage for 2,000,000 gallons of crude / products."}},
        {"an old debt the cash covers is paid first",
         "cash 10000\nrent-debt 2500.5\nrent-overdue 1\nstorage-units 1",
         7499.5,
         0,
         0,
         {}},
        {"fractional gallons over capacity are rented to the gallon's fraction",
         "cash 1000\nstorage-units 0\ncrude 0\nstock lubricants 100.5",
         1000 - 100.5 * 0.015,
         0,
         0,
         {"You are currently renting storage for 101 gallons of crude / products."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = BuildGame(c.game);
        OpenTurn open(*game);
        // The order matters: an older debt is settled before the month's rent is charged. That is
        // what lets the "paid first" case spend 2,500.5 of its 10,000 before any rent is due.
        SetFreeStorage(*game, open.Turn);
        SettleRentDebt(*game, open.Turn);
        ChargeOverCapacityRent(*game, open.Turn);
        EXPECT_DOUBLE_EQ(game->Cash[2], c.cashAfter);
        EXPECT_DOUBLE_EQ(game->RentDebt[2], c.rentDebtAfter);
        EXPECT_EQ(game->RentOverdueMonths[2], c.overdueAfter);
        EXPECT_EQ(WarningTexts(*game), c.warnings);
        // Each warning must come with exactly one voice message, and that message has a fixed
        // text.
        EXPECT_EQ(VoiceTexts(*game), std::vector<std::string>(c.warnings.size(), "You are currently renting storage."));
        EXPECT_EQ(game->StorageAvailable[2].Kind(), TaggedKind::Decimal);
    }
}

// The first turn has no cash, so it carries the 400 and marks it one month overdue. The second
// turn, still without cash, seizes 400 / 0.05 = 8,000 gallons from the default 1,000,000.
TEST(StorageSteps, RentUnpaidTwoTurnsRunningIsCollected) {
    // Two turns with no cash and a rent debt: the first carries it, the second seizes for it.
    auto game = BuildGame("cash 0\nrent-debt 400");
    {
        OpenTurn open(*game);
        SetFreeStorage(*game, open.Turn);
        SettleRentDebt(*game, open.Turn);
        EXPECT_EQ(game->RentDebt[2], 400.0);
        EXPECT_EQ(game->RentOverdueMonths[2], 1);
        EXPECT_EQ(game->WarningCount, 0);
    }
    {
        OpenTurn open(*game);
        // Month 3 is the month this second OpenTurn has just opened. Setting its price here,
        // before SettleRentDebt, shows the seizure reads the new month's prices.
        game->CrudeMarket[3].ExportPrice = 0.1;  // the seizure is at the prices of its own month
        SetFreeStorage(*game, open.Turn);
        const TaggedNumber freeBefore = game->StorageAvailable[3];
        SettleRentDebt(*game, open.Turn);
        EXPECT_EQ(game->RentDebt[3], 0.0);
        EXPECT_EQ(game->RentOverdueMonths[3], 1);  // one more unpaid turn seizes again
        EXPECT_EQ(game->CrudeInStock[3], 1000000 - 8000);
        // Every gallon seized from a covering crude stage adds the same number of gallons to free
        // storage.
        EXPECT_EQ(game->StorageAvailable[3], freeBefore + TaggedNumber::FromInt32(8000));
        EXPECT_EQ(WarningTexts(*game),
                  std::vector<std::string>{"Repossessed 8,000 gallons of crude to pay storage rent."});
        EXPECT_EQ(VoiceTexts(*game), std::vector<std::string>{"Crude has been repossessed to pay storage rent."});
    }
}

// The only thing left to seize is one plot worth 10,000, which fetches 80%, or 8,000. That leaves
// 50,000 − 8,000 = 42,000 owed and keeps the debt overdue.
TEST(StorageSteps, RentThatNoSeizureCanMeetStaysOwedAndOverdue) {
    auto game = BuildGame(
        "cash 0\nrent-debt 50000\nrent-overdue 1\ncrude 0\nrefineries 0\nstorage-units 0\n"
        "plot 1 2 own=owned land=10000");
    OpenTurn open(*game);
    SetFreeStorage(*game, open.Turn);
    SettleRentDebt(*game, open.Turn);
    EXPECT_EQ(game->Cash[2], 0.0);
    EXPECT_DOUBLE_EQ(game->RentDebt[2], 42000.0);
    EXPECT_EQ(game->RentOverdueMonths[2], 1);
    EXPECT_EQ(WarningTexts(*game), std::vector<std::string>{"Repossessed 1 plots in Ashford to pay storage rent."});
}

// Runs RepossessAssets on the game's month (with its free storage worked out), at that month's prices.
struct Seizure {
    std::unique_ptr<GameState> Game;
    // RepossessAssets updates Owed: each holding taken whole is subtracted from it, while a
    // covering stage leaves it unchanged.
    TaggedNumber Owed;
    // A negative Leftover is value seized beyond the debt, a positive one is what is still unpaid,
    // and zero means an exact match.
    TaggedNumber Leftover;
};

Seizure Seize(const std::string& lines, const TaggedNumber& owed, const char* reason = kRent) {
    Seizure s{BuildGame(lines), owed, {}};
    GameState& g = *s.Game;
    // Free storage is worked out before the seizure because covering crude stages add their
    // gallons to it.
    g.StorageAvailable[g.CurrentMonth] = CalculateFreeStorage(g, g.CurrentMonth);
    s.Leftover = RepossessAssets(g, s.Owed, reason);
    return s;
}

// The quotient 1,000.01 / 0.05 is 20,000.2, which rounds up to 20,001 gallons worth 1,000.05. That
// leaves −0.04.
TEST(RepossessAssets, CoveringStagesTakeWholeUnitsRoundedUp) {
    // Export price 0.10: a gallon of crude is worth 0.05, so 1,000.01 owed takes 20,001 gallons.
    Seizure s = Seize("crude-prices export=0.10", TaggedNumber(1000.01));
    EXPECT_EQ(s.Game->CrudeInStock[1], 1000000 - 20001);
    EXPECT_NEAR(s.Leftover.ToDouble(), -0.04, 1e-9);
    EXPECT_EQ(s.Owed, 1000.01);  // a covering stage leaves the amount owed as it was
    EXPECT_EQ(s.Game->TotalGallonsRepossessed, 20001);
    // The seized gallons free their storage: 14,000,000 free before.
    EXPECT_EQ(s.Game->StorageAvailable[1], 14000000 + 20001);
    EXPECT_EQ(s.Game->StorageAvailable[1].Kind(), TaggedKind::Decimal);
    EXPECT_EQ(WarningTexts(*s.Game),
              std::vector<std::string>{"Repossessed 20,001 gallons of crude to pay storage rent."});
    EXPECT_EQ(VoiceTexts(*s.Game), std::vector<std::string>{"Crude has been repossessed to pay storage rent."});
}

// In these cases crude fetches half its export price, products fetch 0.75 of their market price,
// refineries 0.75 and storage units 0.6 of their price, and plots 0.8 of their land value. The
// stages run in this order: crude, lubricants, gasoline, fuel oil, oil products, kerosene,
// refineries, storage units, then plots county by county.
TEST(RepossessAssets, StageByStage) {
    const struct {
        const char* name;
        const char* game;
        const char* owed;
        double leftover;
        std::vector<std::string> warnings;
        std::vector<std::string> voices;
    } cases[] = {
        {"a holding worth exactly the debt is taken whole",
         "crude 1000:int32\ncrude-prices export=0.5",
         "250",
         0,
         {"Repossessed 1,000 gallons of crude to pay storage rent."},
         {"Crude has been repossessed to pay storage rent."}},
        {"nothing owed: stage 1 covers it with 0 gallons",
         "",
         "0",
         0,
         {"Repossessed 0 gallons of crude to pay storage rent."},
         {"Crude has been repossessed to pay storage rent."}},
        {"crude taken whole, lubricants cover the rest",
         "crude 1000:int32\ncrude-prices export=0.5\nstock lubricants 10000:int32\nprice lubricants refine=1 market=2",
         "400.5",
         -1,  // 150.50 left after the crude's 250; at 1.50 a gallon: 101 gallons
         {"Repossessed 1,000 gallons of crude to pay storage rent.",
          "Repossessed 101 gallons of lubricants to pay storage rent."},
         {"Crude has been repossessed to pay storage rent.", "Lubricants have been repossessed to pay storage rent."}},
        {"every product in turn; empty holdings say nothing",
         "crude 0\nstock gasoline 10:int16\nstock fuel-oil 10:int16\nstock oil-products 10:int16\n"
         "stock kerosene 1000:int16\nprice gasoline refine=1 market=1\nprice fuel-oil refine=1 market=1\n"
         "price oil-products refine=1 market=1\nprice kerosene refine=1 market=1",
         "30",
         0,  // 7.50 from each of three products, then 10 gallons of kerosene at 0.75
         {"Repossessed 10 gallons of gasoline to pay storage rent.",
          "Repossessed 10 gallons of fuel oil to pay storage rent.",
          "Repossessed 10 gallons of oil products to pay storage rent.",
          "Repossessed 10 gallons of kerosene to pay storage rent."},
         {"Gasoline has been repossessed to pay storage rent.", "Fuel Oil has been repossessed to pay storage rent.",
          "Oil products have been repossessed to pay storage rent.",
          "Kerosene has been repossessed to pay storage rent."}},
        {"one refinery covers: the singular noun",
         "crude 0\nrefineries 5\nfacility refinery-price=100000",
         "1000",
         -74000,
         {"Repossessed 1 refinery to pay storage rent."},
         {"Refineries repossessed."}},
        {"three refineries cover: the plural noun",
         "crude 0\nrefineries 5\nfacility refinery-price=100000",
         "200000",
         -25000,
         {"Repossessed 3 refineries to pay storage rent."},
         {"Refineries repossessed."}},
        {"one refinery taken whole, one storage unit covers",
         "crude 0\nrefineries 1\nstorage-units 4\nfacility refinery-price=100000 storage-price=100000",
         "80000",
         -55000,
         {"Repossessed 1 refinery to pay storage rent.", "Repossessed 1 storage unit to pay storage rent."},
         {"Refineries repossessed.", "Storage units repossessed."}},
        {"three of each taken whole, then the plots",
         "crude 0\nrefineries 3\nstorage-units 3\nfacility refinery-price=100000 storage-price=100000\n"
         "plot 3 1 own=owned land=100000",
         "480000",
         -5000,  // 225,000 + 180,000, then 80,000 for the plot of 100,000
         {"Repossessed 3 refineries to pay storage rent.", "Repossessed 3 storage units to pay storage rent.",
          "Repossessed 1 plots in Cutler to pay storage rent."},
         {"Refineries repossessed.", "Storage units repossessed.", "repossessed plots in Cutler to pay storage rent."}},
        {"with nothing else, seizure starts at the plots; a sale under way and a plot not owned are skipped",
         "crude 0\nrefineries 0\nstorage-units 0\nplot 1 1 own=owned land=1000 sale=selling\n"
         "plot 1 2 own=owned land=1000\nplot 2 1 own=ordered land=1000\nplot 2 2 own=owned land=1000\n"
         "plot 4 1 own=owned land=1000\nplot 4 2 own=owned land=1000",
         "1000",
         -600,  // 800 in Ashford, then 800 in Brambly meets it: Dunmore is not looked at
         {"Repossessed 1 plots in Ashford to pay storage rent.", "Repossessed 1 plots in Brambly to pay storage rent."},
         {"repossessed plots in Ashford to pay storage rent.", "repossessed plots in Brambly to pay storage rent."}},
        {"the plots stop at the one that meets the debt",
         "crude 0\nrefineries 0\nstorage-units 0\nplot 5 1 own=owned land=1000\nplot 5 2 own=owned land=1000\n"
         "plot 6 1 own=owned land=1000",
         "800",
         0,
         {"Repossessed 1 plots in Eastwick to pay storage rent."},
         {"repossessed plots in Eastwick to pay storage rent."}},
        {"everything seized and still short: a positive leftover",
         "crude 100:int16\ncrude-prices export=1\nrefineries 0\nstorage-units 0\nplot 6 2 own=owned land=500",
         "1000",
         550,
         {"Repossessed 100 gallons of crude to pay storage rent.",
          "Repossessed 1 plots in Fallow to pay storage rent."},
         {"Crude has been repossessed to pay storage rent.", "repossessed plots in Fallow to pay storage rent."}},
    };
    // Each case's owed text is parsed as a tagged number, so its kind comes from the text, just as
    // with the game lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seizure s = Seize(c.game, ParseTagged(c.owed));
        EXPECT_NEAR(s.Leftover.ToDouble(), c.leftover, 1e-9);
        // Only a positive leftover means every stage ran short. In that case Owed must have been
        // reduced to that same remainder.
        if (c.leftover > 0) {
            EXPECT_NEAR(s.Owed.ToDouble(), c.leftover, 1e-9);  // still owed, and said so
        }
        EXPECT_EQ(WarningTexts(*s.Game), c.warnings);
        EXPECT_EQ(VoiceTexts(*s.Game), c.voices);
    }
}

// With 400 owed, the crude goes whole for 250, and lubricants worth 1.50 a gallon cover the other
// 150 with 100 gallons. The refineries, storage units and plot are never reached.
TEST(RepossessAssets, TakesWhatTheWarningsSay) {
    Seizure s = Seize(
        "crude 1000:int32\ncrude-prices export=0.5\nstock lubricants 10000:int32\n"
        "price lubricants refine=1 market=2\nrefineries 2\nstorage-units 3\n"
        "plot 3 1 own=owned wells=7 reserves=5000 land=100000",
        TaggedNumber(400.0));
    const GameState& g = *s.Game;
    EXPECT_EQ(g.CrudeInStock[1], 0);
    EXPECT_EQ(g.Product(1, ProductCode::Lubricants).InStock, 10000 - 100);
    EXPECT_EQ(g.TotalGallonsRepossessed, 1100);
    // A crude holding taken whole frees no storage here; only a covering crude stage adds its gallons.
    EXPECT_EQ(g.StorageAvailable[1], 3 * 15000000 - 1000 - 10000);
    EXPECT_EQ(g.Refineries[1], 2);
    EXPECT_EQ(g.StorageUnits[1], 3);
    EXPECT_EQ(g.Counties[3].OwnState[1], OwnStateCode::Owned);

    // Only a plot is left here, so the 1.0 owed is met by that plot alone.
    Seizure plots =
        Seize("crude 0\nrefineries 0\nstorage-units 0\nplot 3 1 own=owned wells=7 reserves=5000 land=100000",
              TaggedNumber(1.0));
    const CountyRecord& county = plots.Game->Counties[3];
    EXPECT_EQ(county.OwnState[1], OwnStateCode::NotOwned);
    EXPECT_EQ(county.SaleState[1], SaleStateCode::Sold);
    EXPECT_EQ(county.Wells[1], 7);  // the plot keeps its wells, reserves and land value
    EXPECT_EQ(county.ReservesRemaining[1], 5000);
    EXPECT_EQ(county.LandValue[1], 100000);
}

// Rounding the quotient up can ask for one unit more than a holding that is worth exactly the debt;
// the seizure never takes more than there is, and such a covering stage leaves nothing owed.
TEST(RepossessAssets, NeverTakesMoreUnitsThanTheHolding) {
    const struct {
        const char* name;
        const char* game;
        double owed;
        const char* holding;  // which holding to look at
    } cases[] = {
        // 0.285... / 0.095 is 3.0000000000000004 in doubles
        {"crude", "crude 3:int32\ncrude-prices export=0.19", 3 * (0.5 * 0.19), "crude"},
        // 2,222,220.6 / 740,740.2 is 3.0000000000000004 in doubles
        {"storage units", "crude 0\nrefineries 0\nstorage-units 3\nfacility storage-price=1234567",
         static_cast<double>(3 * 1234567) * 0.6, "storage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seizure s = Seize(c.game, TaggedNumber(c.owed));
        const GameState& g = *s.Game;
        if (std::string(c.holding) == "crude") {
            EXPECT_EQ(g.CrudeInStock[1], 0);
            EXPECT_EQ(g.TotalGallonsRepossessed, 3);
            EXPECT_EQ(g.Warnings[1], "Repossessed 3 gallons of crude to pay storage rent.");
        } else {
            EXPECT_EQ(g.StorageUnits[1], 0);
            EXPECT_EQ(g.Warnings[1], "Repossessed 3 storage units to pay storage rent.");
        }
        // Per the comment above, the leftover is taken as at most zero, within rounding, because
        // the holding is worth exactly the debt.
        EXPECT_LE(s.Leftover, 0);
        EXPECT_GE(s.Leftover, -1e-6);
        EXPECT_EQ(g.WarningCount, 1);
    }
}

TEST(RepossessAssets, FormsRefineryValuesIn64Bits) {
    // 3,000 refineries at 2,000,000 dollars: 6,000,000,000 before the fraction.
    Seizure full =
        Seize("crude 0\nrefineries 3000\nstorage-units 0\nfacility refinery-price=2000000", TaggedNumber(5.0e9));
    EXPECT_EQ(full.Game->Refineries[1], 0);
    EXPECT_DOUBLE_EQ(full.Owed.ToDouble(), 5.0e9 - 4.5e9);
    EXPECT_EQ(full.Game->Warnings[1], "Repossessed 3,000 refineries to pay storage rent.");

    // At 1,500,000 a refinery, 3,000,000,000 owed is met by exactly 2,000 refineries, which leaves
    // 1,000 and nothing over.
    Seizure part = Seize("crude 0\nrefineries 3000\nfacility refinery-price=2000000", TaggedNumber(3.0e9));
    EXPECT_EQ(part.Game->Refineries[1], 1000);
    EXPECT_DOUBLE_EQ(part.Leftover.ToDouble(), 0.0);
    EXPECT_EQ(part.Game->Warnings[1], "Repossessed 2,000 refineries to pay storage rent.");
}

// The storage steps run inside a full turn. 100,000 gallons with no units gives −100,000 free and
// 1,500 in rent.
TEST(StorageSteps, RunInTheirPlaceInAWholeTurn) {
    auto game = BuildGame("cash 10000\nstorage-units 0\ncrude 100000:int32\ntax-carry 1e15");
    ASSERT_EQ(testing::PlayQuietTurn(*game), TurnOutcome::Advanced);
    EXPECT_TRUE(SameTagged(game->StorageAvailable[2], TaggedNumber(*Decimal::Parse("-100000"))));
    EXPECT_DOUBLE_EQ(game->Cash[2], 10000 - 1500);
    EXPECT_EQ(game->Warnings[1], "You are currently renting storage for 100,000 gallons of crude / products.");
}

}  // namespace
}  // namespace gusherton
