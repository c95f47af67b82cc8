// What a chart holds: its data grid, current point, series pens, axis settings and plot layout, with the
// rules for out-of-range input. QtChartControl and FakeChartControl keep one each, so the real chart and
// the screens' test double answer every read the same way.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/chart/chart_control.h"

namespace gusherton {

struct ChartSeriesPen {
    float Width = kNormalPenWidth;
    std::int32_t Style = kPenStyleSolid;
};

struct ChartValueAxis {
    double Maximum = 0;
    double Minimum = 0;
    bool MaximumSet = false;  // false: the axis scales its maximum to the data
    bool MinimumSet = false;
    std::string Format;
};

class ChartState {
public:
    explicit ChartState(int columnCount = kMaxChartSeries);

    int ColumnCount() const { return columnCount_; }

    void SetRowCount(int rows);
    int RowCount() const { return rowCount_; }
    bool SetRowLabel(int row, int labelLevel, std::string_view text);
    const std::string& RowLabel(int row) const;
    bool SetDataPoint(int row, int column, double value, bool noValue);
    double DataPoint(int row, int column) const;
    // False for a point marked as holding no value, a non-finite value, or one outside the grid.
    bool HasValue(int row, int column) const;

    bool SetCurrentRow(int row);
    int CurrentRow() const { return currentRow_; }
    bool SetCurrentColumn(int column);
    int CurrentColumn() const { return currentColumn_; }
    bool SetCurrentData(std::string_view text);
    std::string CurrentData() const;

    bool SetSeriesExcluded(int series, bool excluded);
    bool SeriesExcluded(int series) const;
    bool SetSeriesPenWidth(int series, float width);
    bool SetSeriesPenStyle(int series, std::int32_t style);
    ChartSeriesPen SeriesPen(int series) const;

    void SetCategoryAxisSpacing(int rowsPerLabel, int rowsPerTick);
    int CategoryLabelSpacing() const { return labelSpacing_; }
    int CategoryTickSpacing() const { return tickSpacing_; }
    void SetCategoryLabelsAutoLayout(bool automatic) { labelsAuto_ = automatic; }
    bool CategoryLabelsAutoLayout() const { return labelsAuto_; }
    void SetCategoryLabelTextLayout(int orientation, int wordWrap);
    int CategoryLabelOrientation() const { return labelOrientation_; }
    int CategoryLabelWordWrap() const { return labelWordWrap_; }

    bool SetValueAxisMaximum(int axis, double maximum);
    bool SetValueAxisMinimum(int axis, double minimum);
    bool SetValueAxisLabelFormat(int axis, std::string_view pattern);
    // Axis 1 or 2; any other number reads the primary axis.
    const ChartValueAxis& ValueAxis(int axis) const;

    void SetPlotAutoLayout(bool automatic) { plotAuto_ = automatic; }
    bool PlotAutoLayout() const { return plotAuto_; }
    bool SetPlotLayoutRect(const TwipsRect& rect);
    const TwipsRect& PlotLayoutRect() const { return plotRect_; }

    // Smallest and largest value held by the non-excluded series; false when there is none.
    bool DataRange(double& low, double& high) const;

private:
    struct Cell {
        double Value = 0;
        bool NoValue = false;
    };
    bool ValidCell(int row, int column) const;
    bool ValidSeries(int series) const { return series >= 1 && series <= columnCount_; }

    int columnCount_;
    int rowCount_ = 0;
    std::vector<Cell> cells_;          // row-major, rows 1..cells_.size() / columnCount_
    std::vector<std::string> labels_;  // kept for rows beyond the current count
    int currentRow_ = 1;
    int currentColumn_ = 1;
    std::array<ChartSeriesPen, kMaxChartSeries> pens_{};
    std::array<bool, kMaxChartSeries> excluded_{};
    int labelSpacing_ = 1;
    int tickSpacing_ = 1;
    bool labelsAuto_ = true;
    int labelOrientation_ = 0;
    int labelWordWrap_ = 0;
    std::array<ChartValueAxis, 2> axes_{};
    bool plotAuto_ = true;
    TwipsRect plotRect_{};
};

// Shortest decimal text of a value, as the current point's data reads back.
std::string ChartValueText(double value);
// Parses decimal text with an optional sign, fraction and exponent, blanks around it allowed.
bool ParseChartValue(std::string_view text, double& value);

}  // namespace gusherton
