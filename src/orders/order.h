#pragma once
// What every order of the month shares: its result, its checks and the one way to place it.
//
// An operation is a row: the checks it makes, in their order, and the booking. PlaceOrder runs any
// row the same way: the first check that refuses ends it with that check's message and the game is
// untouched; when none refuses, the booking changes the game. Checks only read the game, so a screen
// can run them for its preview and its warnings without placing anything.

#include <span>
#include <string>
#include <string_view>

namespace gusherton {

class GameState;

namespace orders {

// Whether an order was placed; a refused one can say why. Test it as a bool.
struct OrderResult {
    bool Ok = false;
    std::string Message;  // why it was refused (empty when the check gives no text)

    explicit operator bool() const { return Ok; }

    static OrderResult Placed() { return OrderResult{true, {}}; }
    static OrderResult Refused(std::string_view message) { return OrderResult{false, std::string(message)}; }
};

// One check of an order: refuses it when Refuses is true, with Message.
template <typename Order>
struct OrderCheck {
    bool (*Refuses)(const GameState& game, const Order& order);
    std::string_view Message;
};

// One operation: its ordered checks and its booking.
template <typename Order>
struct OrderRule {
    std::span<const OrderCheck<Order>> Checks;
    void (*Book)(GameState& game, const Order& order);
};

// The first check of `checks` that refuses `order`, or Placed when none does. Changes nothing.
template <typename Order>
OrderResult FirstRefusal(std::span<const OrderCheck<Order>> checks, const GameState& game, const Order& order) {
    for (const OrderCheck<Order>& check : checks) {
        if (check.Refuses(game, order)) return OrderResult::Refused(check.Message);
    }
    return OrderResult::Placed();
}

// Runs the checks of `rule` and, when none refuses, its booking.
template <typename Order>
OrderResult PlaceOrder(const OrderRule<Order>& rule, GameState& game, const Order& order) {
    OrderResult result = FirstRefusal(rule.Checks, game, order);
    if (result) rule.Book(game, order);
    return result;
}

}  // namespace orders
}  // namespace gusherton
