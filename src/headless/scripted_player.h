#pragma once
// A seeded player for headless games (tests, benchmarks, fuzzing); the program itself never uses it.
//
// Every month it sells, exports, refines, imports, surveys, buys, drills and sells plots, trades
// refineries and storage units, and borrows and repays, always through the month's orders
// (src/orders), so it is held to the same checks as the screens and never overspends. Its
// temperament (how much of its cash it spends, how readily it borrows and repays) comes from the
// seed, so some players run into missed payments, rented storage and repossession. Its draws come
// from its own source, never from the game's.

#include <cstdint>

#include "state/random_source.h"

namespace gusherton {

class GameState;

namespace headless {

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(uint64_t seed);

    // Places this month's orders. Leaves no plot marked, as the main menu's cancel would.
    void PlayMonth(GameState& game);

private:
    float Draw() { return random_.Draw(); }
    double Fraction(double low, double high) { return low + (high - low) * static_cast<double>(Draw()); }
    int Pick(int count);  // 0..count-1

    void SellAndExport(GameState& game);
    void Refine(GameState& game);
    void WorkTheLand(GameState& game);
    void TradeFacilities(GameState& game);
    void Bank(GameState& game);
    void Import(GameState& game);

    SeededRandomSource random_;
    double spending_;  // how much of its cash it is ready to spend in a month (0.2 careful .. 1.0 reckless)
    double borrowing_;
    double repaying_;
};

}  // namespace headless
}  // namespace gusherton
