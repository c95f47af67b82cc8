#include "turn/settlement.h"

#include <cstdint>
#include <limits>

#include "numeric/decimal.h"
#include "state/game_state.h"

namespace gusherton {

namespace {

// A count plus the count ordered, as a 32-bit count. Play never comes near the limit (orders are
// bounded by cash); a sum beyond it is an overflow, never a wrapped count.
int32_t AddCount(int32_t count, int32_t ordered) {
    const int64_t sum = static_cast<int64_t>(count) + ordered;
    if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max()) {
        throw NumericOverflow();
    }
    return static_cast<int32_t>(sum);
}

// Units sold x whole-dollar price: 2,000 refineries at 1,400,000 dollars already pass 32 bits.
double SaleProceeds(int32_t unitsSold, int32_t price) {
    return static_cast<double>(static_cast<int64_t>(unitsSold) * static_cast<int64_t>(price));
}

}  // namespace

void DeliverCrudeImports(GameState& game, TurnContext& turn) {
    const int m = game.CurrentMonth;
    const CrudeMarketRecord& last = game.CrudeMarket[m - 1];
    game.CrudeInStock[m] += last.CrudeImported.Int();
    turn.NewCrudeCost = last.CrudeImported * TaggedNumber(last.ImportPrice);
}

void PayCrudeExports(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    const CrudeMarketRecord& last = game.CrudeMarket[m - 1];
    game.Cash[m] = (TaggedNumber(game.Cash[m]) + last.CrudeExported * TaggedNumber(last.ExportPrice)).ToDouble();
}

void DeliverRefining(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        game.Product(m, code).InStock += game.Product(m - 1, code).ToRefine;
    }
}

void PayProductSales(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        const ProductMonthRecord& last = game.Product(m - 1, code);
        game.Cash[m] = (TaggedNumber(game.Cash[m]) + last.ToSell * TaggedNumber(last.MarketPrice)).ToDouble();
    }
}

void SettleFacilityOrders(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    const FacilityMarketRecord& last = game.FacilityMarket[m - 1];
    game.Refineries[m] = AddCount(game.Refineries[m], last.RefineriesBought);
    game.StorageUnits[m] = AddCount(game.StorageUnits[m], last.StorageUnitsBought);
    game.Cash[m] = game.Cash[m] + SaleProceeds(last.RefineriesSold, last.RefineryPrice);
    game.Cash[m] = game.Cash[m] + SaleProceeds(last.StorageUnitsSold, last.StorageUnitPrice);
}

}  // namespace gusherton
