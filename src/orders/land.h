#pragma once
// Land orders of the month being played (CurrentMonth). The next turn carries each order out.
//
// One plot at a time (the single selection mode, and the scripted player): SurveyPlot, PurchasePlot,
// DrillWells and SellPlot, each a row of ordered checks with their messages and a booking.
//
// Several plots at a time (the multiple and all selection modes of the land-plot screen): the player
// marks plots first (SurveyMarked, PurchaseMarked, DrillMarked, SaleMarked), and the operation's OK
// orders every plot marked for it. A click on the map marks or unmarks one plot (ClickPlot), choosing
// a mode sweeps the county (ChooseSelectionMode), and ClearMarks takes every mark away again. Marks
// must never reach a turn, which would take them for orders. The running totals of the marks are the
// land-plot screen's; these functions keep them (MarkedTotals).
//
// Each operation is one row of land_operations.cpp: the plot field its mark lives in with the marked
// and unmarked states, the checks of its OK with their refusals (those about the plot also decide which
// plots may take the mark), the refusals of a click on the map, its costs, and what the land-plot screen
// writes for it (its captions and the totals of one plot). land.cpp holds the code that runs any row
// the same way: marking, the sweeps of the selection modes, Cancel, the OK of one plot and of the marked
// plots, and the screen's totals. What a row is made of is in land_operation.h.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "orders/order.h"

namespace gusherton {

struct CountyRecord;

namespace orders {

// The messages of the land orders and of the clicks on the map.
inline constexpr std::string_view kAlreadySurveyed = "Plot is already surveyed!";
inline constexpr std::string_view kNotEnoughMoney = "You do not have enough money!";
inline constexpr std::string_view kPlotHasBeenSold = "Plot has been sold!";
inline constexpr std::string_view kAlreadyOwned = "Plot is already owned!";
inline constexpr std::string_view kNotYetSurveyed = "Plot is not yet surveyed!";
inline constexpr std::string_view kLessThanZeroWells = "You cannot drill less than 0 wells!";
inline constexpr std::string_view kFractionOfAWell = "You cannot drill a fraction of a well!";
inline constexpr std::string_view kNotYourPlot = "You do not own that plot!";
inline constexpr std::string_view kAlreadySold = "Plot is already sold!";
inline constexpr std::string_view kAlreadyPurchased = "Plot is already purchased!";
inline constexpr std::string_view kCannotBeSold = "Plot cannot be sold!";

// Why a land order or a click on the map was refused: the rules decide by these, the player reads
// RefusalMessage.
enum class LandRefusal : int8_t {
    None,
    NoSuchPlot,  // no plot (or county) of that number: refused without a message
    AlreadySurveyed,
    NotEnoughMoney,
    PlotHasBeenSold,
    AlreadyOwned,
    NotYetSurveyed,
    LessThanZeroWells,
    FractionOfAWell,
    NotYourPlot,
    AlreadySold,
    AlreadyPurchased,
    CannotBeSold,
};

// The message shown for a refusal (empty for None and NoSuchPlot).
std::string_view RefusalMessage(LandRefusal refusal);

// Survey prices: a plot surveyed on its own costs 15 dollars an acre; one of the plots marked in the
// multiple or all selection mode 100 dollars an acre.
inline constexpr int64_t kSurveyDollarsPerAcre = 15;
inline constexpr int64_t kMarkedSurveyDollarsPerAcre = 100;
constexpr int64_t SurveyCostOfAcres(int64_t acres) { return acres * kSurveyDollarsPerAcre; }

// --- One plot at a time ----------------------------------------------------------------------------

// A survey costs SurveyCostOfAcres of the plot's area, paid at once. Refused unless the plot exists; then "Plot is
// already surveyed!" unless it is NotSurveyed, "You do not have enough money!" unless the cash covers
// the cost.
OrderResult SurveyPlot(GameState& game, int county, int plot);

// A purchase is paid at once at the plot's land value. Refused unless the plot exists; then in order:
// sold or under sale, owned (or ordered or marked), the cash short of the land value, not surveyed.
OrderResult PurchasePlot(GameState& game, int county, int plot);

// Wells are paid at once at the plot's cost per well and added to its drilling order (a mark counts
// as no order). Refused unless the plot exists; then in order: the cost above the cash (also a count
// that is not finite or whose order would not fit 32 bits), fewer than 0, a fraction, the plot not
// owned or under sale.
OrderResult DrillWells(GameState& game, int county, int plot, double wells);

// A sale puts an owned plot up for sale (FindingBuyer); nothing is paid now. Refused unless the plot
// exists; then "Plot is already sold!" unless it is NotForSale, "You do not own that plot!" unless
// it is Owned.
OrderResult SellPlot(GameState& game, int county, int plot);

// --- Operations and selection modes ----------------------------------------------------------------

namespace PlotOperationCode {
inline constexpr int16_t None = 0;
inline constexpr int16_t Survey = 1;
inline constexpr int16_t Purchase = 2;
inline constexpr int16_t DrillWells = 3;
inline constexpr int16_t Sell = 4;
}  // namespace PlotOperationCode

namespace SelectionModeCode {
inline constexpr int16_t Single = 0;
inline constexpr int16_t Multiple = 1;
inline constexpr int16_t All = 2;
}  // namespace SelectionModeCode

// The running totals of the marked plots, held by the land-plot screen: survey cost and purchase
// price in whole dollars (64 bits: 255 plots fit), sale value as a single.
struct MarkedTotals {
    int64_t SurveyCost = 0;
    int64_t PurchaseCost = 0;
    float SaleValue = 0;
};

// --- Prices ----------------------------------------------------------------------------------------

// Whether plot is 1..NumPlots of county 1..6.
bool IsPlot(const GameState& game, int county, int plot);
// The survey of one plot: its area at kSurveyDollarsPerAcre; of a plot marked in the multiple or all
// mode: at kMarkedSurveyDollarsPerAcre.
int64_t SingleSurveyCost(const GameState& game, int county, int plot);
int64_t MarkedSurveyCost(const GameState& game, int county, int plot);
// The cost of `wells` wells on every DrillMarked plot of the county; 0 when none is marked.
double CalcDrillCost(const GameState& game, int county, double wells);
// The plots of the county that carry the operation's mark.
int CountMarked(const GameState& game, int county, int16_t operation);

// --- The land-plot screen's totals -------------------------------------------------------------------

// The caption of the all mode's label ("All Unsurveyed Plots", ...) and of the total ("Total Cost:",
// "Total Price:") while the operation is open; empty for no operation.
std::string_view AllModeCaption(int16_t operation);
std::string_view TotalCaption(int16_t operation);
// The total shown when the operation opens with `plot` selected ("$0" for drilling, for no plot and
// for no operation).
std::string OpeningTotal(const GameState& game, int county, int plot, int16_t operation);
// The total shown after a click in the single mode selected `plot`; `wells` is the typed count. An
// operation may ask about the plot's states here in another order than on opening.
std::string SingleModeTotal(const GameState& game, int county, int plot, int16_t operation, double wells);
// The live cost of the typed wells: on the selected plot in the single mode, on every marked plot
// otherwise.
std::string DrillingTotal(const GameState& game, int county, int plot, int16_t mode, double wells);

// --- Clicks, sweeps, Cancel ----------------------------------------------------------------------------

struct PlotClick {
    // Why the click was refused (the selection then stays); None when it was not.
    LandRefusal Refusal = LandRefusal::None;
    // The new total, when a mark changed.
    std::optional<std::string> Total;
};

// A click on plot `plot` (1..NumPlots) with the operation open in `mode`: outside the single mode the
// refusals of the operation, then in the multiple mode the mark taken or put on, with the totals.
// Touches nothing when refused.
PlotClick ClickPlot(GameState& game, int county, int plot, int16_t operation, int16_t mode, MarkedTotals& totals,
                    double wells);

// Choosing selection mode `mode` with the operation open and `selected` shown: the single mode takes
// the operation's marks away, the all mode marks every plot that can take the order; the multiple
// mode keeps what there is. Returns the total to show, if any. (Choosing the mode already chosen is
// the screen's to ignore.)
std::optional<std::string> ChooseSelectionMode(GameState& game, int county, int selected, int16_t operation,
                                               int16_t mode, MarkedTotals& totals, double wells);

// The survey and purchase totals made from the marks the county's plots carry now: every click,
// choice of mode and opening of an operation keeps them so, since marks outlive the operations that
// made them (another operation's OK zeroes the totals and leaves them).
void SyncMarkedTotals(const GameState& game, int county, MarkedTotals& totals);

// Every mark of every operation on the county's plots taken away (ordered states stay), and the
// totals zeroed.
void ClearMarks(GameState& game, int county, MarkedTotals& totals);

// --- OK ------------------------------------------------------------------------------------------------

struct LandConfirmation {
    OrderResult Result;
    LandRefusal Refusal = LandRefusal::None;  // why Result was refused
    // After a refused drilling order: the number of wells written back into the wells box.
    std::optional<std::string> WellsRefill;
};

// The operation's OK: in the single mode the one-plot order on `selected`, otherwise the order of
// every plot marked for the operation (the cost checked and charged is that of the plots marked
// now). Placed (and with no operation open), the three totals are zeroed; refused, nothing changes.
LandConfirmation ConfirmLandOperation(GameState& game, int county, int selected, int16_t operation, int16_t mode,
                                      std::string_view wellsText, MarkedTotals& totals);

// --- The county shown ------------------------------------------------------------------------------
// The land-plot screen shows one county (CurrentCounty) in one map type (MapType), with one of its
// plots selected (the county's SelectedPlot), whose figures it writes. The screen changes them only
// through these.

// County `county` (1..6) opened: always on the survey map, with plot 1 selected. False, with
// nothing changed, for a number that names no county.
bool OpenCounty(GameState& game, int county);

// The map type chosen (MapTypeCode, CountyMap 1 .. PumpingRateMap 5) for the county shown. False,
// with nothing changed, for a code outside them.
bool ChooseMapType(GameState& game, int mapType);

// Plot `plot` selected in county `county` (a click on the map that was not refused). False, with
// nothing changed, unless it is a plot of the county (IsPlot).
bool SelectPlot(GameState& game, int county, int plot);

}  // namespace orders
}  // namespace gusherton
