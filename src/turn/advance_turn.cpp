/*
 * Runs one month's turn as a fixed table of step functions. Each step takes the game and a shared
 * TurnContext that carries the random source, the host and the GameOver flag. AdvanceTurn checks
 * the game first, then tells the host each step is starting and runs it, stopping as soon as a
 * step sets GameOver. AdvanceTurnOrRestore wraps this with a full copy of the game, so a throwing
 * step leaves nothing half applied.
 */
#include "turn/advance_turn.h"

#include <array>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "turn/end_of_turn_display.h"
#include "turn/loan_steps.h"
#include "turn/market_walks.h"
#include "turn/net_worth_steps.h"
#include "turn/plots.h"
#include "turn/settlement.h"
#include "turn/storage_steps.h"

namespace gusherton {

namespace {

using StepFunction = void (*)(GameState&, TurnContext&);

// One row of the turn's table: the step's enumerator, the name TurnStepName returns for it, and
// the function AdvanceTurn calls.
struct StepEntry {
    TurnStep Step;
    std::string_view Name;
    StepFunction Run;
};

// The whole turn, in order.
constexpr std::array<StepEntry, kTurnStepCount> kTurnSequence{{
    {TurnStep::AdvanceMonth, "AdvanceMonth", AdvanceMonth},
    {TurnStep::CarryForward, "CarryForward", CarryForward},
    {TurnStep::EmptyMessageQueues, "EmptyMessageQueues", EmptyMessageQueues},
    {TurnStep::WalkCrudeDemand, "WalkCrudeDemand", WalkCrudeDemand},
    {TurnStep::DeliverCrudeImports, "DeliverCrudeImports", DeliverCrudeImports},
    {TurnStep::WalkCrudePrices, "WalkCrudePrices", WalkCrudePrices},
    {TurnStep::PayCrudeExports, "PayCrudeExports", PayCrudeExports},
    {TurnStep::WalkProductPrices, "WalkProductPrices", WalkProductPrices},
    {TurnStep::DeliverRefining, "DeliverRefining", DeliverRefining},
    {TurnStep::PayProductSales, "PayProductSales", PayProductSales},
    {TurnStep::WalkFacilityPrices, "WalkFacilityPrices", WalkFacilityPrices},
    {TurnStep::SettleFacilityOrders, "SettleFacilityOrders", SettleFacilityOrders},
    {TurnStep::SnapshotCounties, "SnapshotCounties", SnapshotCounties},
    {TurnStep::WorkPlots, "WorkPlots", WorkPlots},
    {TurnStep::TotalCrudeFromWells, "TotalCrudeFromWells", TotalCrudeFromWells},
    {TurnStep::SetInterestRate, "SetInterestRate", SetInterestRate},
    {TurnStep::CarryCreditRating, "CarryCreditRating", CarryCreditRating},
    {TurnStep::RunLoanPass, "RunLoanPass", RunLoanPass},
    {TurnStep::RemovePaidOffLoans, "RemovePaidOffLoans", RemovePaidOffLoans},
    {TurnStep::SetTotalDebt, "SetTotalDebt", SetTotalDebt},
    {TurnStep::RecoverCreditRating, "RecoverCreditRating", RecoverCreditRating},
    {TurnStep::SelectFirstLoan, "SelectFirstLoan", SelectFirstLoan},
    {TurnStep::SetFreeStorage, "SetFreeStorage", SetFreeStorage},
    {TurnStep::SettleRentDebt, "SettleRentDebt", SettleRentDebt},
    {TurnStep::ChargeOverCapacityRent, "ChargeOverCapacityRent", ChargeOverCapacityRent},
    {TurnStep::SetNetWorth, "SetNetWorth", SetNetWorth},
    {TurnStep::PayTaxes, "PayTaxes", PayTaxes},
    {TurnStep::SetAverageCrudeCost, "SetAverageCrudeCost", SetAverageCrudeCost},
    {TurnStep::SetProductCostBasis, "SetProductCostBasis", SetProductCostBasis},
    {TurnStep::SetBreakeven, "SetBreakeven", SetBreakeven},
    {TurnStep::ShowFirstWarningAndArrows, "ShowFirstWarningAndArrows", ShowFirstWarningAndArrows},
    {TurnStep::ReviewGraphSetsAtStart, "ReviewGraphSetsAtStart", ReviewGraphSetsAtStart},
    {TurnStep::RefreshHomeScreen, "RefreshHomeScreen", RefreshHomeScreen},
}};

// Checked at compile time: entry i must hold step i+1. TurnStepName can then index the table by
// step minus one, and reordering entries without renumbering TurnStep fails to build.
constexpr bool SequenceIsInStepOrder() {
    for (int i = 0; i < kTurnStepCount; ++i) {
        if (static_cast<int>(kTurnSequence[static_cast<size_t>(i)].Step) != i + 1) return false;
    }
    return true;
}
static_assert(SequenceIsInStepOrder(), "the turn's steps must run in their numbered order");

// Refuses a game the turn cannot play before anything of it changes.
void CheckTurnCanStart(const GameState& game) {
    const int m = game.CurrentMonth;
    if (m < 1 || m > kLastMonth) {
        throw std::invalid_argument("the turn needs a current month of 1..120, not " + std::to_string(m));
    }
    if (m == kLastMonth) return;  // the turn only ends the game
    // A single zero among the three market values or any product's refining cost, Lubricants
    // through Kerosene, is enough to refuse the turn.
    bool zeroBase = game.CrudeMarket[m].ImportPrice == 0.0 || game.FacilityMarket[m].RefineryCost == 0 ||
                    game.FacilityMarket[m].StorageUnitCost == 0;
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        zeroBase = zeroBase || game.Product(m, code).RefineCost == 0.0;
    }
    if (zeroBase) {
        throw std::invalid_argument(
            "the turn needs this month's import price, refining costs, refinery cost and "
            "storage-unit cost to be non-zero");
    }
}

}  // namespace

// Steps are numbered from 1, so step 1 is entry 0; a value outside 1..kTurnStepCount yields
// "UnknownStep" rather than reading past the table.
std::string_view TurnStepName(TurnStep step) {
    const int index = static_cast<int>(step) - 1;
    if (index < 0 || index >= kTurnStepCount) return "UnknownStep";
    return kTurnSequence[static_cast<size_t>(index)].Name;
}

TurnOutcome AdvanceTurn(GameState& game, RandomSource& random, TurnHost& host) {
    CheckTurnCanStart(game);
    TurnContext turn(random, host);
    // After AdvanceMonth sets GameOver at month 120, the loop returns at once, so no later step
    // runs.
    for (const StepEntry& entry : kTurnSequence) {
        host.StepStarting(entry.Step);
        entry.Run(game, turn);
        if (turn.GameOver) return TurnOutcome::GameOver;
    }
    return TurnOutcome::Advanced;
}

TurnOutcome AdvanceTurnOrRestore(GameState& game, std::unique_ptr<GameState>& spare, RandomSource& random,
                                 TurnHost& host) {
    // A copy that cannot be made leaves the game untouched.
    if (spare) {
        *spare = game;
    } else {
        // Only the first call allocates; later calls copy-assign into the spare already held.
        spare = std::make_unique<GameState>(game);
    }
    try {
        return AdvanceTurn(game, random, host);
    } catch (...) {
        // Moved back, which cannot fail: a copy could run out of memory halfway and leave the game
        // part old, part new. The spare is filled again at the next turn.
        static_assert(std::is_nothrow_move_assignable_v<GameState>);
        game = std::move(*spare);
        // The restore happens before the rethrow, so the caller sees the original error with the
        // game as it was; the spare is left moved-from until the next copy.
        throw;
    }
}

void AdvanceMonth(GameState& game, TurnContext& turn) {
    // At 119 the next month is 120 and the turn goes on; at 120 it would be 121, so the month is
    // held at 120 and the game ends.
    const int next = game.CurrentMonth + 1;
    if (next <= kLastMonth) {
        game.CurrentMonth = static_cast<int16_t>(next);
        return;
    }
    game.CurrentMonth = static_cast<int16_t>(kLastMonth);
    turn.GameOver = true;
    try {
        turn.Host.ShowEndGameWindow(game);
    } catch (...) {
        // Whatever goes wrong while the end-of-game window loads or shows is ignored: the game is over
        // either way, and nothing of it is lost.
    }
}

void CarryForward(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    // Here m is at least 2, because the check allowed 1 to 120 and AdvanceMonth has just raised
    // it, so m - 1 is always a played month.
    game.Cash[m] = game.Cash[m - 1];
    game.CrudeInStock[m] = game.CrudeInStock[m - 1];
    game.Refineries[m] = game.Refineries[m - 1];
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        game.Product(m, code).InStock = game.Product(m - 1, code).InStock;
    }
    game.StorageUnits[m] = game.StorageUnits[m - 1];
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        // Orders do not carry over: each product's ToRefine and ToSell restart at an Int16-tagged
        // zero, while its stock above is carried.
        game.Product(m, code).ToRefine = TaggedNumber::FromInt16(0);
        game.Product(m, code).ToSell = TaggedNumber::FromInt16(0);
    }
    // The loans as they stand before the loan pass pays out, removes or adds any.
    game.LoanCountHistory[m] = game.LoanCount;
}

void EmptyMessageQueues(GameState& game, TurnContext& turn) {
    // The counts and the host's label are cleared together, so the home screen shows no warning
    // left from the month before.
    game.WarningCount = 0;
    game.VoiceMessageCount = 0;
    turn.Host.ClearMainWarning();
}

}  // namespace gusherton
