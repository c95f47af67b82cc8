/*
 * Builds headless games and plays them month by month. The seed constructor makes a new game
 * through InitializeNewGame with fixed clocks and the built-in word lists, then starts it as a
 * played game. The playSeed constructor and Restart copy a finished new game and give it fresh
 * turn and player sources, so one costly build serves many plays. PlayMonth runs the scripted
 * player's orders before AdvanceTurn, and the two play loops repeat it.
 */
#include "headless/headless_game.h"

#include "landplot/landplot_library.h"
#include "state/game_state.h"
#include "state/new_game.h"
#include "state/word_lists.h"

namespace gusherton::headless {

namespace {

// Plot names are three words of these lists run together.
WordLists BuiltInWordLists() {
    WordLists words;
    words.Lists[0] = {"Red", "Lone", "Dry", "Cedar", "Windy", "Mesquite", "Copper", "Prairie"};
    words.Lists[1] = {"Rock", "Oak", "Pine", "Mill", "Fork", "Dog", "Horse", "Well"};
    words.Lists[2] = {"Hill", "Creek", "Flats", "Ridge", "Hollow", "Draw", "Bend", "Gap"};
    return words;
}

}  // namespace

HeadlessGame::HeadlessGame(uint64_t seed) : Game(GameState::Create()), Random(seed), Player(seed) {
    LandplotLibrary library(seed);
    NewGameHost host;
    NewGameSettings settings;
    // Constant clocks, so whatever InitializeNewGame takes from them is the same on every run.
    settings.TickCount = [] { return 0; };
    settings.Now = [] { return 36951.5; };  // noon of the first of March 2001
    InitializeNewGame(*Game, Random, library, host, settings, BuiltInWordLists());
    // Played as the window plays a game, with no server to send scores to.
    StartPlayedGame(*Game, PlayedGameStart{});
}

namespace {
// The turns' source gets a seed other than playSeed, which is the value the player receives.
uint64_t TurnSeed(uint64_t playSeed) { return playSeed ^ 0x5EED0000ull; }
}  // namespace

HeadlessGame::HeadlessGame(const HeadlessGame& newGame, uint64_t playSeed)
    : Game(std::make_unique<GameState>(*newGame.Game)), Random(TurnSeed(playSeed)), Player(playSeed) {}

void HeadlessGame::Restart(const HeadlessGame& newGame, uint64_t playSeed) {
    *Game = *newGame.Game;
    Random = SeededRandomSource(TurnSeed(playSeed));
    Player = ScriptedPlayer(playSeed);
}

// A unique_ptr cannot be copied, so the state is deep-copied into a new GameState.
HeadlessGame::HeadlessGame(const HeadlessGame& other)
    : Game(std::make_unique<GameState>(*other.Game)), Random(other.Random), Player(other.Player) {}

HeadlessGame& HeadlessGame::operator=(const HeadlessGame& other) {
    if (this != &other) {
        *Game = *other.Game;
        Random = other.Random;
        Player = other.Player;
    }
    return *this;
}

TurnOutcome PlayMonth(HeadlessGame& game, TurnHost& host) {
    game.Player.PlayMonth(*game.Game);
    return AdvanceTurn(*game.Game, game.Random, host);
}

int PlayUntilMonth(HeadlessGame& game, int lastMonth, TurnHost& host, const AfterTurn& afterTurn) {
    int turns = 0;
    while (game.Game->CurrentMonth < lastMonth) {
        // Any outcome other than Advanced ends the loop before that turn is counted or afterTurn
        // is called.
        if (PlayMonth(game, host) != TurnOutcome::Advanced) break;
        ++turns;
        if (afterTurn) afterTurn(*game.Game);
    }
    return turns;
}

int PlayWholeGame(HeadlessGame& game, TurnHost& host, const AfterTurn& afterTurn) {
    const int turns = PlayUntilMonth(game, kLastMonth, host, afterTurn);
    PlayMonth(game, host);  // the month-120 orders, then the turn that ends the game
    // The closing turn's outcome is not checked, and that turn is not counted.
    return turns;
}

}  // namespace gusherton::headless
