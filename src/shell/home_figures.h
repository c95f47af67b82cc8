// The figures of the home screen, worked out from the game: every label's text, the two colour
// rules and the progress chart's values. Reads the game and changes nothing.
#pragma once

#include <string>

#include "numeric/tagged_number.h"

namespace gusherton {

class GameState;

// Over the plots 1..NumPlots of counties 1..6 whose OwnState is not NotOwned (owned, bought this
// month or marked for purchase alike): their number, their wells and their remaining reserves. Each
// total starts from the whole number 0 and widens as it grows.
TaggedNumber CountOwnedPlots(const GameState& game);
TaggedNumber TotalOwnedWells(const GameState& game);
TaggedNumber TotalOwnedReserves(const GameState& game);

struct HomeScreenFigures {
    std::string Month;                 // mainLabel22: "March 2001 (9)"
    std::string NetWorth;              // mainLabel11
    std::string Cash;                  // mainLabel12
    std::string CrudeInStock;          // mainLabel13
    std::string Plots;                 // mainLabel14
    std::string Wells;                 // mainLabel15
    std::string Reserves;              // mainLabel16
    std::string Refineries;            // mainLabel17
    std::string RefinableGallons;      // mainLabel18
    std::string StorageUnits;          // mainLabel19
    std::string StorageAvailable;      // mainLabel20
    std::string RentDebt;              // mainLabel21
    std::string LastNetWorth;          // mainLabel23
    std::string ThisNetWorth;          // mainLabel24
    std::string NetProfit;             // mainLabel25
    std::string Taxes;                 // mainLabel26
    bool ShowPreviousMonth = false;    // from month 2 on
    bool ProfitIsLoss = false;         // mainLabel25 light red
    bool StorageOverCapacity = false;  // mainLabel20 light red
    // The progress chart: percent of the goal p split over its two columns, and the row label.
    double Progress = 0;
    std::string ChartColumn1;
    std::string ChartColumn2;
    std::string ChartRowLabel;  // "12.35% of billionaire"
};

// The figures of month CurrentMonth (at least 1; month CurrentMonth - 1 gives last month's figures).
HomeScreenFigures ComputeHomeScreenFigures(const GameState& game);

}  // namespace gusherton
