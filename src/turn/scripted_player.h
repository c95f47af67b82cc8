#pragma once
// A headless whole-game driver for the tests and the benchmarks. The program itself never uses it.
//
// It has three parts:
// - Orders: plain functions on GameState through which a player trades, works the land and borrows
//   in the month being played (CurrentMonth). Each keeps the game's checks for that order in their
//   order (the amount within its maximum and not negative, enough cash, the plot in the right state)
//   and books it as the screens do: bought things are paid at once, orders are booked for the next
//   turn, nothing is ever overspent. A refused order returns false and changes nothing. The amounts
//   are whole numbers, as the screens' amount prompts give them.
// - ScriptedPlayer: a seeded player that uses those orders every month: it sells, exports, refines,
//   imports, surveys, buys, drills and sells plots, trades refineries and storage units, and borrows
//   and repays. Its temperament (how much of its cash it spends, how readily it borrows and repays)
//   comes from the seed, so some players run into missed payments, rented storage and repossession.
//   Its draws come from its own source, never from the game's.
// - HeadlessGame: a new game built with seeded sources and no screen, played month by month.

#include <cstdint>
#include <functional>
#include <memory>

#include "numeric/tagged_number.h"
#include "state/random_source.h"
#include "turn/advance_turn.h"

namespace gusherton {

class GameState;

namespace headless {

// --- Orders of the month being played ---------------------------------------------------------

// Crude: an import is paid at once at the import price and delivered by the next turn; an export
// leaves the stock at once (at most the month's demand in one order) and is paid by the next turn.
bool ImportCrude(GameState& game, double gallons);
bool ExportCrude(GameState& game, double gallons);

// The most gallons of product 1..5 that can still be refined this month: the smallest of the
// refineries' remaining capacity, the crude in stock and what the cash pays for; never below 0.
TaggedNumber MaxRefinable(const GameState& game, int product);
// Refining is paid at once; the crude leaves the stock and frees its storage now, the product comes
// with the next turn.
bool RefineProduct(GameState& game, int product, double gallons);
// A sale leaves the stock and frees its storage at once; the next turn pays it.
bool SellProduct(GameState& game, int product, double gallons);

// Facilities: purchases are paid at once and delivered by the next turn; sales leave at once (a
// storage unit sold takes its 15,000,000 gallons off the free storage) and are paid by the next turn.
bool BuyRefineries(GameState& game, double count);
bool SellRefineries(GameState& game, double count);
bool BuyStorageUnits(GameState& game, double count);
bool SellStorageUnits(GameState& game, double count);

// Land, one plot at a time: a survey costs 15 dollars an acre; a purchase needs a surveyed plot and
// its land value in cash; wells are drilled on an owned plot that is not for sale, at its cost per
// well; a sale puts an owned plot up for sale. The next turn carries the order out.
bool SurveyPlot(GameState& game, int county, int plot);
bool PurchasePlot(GameState& game, int county, int plot);
bool DrillWells(GameState& game, int county, int plot, double wells);
bool SellPlot(GameState& game, int county, int plot);

// The bank: a new loan up to CalculateMaxLoan (paid out, less 5%, by the next turn), fixed at the
// prime rate plus 0.03 or variable at the prime rate; a payment on loan 1..LoanCount from the cash,
// at most its balance, never in the month the loan was taken.
bool TakeOutLoan(GameState& game, double amount, bool variableRate);
bool PayLoan(GameState& game, int loan, double amount);

// --- The player ---------------------------------------------------------------------------------

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(uint64_t seed);

    // Places this month's orders. Leaves no plot marked, as the main menu's cancel would.
    void PlayMonth(GameState& game);

    // How much of its cash the player is ready to spend in a month (0.2 careful .. 1.0 reckless).
    double Spending() const { return spending_; }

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
    double spending_;
    double borrowing_;
    double repaying_;
};

// --- A whole game -----------------------------------------------------------------------------------

// A game of one seed: the new game built with a seeded game source and a seeded plot library, fixed
// clocks and built-in word lists, and a player seeded from the same seed.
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

}  // namespace headless
}  // namespace gusherton
