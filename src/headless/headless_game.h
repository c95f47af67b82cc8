#pragma once
// Whole headless games for the tests, the benchmarks and the fuzzer: a new game built with seeded
// sources and no screen, played month by month by the scripted player.

#include <cstdint>
#include <functional>
#include <memory>

#include "headless/scripted_player.h"
#include "state/game_state.h"
#include "state/random_source.h"
#include "turn/advance_turn.h"

namespace gusherton::headless {

// A game of one seed: the new game built with a seeded game source and a seeded plot library, fixed
// clocks and built-in word lists, started as a played game is (StartPlayedGame: no server), and a
// player seeded from the same seed.
struct HeadlessGame {
    explicit HeadlessGame(uint64_t seed);
    // Another game from the same new game: a copy of `newGame` whose turns draw from a source seeded
    // with `playSeed` and whose player is seeded with it. Building a new game costs far more than
    // playing one, so many games can share a few new games.
    HeadlessGame(const HeadlessGame& newGame, uint64_t playSeed);
    HeadlessGame(const HeadlessGame& other);
    // Makes this the game of `newGame` with `playSeed`, as the constructor above does, reusing this
    // game's memory (a game is several megabytes; the many-game tests restart one game in place).
    void Restart(const HeadlessGame& newGame, uint64_t playSeed);
    HeadlessGame& operator=(const HeadlessGame& other);

    std::unique_ptr<GameState> Game;
    SeededRandomSource Random;  // the game's source: the new game's draws, then the turns'
    ScriptedPlayer Player;
};

// Called after every turn that advanced the game.
using AfterTurn = std::function<void(const GameState&)>;

// One month: the player's orders, then the turn.
TurnOutcome PlayMonth(HeadlessGame& game, TurnHost& host);

// Plays months until the month `lastMonth` is current (or the game is over). Returns the turns that
// advanced.
int PlayUntilMonth(HeadlessGame& game, int lastMonth, TurnHost& host, const AfterTurn& afterTurn = {});

// Plays the game to its end: every month to 120, then the turn that ends it. Returns the turns that
// advanced (119 from a new game).
int PlayWholeGame(HeadlessGame& game, TurnHost& host, const AfterTurn& afterTurn = {});

}  // namespace gusherton::headless
