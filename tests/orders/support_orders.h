#pragma once
// Test support for the orders: what an order said, and which fields of the game it changed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orders/order.h"
#include "state/game_state.h"
#include "support/turn_harness.h"

namespace gusherton::testing {

struct PlacedOrder {
    orders::OrderResult Result;
    std::vector<std::string> Changed;  // as AllDifferences names them
};

// Places an order (a callable returning an OrderResult) and notes what it changed.
template <typename Order>
PlacedOrder Place(GameState& game, Order order) {
    const auto before = std::make_unique<GameState>(game);  // several megabytes: not on the stack
    PlacedOrder placed{order(), {}};
    placed.Changed = AllDifferences(*before, game);
    return placed;
}

// An order that is refused changes nothing at all.
template <typename Order>
void ExpectRefused(GameState& game, Order order) {
    const PlacedOrder placed = Place(game, order);
    EXPECT_FALSE(placed.Result);
    EXPECT_EQ(placed.Changed, std::vector<std::string>{});
}

}  // namespace gusherton::testing
