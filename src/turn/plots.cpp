#include "turn/plots.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "numeric/decimal.h"
#include "numeric/whole_number.h"
#include "state/game_state.h"
#include "turn/message_queues.h"

namespace gusherton {

namespace {

// Plots 1..NumPlots of a county, never past the room of the per-plot tables.
int PlayedPlots(const CountyRecord& county) { return std::clamp<int>(county.NumPlots, 0, kMaxPlots); }

// Wells x PumpingRate as a tagged number (it widens past 32 bits), no more than the reserves left.
TaggedNumber GallonsToPump(const CountyRecord& county, int p) {
    TaggedNumber pumped = TaggedNumber::FromInt32(county.Wells[p]) * TaggedNumber::FromInt32(county.PumpingRate[p]);
    if (pumped > county.ReservesRemaining[p]) pumped = TaggedNumber::FromInt32(county.ReservesRemaining[p]);
    return pumped;
}

void CheckPlot(int county, int plot) {
    if (county < 1 || county > kCountyCount || plot < 1 || plot > kMaxPlots) {
        throw std::out_of_range("no such plot: county " + std::to_string(county) + ", plot " + std::to_string(plot));
    }
}

// An owned plot's production for the turn (part A of the plot's work).
void PumpPlot(GameState& game, TurnContext& turn, int c, int p, int16_t& dryPlots) {
    const int m = game.CurrentMonth;
    CountyRecord& county = game.Counties[c];
    CountyHistoryRecord& snapshot = game.CountyHistory[c][m - 1];

    if (county.Wells[p] <= 0 || county.ReservesRemaining[p] == 0) {
        // A plot with wells and nothing left has run dry; one already up for sale is not reported again.
        if (county.Wells[p] > 0 && snapshot.SaleState[p] == SaleStateCode::NotForSale) {
            snapshot.SaleState[p] = SaleStateCode::FindingBuyer;  // the sale below reads it this very turn
            ++dryPlots;
            AddWarning(game, DepletedPlotWarning(game, c, p));
        }
        return;
    }

    const TaggedNumber pumped = GallonsToPump(county, p);
    const TaggedNumber gallons = pumped.Int();
    game.CrudeMarket[m].CrudeFromWells[c] += gallons;
    game.CrudeInStock[m] += gallons;
    turn.NewCrudeCost += CalculatePlotDepletion(game, static_cast<int16_t>(c), static_cast<int16_t>(p));
    turn.GallonsPumped += gallons;
    county.ReservesRemaining[p] = (TaggedNumber::FromInt32(county.ReservesRemaining[p]) - pumped).ToInt32();
    const double fullValue = game.PlotFullValue[c][p];
    const double depletedValue = game.PlotDepletedValue[c][p];
    const double share =
        static_cast<double>(county.ReservesRemaining[p]) / static_cast<double>(county.InitialReserves[p]);
    county.LandValue[p] = CLng((fullValue - depletedValue) * share + depletedValue);
}

// The orders of M-1 and the sale stage, all decided on the snapshot (part B of the plot's work).
void CompleteOrders(GameState& game, TurnContext& turn, int c, int p) {
    const int m = game.CurrentMonth;
    CountyRecord& county = game.Counties[c];
    const CountyHistoryRecord& snapshot = game.CountyHistory[c][m - 1];

    if (snapshot.SurveyState[p] != SurveyStateCode::NotSurveyed) county.SurveyState[p] = SurveyStateCode::Surveyed;
    if (snapshot.OwnState[p] != OwnStateCode::NotOwned) county.OwnState[p] = OwnStateCode::Owned;

    if (snapshot.DrillOrder[p] > 0) {
        if (snapshot.Wells[p] == 0 && c == game.MotherlodeCounty && p == game.MotherlodePlot) {
            FoundMotherlode(game, turn);
        }
        int32_t strikes = 0;
        for (int32_t well = 0; well < snapshot.DrillOrder[p]; ++well) {
            if (turn.Random.Draw() < county.StrikePct[p]) ++strikes;
        }
        // Wells that miss are lost; their cost was paid when they were ordered.
        const int64_t wells = static_cast<int64_t>(county.Wells[p]) + strikes;
        if (wells > std::numeric_limits<int32_t>::max()) throw NumericOverflow();
        county.Wells[p] = static_cast<int32_t>(wells);
    }

    if (snapshot.SaleState[p] == SaleStateCode::FindingBuyer) {
        county.SaleState[p] = SaleStateCode::Selling;
        county.LandValue[p] = CLng(-game.PlotDepletedValue[c][p]);  // negative: a sale under way
    } else if (snapshot.SaleState[p] == SaleStateCode::Selling) {
        county.SaleState[p] = SaleStateCode::Sold;
        county.OwnState[p] = OwnStateCode::NotOwned;
        game.Cash[m] = game.Cash[m] + game.PlotDepletedValue[c][p];
    }

    county.DrillOrder[p] = DrillOrderCode::NoDrillOrder;
}

}  // namespace

void SnapshotCounties(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& county = game.Counties[c];
        CountyHistoryRecord& snapshot = game.CountyHistory[c][m - 1];
        snapshot.MaxReserves = county.MaxReserves;
        for (int p = 1; p <= PlayedPlots(county); ++p) {
            snapshot.SurveyState[p] = county.SurveyState[p];
            snapshot.OwnState[p] = county.OwnState[p];
            snapshot.LandValue[p] = county.LandValue[p];
            snapshot.Wells[p] = county.Wells[p];
            snapshot.ReservesRemaining[p] = county.ReservesRemaining[p];
            snapshot.DrillOrder[p] = county.DrillOrder[p];
            snapshot.SaleState[p] = county.SaleState[p];
        }
    }
}

void WorkPlots(GameState& game, TurnContext& turn) {
    turn.GallonsPumped = TaggedNumber::FromInt16(0);
    for (int c = 1; c <= kCountyCount; ++c) {
        int16_t dryPlots = 0;
        for (int p = 1; p <= PlayedPlots(game.Counties[c]); ++p) {
            // Any state other than NotOwned counts as owned here: a purchase completing this turn pumps too.
            if (game.Counties[c].OwnState[p] != OwnStateCode::NotOwned) PumpPlot(game, turn, c, p, dryPlots);
            CompleteOrders(game, turn, c, p);
        }
        if (dryPlots > 0) AddVoiceMessage(game, DepletedCountyVoiceMessage(game, c, dryPlots));
    }
}

void TotalCrudeFromWells(GameState& game, TurnContext& /*turn*/) {
    TaggedNumber(&fromWells)[kCountySlots] = game.CrudeMarket[game.CurrentMonth].CrudeFromWells;
    for (int c = 1; c <= kCountyCount; ++c) fromWells[kAllCounties] += fromWells[c];
}

TaggedNumber CalculatePlotDepletion(const GameState& game, int16_t county, int16_t plot) {
    CheckPlot(county, plot);
    const CountyRecord& record = game.Counties[county];
    // Cost x wells can pass 32 bits (30,000 wells at 100,000 dollars), so the product is formed in 64.
    const int64_t wellsCost = static_cast<int64_t>(record.CostPerWell[plot]) * record.Wells[plot];
    double valuePerGallon = game.PlotFullValue[county][plot] + static_cast<double>(wellsCost);
    valuePerGallon = valuePerGallon / static_cast<double>(record.InitialReserves[plot]);
    return GallonsToPump(record, plot) * TaggedNumber(valuePerGallon);
}

void FoundMotherlode(GameState& game, TurnContext& turn) {
    const int c = game.MotherlodeCounty;
    const int p = game.MotherlodePlot;
    CheckPlot(c, p);
    CountyRecord& county = game.Counties[c];
    county.ReservesRemaining[p] = 1000000000;
    county.InitialReserves[p] = 1000000000;
    county.StrikePct[p] = 1.0f;
    county.PumpingRate[p] = 10000000;
    county.CostPerWell[p] = 1000;
    // The county's MaxReserves, the land value and the plot values stay as they were.
    turn.Host.ShowMotherlodeMessage(kMotherlodeTitle, MotherlodeText(game));
}

std::string MotherlodeText(const GameState& game) {
    const int c = game.MotherlodeCounty;
    const int p = game.MotherlodePlot;
    CheckPlot(c, p);
    return "CONGRATULATIONS!  You just found the motherlode!  The plot " + game.PlotName[c][p] + " in " +
           game.CountyName[c] + " has exploded into the largest cache of oil in the history of the world!";
}

std::string DepletedPlotWarning(const GameState& game, int county, int plot) {
    CheckPlot(county, plot);
    return game.PlotName[county][plot] + " in " + game.CountyName[county] + " has been depleted.";
}

std::string DepletedCountyVoiceMessage(const GameState& game, int county, int dryPlots) {
    CheckPlot(county, 1);
    if (dryPlots == 1) return "Plot in " + game.CountyName[county] + " has been depleted.";
    return std::to_string(dryPlots) + " plots in " + game.CountyName[county] + " have been depleted.";
}

}  // namespace gusherton
