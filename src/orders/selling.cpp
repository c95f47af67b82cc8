/*
 * Builds one sale row for each product 1..5 as a TradeOperation, from a template on the product
 * number. SaleOperation hands out the rows, and SellProduct sends the headless player's order
 * through the same row. A row opens only when there is stock, and it fills every maximum with the
 * stock. It checks an amount in a fixed order and books it by moving the gallons out of InStock
 * into ToSell and into the month's free storage. The preview prices the amount at the month's
 * market price.
 */
#include "orders/selling.h"

#include <array>
#include <string_view>

#include "orders/order_checks.h"
#include "state/game_state.h"

namespace gusherton::orders {

namespace {

// The three messages of one product: opening on an empty stock, an amount beyond the stock, and a
// negative amount.
struct ProductTexts {
    std::string_view NoStock;
    std::string_view NotThatMuch;
    std::string_view Negative;
};

// Indexed by product number, so kTexts[P] is the text set of row P; entry 0 is empty and belongs
// to no product.
constexpr std::array<ProductTexts, kProductCount + 1> kTexts{{
    {},
    {"You do not have any lubricants to sell!", "You do not have that many lubricants to sell!",
     "You cannot sell a negative amount of lubricants!"},
    {"You do not have any gasoline to sell!", "You do not have that much gasoline to sell!",
     "You cannot sell a negative amount of gasoline!"},
    {"You do not have any fuel oil to sell!", "You do not have that much fuel oil to sell!",
     "You cannot sell a negative amount of fuel oil!"},
    {"You do not have any oil products to sell!", "You do not have that many oil products to sell!",
     "You cannot sell a negative amount of oil products!"},
    {"You do not have any kerosene to sell!", "You do not have that much kerosene to sell!",
     "You cannot sell a negative amount of kerosene!"},
}};

template <int P>
TaggedNumber Stock(const GameState& game) {
    return game.Product(game.CurrentMonth, P).InStock;
}

// Checked in this order, each with its message. A fraction has no message, so 2.5 gallons is
// refused without a word. With a stock of 0 or more, -3 gallons passes the stock check, because -3
// is below the stock, and is refused by the third check.
template <int P>
constexpr std::array<OrderCheck<double>, 3> kChecks{{
    {[](const GameState&, const double& gallons) { return HasFraction(gallons); }, ""},
    {[](const GameState& game, const double& gallons) { return Stock<P>(game) < gallons; }, kTexts[P].NotThatMuch},
    {[](const GameState&, const double& gallons) { return gallons < 0; }, kTexts[P].Negative},
}};

// Every new figure is worked out before any is stored: one beyond the numbers' range throws with
// the game as it was.
template <int P>
void Book(GameState& game, const double& gallons) {
    const int m = game.CurrentMonth;
    ProductMonthRecord& record = game.Product(m, P);
    // The stock falls and ToSell and free storage rise by the same gallons. For example, with
    // 1,000 in stock, selling 400 leaves 600 and adds 400 to both ToSell and StorageAvailable.
    const TaggedNumber stock = record.InStock - TaggedNumber(gallons);
    const TaggedNumber toSell = record.ToSell + TaggedNumber(gallons);
    const TaggedNumber storage = game.StorageAvailable[m] + TaggedNumber(gallons);
    record.InStock = stock;
    record.ToSell = toSell;
    game.StorageAvailable[m] = storage;
}

// Opening is refused only at a stock of exactly 0; any other stock opens the row and fills the
// prompt with that stock.
template <int P>
const TradeOperation kRow{
    .StartRefused = [](const GameState& game) { return Stock<P>(game) == 0; },
    .StartMessage = kTexts[P].NoStock,
    .StartMaximum = Stock<P>,
    .ButtonMaximum = Stock<P>,
    .RefillMaximum = Stock<P>,
    .Rule = {kChecks<P>, Book<P>},
    .Preview =
        [](const GameState& game, const TaggedNumber& amount) {
            // The market price is turned into a TaggedNumber before the product is taken, so the
            // amount and the price are multiplied in the amount's numeric kind.
            return amount * TaggedNumber(game.Product(game.CurrentMonth, P).MarketPrice);
        },
};

}  // namespace

const TradeOperation* SaleOperation(int product) {
    // Entry n is the row of product n; entry 0 stays null.
    static constexpr ProductRows kRows{nullptr, &kRow<1>, &kRow<2>, &kRow<3>, &kRow<4>, &kRow<5>};
    return ProductRow(kRows, product);
}

OrderResult SellProduct(GameState& game, int product, double gallons) {
    // A product outside 1..5 gives nullptr here, which PlaceOnProductRow refuses with an empty
    // message.
    return PlaceOnProductRow(SaleOperation(product), game, gallons);
}

}  // namespace gusherton::orders
