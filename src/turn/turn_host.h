#pragma once
// The turn's window onto the screens. AdvanceTurn calls these at fixed points; every call has a no-op
// default, so a turn runs headless (tests, benchmarks, the whole-game driver). The shell implements
// them with the real windows.

#include <cstdint>
#include <string_view>

namespace gusherton {

class GameState;

// The 33 steps of one turn, numbered in the order they run.
enum class TurnStep : int {
    AdvanceMonth = 1,
    CarryForward,
    EmptyMessageQueues,
    WalkCrudeDemand,
    DeliverCrudeImports,
    WalkCrudePrices,
    PayCrudeExports,
    WalkProductPrices,
    DeliverRefining,
    PayProductSales,
    WalkFacilityPrices,
    SettleFacilityOrders,
    SnapshotCounties,
    WorkPlots,
    TotalCrudeFromWells,
    SetInterestRate,
    CarryCreditRating,
    RunLoanPass,
    RemovePaidOffLoans,
    SetTotalDebt,
    RecoverCreditRating,
    SelectFirstLoan,
    SetFreeStorage,
    SettleRentDebt,
    ChargeOverCapacityRent,
    SetNetWorth,
    PayTaxes,
    SetAverageCrudeCost,
    SetProductCostBasis,
    SetBreakeven,
    ShowFirstWarningAndArrows,
    ReviewGraphSetsAtStart,
    RefreshHomeScreen,
};

inline constexpr int kTurnStepCount = 33;

// The step's function name, "AdvanceMonth" .. "RefreshHomeScreen".
std::string_view TurnStepName(TurnStep step);

class TurnHost {
public:
    virtual ~TurnHost() = default;

    // Called just before each step runs (AdvanceMonth included, also when it ends the game). The screens
    // have nothing to do here; tests and diagnostics use it to follow the turn.
    virtual void StepStarting(TurnStep /*step*/) {}

    // The message queues are emptied (EmptyMessageQueues): the home screen's warning label
    // lblMainWarning is emptied.
    virtual void ClearMainWarning() {}

    // The first warning (ShowFirstWarningAndArrows): CurrentWarning (1) and WarningArrowState have been
    // set. The host shows Warnings(1) in the warning label when WarningCount > 0 (otherwise the label
    // keeps the empty text ClearMainWarning left) and
    // loads the arrow pictures that UpdateWarningArrows(game.CurrentWarning, game.WarningCount,
    // arrowStateBefore).Loads lists (warning_arrows.h), in that order.
    virtual void ShowFirstWarning(const GameState& /*game*/, int16_t /*arrowStateBefore*/) {}

    // A modal message box with the exclamation icon and an OK button; returns when the player has
    // closed it. Pending events of the program run while it waits. The turn shows one only for the
    // motherlode.
    virtual void ShowMotherlodeMessage(std::string_view /*title*/, std::string_view /*text*/) {}

    // The start-of-turn graph-set review opens (ReviewGraphSetsAtStart). The turn has put the graph onto
    // the first set marked ShowAtStart (CurrentGraphSet, its items selected; the set shown before in
    // GraphSetBeforeReview), so a game played without the screens ends the turn on that set as well;
    // the host ticks the boxes to match and draws the set, lays out the enlarged graph, shows the set's
    // name and the legend window. markedCount is the number of sets marked, so the host knows whether
    // to show the previous / next set buttons.
    virtual void StartGraphSetReview(GameState& /*game*/, int /*markedCount*/) {}

    // The turn's last step (RefreshHomeScreen), also after a review has opened: the home screen is
    // refreshed from the game.
    // A turn with graph sets of which none is marked for the start of a turn does not call it.
    virtual void UpdateMainScreen(const GameState& /*game*/) {}

    // When the turn is asked to go past month 120 (AdvanceMonth): the main window is hidden and the
    // end-of-game window shown (modeless; its opening animation may let events run). Any exception
    // it throws is ignored by the turn. Called exactly once per such turn, and nothing else of the
    // turn runs.
    virtual void ShowEndGameWindow(GameState& /*game*/) {}
};

}  // namespace gusherton
