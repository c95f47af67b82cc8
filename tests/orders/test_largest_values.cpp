// Every order of every kind on the largest values a save file may still hold: the order is placed,
// refused, or ends in an exception of the game's arithmetic; refused or ended, the game is exactly
// as it was (no booking is left half done).

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "numeric/decimal.h"
#include "orders/bank.h"
#include "orders/crude.h"
#include "orders/facilities.h"
#include "orders/land.h"
#include "orders/refining.h"
#include "orders/selling.h"
#include "orders/support_orders.h"
#include "support/game_builder.h"

namespace gusherton::testing {
namespace {

using namespace orders;

// Builds a list of game states, each with one field pushed to the edge of the double or decimal
// range, and a list of every order kind as a placing function plus an optional maximum. The
// parameterised test takes the edge games of its shard. For each one it builds the base game from
// a builder script, applies the edge and copies the result. It then tries each order with the
// amounts 1 and 1e308, plus the order's own maximum when that can be worked out. An order that is
// refused or throws must leave the copy equal to the base, and the copy is reset from the base
// after every attempt.
constexpr double kLargest = 1e308;

// A game with something to sell, refine, pay back and drill, and one field at the edge of its range.
struct EdgeGame {
    const char* Name;
    std::function<void(GameState&)> Set;
};

std::vector<EdgeGame> EdgeGames() {
    // Wraps a setter for one product record into a game setter that applies it to products 1
    // through kProductCount of the current month, so products are numbered from 1.
    const auto eachProduct = [](std::function<void(ProductMonthRecord&)> set) {
        return [set](GameState& g) {
            for (int p = 1; p <= kProductCount; ++p) set(g.Product(g.CurrentMonth, p));
        };
    };
    // Parsed once outside the lambdas and captured by copy into the single setter that uses it.
    const TaggedNumber largestDecimal(*Decimal::Parse("79228162514264337593543950335"));
    return {
        {"crude in stock 1e308", [](GameState& g) { g.CrudeInStock[g.CurrentMonth] = TaggedNumber(kLargest); }},
        {"crude in stock -1e308", [](GameState& g) { g.CrudeInStock[g.CurrentMonth] = TaggedNumber(-kLargest); }},
        {"crude in stock and exported 1e308",
         [](GameState& g) {
             // Stock, exports and demand are set together, so an export order meets all three at
             // the edge at once.
             g.CrudeInStock[g.CurrentMonth] = TaggedNumber(kLargest);
             g.CrudeMarket[g.CurrentMonth].CrudeExported = TaggedNumber(kLargest);
             g.CrudeMarket[g.CurrentMonth].CrudeDemand = TaggedNumber(kLargest);
         }},
        {"every product in stock 1e308",
         eachProduct([](ProductMonthRecord& r) { r.InStock = TaggedNumber(kLargest); })},
        {"in stock and free storage 1e308",
         [eachProduct](GameState& g) {
             // Reuses the captured eachProduct wrapper, then adds the storage edge on top of the
             // stocks.
             eachProduct([](ProductMonthRecord& r) { r.InStock = TaggedNumber(kLargest); })(g);
             g.StorageAvailable[g.CurrentMonth] = TaggedNumber(kLargest);
         }},
        {"free storage -1e308", [](GameState& g) { g.StorageAvailable[g.CurrentMonth] = TaggedNumber(-kLargest); }},
        {"free storage the largest decimal",
         [largestDecimal](GameState& g) { g.StorageAvailable[g.CurrentMonth] = largestDecimal; }},
        {"refining orders summing beyond the double range",
         eachProduct([](ProductMonthRecord& r) { r.ToRefine = TaggedNumber(kLargest); })},
        {"sales orders 1e308", eachProduct([](ProductMonthRecord& r) { r.ToSell = TaggedNumber(kLargest); })},
        {"cash 1e308", [](GameState& g) { g.Cash[g.CurrentMonth] = kLargest; }},
        {"cash -1e308", [](GameState& g) { g.Cash[g.CurrentMonth] = -kLargest; }},
        {"a net worth of 1e308", [](GameState& g) { g.NetWorth[g.CurrentMonth] = kLargest; }},
        {"a loan of 1e308",
         [](GameState& g) {
             // Both the balance at Loans[1] and the month's TotalDebt are set, so payment and loan
             // orders meet the edge in either field.
             g.Loans[1].Balance = kLargest;
             g.TotalDebt[g.CurrentMonth] = kLargest;
         }},
        {"prices of 1e308",
         [](GameState& g) {
             g.CrudeMarket[g.CurrentMonth].ImportPrice = kLargest;
             g.CrudeMarket[g.CurrentMonth].ExportPrice = kLargest;
             // Refining cost and market price are set for every product, alongside both crude
             // prices above.
             for (int p = 1; p <= kProductCount; ++p) {
                 g.Product(g.CurrentMonth, p).RefineCost = kLargest;
                 g.Product(g.CurrentMonth, p).MarketPrice = kLargest;
             }
         }},
    };
}

// One order: placed on `game` with `amount`, the order's own largest amount when it has one.
struct AnOrder {
    std::string Name;
    std::function<OrderResult(GameState&, double)> Place;
    std::function<TaggedNumber(const GameState&)> Maximum;  // may be empty
};

std::vector<AnOrder> EveryOrder() {
    std::vector<AnOrder> orders;
    // Place asks StartRefused first and returns a refusal carrying the operation's StartMessage,
    // and only otherwise calls PlaceOperation with the amount.
    const auto row = [&](std::string name, const TradeOperation& operation) {
        orders.push_back({std::move(name),
                          [&operation](GameState& g, double amount) {
                              if (StartRefused(operation, g)) return OrderResult::Refused(operation.StartMessage);
                              return PlaceOperation(operation, g, amount);
                          },
                          [&operation](const GameState& g) {
                              // The three maxima the prompt is filled with, each worked out.
                              (void)operation.ButtonMaximum(g);
                              (void)operation.RefillMaximum(g);
                              // The first two maxima are discarded, but an exception from either
                              // one is caught by the caller just like one from StartMaximum, which
                              // alone supplies the extra amount.
                              return operation.StartMaximum(g);
                          }});
    };
    row("import", ImportOperation());
    row("export", ExportOperation());
    // One refining row and one sale row per product code.
    for (int p = 1; p <= kProductCount; ++p) {
        row("refine " + std::to_string(p), *RefiningOperation(p));
        row("sell " + std::to_string(p), *SaleOperation(p));
    }
    // A buy row and a sell row for each of the two facility kinds.
    for (const Facility kind : {Facility::Refinery, Facility::StorageUnit}) {
        const std::string what = kind == Facility::Refinery ? "refineries" : "storage units";
        row("buy " + what, BuyOperation(kind));
        row("sell " + what, SellOperation(kind));
    }
    row("a fixed loan", NewLoanOperation(false));
    row("a variable loan", NewLoanOperation(true));
    row("a payment", PaymentOperation());
    // Plot orders have no maximum function, so they are tried with 1 and 1e308 only, and only
    // DrillWells uses the amount, as its well count.
    orders.push_back({"a survey", [](GameState& g, double) { return SurveyPlot(g, 1, 1); }, {}});
    orders.push_back({"a purchase", [](GameState& g, double) { return PurchasePlot(g, 1, 2); }, {}});
    orders.push_back({"wells", [](GameState& g, double wells) { return DrillWells(g, 2, 1, wells); }, {}});
    orders.push_back({"a plot sale", [](GameState& g, double) { return SellPlot(g, 2, 1); }, {}});
    return orders;
}

// The edge games are taken in shards (every kEdgeShards-th from the shard's own), so that ctest runs
// them side by side.
constexpr int kEdgeShards = 6;

// The parameter is the shard index, from 0 to kEdgeShards - 1.
class LargestValues : public ::testing::TestWithParam<int> {};

TEST_P(LargestValues, EveryOrderIsPlacedOrLeavesTheGameAsItWas) {
    const std::vector<AnOrder> orders = EveryOrder();
    const std::vector<EdgeGame> edges = EdgeGames();
    // Makes sure each shard gets at least one edge game. With the fourteen edge games above, shard
    // 0 takes indices 0, 6 and 12, and shard 5 takes 5 and 11.
    ASSERT_GE(edges.size(), static_cast<size_t>(kEdgeShards));
    for (size_t e = static_cast<size_t>(GetParam()); e < edges.size(); e += kEdgeShards) {
        const EdgeGame& edge = edges[e];
        // A fresh base is built for each edge, so one edge never carries into the next.
        const auto base = BuildGame(
            "refineries 2\nstorage-units 3\nloan balance=50000 rate=0.1 principal=5000 taken=1 maturity=14\n"
            "plot 1 2 survey=done\nplot 2 1 survey=done own=owned");
        // The edge is applied before copying, so both base and copy hold it.
        edge.Set(*base);
        const auto game = std::make_unique<GameState>(*base);
        for (const AnOrder& order : orders) {
            std::vector<double> amounts{1, kLargest};
            if (order.Maximum) {
                try {
                    amounts.push_back(order.Maximum(*base).ToDouble());
                } catch (const std::exception&) {
                    // A maximum beyond the numbers: the screen says so; the amounts above still go.
                }
            }
            for (const double amount : amounts) {
                SCOPED_TRACE(std::string(edge.Name) + ", " + order.Name + ", " + std::to_string(amount));
                bool placed = false;
                try {
                    // An exception leaves placed false, so it is checked exactly like a refusal.
                    placed = static_cast<bool>(order.Place(*game, amount));
                } catch (const std::exception&) {}
                // Only refused or thrown orders are compared, since a placed order may change
                // anything. The copy is then restored from the base so the next attempt starts
                // clean.
                if (!placed) { EXPECT_EQ(AllDifferences(*base, *game), std::vector<std::string>{}); }
                *game = *base;
            }
        }
    }
}

// Runs one test instance per shard, six in all.
INSTANTIATE_TEST_SUITE_P(Shards, LargestValues, ::testing::Range(0, kEdgeShards));

}  // namespace
}  // namespace gusherton::testing
