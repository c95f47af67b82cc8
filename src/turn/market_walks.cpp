/*
 * Moves crude demand, crude prices, product prices and facility prices one month on by bounded
 * random walks, each reading month M-1 from GameState and writing month M. Every walk step takes
 * two draws from turn.Random, so the order of the calls and of the steps inside them fixes which
 * draws each value gets. Prices tied to a base (import price, market price, facility price) are
 * walked as a ratio to that base and rebuilt from the base of M once it has been walked.
 */
#include "turn/market_walks.h"

#include <cmath>

#include "numeric/whole_number.h"
#include "state/game_state.h"

namespace gusherton {

namespace {

// Maximum and Minimum are the targets a step moves toward, Step scales the move, and Exponent is
// the power the size draw is raised to before it scales the move.
struct WalkBounds {
    double Maximum;
    double Minimum;
    double Step;
    int16_t Exponent;
};

constexpr WalkBounds kCrudeDemand{95000000.0, 5000000.0, 1.0, 16};
constexpr WalkBounds kExportPrice{0.12, 0.04, 1.0, 10};
constexpr WalkBounds kImportMarkup{5.0, 3.0, 1.0, 10};
constexpr WalkBounds kRefineryCost{1400000.0, 300000.0, 0.75, 2};
constexpr WalkBounds kRefineryDiscount{0.5, 0.0, 1.0, 4};
constexpr WalkBounds kStorageUnitCost{1000000.0, 150000.0, 0.75, 2};
constexpr WalkBounds kStorageUnitDiscount{0.5, 0.0, 1.0, 4};

// Cost walks the product's RefineCost itself; Margin walks (MarketPrice - RefineCost) /
// RefineCost, taken from the prices of M-1.
struct ProductWalk {
    int16_t Product;
    WalkBounds Cost;
    WalkBounds Margin;
};

// Walked in this order, which is not product-code order.
constexpr ProductWalk kProductWalks[] = {
    {ProductCode::Gasoline, {1.5, 0.3, 1.0, 10}, {0.6, -0.1, 1.0, 6}},
    {ProductCode::Lubricants, {3.5, 0.44, 1.0, 7}, {0.6, -0.1, 1.0, 6}},
    {ProductCode::FuelOil, {1.25, 0.4, 0.7, 15}, {0.6, -0.1, 1.0, 6}},
    {ProductCode::OilProducts, {2.57, 1.93, 0.65, 12}, {0.3, -0.1, 1.0, 3}},
    {ProductCode::Kerosene, {0.9, 0.5, 0.65, 17}, {0.3, -0.05, 1.0, 6}},
};

double Walk(double value, const WalkBounds& bounds, RandomSource& random) {
    return RandomWalkPrice(value, bounds.Maximum, bounds.Minimum, bounds.Step, bounds.Exponent, random).ToDouble();
}

}  // namespace

TaggedNumber RandomWalkPrice(double value, double maximum, double minimum, double step, int16_t exponent,
                             RandomSource& random) {
    // Direction is drawn before size; swapping the two draws would change every walk.
    const float direction = random.Draw();
    const float size = random.Draw();
    const double f = std::pow(static_cast<double>(size), static_cast<double>(exponent));
    // Example with value 0.08, bounds 0.04 to 0.12, step 1 and exponent 10: a size draw of 0.5
    // gives f = 0.5^10 ≈ 0.000977, so an upward step adds 0.04 x 0.000977 ≈ 0.000039.
    if (direction >= 0.5f) return TaggedNumber(value + step * f * (maximum - value));
    return TaggedNumber(value - step * f * (value - minimum));
}

void WalkCrudeDemand(GameState& game, TurnContext& turn) {
    const int m = game.CurrentMonth;
    game.CrudeMarket[m].CrudeDemand =
        RandomWalkPrice(game.CrudeMarket[m - 1].CrudeDemand.ToDouble(), kCrudeDemand.Maximum, kCrudeDemand.Minimum,
                        kCrudeDemand.Step, kCrudeDemand.Exponent, turn.Random);
}

void WalkCrudePrices(GameState& game, TurnContext& turn) {
    const int m = game.CurrentMonth;
    const CrudeMarketRecord& last = game.CrudeMarket[m - 1];
    CrudeMarketRecord& now = game.CrudeMarket[m];
    now.ExportPrice = Walk(last.ExportPrice, kExportPrice, turn.Random);
    // The markup of M-1 is always below the walk's minimum, so both directions raise it. AdvanceTurn has
    // refused a zero price to divide by before the turn began; the same holds for the ratios below.
    const double lastMarkup = (last.ImportPrice - last.ExportPrice) / last.ImportPrice;
    const double markup = Walk(lastMarkup, kImportMarkup, turn.Random);
    // Built from the export price of M just walked, so ImportPrice - ExportPrice = markup x
    // ExportPrice + 0.15.
    now.ImportPrice = markup * now.ExportPrice + now.ExportPrice + 0.15;
}

void WalkProductPrices(GameState& game, TurnContext& turn) {
    const int m = game.CurrentMonth;
    for (const ProductWalk& walk : kProductWalks) {
        const ProductMonthRecord& last = game.Product(m - 1, walk.Product);
        ProductMonthRecord& now = game.Product(m, walk.Product);
        // The cost is walked first, then the margin; each takes two draws, four per product.
        now.RefineCost = Walk(last.RefineCost, walk.Cost, turn.Random);
        const double lastMargin = (last.MarketPrice - last.RefineCost) / last.RefineCost;
        const double margin = Walk(lastMargin, walk.Margin, turn.Random);
        now.MarketPrice = margin * now.RefineCost + now.RefineCost;
    }
}

void WalkFacilityPrices(GameState& game, TurnContext& turn) {
    const int m = game.CurrentMonth;
    const FacilityMarketRecord& last = game.FacilityMarket[m - 1];
    FacilityMarketRecord& now = game.FacilityMarket[m];

    // Whole dollars: CLng rounds half to even.
    now.RefineryCost = CLng(Walk(last.RefineryCost, kRefineryCost, turn.Random));
    // The discount is the share of the cost taken off the price. For example, a cost of 1,000,000
    // and a price of 800,000 give 0.2.
    const double lastRefineryDiscount =
        (static_cast<double>(last.RefineryCost) - last.RefineryPrice) / last.RefineryCost;
    const double refineryDiscount = Walk(lastRefineryDiscount, kRefineryDiscount, turn.Random);
    // Uses the rounded cost of M, so price = cost x (1 - discount) before its own rounding.
    now.RefineryPrice = CLng(now.RefineryCost - refineryDiscount * now.RefineryCost);

    now.StorageUnitCost = CLng(Walk(last.StorageUnitCost, kStorageUnitCost, turn.Random));
    const double lastStorageDiscount =
        (static_cast<double>(last.StorageUnitCost) - last.StorageUnitPrice) / last.StorageUnitCost;
    const double storageDiscount = Walk(lastStorageDiscount, kStorageUnitDiscount, turn.Random);
    now.StorageUnitPrice = CLng(now.StorageUnitCost - storageDiscount * now.StorageUnitCost);
}

}  // namespace gusherton
