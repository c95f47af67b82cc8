#include "orders/selling.h"

#include <array>

#include "orders/order_checks.h"
#include "state/game_state.h"

namespace gusherton::orders {

namespace {

constexpr std::array<OrderCheck<SaleOrder>, 3> kSaleChecks{{
    {[](const GameState&, const SaleOrder& order) { return !IsProduct(order.Product) || !IsWhole(order.Gallons); }, ""},
    {[](const GameState& game, const SaleOrder& order) {  // not that much in stock
         return game.Product(game.CurrentMonth, order.Product).InStock < order.Gallons;
     },
     ""},
    {[](const GameState&, const SaleOrder& order) { return order.Gallons < 0; }, ""},
}};

void BookSale(GameState& game, const SaleOrder& order) {
    const int m = game.CurrentMonth;
    ProductMonthRecord& record = game.Product(m, order.Product);
    record.InStock -= TaggedNumber(order.Gallons);
    record.ToSell += TaggedNumber(order.Gallons);
    game.StorageAvailable[m] += TaggedNumber(order.Gallons);
}

constexpr OrderRule<SaleOrder> kSale{kSaleChecks, BookSale};

}  // namespace

OrderResult SellProduct(GameState& game, int product, double gallons) {
    return PlaceOrder(kSale, game, SaleOrder{product, gallons});
}

}  // namespace gusherton::orders
