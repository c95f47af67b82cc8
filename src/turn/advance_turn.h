#pragma once
// One turn of the game: from the month just played (M-1) to the next (M).
//
// AdvanceTurn runs the 33 steps in this order (each step a function of the header named beside it):
//    1 AdvanceMonth              advance_turn.h      18 RunLoanPass               loan_steps.h
//    2 CarryForward              advance_turn.h      19 RemovePaidOffLoans        loan_steps.h
//    3 EmptyMessageQueues        advance_turn.h      20 SetTotalDebt              loan_steps.h
//    4 WalkCrudeDemand           market_walks.h      21 RecoverCreditRating       loan_steps.h
//    5 DeliverCrudeImports       settlement.h        22 SelectFirstLoan           loan_steps.h
//    6 WalkCrudePrices           market_walks.h      23 SetFreeStorage            storage_steps.h
//    7 PayCrudeExports           settlement.h        24 SettleRentDebt            storage_steps.h
//    8 WalkProductPrices         market_walks.h      25 ChargeOverCapacityRent    storage_steps.h
//    9 DeliverRefining           settlement.h        26 SetNetWorth               net_worth_steps.h
//   10 PayProductSales           settlement.h        27 PayTaxes                  net_worth_steps.h
//   11 WalkFacilityPrices        market_walks.h      28 SetAverageCrudeCost       net_worth_steps.h
//   12 SettleFacilityOrders      settlement.h        29 SetProductCostBasis       net_worth_steps.h
//   13 SnapshotCounties          plots.h             30 SetBreakeven              net_worth_steps.h
//   14 WorkPlots                 plots.h             31 ShowFirstWarningAndArrows end_of_turn_display.h
//   15 TotalCrudeFromWells       plots.h             32 ReviewGraphSetsAtStart    end_of_turn_display.h
//   16 SetInterestRate           loan_steps.h        33 RefreshHomeScreen         end_of_turn_display.h
//   17 CarryCreditRating         loan_steps.h
//
// Random draws, in this order: two per market walk (34 in steps 4, 6, 8 and 11), one per well
// ordered in step 14, and at most one in step 16.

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

// Step 1. CurrentMonth := CurrentMonth + 1; past 120 it stays at 120, the end-of-game window is shown
// (any error it raises is ignored) and turn.GameOver is set.
void AdvanceMonth(GameState& game, TurnContext& turn);

// Step 2. Cash, CrudeInStock, Refineries, the five InStock and StorageUnits carried from M-1 into M
// (tagged numbers keep their kinds); the five ToRefine and ToSell of M := Int16 0;
// LoanCountHistory(M) := LoanCount.
void CarryForward(GameState& game, TurnContext& turn);

// Step 3. Both message queues emptied and the home screen's warning label cleared.
void EmptyMessageQueues(GameState& game, TurnContext& turn);

}  // namespace gusherton
