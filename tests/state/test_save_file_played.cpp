// Saving and loading real games: a new game, and games played for months by the turn.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "state/calendar.h"
#include "state/game_state.h"
#include "state/random_source.h"
#include "state/save_file.h"
#include "state/test_save_file_checks.h"
#include "state/test_save_file_played.h"
#include "state/word_lists.h"
#include "turn/advance_turn.h"
#include "turn/turn_host.h"

namespace gusherton {
namespace {

using namespace save_checks;
using played_games::NewGame;
using played_games::PlayedGame;
using testing::GameFields;
using testing::SameGame;
using testing::SameTagged;

int PlotCount(const GameState& game) {
    int plots = 0;
    for (int c = 1; c <= kCountyCount; ++c) plots += game.Counties[c].NumPlots;
    return plots;
}

size_t NameCharacters(const GameState& game) {
    size_t characters = 0;
    for (int c = 1; c <= kCountyCount; ++c)
        for (int p = 1; p <= game.Counties[c].NumPlots; ++p) characters += CharacterCount(game.PlotName[c][p]);
    return characters;
}

TEST(SaveFilePlayed, NewGameComesBackIdentical) {
    const auto game = NewGame(11);
    const std::vector<uint8_t> bytes = EncodeSaveFile(*game);
    auto fresh = GameState::Create();
    auto other = NewGame(12);
    RecordingHost host;
    for (GameState* target : {fresh.get(), other.get()}) {
        const SaveFileResult result = LoadSaveFile(*target, bytes, host);
        ASSERT_TRUE(result.Ok) << result.Message;
        EXPECT_TRUE(SameGame(*game, *target, GameFields::Saved));
        EXPECT_EQ(EncodeSaveFile(*target), bytes);
    }
}

TEST(SaveFilePlayed, NewGameFileSizeFollowsFromItsPlotsAndNames) {
    // Month 1 of a new game holds crude and storage as Int32, crude orders and product stocks as
    // Int16, and everything else tagged Empty: 98,594 bytes, 88 a plot, one a name character.
    for (const uint64_t seed : {1u, 2u, 3u}) {
        const auto game = NewGame(seed);
        const size_t size = EncodeSaveFile(*game).size();
        EXPECT_EQ(size, 98594 + 88 * static_cast<size_t>(PlotCount(*game)) + NameCharacters(*game)) << seed;
        EXPECT_EQ(size, ExpectedFileSize(*game)) << seed;
    }
}

// Plot names are three words of the word lists, which are cut to kMaxWordCharacters each as they are
// read: a new game from lists of the longest words (and longer) saves and loads back.
TEST(SaveFilePlayed, NewGameOfTheLongestWordsComesBackIdentical) {
    WordLists words;
    for (size_t k = 0; k < words.Lists.size(); ++k) {
        words.Lists[k] = ParseWordList("2\n" + std::string(kMaxWordCharacters, static_cast<char>('a' + k)) + "\n" +
                                           std::string(5000, '\xe9') + "\n",
                                       "dat.dat");
    }
    auto game = GameState::Create();
    SeededRandomSource random(3);
    LandplotLibrary library(3);
    NewGameHost newGameHost;
    NewGameSettings settings;
    settings.TickCount = [] { return int32_t{0}; };
    settings.Now = [] { return 37000.5; };
    InitializeNewGame(*game, random, library, newGameHost, settings, words);
    EXPECT_EQ(CharacterCount(game->PlotName[1][1]), 3 * kMaxWordCharacters);
    const std::vector<uint8_t> bytes = EncodeSaveFile(*game);
    auto loaded = GameState::Create();
    RecordingHost host;
    const SaveFileResult result = LoadSaveFile(*loaded, bytes, host);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_TRUE(SameGame(*game, *loaded, GameFields::Saved));
}

// A clock set beyond the calendar's years dates a new game on the nearest day its 120 months fit after,
// so that its save file loads.
TEST(SaveFilePlayed, NewGameOnAClockBeyondTheCalendarComesBackIdentical) {
    for (const double now : {1e12, -1e9, 2958465.5}) {
        auto game = GameState::Create();
        SeededRandomSource random(4);
        LandplotLibrary library(4);
        NewGameHost newGameHost;
        NewGameSettings settings;
        settings.DataFolder = played_games::AssetsFolder();
        settings.TickCount = [] { return int32_t{0}; };
        settings.Now = [now] { return now; };
        InitializeNewGame(*game, random, library, newGameHost, settings);
        EXPECT_TRUE(IsGameStartDate(game->StartDate)) << now;
        auto loaded = GameState::Create();
        LoadGameHost host;
        const SaveFileResult result = LoadSaveFile(*loaded, EncodeSaveFile(*game), host);
        EXPECT_TRUE(result.Ok) << now << ": " << result.Message;
    }
}

TEST(SaveFilePlayed, PlayedGamesComeBackIdentical) {
    for (const int months : {2, 30, 120}) {
        SCOPED_TRACE("month " + std::to_string(months));
        const auto game = PlayedGame(months, static_cast<uint64_t>(months));
        ASSERT_EQ(game->CurrentMonth, months);
        const std::vector<uint8_t> bytes = EncodeSaveFile(*game);
        EXPECT_EQ(bytes.size(), ExpectedFileSize(*game));
        EXPECT_TRUE(game->SpareMonthly[months].IsEmpty());

        auto target = NewGame(99);
        RecordingHost host;
        const SaveFileResult result = LoadSaveFile(*target, bytes, host);
        ASSERT_TRUE(result.Ok) << result.Message;
        EXPECT_TRUE(SameGame(*game, *target, GameFields::Saved));
        EXPECT_EQ(EncodeSaveFile(*target), bytes);
        EXPECT_EQ(host.Calls, 1);
    }
}

// What the turn delivers and pumps into the month just begun, and the plots' states.
void ExpectSameDeliveries(const GameState& a, const GameState& b) {
    const int m = a.CurrentMonth;
    ASSERT_EQ(m, b.CurrentMonth);
    EXPECT_TRUE(SameBits(a.Cash[m], b.Cash[m])) << a.Cash[m] << " vs " << b.Cash[m];
    EXPECT_TRUE(SameTagged(a.CrudeInStock[m], b.CrudeInStock[m]));
    EXPECT_EQ(a.Refineries[m], b.Refineries[m]);
    EXPECT_EQ(a.StorageUnits[m], b.StorageUnits[m]);
    for (int p = 1; p <= kProductCount; ++p) EXPECT_TRUE(SameTagged(a.Product(m, p).InStock, b.Product(m, p).InStock));
    for (int w = 1; w <= 7; ++w) {
        EXPECT_TRUE(SameTagged(a.CrudeMarket[m - 1].CrudeFromWells[w], b.CrudeMarket[m - 1].CrudeFromWells[w])) << w;
    }
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& x = a.Counties[c];
        const CountyRecord& y = b.Counties[c];
        for (int p = 1; p <= x.NumPlots; ++p) {
            ASSERT_EQ(x.SurveyState[p], y.SurveyState[p]) << c << " " << p;
            ASSERT_EQ(x.OwnState[p], y.OwnState[p]) << c << " " << p;
            ASSERT_EQ(x.Wells[p], y.Wells[p]) << c << " " << p;
            ASSERT_EQ(x.ReservesRemaining[p], y.ReservesRemaining[p]) << c << " " << p;
            ASSERT_EQ(x.SaleState[p], y.SaleState[p]) << c << " " << p;
        }
    }
}

TEST(SaveFilePlayed, LoadedGameGetsOnlyItsOwnDeliveriesWhateverWasPlayedBefore) {
    // A game saved in month 10, loaded once into a new game and once into a game played to month
    // 50, then played on with the same draws: no order or pumping of the month-50 game may show.
    const std::vector<uint8_t> saved = EncodeSaveFile(*PlayedGame(10, 7));
    auto newGame = NewGame(21);
    auto longGame = PlayedGame(50, 22);
    double ordersLeftBehind = 0;
    for (int m = 11; m <= 50; ++m) {
        ordersLeftBehind += longGame->CrudeMarket[m].CrudeImported.ToDouble() +
                            longGame->FacilityMarket[m].RefineriesBought +
                            longGame->FacilityMarket[m].StorageUnitsBought;
    }
    ASSERT_GT(ordersLeftBehind, 0) << "the long game should leave orders behind in the months after 10";
    // The motherlode belongs to the program run and stays through a load: the same in both.
    longGame->MotherlodeCounty = newGame->MotherlodeCounty;
    longGame->MotherlodePlot = newGame->MotherlodePlot;

    LoadGameHost loadHost;
    ASSERT_TRUE(LoadSaveFile(*newGame, saved, loadHost).Ok);
    ASSERT_TRUE(LoadSaveFile(*longGame, saved, loadHost).Ok);
    SeededRandomSource drawsA(5), drawsB(5);
    TurnHost turnHost;
    std::mt19937_64 diceA(9), diceB(9);
    for (int turn = 1; turn <= 12; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        played_games::PlayMonth(*newGame, diceA);
        played_games::PlayMonth(*longGame, diceB);
        AdvanceTurn(*newGame, drawsA, turnHost);
        AdvanceTurn(*longGame, drawsB, turnHost);
        ExpectSameDeliveries(*newGame, *longGame);
        if (HasFailure()) break;
    }
}

// A new game with five loans whose next payment is more than the month's cash: the first turn misses
// all five and takes the rating from AAA to D.
std::unique_ptr<GameState> NewGameMissingFiveLoans(uint64_t seed) {
    auto game = NewGame(seed);
    game->LoanCount = 5;
    game->Loans.resize(6);
    for (int i = 1; i <= 5; ++i) {
        LoanRecord& loan = game->Loans[static_cast<size_t>(i)];
        loan.MonthTaken = 1;
        loan.MaturityMonth = 61;
        loan.Balance = 120000;
        loan.Rate = 0.1f;
        loan.MonthlyPrincipal = TaggedNumber::FromInt16(2000);
        loan.Arrears = TaggedNumber::FromInt16(0);
        loan.PaymentDue = game->Cash[1] + 1;
    }
    return game;
}

// After the miss every payment is made: the month's cash is set high before each turn.
void PlayPayingTurn(GameState& game, RandomSource& draws) {
    TurnHost host;
    if (game.CurrentMonth > 1) game.Cash[game.CurrentMonth] = 1e8;
    AdvanceTurn(game, draws, host);
}

// A loan payment missed, the game saved while the rating recovers and loaded into a new run and into a
// run with another game, whose own recovery is running: every game recovers in the same months as the
// game that was never saved, whatever month it was saved in.
TEST(SaveFilePlayed, LoadedGameRecoversItsCreditRatingAsTheGameNeverSaved) {
    constexpr int kLastTurnMonth = 45;
    auto played = NewGameMissingFiveLoans(31);
    SeededRandomSource draws(8);
    std::vector<std::vector<uint8_t>> saves(kLastTurnMonth + 1);
    while (played->CurrentMonth < kLastTurnMonth) {
        PlayPayingTurn(*played, draws);
        saves[static_cast<size_t>(played->CurrentMonth)] = EncodeSaveFile(*played);
    }
    // AAA to D in month 2, then one grade every seven turns from month 8.
    ASSERT_EQ(played->CreditRating[2], CreditRatingCode::D);
    std::vector<int> rises;
    for (int m = 3; m <= kLastTurnMonth; ++m) {
        if (played->CreditRating[m] > played->CreditRating[m - 1]) rises.push_back(m);
    }
    ASSERT_EQ(rises, (std::vector<int>{8, 15, 22, 29, 36}));

    for (const int savedIn : {2, 4, 7, 8, 14, 20, 35, 36, 40}) {
        SCOPED_TRACE("saved in month " + std::to_string(savedIn));
        auto fresh = GameState::Create();
        auto other = PlayedGame(30, 9);
        other->CreditUpgradeCounter = 5;
        for (GameState* loaded : {fresh.get(), other.get()}) {
            LoadGameHost loadHost;
            ASSERT_TRUE(LoadSaveFile(*loaded, saves[static_cast<size_t>(savedIn)], loadHost).Ok);
            // The game that was never saved, replayed to the month of the save with the same draws.
            auto again = NewGameMissingFiveLoans(31);
            SeededRandomSource againDraws(8);
            while (again->CurrentMonth < savedIn) PlayPayingTurn(*again, againDraws);
            ASSERT_EQ(loaded->CreditUpgradeCounter, again->CreditUpgradeCounter);
            loaded->MotherlodeCounty = again->MotherlodeCounty;
            loaded->MotherlodePlot = again->MotherlodePlot;
            SeededRandomSource loadedDraws = againDraws;
            while (again->CurrentMonth < kLastTurnMonth) {
                PlayPayingTurn(*again, againDraws);
                PlayPayingTurn(*loaded, loadedDraws);
                ASSERT_EQ(loaded->CreditRating[loaded->CurrentMonth], again->CreditRating[again->CurrentMonth])
                    << "month " << again->CurrentMonth;
                ASSERT_EQ(loaded->CreditUpgradeCounter, again->CreditUpgradeCounter) << "month " << again->CurrentMonth;
            }
        }
    }
}

// Files the game could never have written: more wells booked than any game can pay for (the next
// turn would draw for each of them for seconds), or the rent overdue for a number of months the
// turn never leaves. Each case is a real saved game with one thing changed.
TEST(SaveFilePlayed, BookedDrillingAndOverdueRentBeyondWhatAGameLeavesAreRefused) {
    enum class Spread { OnePlot, EveryPlot };
    const struct {
        const char* name;
        int64_t wells;  // booked over all plots of all counties, -1 leaves the orders as played
        Spread spread;
        int rentOverdue;  // in the month played, -9 leaves it as played
        bool loads;
        const char* refusal;
    } cases[] = {
        {"the most wells on one plot", 100'000'000, Spread::OnePlot, -9, true, ""},
        {"the most wells over every plot", 100'000'000, Spread::EveryPlot, -9, true, ""},
        {"a well too many on one plot", 100'000'001, Spread::OnePlot, -9, false,
         "100000001 wells are booked for drilling, more than the 100000000 any game can pay for (the plots)"},
        {"a well too many over every plot", 100'000'001, Spread::EveryPlot, -9, false,
         "100000001 wells are booked for drilling"},
        {"the most a plot's order can hold", 2'147'483'647, Spread::OnePlot, -9, false, "wells are booked"},
        {"rent not overdue", -1, Spread::OnePlot, 0, true, ""},
        {"rent overdue a month", -1, Spread::OnePlot, 1, true, ""},
        {"rent overdue two months", -1, Spread::OnePlot, 2, false, "the months the rent is overdue is 2"},
        {"rent overdue -1 months", -1, Spread::OnePlot, -1, false, "the months the rent is overdue is -1"},
    };
    const auto played = PlayedGame(8, 21);
    auto inPlay = PlayedGame(3, 22);
    const auto before = GameState::Create();
    *before = *inPlay;
    const std::vector<uint8_t> bytesBefore = EncodeSaveFile(*inPlay);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = GameState::Create();
        *file = *played;
        if (c.wells >= 0) {
            // Over every plot: the same share on each, the remainder one well each on the first plots.
            const int64_t plots = PlotCount(*file);
            int64_t index = 0;
            int64_t booked = 0;
            for (int county = 1; county <= kCountyCount; ++county) {
                for (int p = 1; p <= file->Counties[county].NumPlots; ++p, ++index) {
                    const int64_t order = c.spread == Spread::OnePlot ? (index == 0 ? c.wells : 0)
                                                                      : c.wells / plots + (index < c.wells % plots);
                    file->Counties[county].DrillOrder[p] = static_cast<int32_t>(order);
                    booked += order;
                }
            }
            ASSERT_EQ(booked, c.wells);
        }
        if (c.rentOverdue != -9) file->RentOverdueMonths[file->CurrentMonth] = static_cast<int16_t>(c.rentOverdue);
        const std::vector<uint8_t> bytes = EncodeSaveFile(*file);

        RecordingHost host;
        const SaveFileResult result = LoadSaveFile(*inPlay, bytes, host);
        if (c.loads) {
            ASSERT_TRUE(result.Ok) << result.Message;
            EXPECT_EQ(EncodeSaveFile(*inPlay), bytes);
            *inPlay = *before;  // the next case starts from the same game in play
            continue;
        }
        EXPECT_FALSE(result.Ok);
        EXPECT_NE(result.Message.find(c.refusal), std::string::npos) << result.Message;
        EXPECT_NE(result.Message.find("The game in play is unchanged."), std::string::npos) << result.Message;
        EXPECT_EQ(host.Calls, 0);
        EXPECT_TRUE(SameGame(*before, *inPlay, GameFields::Saved));
        EXPECT_EQ(EncodeSaveFile(*inPlay), bytesBefore);
    }
}

}  // namespace
}  // namespace gusherton
