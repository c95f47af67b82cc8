// The stored design of each of the eight charts: size, kind, series colours and legend texts, and the
// fixed legend rows of the trend charts, which their mouse-up handlers test clicks against.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/chart/chart_control.h"
#include "platform/chart/chart_state.h"

namespace gusherton {

struct ChartRgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend bool operator==(const ChartRgb&, const ChartRgb&) = default;
};

enum class ChartKind {
    Lines,  // one line per series across the rows
    Bars,   // one bar per series in every row
};

// A legend row in twips from the chart's top-left corner; both bounds are inclusive.
struct ChartLegendRow {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    bool Contains(double x, double y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
};

struct ChartDesign {
    std::string Name;  // the control's name, also its widget's objectName
    ChartKind Kind = ChartKind::Lines;
    int ColumnCount = kMaxChartSeries;
    int WidthPixels = 617;
    int HeightPixels = 185;
    std::array<ChartRgb, kMaxChartSeries> SeriesColors{};
    std::array<std::string, kMaxChartSeries> LegendTexts{};
    // Legend entries at the right of the plot. With rows given, entry k lies in row k - 1; without,
    // the entries stack in the strip right of the plot.
    bool ShowLegend = false;
    std::vector<ChartLegendRow> LegendRows;
    // Pixel size of the axis labels' font.
    int LabelPixelSize = 10;
    // Rows and values the chart shows before the game first fills it.
    int InitialRows = 0;
    std::string InitialRowLabel;
    double InitialValue = 0;
};

// The design of MSChart<number>, number 1 to 8; any other number gives a plain six-series line chart.
ChartDesign ChartDesignFor(int chartNumber);

// Gives a new chart the rows and values its design shows before the game first fills it.
void ApplyInitialData(const ChartDesign& design, ChartState& state);

// The series (1 based) whose legend row holds the point, or 0 when no row does. The trend charts of the
// five trading screens test their clicks against these rows; the bank's rate chart draws its one entry
// in such a row too, but its clicks do nothing with it.
int LegendRowAt(const ChartDesign& design, double xTwips, double yTwips);

// Colours of the chart's background, plot, grid and text, shared by every chart.
inline constexpr ChartRgb kChartBackground{14, 20, 38};
inline constexpr ChartRgb kChartPlotBackground{4, 8, 22};
inline constexpr ChartRgb kChartGrid{46, 58, 84};
inline constexpr ChartRgb kChartFrame{92, 106, 136};
inline constexpr ChartRgb kChartLabelText{196, 204, 220};
inline constexpr ChartRgb kChartLegendText{226, 230, 238};

}  // namespace gusherton
