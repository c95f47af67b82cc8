#pragma once
// The figures of the end-of-game window, gathered once from the game state when the game ends.
//
// Every sum starts at the whole number 0 (Int16) and takes the kind the tagged arithmetic gives it,
// widening instead of overflowing, so a whole game of gallons or dollars is held in full. Sums over
// months run over months 1 to CurrentMonth, the month in which the game ended included.

#include <cstdint>

#include "numeric/tagged_number.h"
#include "state/records.h"

namespace gusherton {

class GameState;

inline constexpr int kAllProducts = 6;  // "all products" in the end-of-game product figures

struct EndGameStatistics {
    // General.
    TaggedNumber FinalNetWorth;       // dollars, NetWorth of the last month
    TaggedNumber FinalCash;           // dollars, Cash of the last month
    TaggedNumber TotalCrudeImported;  // gallons
    TaggedNumber TotalCrudeExported;  // gallons
    int32_t HoursPlayed = 0;          // whole hours since the program's new game
    int32_t MinutesPlayed = 0;        // whole minutes beyond those hours, 0..59

    // Banking.
    TaggedNumber TotalBorrowed;            // dollars, since the program started
    TaggedNumber TotalLoanInterest;        // dollars, since the program started
    TaggedNumber TotalGallonsRepossessed;  // gallons, since the program started
    TaggedNumber TotalTaxesPaid;           // dollars, over the game's months

    // County by county: counties 1..6, and 7 (kAllCounties) the sum of 1..6. Element 0 is not used.
    TaggedNumber CountyPlotsOwned[kAllCounties + 1];        // plots owned, for sale, sold or repossessed
    TaggedNumber CountyCrudeFromWells[kAllCounties + 1];    // gallons pumped
    TaggedNumber CountyAcreage[kAllCounties + 1];           // acres of those plots
    TaggedNumber CountyInitialLandValue[kAllCounties + 1];  // dollars, their value with full reserves
    TaggedNumber CountyWells[kAllCounties + 1];             // wells on every plot of the county
    TaggedNumber CountyWellsValue[kAllCounties + 1];        // dollars, wells x cost per well

    // Products: 1..5 (ProductCode), and 6 (kAllProducts) the sum of 1..5. Element 0 is not used.
    TaggedNumber ProductRefined[kAllProducts + 1];       // gallons
    TaggedNumber ProductRefinedValue[kAllProducts + 1];  // dollars, refining cost x gallons refined
    TaggedNumber ProductSold[kAllProducts + 1];          // gallons
    TaggedNumber ProductSoldValue[kAllProducts + 1];     // dollars, market price x gallons sold
};

// Time played from the tick count at the new game to `tickNow`, both 32-bit millisecond counts. The
// difference is taken modulo 2^32, so a clock that wrapped round once in between still counts right.
struct TimePlayed {
    int32_t Hours = 0;
    int32_t Minutes = 0;
};
TimePlayed TimePlayedBetween(int32_t gameStartTick, int32_t tickNow);

// Gathers every figure from the game. `tickNow` is the millisecond tick count read when the window
// opened, from the same clock GameStartTick was read from (SystemTickCount, unless the program
// was given another). Plot areas come from the plot library's CalculateArea.
//
// Plots counted in "owned" figures (plots owned, acreage, initial land value): every plot whose
// OwnState is Owned or whose SaleState is Sold, so a plot up for sale, sold or repossessed still
// counts. Wells count on every plot whatever became of it; each plot's Wells x CostPerWell is formed
// in 64 bits (kept exact as a Decimal when it leaves the 32-bit range).
EndGameStatistics GatherEndGameStatistics(const GameState& game, int32_t tickNow);

}  // namespace gusherton
