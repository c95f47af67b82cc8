// Whole games played headless by the scripted player: after every turn of a thousand seeded games
// the turn's guarantees hold; the same seed plays the same game; and a game saved in the middle and
// loaded into a program that has played another game goes on exactly as in the program that saved it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "headless/headless_game.h"
#include "headless/support_whole_game.h"
#include "state/save_file.h"
#include "support/turn_harness.h"

namespace gusherton {
namespace {

using headless::HeadlessGame;
using testing::CheckTurnInvariants;
using testing::RecordBeforeTurn;

// 10 shards x 5 new games x 20 games each = 1,000 whole games. A new game costs several times what
// playing it does, so each new game is played twenty times with other turn draws and another player.
// The soak (tests/headless/soak_whole_games.sh) plays many more through WholeGameSoak below.
constexpr int kShards = 10;
constexpr int kNewGamesPerShard = 5;
constexpr int kGamesPerNewGame = 20;

const char* const kEncounterKinds[] = {"Repossessed ",       "You have missed a payment",
                                       "negative net worth", "You are currently renting storage",
                                       "has been paid off",  "has been depleted"};

// What a run of games ran into: for each kind of warning, the games in which it came up.
struct Encounters {
    std::map<std::string, int> Games;
    int Borrowed = 0;
    int Played = 0;
};

// Plays one whole game of `newGame` with `playSeed` in `game`, checking the turn's guarantees after every
// turn. Returns false (with the failure reported) at the first broken rule.
bool PlayAndCheck(const HeadlessGame& newGame, uint64_t playSeed, HeadlessGame& game, Encounters& encounters) {
    game.Restart(newGame, playSeed);
    TurnHost host;
    std::map<std::string, bool> seen;
    bool borrowed = false;
    while (game.Game->CurrentMonth < kLastMonth) {
        game.Player.PlayMonth(*game.Game);
        borrowed = borrowed || game.Game->LoanCount > 0;
        const testing::BeforeTurn before = RecordBeforeTurn(*game.Game);
        if (AdvanceTurn(*game.Game, game.Random, host) != TurnOutcome::Advanced) {
            ADD_FAILURE() << "the game ended in month " << game.Game->CurrentMonth;
            return false;
        }
        const std::vector<std::string> broken = CheckTurnInvariants(before, *game.Game);
        if (!broken.empty()) {
            ADD_FAILURE() << broken.size() << " broken, the first: " << broken.front();
            return false;
        }
        for (int i = 1; i <= game.Game->WarningCount; ++i) {
            for (const char* kind : kEncounterKinds) {
                if (game.Game->Warnings[i].find(kind) != std::string::npos) seen[kind] = true;
            }
        }
    }
    // The turn from month 120 ends the game.
    game.Player.PlayMonth(*game.Game);
    EXPECT_EQ(AdvanceTurn(*game.Game, game.Random, host), TurnOutcome::GameOver);
    EXPECT_EQ(game.Game->CurrentMonth, kLastMonth);
    for (const auto& [kind, yes] : seen) encounters.Games[kind] += yes ? 1 : 0;
    encounters.Borrowed += borrowed ? 1 : 0;
    ++encounters.Played;
    return true;
}

class WholeGames : public ::testing::TestWithParam<int> {};

TEST_P(WholeGames, KeepTheTurnsGuaranteesAfterEveryTurn) {
    const int shard = GetParam();
    Encounters encounters;
    HeadlessGame newGame(1000 + static_cast<uint64_t>(shard * kNewGamesPerShard));
    HeadlessGame game(newGame);
    for (int n = 0; n < kNewGamesPerShard; ++n) {
        const uint64_t newGameSeed = 1000 + static_cast<uint64_t>(shard * kNewGamesPerShard + n);
        if (n > 0) newGame = HeadlessGame(newGameSeed);
        for (int k = 0; k < kGamesPerNewGame; ++k) {
            const uint64_t playSeed = newGameSeed * 100 + static_cast<uint64_t>(k);
            SCOPED_TRACE("new game " + std::to_string(newGameSeed) + ", play " + std::to_string(playSeed));
            PlayAndCheck(newGame, playSeed, game, encounters);
        }
    }
    // The player must have met the hard cases in some of these games, or the checks saw little.
    for (const char* kind : kEncounterKinds) {
        EXPECT_GT(encounters.Games[kind], 0) << "no game of the shard met: " << kind;
    }
    EXPECT_GT(encounters.Borrowed, encounters.Played / 4);
}

// The long run: GUSHERTON_SOAK_GAMES games (default 20,000) from seeds after those of the suite,
// twenty to a new game. Disabled in the suite; tests/headless/soak_whole_games.sh runs it.
TEST(WholeGameSoak, DISABLED_KeepTheTurnsGuaranteesOverManyGames) {
    const char* setting = std::getenv("GUSHERTON_SOAK_GAMES");
    const long games = setting ? std::strtol(setting, nullptr, 10) : 20000;
    Encounters encounters;
    int failures = 0;
    HeadlessGame newGame(100000);
    HeadlessGame game(newGame);
    for (long g = 0; g < games && failures < 10; g += kGamesPerNewGame) {
        const uint64_t newGameSeed = 100000 + static_cast<uint64_t>(g / kGamesPerNewGame);
        if (g > 0) newGame = HeadlessGame(newGameSeed);
        for (int k = 0; k < kGamesPerNewGame && g + k < games; ++k) {
            const uint64_t playSeed = newGameSeed * 100 + static_cast<uint64_t>(k);
            SCOPED_TRACE("new game " + std::to_string(newGameSeed) + ", play " + std::to_string(playSeed));
            if (!PlayAndCheck(newGame, playSeed, game, encounters)) ++failures;
        }
    }
    std::printf("%d games played\n", encounters.Played);
    for (const auto& [kind, count] : encounters.Games) std::printf("  %6d met \"%s\"\n", count, kind.c_str());
}

INSTANTIATE_TEST_SUITE_P(Shards, WholeGames, ::testing::Range(0, kShards));

TEST(WholeGame, TheSameSeedPlaysTheSameGame) {
    for (uint64_t seed : {7u, 42u}) {
        SCOPED_TRACE(seed);
        HeadlessGame first(seed);
        HeadlessGame second(seed);
        TurnHost host;
        EXPECT_EQ(headless::PlayWholeGame(first, host), kLastMonth - 1);
        EXPECT_EQ(headless::PlayWholeGame(second, host), kLastMonth - 1);
        EXPECT_EQ(testing::AllDifferences(*first.Game, *second.Game), std::vector<std::string>{});

        // And a replay of one new game with one play seed, twice.
        const HeadlessGame newGame(seed);
        HeadlessGame third(newGame, 99);
        HeadlessGame fourth(newGame, 99);
        headless::PlayWholeGame(third, host);
        headless::PlayWholeGame(fourth, host);
        EXPECT_EQ(testing::AllDifferences(*third.Game, *fourth.Game), std::vector<std::string>{});
        // Another play seed plays another game.
        EXPECT_NE(third.Game->NetWorth[kLastMonth], first.Game->NetWorth[kLastMonth]);
    }
}

// A headless game starts as the window starts the game it plays, with no server to send scores to.
TEST(WholeGame, StartsAsThePlayedGameOfTheWindow) {
    const HeadlessGame game(7);
    EXPECT_EQ(game.Game->SaveFileName, "");
    EXPECT_EQ(game.Game->HighScoreBaseUrl, "");
    EXPECT_EQ(game.Game->VoiceMode, VoiceModeCode::Full);
    EXPECT_EQ(game.Game->ChartSpan, ChartSpanCode::EntireTime);
    EXPECT_EQ(game.Game->WarningArrowState, WarningArrowCode::NoneLit);
}

// 64-bit FNV-1a of a game's save-file bytes.
uint64_t SaveFileDigest(const GameState& game) {
    uint64_t digest = 14695981039346656037u;
    for (const uint8_t byte : EncodeSaveFile(game)) {
        digest ^= byte;
        digest *= 1099511628211u;
    }
    return digest;
}

// One seed's new game and whole game, pinned by their save files: a change to the new game, the turn
// or the scripted player that makes another game of the same seed shows here. A change meant to do so
// renews the two figures in the same commit and says why.
TEST(WholeGame, OneSeedsGameIsPinned) {
    const HeadlessGame newGame(7);
    HeadlessGame played(newGame, 99);
    TurnHost host;
    headless::PlayWholeGame(played, host);
    EXPECT_EQ(SaveFileDigest(*newGame.Game), 0x7e23d87ec9380fb7u);
    EXPECT_EQ(SaveFileDigest(*played.Game), 0xddab63368f842ad0u);
}

// The turn's outputs that are not in the save file but are read after the turn.
std::vector<std::string> UnsavedDifferences(const GameState& a, const GameState& b) {
    std::vector<std::string> found;
    const int m = a.CurrentMonth;
    if (testing::WarningTexts(a) != testing::WarningTexts(b)) found.push_back("Warnings");
    if (testing::VoiceTexts(a) != testing::VoiceTexts(b)) found.push_back("VoiceMessages");
    if (a.CurrentWarning != b.CurrentWarning || a.WarningArrowState != b.WarningArrowState) found.push_back("arrows");
    if (a.SelectedLoan != b.SelectedLoan) found.push_back("SelectedLoan");
    if (a.CreditUpgradeCounter != b.CreditUpgradeCounter) found.push_back("CreditUpgradeCounter");
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        if (!testing::SameTagged(a.ProductCostBasis[code][m], b.ProductCostBasis[code][m])) {
            found.push_back("ProductCostBasis " + std::to_string(code));
        }
    }
    return found;
}

// The save file of a game, but for the county snapshots of the current month. No turn has written
// those yet (each turn writes the month it leaves), so they hold whatever the memory held: zeros
// after a new game, the other game's snapshots in a program that played one to a later month.
std::vector<uint8_t> SavedItems(const GameState& game) {
    auto copy = std::make_unique<GameState>(game);  // several megabytes: not on the stack
    for (int c = 0; c < kHistoryCountySlots; ++c) copy->CountyHistory[c][copy->CurrentMonth] = CountyHistoryRecord{};
    return EncodeSaveFile(*copy);
}

TEST(WholeGame, ASavedGameLoadedInAProgramThatPlayedAnotherGameGoesOnTheSame) {
    const struct {
        uint64_t seed;
        int saveMonth;
    } cases[] = {{11, 2}, {12, 37}, {13, 90}, {14, 119}};
    for (const auto& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + ", saved in month " + std::to_string(c.saveMonth));
        TurnHost host;
        LoadGameHost loadHost;

        HeadlessGame saved(c.seed);
        headless::PlayUntilMonth(saved, c.saveMonth, host);
        const std::vector<uint8_t> file = EncodeSaveFile(*saved.Game);

        // The program that saved it loads it back...
        HeadlessGame here(saved);
        ASSERT_TRUE(LoadSaveFile(*here.Game, file, loadHost));
        // ...and another run of the program (the same start, so the same motherlode) that first played
        // a whole other game loads it too. Both go on with the same player and the same draws.
        HeadlessGame start(c.seed);
        HeadlessGame there(start, c.seed + 500);
        headless::PlayWholeGame(there, host);
        ASSERT_TRUE(LoadSaveFile(*there.Game, file, loadHost));
        there.Random = saved.Random;
        there.Player = saved.Player;

        EXPECT_TRUE(SavedItems(*there.Game) == SavedItems(*here.Game));
        int turns = 0;
        while (here.Game->CurrentMonth < kLastMonth) {
            ASSERT_EQ(headless::PlayMonth(here, host), TurnOutcome::Advanced);
            ASSERT_EQ(headless::PlayMonth(there, host), TurnOutcome::Advanced);
            ++turns;
            ASSERT_EQ(UnsavedDifferences(*here.Game, *there.Game), std::vector<std::string>{})
                << "month " << here.Game->CurrentMonth;
            if (turns % 10 == 0 || here.Game->CurrentMonth == kLastMonth) {
                ASSERT_TRUE(SavedItems(*here.Game) == SavedItems(*there.Game)) << "month " << here.Game->CurrentMonth;
            }
        }
        EXPECT_EQ(here.Game->CurrentMonth, kLastMonth);
    }
}

}  // namespace
}  // namespace gusherton
