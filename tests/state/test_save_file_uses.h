#pragma once
// Everything the program does with the figures of a game it has loaded, reached without a screen: for
// the tests and the fuzzer that hand the loader numbers no game writes, so that a number a load lets
// through is shown to be one every later rule has an answer for.
//
// ShowEveryFigure works out the caption of every game month, the graph's row labels at every span and
// the graph of the selection, the legend and value of every chart item in every month played, the
// names of the graph sets and their items' legends, the figures, previews and trend charts of every
// screen (the bank's with each loan shown, the land-plot screen's for each plot with each operation's
// totals), the county maps of every map type, and the end-of-game figures with their bars.
// EveryOrder lists one order of each kind a screen places: each trading operation at the maximum its
// prompt is filled with, and each land operation on every plot of a county that can take it.
//
// Needs gusherton_charts_core, gusherton_land_core, gusherton_trading_core, gusherton_endgame_core,
// gusherton_orders, gusherton_turn and gusherton_landplot linked.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "charts/chart_series.h"
#include "charts/graph_plan.h"
#include "charts/graph_time_axis.h"
#include "endgame/end_game_display.h"
#include "endgame/end_game_statistics.h"
#include "land/land_figures.h"
#include "landplot/landplot.h"
#include "orders/bank.h"
#include "orders/crude.h"
#include "orders/facilities.h"
#include "orders/land.h"
#include "orders/refining.h"
#include "orders/selling.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "state/pixel_surface.h"
#include "trading/bank_figures.h"
#include "trading/prompt_reading.h"
#include "trading/trading_figures.h"
#include "trading/trend_fill.h"
#include "turn/loan_steps.h"

namespace gusherton::save_uses {

// How much of a game ShowEveryFigure and EveryOrder walk. Sampled leaves out what repeats the same rules
// on more of the same fields, for the fuzzer's speed: the land charts of the single counties (the
// all-counties charts walk the same plots by the same code), the land-plot screen of every plot but the
// first two and the last of each county, the bank screen of every loan but the first and the last, the
// drawing of the maps (their colours, which the plots' figures decide, are still worked out), and the
// land operations on every plot of the counties but the first.
enum class Reach { Whole, Sampled };

inline size_t TextLength(const ScreenFigures& figures) {
    size_t length = 0;
    for (const ScreenFigure& figure : figures.Figures) length += figure.Text.size();
    return length;
}

inline size_t TrendLength(const TrendPlan& plan) {
    size_t length = 0;
    for (const std::string& label : plan.RowLabels) length += label.size();
    for (const std::vector<double>& row : plan.Values) length += row.size();
    return length + (plan.AxisMaximum > 0 ? 1 : 0);
}

// Runs `figure` as a screen runs the work of its refresh: a figure beyond what the game's numbers can
// hold (a sum past the Decimal range) ends it with an exception, which the screen shows as a message;
// the other figures are worked out all the same. Counts the figures so given up in `givenUp`.
template <typename Figure>
void Guarded(size_t& givenUp, Figure figure) {
    try {
        figure();
    } catch (const std::exception&) { ++givenUp; }
}

// The characters of every text worked out (and a count of the values), so that none of it is left out.
// `givenUp` counts the figures that ended in an exception of the game's arithmetic.
inline size_t ShowEveryFigure(GameState& game, Reach reach, size_t& givenUp) {
    const bool whole = reach == Reach::Whole;
    size_t written = 0;

    // The caption of every game month, as the screens' month figures and the bank's loan dates give them.
    for (int m = 1; m <= kLastMonth; ++m) written += MonthCaption(game, m).size();

    // The graph: the row labels of every span, then the graph of the selection as the screen plans it.
    for (int span = ChartSpanCode::SixMonths; span <= ChartSpanCode::EntireTime; ++span) {
        const GraphTimeAxis axis = GraphTimeAxisFor(span, game.CurrentMonth);
        for (int row = 1; row <= axis.RowCount; row += axis.LabelStride) {
            written += GraphRowLabel(game, axis.FirstMonth + row - 1, axis.Indented).size();
        }
    }
    Guarded(givenUp, [&] {
        const GraphPlan plan = PlanGraph(game);
        for (const GraphRowLabelText& label : plan.RowLabels) written += label.Text.size();
        for (const GraphSlot& slot : plan.Slots) written += slot.Legend.size() + slot.Values.size();
    });

    // Every chart item's legend and its value in every month played.
    double values = 0;
    for (int i = 0; i < kChartItemCount; ++i) {
        const ChartItem& item = AllChartItems()[i];
        written += ChartLegendText(game, item).size();
        const bool countyWalk =
            item.Group == ChartGroupCode::LandPlots && item.Item != 0 && item.ProductOrCounty != kAllCounties;
        if (countyWalk && !whole) continue;
        for (int m = 1; m <= game.CurrentMonth; ++m) Guarded(givenUp, [&] { values += ChartItemValue(game, item, m); });
    }
    written += values != 0 ? 1 : 0;

    // The graph sets as the graph screen names them and shows their items.
    for (int s = 1; s <= game.GraphSetCount; ++s) {
        const GraphSetRecord& set = game.GraphSets[s];
        written += set.Name.size();
        for (int k = 1; k <= set.Count; ++k) {
            written += ChartLegendText(game, ChartItem{set.Items[k][1], set.Items[k][2], set.Items[k][3]}).size();
        }
    }

    // The trading screens, their prompts' maxima and previews, and their trend charts.
    for (ScreenFigures (*figures)(const GameState&) :
         {ImportExportFigures, RefiningFigures, SellingFigures, RefineriesFigures, StorageUnitsFigures}) {
        Guarded(givenUp, [&] { written += TextLength(figures(game)); });
    }
    for (TrendPlan (*trend)(const GameState&) : {CrudePriceTrend, RefiningCostTrend, MarketPriceTrend,
                                                 RefineryPriceTrend, StorageUnitPriceTrend, InterestRateTrend}) {
        Guarded(givenUp, [&] { written += TrendLength(trend(game)); });
    }

    // The bank screen with the list and with each loan shown, and each loan's date in the turn's messages.
    const int16_t selected = game.SelectedLoan;
    for (int loan = 0; loan <= game.LoanCount; ++loan) {
        if (!whole && loan > 1 && loan < game.LoanCount) continue;
        game.SelectedLoan = static_cast<int16_t>(loan);
        Guarded(givenUp, [&] {
            const BankScreenFigures bank = BankFigures(game);
            written += TextLength(bank.Figures) + bank.Heading.size();
        });
        if (loan >= 1) written += LoanDate(game, game.Loans[static_cast<size_t>(loan)]).size();
    }
    game.SelectedLoan = selected;

    // The county overview, and the land-plot screen of each plot with each operation's totals.
    for (int c = 1; c <= kCountyCount; ++c) {
        Guarded(givenUp, [&] {
            const CountyBoxFigures box = ComputeCountyBoxFigures(game, c);
            written += box.AveragePlotPrice.size() + box.DepletionRate.size() + box.ReservesRemaining.size() +
                       box.WellsOwned.size() + box.AverageReserves.size() + box.AverageStrike.size();
        });
        const int plots = game.Counties[c].NumPlots;
        for (int p = 1; p <= plots; ++p) {
            if (!whole && p > 2 && p < plots) continue;
            Guarded(givenUp, [&] {
                const LandPlotFigures f = ComputeLandPlotFigures(game, c, p);
                written += f.LandValue.size() + f.Wells.size() + f.PumpingRate.size() + f.CostPerWell.size() +
                           f.StrikePercent.size() + f.OilReserves.size() + f.DepletionRate.size() +
                           f.DepletionMonth.size() + f.Area.size();
            });
            for (int16_t operation = orders::PlotOperationCode::Survey; operation <= orders::PlotOperationCode::Sell;
                 ++operation) {
                Guarded(givenUp, [&] {
                    written += orders::OpeningTotal(game, c, p, operation).size();
                    written += orders::SingleModeTotal(game, c, p, operation, 1).size();
                });
            }
            Guarded(givenUp,
                    [&] { written += orders::DrillingTotal(game, c, p, orders::SelectionModeCode::Single, 3).size(); });
        }
    }

    // The county maps of every map type: the plots' colours from their figures, and (whole) the maps
    // drawn with the plots' outlines.
    PixelImage map(MapPixelWidth(2), MapPixelHeight(2));
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& county = game.Counties[c];
        for (int16_t type = MapTypeCode::CountyMap; type <= MapTypeCode::PumpingRateMap; ++type) {
            written += PlotFillColour(type, 1, county) & 1;
            if (!whole) continue;
            DrawDarkGrid(map.Surface(), type, 2, county);
            DrawGridBorder(map.Surface(), type, 2, county);
            DrawPlotBorder(map.Surface(), 1, type, 2, county);
        }
    }

    // The end-of-game figures and bars of every county and every product (the window shows one county
    // and one product at a time, each figure of one of them).
    // An hour and a half after the game started, on the 32-bit tick count that wraps round.
    const auto later = static_cast<int32_t>(static_cast<uint32_t>(game.GameStartTick) + 5400000u);
    Guarded(givenUp, [&] {
        const EndGameStatistics stats = GatherEndGameStatistics(game, later);
        for (int16_t county = 1; county <= kAllCounties; ++county) {
            const auto product = static_cast<int16_t>(std::min<int>(county, kAllProducts));
            for (const LabelText& label : EndGameLabelTexts(stats, county, product)) written += label.Text.size();
            const BarShares shares = ComputeBarShares(stats, county, product);
            for (int16_t group = BarGroupCode::AllBars; group <= BarGroupCode::ProductBars; ++group) {
                const double largest = LargestShare(shares, group);
                const int32_t last = LastBarStep(largest);
                for (int bar = 0; bar < kBarCount; ++bar) {
                    if (!BarAnimated(group, bar)) continue;
                    const double share = shares[static_cast<size_t>(bar)];
                    written += static_cast<size_t>(BarColumnX(share, last, largest) & 1);
                    written += BarPercentText(share, last, largest).size();
                }
            }
        }
    });
    return written;
}

inline size_t ShowEveryFigure(GameState& game, Reach reach) {
    size_t givenUp = 0;
    return ShowEveryFigure(game, reach, givenUp);
}

// One order of a screen: Place places it on the game, as OK does with the prompt's maximum (or a land
// operation's marks) in it.
struct OrderRow {
    std::string Name;
    std::function<orders::OrderResult(GameState&)> Place;
};

// A trading operation opened as its start button opens it, its maxima and the preview of the largest
// worked out, and OK pressed with the maximum the prompt is filled with.
inline orders::OrderResult PlaceAtMaximum(const orders::TradeOperation& row, GameState& game) {
    if (orders::StartRefused(row, game)) return orders::OrderResult::Refused(row.StartMessage);
    const TaggedNumber start = row.StartMaximum(game);
    (void)row.ButtonMaximum(game);
    (void)row.RefillMaximum(game);
    (void)PreviewText(row, game, ReadPrompt(MaximumDigits(start)).Amount, "$###,###,###,##0.00");
    return orders::PlaceOperation(row, game, start.ToDouble());
}

// A land operation in the all selection mode (every plot of the county that can take it marked) and its
// OK; the marks are taken away again afterwards, as Cancel takes them, whether or not it was placed.
inline orders::OrderResult PlaceOnEveryPlot(GameState& game, int county, int16_t operation) {
    orders::MarkedTotals totals;
    (void)orders::ChooseSelectionMode(game, county, 1, operation, orders::SelectionModeCode::All, totals, 2);
    const orders::LandConfirmation confirmed =
        orders::ConfirmLandOperation(game, county, 1, operation, orders::SelectionModeCode::All, "2", totals);
    orders::ClearMarks(game, county, totals);
    return confirmed.Result;
}

inline std::vector<OrderRow> EveryOrder(Reach reach) {
    using namespace orders;
    std::vector<std::pair<std::string, const TradeOperation*>> trades{
        {"import", &ImportOperation()},
        {"export", &ExportOperation()},
        {"buy refineries", &BuyOperation(Facility::Refinery)},
        {"sell refineries", &SellOperation(Facility::Refinery)},
        {"buy storage units", &BuyOperation(Facility::StorageUnit)},
        {"sell storage units", &SellOperation(Facility::StorageUnit)},
        {"a fixed loan", &NewLoanOperation(false)},
        {"a variable loan", &NewLoanOperation(true)},
        {"a payment", &PaymentOperation()},
    };
    for (int p = 1; p <= kProductCount; ++p) {
        trades.emplace_back("refining product " + std::to_string(p), RefiningOperation(p));
        trades.emplace_back("a sale of product " + std::to_string(p), SaleOperation(p));
    }
    std::vector<OrderRow> rows;
    for (const auto& [name, row] : trades) {
        rows.push_back({name, [row = row](GameState& game) { return PlaceAtMaximum(*row, game); }});
    }
    rows.push_back({"a survey", [](GameState& game) { return SurveyPlot(game, 1, 1); }});
    rows.push_back({"a purchase", [](GameState& game) { return PurchasePlot(game, 1, 2); }});
    rows.push_back({"wells", [](GameState& game) { return DrillWells(game, 1, 1, 1); }});
    rows.push_back({"a plot sale", [](GameState& game) { return SellPlot(game, 1, 1); }});
    static const char* const kLandOperations[] = {"", "survey", "purchase", "drilling", "sale"};
    for (int c = 1; c <= (reach == Reach::Whole ? kCountyCount : 1); ++c) {
        for (int16_t operation = PlotOperationCode::Survey; operation <= PlotOperationCode::Sell; ++operation) {
            rows.push_back({std::string(kLandOperations[operation]) + " of every plot of county " + std::to_string(c),
                            [c, operation](GameState& game) { return PlaceOnEveryPlot(game, c, operation); }});
        }
    }
    return rows;
}

}  // namespace gusherton::save_uses
