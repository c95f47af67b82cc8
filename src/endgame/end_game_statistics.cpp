/*
 * Gathers every end-of-game total from the game state. Month sums run over months 1 to
 * CurrentMonth, clamped to the last month; county figures run over each county's plots, clamped to
 * kMaxPlots. Each county's and product's figures are added into the all-counties or all-products
 * slot as soon as they are finished. Every sum starts from a whole zero and grows only through
 * TaggedNumber arithmetic.
 */
#include "endgame/end_game_statistics.h"

#include <algorithm>

#include "landplot/landplot.h"
#include "numeric/decimal.h"
#include "state/game_state.h"

namespace gusherton {

namespace {

constexpr uint32_t kMillisecondsPerHour = 3600000;
constexpr uint32_t kMillisecondsPerMinute = 60000;

TaggedNumber WholeZero() { return TaggedNumber::Constant(0); }

// Wells x cost per well of one plot: a long while it fits, else the exact 64-bit product as a decimal.
TaggedNumber WellsValue(int32_t wells, int32_t costPerWell) {
    // Both factors are widened before multiplying, so 3 wells at 1,000,000,000 each give
    // 3,000,000,000 without int32 overflow; that value is outside the int32 range and so is kept
    // as a Decimal.
    const int64_t product = static_cast<int64_t>(wells) * static_cast<int64_t>(costPerWell);
    if (product >= INT32_MIN && product <= INT32_MAX) return TaggedNumber::FromInt32(static_cast<int32_t>(product));
    return TaggedNumber(Decimal::FromInt64(product));
}

bool CountsAsOwned(const CountyRecord& county, int plot) {
    // Either test is enough: a Sold plot counts even when its OwnState is no longer Owned.
    return county.OwnState[plot] == OwnStateCode::Owned || county.SaleState[plot] == SaleStateCode::Sold;
}

}  // namespace

TimePlayed TimePlayedBetween(int32_t gameStartTick, int32_t tickNow) {
    // The unsigned subtraction wraps round, so a start tick of 4294967000 (read as unsigned) and a
    // current tick of 1000 give 1296 ms.
    const uint32_t elapsed = static_cast<uint32_t>(tickNow) - static_cast<uint32_t>(gameStartTick);
    // Example: 5,430,000 ms is 1 hour with 1,830,000 ms left over, which is 30 whole minutes.
    return TimePlayed{static_cast<int32_t>(elapsed / kMillisecondsPerHour),
                      static_cast<int32_t>((elapsed % kMillisecondsPerHour) / kMillisecondsPerMinute)};
}

EndGameStatistics GatherEndGameStatistics(const GameState& game, int32_t tickNow) {
    EndGameStatistics s;
    // A negative or too-large CurrentMonth is pinned into 0..kLastMonth; at 0 every month loop
    // runs zero times and the month totals stay 0.
    const int last = std::clamp<int>(game.CurrentMonth, 0, kLastMonth);

    s.FinalNetWorth = TaggedNumber(game.NetWorth[last]);
    s.FinalCash = TaggedNumber(game.Cash[last]);

    s.TotalCrudeImported = WholeZero();
    s.TotalCrudeExported = WholeZero();
    s.TotalTaxesPaid = WholeZero();
    // Month 0 is skipped by every month loop here.
    for (int m = 1; m <= last; ++m) {
        s.TotalCrudeImported += game.CrudeMarket[m].CrudeImported;
        s.TotalCrudeExported += game.CrudeMarket[m].CrudeExported;
    }

    const TimePlayed played = TimePlayedBetween(game.GameStartTick, tickNow);
    s.HoursPlayed = played.Hours;
    s.MinutesPlayed = played.Minutes;

    s.TotalBorrowed = game.TotalBorrowed;
    s.TotalLoanInterest = game.TotalLoanInterest;
    s.TotalGallonsRepossessed = game.TotalGallonsRepossessed;
    // Taxes start from the whole zero set above and are summed over the same months as the crude
    // totals.
    for (int m = 1; m <= last; ++m) s.TotalTaxesPaid += TaggedNumber(game.Taxes[m]);

    for (int c = 1; c <= kAllCounties; ++c) {
        // Slots 1..7, the all-counties slot included, are zeroed before any county adds into them.
        s.CountyPlotsOwned[c] = s.CountyCrudeFromWells[c] = s.CountyAcreage[c] = WholeZero();
        s.CountyInitialLandValue[c] = s.CountyWells[c] = s.CountyWellsValue[c] = WholeZero();
    }
    const TaggedNumber one = TaggedNumber::Constant(1);
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& county = game.Counties[c];
        const int numPlots = std::clamp<int>(county.NumPlots, 0, kMaxPlots);
        for (int p = 1; p <= numPlots; ++p) {
            // Plots that are not counted as owned add nothing to plots owned or acreage.
            if (!CountsAsOwned(county, p)) continue;
            s.CountyPlotsOwned[c] += one;
            s.CountyAcreage[c] += TaggedNumber::FromInt32(CalculateArea(static_cast<int16_t>(p), county));
        }
        // Pumped crude is summed per month for the county, whoever owns the plots it came from.
        for (int m = 1; m <= last; ++m) s.CountyCrudeFromWells[c] += game.CrudeMarket[m].CrudeFromWells[c];
        for (int p = 1; p <= numPlots; ++p) {
            if (CountsAsOwned(county, p)) s.CountyInitialLandValue[c] += TaggedNumber(game.PlotFullValue[c][p]);
        }
        // Wells and their value are counted on every plot of the county, owned or not.
        for (int p = 1; p <= numPlots; ++p) {
            s.CountyWells[c] += TaggedNumber::FromInt32(county.Wells[p]);
            s.CountyWellsValue[c] += WellsValue(county.Wells[p], county.CostPerWell[p]);
        }
        // The all-counties slot receives each county's finished totals, so slot 7 is the sum of
        // counties 1 to 6.
        s.CountyPlotsOwned[kAllCounties] += s.CountyPlotsOwned[c];
        s.CountyCrudeFromWells[kAllCounties] += s.CountyCrudeFromWells[c];
        s.CountyAcreage[kAllCounties] += s.CountyAcreage[c];
        s.CountyInitialLandValue[kAllCounties] += s.CountyInitialLandValue[c];
        s.CountyWells[kAllCounties] += s.CountyWells[c];
        s.CountyWellsValue[kAllCounties] += s.CountyWellsValue[c];
    }

    for (int j = 1; j <= kAllProducts; ++j) {
        s.ProductRefined[j] = s.ProductRefinedValue[j] = s.ProductSold[j] = s.ProductSoldValue[j] = WholeZero();
    }
    for (int j = 1; j <= kProductCount; ++j) {
        for (int m = 1; m <= last; ++m) {
            const ProductMonthRecord& r = game.Product(m, j);
            s.ProductRefined[j] += r.ToRefine;
            // The value is each month's refining cost times that month's gallons, so a price that
            // changes over the game weights each month separately.
            s.ProductRefinedValue[j] += TaggedNumber(r.RefineCost) * r.ToRefine;
            s.ProductSold[j] += r.ToSell;
            s.ProductSoldValue[j] += TaggedNumber(r.MarketPrice) * r.ToSell;
        }
        // The all-products slot receives each product's finished totals, so slot 6 is the sum of
        // products 1 to 5.
        s.ProductRefined[kAllProducts] += s.ProductRefined[j];
        s.ProductRefinedValue[kAllProducts] += s.ProductRefinedValue[j];
        s.ProductSold[kAllProducts] += s.ProductSold[j];
        s.ProductSoldValue[kAllProducts] += s.ProductSoldValue[j];
    }
    return s;
}

}  // namespace gusherton
