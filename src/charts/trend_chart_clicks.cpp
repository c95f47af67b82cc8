#include "charts/trend_chart_clicks.h"

#include <QPointer>

#include "platform/chart/chart_design.h"
#include "shell/main_window.h"

namespace gusherton {

namespace {

// The five-line charts' legend strip, twips.
constexpr double kFiveLineLeft = 8310;
constexpr double kFiveLineRight = 9015;

bool HasLegendClicks(int number) { return number >= 1 && number <= 5; }

const ChartDesign& DesignOf(int number) {
    static const std::array<ChartDesign, 9> designs = [] {
        std::array<ChartDesign, 9> all;
        for (int n = 0; n < 9; ++n) all[static_cast<size_t>(n)] = ChartDesignFor(n);
        return all;
    }();
    return designs[static_cast<size_t>(std::clamp(number, 0, 8))];
}

}  // namespace

TrendChartClick DecideTrendChartClick(int number, int button, double xTwips, double yTwips) {
    const bool left = (button & kMouseLeft) != 0;
    const bool right = (button & kMouseRight) != 0;
    if (number == 7) return right ? TrendChartClick{TrendChartClick::ShowHelp, 0} : TrendChartClick{};
    if (!HasLegendClicks(number)) return {};
    const ChartDesign& design = DesignOf(number);
    if (const int line = LegendRowAt(design, xTwips, yTwips); line > 0) {
        if (left) return {TrendChartClick::Highlight, line};
        if (right) return {TrendChartClick::ToggleLine, line};
        return {};
    }
    if (!right) return {};
    if (design.ColumnCount == 5 && xTwips >= kFiveLineLeft && xTwips <= kFiveLineRight) return {};
    return {TrendChartClick::ShowHelp, 0};
}

bool TrendChartHelpFor(int number, TrendChartHelp& help) {
    static const QString kHighlight = QStringLiteral(
        "  To highlight a particular line, click on legend display on the right for the line you wish to highlight.  "
        "To hide a line, right-click the legend display for the line you wish to hide.");
    switch (number) {
        case 1:
            help = {
                QStringLiteral("This graph displays the trend in selling prices over the past 12 months.  The light "
                               "green line indicates the selling price of lubricants, the blue line for gasoline, "
                               "the white line for fuel oil, the tan line for oil products, and the light red line "
                               "for kerosene.") +
                    kHighlight,
                6, 207, 483, 90};
            return true;
        case 2:
            help = {
                QStringLiteral("This graph displays the trend in refining costs over the past 12 months.  The light "
                               "green line indicates the refining cost of lubricants, the blue line for gasoline, "
                               "the white line for fuel oil, the tan line for oil products, and the light red line "
                               "for kerosene.") +
                    kHighlight,
                6, 207, 483, 90};
            return true;
        case 3:
            help = {QStringLiteral("This graph displays the trend in crude import and export prices over the past 12 "
                                   "months.  The white line indicates the import price, while the blue line indicates "
                                   "the export price.") +
                        kHighlight,
                    6, 220, 483, 77};
            return true;
        case 4:
            help = {QStringLiteral("This graph displays the trend of refinery prices over the past 12 months.  This "
                                   "white line represents the buying price of refineries, while the blue line "
                                   "represents the selling price.") +
                        kHighlight,
                    6, 220, 483, 77};
            return true;
        case 5:
            help = {
                QStringLiteral("This graph displays the trend of storage unit prices over the past 12 months.  This "
                               "white line represents the buying price of storage units, while the blue line "
                               "represents the selling price.") +
                    kHighlight,
                6, 220, 483, 77};
            return true;
        case 7:
            help = {QStringLiteral("This graph displays the trend of the interest rate over the past 12 months."), 8,
                    280, 481, 25};
            return true;
        default: return false;
    }
}

void TrendChart_MouseUp(MainWindow& window, int number, ChartControl& chart, const ChartMouseEvent& event) {
    if (number != 7 && !HasLegendClicks(number)) return;
    // The legend charts close an open balloon first; the rate chart's new balloon replaces it.
    if (HasLegendClicks(number)) window.HideHelp();
    const TrendChartClick click = DecideTrendChartClick(number, event.Button, event.X, event.Y);
    switch (click.Action) {
        case TrendChartClick::Highlight:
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
                window.DisplayHelp(help.Text, static_cast<float>(help.X), static_cast<float>(help.Y),
                                   static_cast<float>(help.Width), static_cast<float>(help.Height));
            }
            break;
        }
        case TrendChartClick::Nothing: break;
    }
}

void AttachTrendChartClicks(MainWindow& window) {
    const QPointer<MainWindow> owner(&window);
    window.SetChartRegisteredHandler([owner](int number, ChartControl* chart) {
        if (chart == nullptr || (number != 7 && !HasLegendClicks(number))) return;
        chart->SetMouseUpHandler([owner, number, chart](const ChartMouseEvent& event) {
            if (owner) TrendChart_MouseUp(*owner, number, *chart, event);
        });
    });
}

}  // namespace gusherton
