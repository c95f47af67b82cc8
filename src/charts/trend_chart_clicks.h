// The clicks on the small trend charts of the trading screens and the bank. On MSChart1 to MSChart5 a
// left click on a legend entry highlights that line (pen width 50, every other line 1) and a right
// click hides or shows it again (pen style 0 or 1); a right click elsewhere shows the chart's help.
// MSChart7, the bank's interest rate, only shows its help on a right click. The pens live in the chart
// only: nothing here touches the game.
//
// The handlers attach to the chart as it is registered with the main window, whichever screen holds
// it (the window calls TrendChartRegisteredHandler's handler for each), so a screen only registers its
// chart.
#pragma once

#include <QString>
#include <functional>

#include "platform/chart/chart_control.h"

namespace gusherton {

class ScreenHost;

// What a release on a trend chart does.
struct TrendChartClick {
    enum Kind { Nothing, Highlight, ToggleLine, ShowHelp };
    Kind Action = Nothing;
    int Line = 0;  // the legend row's line, 1 based (Highlight, ToggleLine)
};

// The click's effect on MSChart<number> (1..5, 7; any other number: nothing): rows by LegendRowAt on
// the chart's design. button is the released button's mask (1 left, 2 right).
TrendChartClick DecideTrendChartClick(int number, int button, double xTwips, double yTwips);

// The chart's help text and balloon rectangle (pixels of the main window); false for a chart without.
struct TrendChartHelp {
    QString Text;
    int X = 0, Y = 0, Width = 0, Height = 0;
};
bool TrendChartHelpFor(int number, TrendChartHelp& help);

// MSChart<number>_MouseUp: the legend handlers of MSChart1..5 hide the help balloon first and change
// the pens; MSChart7 only shows its help. Other numbers do nothing.
void TrendChart_MouseUp(ScreenHost& host, int number, ChartControl& chart, const ChartMouseEvent& event);

// What the window runs for every chart registered (now and later): attaches the handlers of
// TrendChart_MouseUp to MSChart1..5 and 7, shown in `host`.
std::function<void(int, ChartControl*)> TrendChartRegisteredHandler(ScreenHost& host);

}  // namespace gusherton
