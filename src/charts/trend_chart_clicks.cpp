/*
 * Decides and carries out what a mouse release does on the small trend charts.
 * DecideTrendChartClick turns a chart number, button mask and twip position into an action,
 * finding legend rows with LegendRowAt on that chart's design. TrendChart_MouseUp then changes the
 * chart's pens or opens a help balloon at the rectangle from TrendChartHelpFor.
 * TrendChartRegisteredHandler builds the hook the main window runs for each registered chart,
 * which attaches that release handler and checks on each click that the host's window still
 * exists.
 */
#include "charts/trend_chart_clicks.h"

#include <QPointer>
#include <QWidget>

#include "platform/chart/chart_design.h"
#include "shell/help_texts.h"
#include "shell/screen_host.h"

namespace gusherton {

namespace {

// The five-line charts' legend strip, twips.
constexpr double kFiveLineLeft = 8310;
constexpr double kFiveLineRight = 9015;

// Charts 1 to 5 have clickable legends; chart 7 is tested for separately by every caller.
bool HasLegendClicks(int number) { return number >= 1 && number <= 5; }

const ChartDesign& DesignOf(int number) {
    // Built on first use by calling ChartDesignFor for each of 0..8, so later lookups are array
    // reads.
    static const std::array<ChartDesign, 9> designs = [] {
        std::array<ChartDesign, 9> all;
        for (int n = 0; n < 9; ++n) all[static_cast<size_t>(n)] = ChartDesignFor(n);
        return all;
    }();
    // Numbers outside 0..8 take the design at the nearer end.
    return designs[static_cast<size_t>(std::clamp(number, 0, 8))];
}

}  // namespace

TrendChartClick DecideTrendChartClick(int number, int button, double xTwips, double yTwips) {
    const bool left = (button & kMouseLeft) != 0;
    const bool right = (button & kMouseRight) != 0;
    // Chart 7 ignores the position: any release that includes the right button shows help, and
    // every other release does nothing.
    if (number == 7) return right ? TrendChartClick{TrendChartClick::ShowHelp, 0} : TrendChartClick{};
    if (!HasLegendClicks(number)) return {};
    const ChartDesign& design = DesignOf(number);
    // A legend row wins over help, and with both button bits set the left button's highlight is
    // chosen.
    if (const int line = LegendRowAt(design, xTwips, yTwips); line > 0) {
        if (left) return {TrendChartClick::Highlight, line};
        if (right) return {TrendChartClick::ToggleLine, line};
        return {};
    }
    if (!right) return {};
    // On five-line charts a right click inside the legend strip but off every row does nothing, so
    // that strip never opens help.
    if (design.ColumnCount == 5 && xTwips >= kFiveLineLeft && xTwips <= kFiveLineRight) return {};
    return {TrendChartClick::ShowHelp, 0};
}

bool TrendChartHelpFor(int number, TrendChartHelp& help) {
    switch (number) {
        case 1: help = {kSellingPriceTrendHelp + kTrendLegendHelp, 6, 207, 483, 90}; return true;
        case 2: help = {kRefiningCostTrendHelp + kTrendLegendHelp, 6, 207, 483, 90}; return true;
        case 3: help = {kCrudePriceTrendHelp + kTrendLegendHelp, 6, 220, 483, 77}; return true;
        case 4: help = {kRefineryPriceTrendHelp + kTrendLegendHelp, 6, 220, 483, 77}; return true;
        case 5: help = {kStoragePriceTrendHelp + kTrendLegendHelp, 6, 220, 483, 77}; return true;
        case 7: help = {kInterestRateTrendHelp, 8, 280, 481, 25}; return true;
        default: return false;
    }
}

void TrendChart_MouseUp(ScreenHost& host, int number, ChartControl& chart, const ChartMouseEvent& event) {
    if (number != 7 && !HasLegendClicks(number)) return;
    // The legend charts close an open balloon first; the rate chart's new balloon replaces it.
    if (HasLegendClicks(number)) host.HideHelp();
    const TrendChartClick click = DecideTrendChartClick(number, event.Button, event.X, event.Y);
    switch (click.Action) {
        case TrendChartClick::Highlight:
            // Every line of the design is reset, so only the clicked line stays thick after a
            // highlight.
            for (int line = 1; line <= DesignOf(number).ColumnCount; ++line) {
                chart.SetSeriesPenWidth(line, line == click.Line ? kHighlightPenWidth : kNormalPenWidth);
            }
            break;
        case TrendChartClick::ToggleLine:
            chart.SetSeriesPenStyle(click.Line,
                                    chart.SeriesPenStyle(click.Line) != kPenStyleNone ? kPenStyleNone : kPenStyleSolid);
            break;
        case TrendChartClick::ShowHelp: {
            TrendChartHelp help;
            if (TrendChartHelpFor(number, help)) {
                host.DisplayHelp(help.Text, static_cast<float>(help.X), static_cast<float>(help.Y),
                                 static_cast<float>(help.Width), static_cast<float>(help.Height));
            }
            break;
        }
        case TrendChartClick::Nothing: break;
    }
}

std::function<void(int, ChartControl*)> TrendChartRegisteredHandler(ScreenHost& host) {
    // A click on a chart that outlives the window does nothing.
    const QPointer<QWidget> owner(&host.Window());
    ScreenHost* const target = &host;
    return [owner, target](int number, ChartControl* chart) {
        // Only charts 1..5 and 7 get a handler; every other chart, and a null chart, is left
        // without one.
        if (chart == nullptr || (number != 7 && !HasLegendClicks(number))) return;
        chart->SetMouseUpHandler([owner, target, number, chart](const ChartMouseEvent& event) {
            // The release runs only while the host's window still exists; the chart pointer is
            // used as it was captured.
            if (owner) TrendChart_MouseUp(*target, number, *chart, event);
        });
    };
}

}  // namespace gusherton
