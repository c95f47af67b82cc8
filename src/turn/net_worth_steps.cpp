#include "turn/net_worth_steps.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/shared_rules.h"
#include "turn/message_queues.h"

namespace gusherton {

void SetNetWorth(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    game.NetWorth[m] = CalculateNetWorth(game, m).ToDouble();
    if (game.NetWorth[m] < 0) {
        AddWarning(game, "You currently have negative net worth.");
        AddVoiceMessage(game, "You currently have negative net worth.");
    }
}

void PayTaxes(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    double taxes = (game.NetWorth[m] - game.NetWorth[m - 1]) * kTaxRate;
    if (taxes >= 0) {
        if (game.TaxCarry <= taxes) {
            // No credit, or one smaller than the tax; unpaid tax of earlier months is added to it.
            taxes = taxes - game.TaxCarry;
            game.TaxCarry = 0;
            // Only cash on hand pays tax: never more than the cash, and nothing from negative cash.
            const double payable = std::max(game.Cash[m], 0.0);
            if (payable < taxes) {
                game.TaxCarry = payable - taxes;
                taxes = payable;
            }
            game.Cash[m] = game.Cash[m] - taxes;
            game.NetWorth[m] = game.NetWorth[m] - taxes;
        } else {
            // The credit is larger than the tax: it shrinks and nothing is paid.
            game.TaxCarry = game.TaxCarry - taxes;
            taxes = 0;
        }
    } else {
        // A loss: 0.33 of it first cancels unpaid tax, then builds a credit.
        game.TaxCarry = game.TaxCarry - taxes;
        taxes = 0;
    }
    game.Taxes[m] = taxes;
}

void SetAverageCrudeCost(GameState& game, TurnContext& turn) {
    const int m = game.CurrentMonth;
    const TaggedNumber lastStock = game.CrudeInStock[m - 1];
    const TaggedNumber entered = lastStock + turn.GallonsPumped + game.CrudeMarket[m - 1].CrudeImported;
    if (entered != 0) {
        const TaggedNumber cost = TaggedNumber(game.AvgCrudeCost[m - 1]) * lastStock + turn.NewCrudeCost;
        game.AvgCrudeCost[m] = (cost / entered).ToDouble();
    } else {
        game.AvgCrudeCost[m] = 0;
    }
}

void SetProductCostBasis(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        const ProductMonthRecord& last = game.Product(m - 1, code);
        TaggedNumber& basis = game.ProductCostBasis[code][m];
        basis = game.ProductCostBasis[code][m - 1] +
                TaggedNumber(last.RefineCost + game.AvgCrudeCost[m - 1]) * last.ToRefine;
        basis = basis - TaggedNumber(game.Breakeven[code][m - 1]) * last.ToSell;
        if (game.Product(m, code).InStock == 0) basis = TaggedNumber::FromInt16(0);
    }
}

void SetBreakeven(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        const TaggedNumber& stock = game.Product(m, code).InStock;
        game.Breakeven[code][m] = stock != 0 ? (game.ProductCostBasis[code][m] / stock).ToDouble() : 0.0;
    }
}

}  // namespace gusherton
