#pragma once
// One operation of a trading screen as a row of a table: what opening it asks of the game, the
// amounts the prompt is filled with, its ordered checks with their messages, the preview of an amount,
// its effects in order and the sentence spoken after a booking. The screens' amount prompt and the
// headless player run the same rows, so no rule is written twice.

#include <array>
#include <cstddef>
#include <string_view>

#include "numeric/tagged_number.h"
#include "orders/order.h"
#include "orders/order_checks.h"

namespace gusherton::orders {

struct TradeOperation {
    // Opening is refused with StartMessage when StartRefused says so (null: never refused).
    bool (*StartRefused)(const GameState& game) = nullptr;
    std::string_view StartMessage{};
    // The amount the prompt is filled with (selected, with the focus) when opening is refused (null:
    // the prompt is left as it is).
    TaggedNumber (*StartRefusedFill)(const GameState& game) = nullptr;
    // The amount the prompt is filled with when the operation opens, by the Maximum button, and after
    // a refused order.
    TaggedNumber (*StartMaximum)(const GameState& game) = nullptr;
    TaggedNumber (*ButtonMaximum)(const GameState& game) = nullptr;
    TaggedNumber (*RefillMaximum)(const GameState& game) = nullptr;
    // The checks in their order, each with its message, and the booking (the effects in order). The
    // amount is a whole number of units, as the prompt reads it.
    OrderRule<double> Rule;
    // What the preview shows for an amount (the amount as the prompt reads it, usually a Decimal).
    // May throw NumericOverflow for a product beyond the Decimal range; the caller then asks again
    // with the amount as a double.
    TaggedNumber (*Preview)(const GameState& game, const TaggedNumber& amount) = nullptr;
    // After a booking, Announcement is spoken when Announces says so (null: never).
    bool (*Announces)(const GameState& game) = nullptr;
    std::string_view Announcement{};
};

// Whether the row refuses to open.
inline bool StartRefused(const TradeOperation& operation, const GameState& game) {
    return operation.StartRefused != nullptr && operation.StartRefused(game);
}

// Checks `amount` and, when no check refuses it, books it.
inline OrderResult PlaceOperation(const TradeOperation& operation, GameState& game, double amount) {
    return PlaceOrder(operation.Rule, game, amount);
}

// The rows of a screen with one operation a product (refining, selling), by product 1..5 (index 0
// unused).
using ProductRows = std::array<const TradeOperation*, kProductCount + 1>;

// The row of `product`; none for anything but product 1..5.
inline const TradeOperation* ProductRow(const ProductRows& rows, int product) {
    return IsProduct(product) ? rows[static_cast<std::size_t>(product)] : nullptr;
}

// An order on a product's row; refused without a message when there is no row (no such product).
inline OrderResult PlaceOnProductRow(const TradeOperation* row, GameState& game, double amount) {
    return row != nullptr ? PlaceOperation(*row, game, amount) : OrderResult::Refused("");
}

// Whether the booking just made is to be announced.
inline bool Announces(const TradeOperation& operation, const GameState& game) {
    return operation.Announces != nullptr && operation.Announces(game);
}

}  // namespace gusherton::orders
