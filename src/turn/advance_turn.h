#pragma once
// One turn of the game: from the month just played (M-1) to the next (M).
//
// AdvanceTurn runs the 33 steps in this order (TurnStep, turn_host.h), each a function of the header
// named beside it:
//   AdvanceMonth, CarryForward, EmptyMessageQueues                             advance_turn.h
//   WalkCrudeDemand                                                            market_walks.h
//   DeliverCrudeImports                                                        settlement.h
//   WalkCrudePrices                                                            market_walks.h
//   PayCrudeExports                                                            settlement.h
//   WalkProductPrices                                                          market_walks.h
//   DeliverRefining, PayProductSales                                           settlement.h
//   WalkFacilityPrices                                                         market_walks.h
//   SettleFacilityOrders                                                       settlement.h
//   SnapshotCounties, WorkPlots, TotalCrudeFromWells                           plots.h
//   SetInterestRate, CarryCreditRating, RunLoanPass, RemovePaidOffLoans,       loan_steps.h
//     SetTotalDebt, RecoverCreditRating, SelectFirstLoan
//   SetFreeStorage, SettleRentDebt, ChargeOverCapacityRent                     storage_steps.h
//   SetNetWorth, PayTaxes, SetAverageCrudeCost, SetProductCostBasis,          net_worth_steps.h
//     SetBreakeven
//   ShowFirstWarningAndArrows, ReviewGraphSetsAtStart, RefreshHomeScreen       end_of_turn_display.h
//
// Random draws, in this order: two per market walk (34 in WalkCrudeDemand, WalkCrudePrices,
// WalkProductPrices and WalkFacilityPrices), one per well ordered (WorkPlots), and at most one for the
// interest rate (SetInterestRate).

#include <memory>

#include "state/game_state.h"
#include "state/random_source.h"
#include "turn/turn_context.h"
#include "turn/turn_host.h"

namespace gusherton {

enum class TurnOutcome {
    Advanced,  // the next month is current and every step has run
    GameOver,  // the turn was asked to go past month 120: the end-of-game window was shown, and
               // nothing else changed (CurrentMonth stays 120, the queues keep their texts)
};

// Plays one turn. Before anything changes it checks that CurrentMonth is 1..120 and, when a month
// will follow, that the prices the walks divide by are not zero (import price, the five refining
// costs, refinery and storage-unit costs of CurrentMonth); otherwise it throws std::invalid_argument
// and leaves the game untouched. Precondition (the main menu's cancel sees to it): no plot is left in
// a marked state; a survey or purchase mark would be completed as an order.
TurnOutcome AdvanceTurn(GameState& game, RandomSource& random, TurnHost& host);

// The turn as the player plays it: AdvanceTurn, and should one of its steps throw, the game put back
// whole as it was before the month (the steps before the failing one would otherwise stay applied)
// and the error thrown on. `spare` holds the copy, made the first time; kept between turns, a month's
// copy reuses its room.
TurnOutcome AdvanceTurnOrRestore(GameState& game, std::unique_ptr<GameState>& spare, RandomSource& random,
                                 TurnHost& host);

// CurrentMonth := CurrentMonth + 1; past 120 it stays at 120, the end-of-game window is shown
// (any error it raises is ignored) and turn.GameOver is set.
void AdvanceMonth(GameState& game, TurnContext& turn);

// Cash, CrudeInStock, Refineries, the five InStock and StorageUnits carried from M-1 into M
// (tagged numbers keep their kinds); the five ToRefine and ToSell of M := Int16 0;
// LoanCountHistory(M) := LoanCount.
void CarryForward(GameState& game, TurnContext& turn);

// Both message queues emptied and the home screen's warning label cleared.
void EmptyMessageQueues(GameState& game, TurnContext& turn);

}  // namespace gusherton
