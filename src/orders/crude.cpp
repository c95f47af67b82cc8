#include "orders/crude.h"

#include <array>
#include <cmath>

#include "orders/order_checks.h"
#include "state/game_state.h"

namespace gusherton::orders {

namespace {

const CrudeMarketRecord& Market(const GameState& game) { return game.CrudeMarket[game.CurrentMonth]; }

constexpr std::array<OrderCheck<CrudeOrder>, 3> kImportChecks{{
    {[](const GameState& game, const CrudeOrder& order) {
         return !IsWhole(order.Gallons) || Market(game).ImportPrice <= 0;
     },
     ""},
    {[](const GameState& game, const CrudeOrder& order) {  // not enough money
         return order.Gallons > std::trunc(game.Cash[game.CurrentMonth] / Market(game).ImportPrice);
     },
     ""},
    {[](const GameState&, const CrudeOrder& order) { return order.Gallons < 0; }, ""},
}};

void BookImport(GameState& game, const CrudeOrder& order) {
    const int m = game.CurrentMonth;
    CrudeMarketRecord& crude = game.CrudeMarket[m];
    game.Cash[m] = game.Cash[m] - crude.ImportPrice * order.Gallons;
    crude.CrudeImported += TaggedNumber(order.Gallons);
}

constexpr std::array<OrderCheck<CrudeOrder>, 4> kExportChecks{{
    {[](const GameState&, const CrudeOrder& order) { return !IsWhole(order.Gallons); }, ""},
    {[](const GameState& game, const CrudeOrder& order) {  // not that much crude
         return order.Gallons > game.CrudeInStock[game.CurrentMonth].Fix();
     },
     ""},
    {[](const GameState&, const CrudeOrder& order) { return order.Gallons < 0; }, ""},
    {[](const GameState& game, const CrudeOrder& order) {  // beyond the month's demand
         return Market(game).CrudeDemand < order.Gallons;
     },
     ""},
}};

void BookExport(GameState& game, const CrudeOrder& order) {
    const int m = game.CurrentMonth;
    game.CrudeInStock[m] -= TaggedNumber(order.Gallons);
    game.CrudeMarket[m].CrudeExported += TaggedNumber(order.Gallons);
}

constexpr OrderRule<CrudeOrder> kImport{kImportChecks, BookImport};
constexpr OrderRule<CrudeOrder> kExport{kExportChecks, BookExport};

}  // namespace

OrderResult ImportCrude(GameState& game, double gallons) { return PlaceOrder(kImport, game, CrudeOrder{gallons}); }

OrderResult ExportCrude(GameState& game, double gallons) { return PlaceOrder(kExport, game, CrudeOrder{gallons}); }

}  // namespace gusherton::orders
