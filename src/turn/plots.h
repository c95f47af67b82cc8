#pragma once
// The plot work of a turn: the end-of-month snapshot of every county, pumping and depletion, plots
// found dry, the land orders of the month just played (surveys, purchases, drilling) and plot sales.

#include <cstdint>
#include <string>

#include "numeric/tagged_number.h"
#include "turn/turn_context.h"

namespace gusherton {

class GameState;

// CountyHistory(c, M-1) of counties 1..6 := the county's MaxReserves and, for plots
// 1..NumPlots, SurveyState, OwnState, LandValue, Wells, ReservesRemaining, DrillOrder and SaleState.
void SnapshotCounties(GameState& game, TurnContext& turn);

// County by county and plot by plot: an owned plot pumps (or is found dry: a warning, and its
// snapshot goes to FindingBuyer), then the orders of M-1 read from the snapshot complete (survey,
// purchase, drilling with one draw per well ordered, the sale one stage on), and DrillOrder is
// cleared; after each county, one voice message for its dry plots. Adds to turn.NewCrudeCost and
// turn.GallonsPumped.
void WorkPlots(GameState& game, TurnContext& turn);

// CrudeFromWells(M)(7) gains the crude pumped in counties 1..6, county by county.
void TotalCrudeFromWells(GameState& game, TurnContext& turn);

// The dollar cost of the crude plot p of county c pumps this turn, from its present wells and
// reserves: pumped x (PlotFullValue + CostPerWell x Wells) / InitialReserves, the product of cost and
// wells formed in 64 bits. Changes nothing.
TaggedNumber CalculatePlotDepletion(const GameState& game, int16_t county, int16_t plot);

// Turns the motherlode plot into an enormous field (reserves 1,000,000,000, strike chance 1, a well
// pumping 10,000,000 gallons, 1,000 dollars a well) and tells the player in a message box.
void FoundMotherlode(GameState& game, TurnContext& turn);

// The texts the plot work shows.
inline constexpr const char* kMotherlodeTitle = "Woohoo!";
std::string MotherlodeText(const GameState& game);
std::string DepletedPlotWarning(const GameState& game, int county, int plot);
// The county's voice message for n >= 1 plots found dry in one turn.
std::string DepletedCountyVoiceMessage(const GameState& game, int county, int dryPlots);

}  // namespace gusherton
