/*
 * Holds a chart's contents as plain values: a flat row-major grid of cells, a label per row, the
 * current point, a pen and an exclusion flag per series, two value axes and the plot layout. Rows,
 * columns, series and axes count from 1. Setters given a row, column, series or axis out of range
 * return false and change nothing; reads out of range give 0, an empty label or defaults. Text
 * enters and leaves the current point through ParseChartValue and ChartValueText, and DataRange
 * gathers the values the axis range is worked from.
 */
#include "platform/chart/chart_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "numeric/number_format.h"

namespace gusherton {

namespace {

// Any number but the secondary axis maps to slot 0, so ValueAxis reads the primary axis for a bad
// number; setters check ValidAxis first.
int AxisIndex(int axis) { return axis == kSecondaryValueAxis ? 1 : 0; }
bool ValidAxis(int axis) { return axis == kPrimaryValueAxis || axis == kSecondaryValueAxis; }

}  // namespace

// Clamped because pens_ and excluded_ hold kMaxChartSeries entries and ValidSeries indexes them by
// columnCount_ alone.
ChartState::ChartState(int columnCount) : columnCount_(std::clamp(columnCount, 1, kMaxChartSeries)) {}

// Storage only grows, so cells and labels outlive a shrink. With 6 columns, going from 10 rows to
// 4 fills nothing (60 to 60); going back to 10 clears cells 24 to 60, so rows 5 to 10 return
// without data but keep their labels.
void ChartState::SetRowCount(int rows) {
    rows = std::clamp(rows, 0, kMaxChartRows);
    const std::size_t columns = static_cast<std::size_t>(columnCount_);
    const std::size_t needed = static_cast<std::size_t>(rows) * columns;
    if (cells_.size() < needed) cells_.resize(needed);
    if (labels_.size() < static_cast<std::size_t>(rows)) labels_.resize(static_cast<std::size_t>(rows));
    // Rows that come (back) into the grid start empty of data.
    std::fill(
        cells_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(rowCount_) * columns),
        cells_.begin() + static_cast<std::ptrdiff_t>(std::max(needed, static_cast<std::size_t>(rowCount_) * columns)),
        Cell{});
    rowCount_ = rows;
    // A current row past the new count falls back to 1, as 9 does when rows drop to 4; with 0 rows
    // it stays 1, outside the grid.
    if (currentRow_ > std::max(rows, 1)) currentRow_ = 1;
}

bool ChartState::ValidCell(int row, int column) const {
    return row >= 1 && row <= rowCount_ && column >= 1 && column <= columnCount_;
}

bool ChartState::SetRowLabel(int row, int labelLevel, std::string_view text) {
    // Only label level 1 is kept; labels_ holds at least rowCount_ entries because SetRowCount
    // grows it.
    if (labelLevel != 1 || row < 1 || row > rowCount_) return false;
    labels_[static_cast<std::size_t>(row - 1)] = std::string(text);
    return true;
}

const std::string& ChartState::RowLabel(int row) const {
    // Static, so an out-of-range read still returns a valid reference.
    static const std::string kNone;
    if (row < 1 || row > rowCount_) return kNone;
    return labels_[static_cast<std::size_t>(row - 1)];
}

bool ChartState::SetDataPoint(int row, int column, double value, bool noValue) {
    if (!ValidCell(row, column)) return false;
    // With 6 columns, row 2 column 3 is cell (2 - 1) * 6 + 3 - 1 = 8.
    Cell& cell = cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columnCount_) +
                        static_cast<std::size_t>(column - 1)];
    cell.Value = value;
    cell.NoValue = noValue;
    return true;
}

// Returns the stored value even for a point marked as holding none.
double ChartState::DataPoint(int row, int column) const {
    if (!ValidCell(row, column)) return 0;
    return cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columnCount_) +
                  static_cast<std::size_t>(column - 1)]
        .Value;
}

bool ChartState::HasValue(int row, int column) const {
    if (!ValidCell(row, column)) return false;
    const Cell& cell = cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columnCount_) +
                              static_cast<std::size_t>(column - 1)];
    return !cell.NoValue && std::isfinite(cell.Value);
}

bool ChartState::SetCurrentRow(int row) {
    if (row < 1 || row > rowCount_) return false;
    currentRow_ = row;
    return true;
}

bool ChartState::SetCurrentColumn(int column) {
    if (column < 1 || column > columnCount_) return false;
    currentColumn_ = column;
    return true;
}

// A parse failure leaves the cell unchanged; a success clears the no-value mark, unless the
// current point lies outside the grid.
bool ChartState::SetCurrentData(std::string_view text) {
    double value = 0;
    if (!ParseChartValue(text, value)) return false;
    return SetDataPoint(currentRow_, currentColumn_, value, false);
}

std::string ChartState::CurrentData() const { return ChartValueText(DataPoint(currentRow_, currentColumn_)); }

bool ChartState::SetSeriesExcluded(int series, bool excluded) {
    if (!ValidSeries(series)) return false;
    excluded_[static_cast<std::size_t>(series - 1)] = excluded;
    return true;
}

bool ChartState::SeriesExcluded(int series) const {
    return ValidSeries(series) && excluded_[static_cast<std::size_t>(series - 1)];
}

bool ChartState::SetSeriesPenWidth(int series, float width) {
    if (!ValidSeries(series)) return false;
    pens_[static_cast<std::size_t>(series - 1)].Width = width;
    return true;
}

bool ChartState::SetSeriesPenStyle(int series, std::int32_t style) {
    if (!ValidSeries(series)) return false;
    pens_[static_cast<std::size_t>(series - 1)].Style = style;
    return true;
}

// An invalid series reads kNormalPenWidth and kPenStyleSolid.
ChartSeriesPen ChartState::SeriesPen(int series) const {
    if (!ValidSeries(series)) return ChartSeriesPen{};
    return pens_[static_cast<std::size_t>(series - 1)];
}

// Both stay at least 1, so stepping rows by them always moves forward.
void ChartState::SetCategoryAxisSpacing(int rowsPerLabel, int rowsPerTick) {
    labelSpacing_ = std::clamp(rowsPerLabel, 1, kMaxChartRows);
    tickSpacing_ = std::clamp(rowsPerTick, 1, kMaxChartRows);
}

void ChartState::SetCategoryLabelTextLayout(int orientation, int wordWrap) {
    labelOrientation_ = orientation;
    labelWordWrap_ = wordWrap;
}

// Once accepted, MaximumSet makes EffectiveValueRange use this end instead of one taken from the
// data.
bool ChartState::SetValueAxisMaximum(int axis, double maximum) {
    if (!ValidAxis(axis) || !std::isfinite(maximum)) return false;
    ChartValueAxis& a = axes_[static_cast<std::size_t>(AxisIndex(axis))];
    a.Maximum = maximum;
    a.MaximumSet = true;
    return true;
}

bool ChartState::SetValueAxisMinimum(int axis, double minimum) {
    if (!ValidAxis(axis) || !std::isfinite(minimum)) return false;
    ChartValueAxis& a = axes_[static_cast<std::size_t>(AxisIndex(axis))];
    a.Minimum = minimum;
    a.MinimumSet = true;
    return true;
}

bool ChartState::SetValueAxisLabelFormat(int axis, std::string_view pattern) {
    if (!ValidAxis(axis)) return false;
    axes_[static_cast<std::size_t>(AxisIndex(axis))].Format = std::string(pattern);
    return true;
}

const ChartValueAxis& ChartState::ValueAxis(int axis) const { return axes_[static_cast<std::size_t>(AxisIndex(axis))]; }

// Each pair is put in order, so MinX 500 with MaxX 100 is stored as 100 and 500.
bool ChartState::SetPlotLayoutRect(const TwipsRect& rect) {
    if (!std::isfinite(rect.MinX) || !std::isfinite(rect.MinY) || !std::isfinite(rect.MaxX) ||
        !std::isfinite(rect.MaxY)) {
        return false;
    }
    plotRect_ = TwipsRect{std::min(rect.MinX, rect.MaxX), std::min(rect.MinY, rect.MaxY),
                          std::max(rect.MinX, rect.MaxX), std::max(rect.MinY, rect.MaxY)};
    return true;
}

// A hidden pen style does not skip a series; when nothing is found, low and high keep what they
// held.
bool ChartState::DataRange(double& low, double& high) const {
    bool any = false;
    for (int column = 1; column <= columnCount_; ++column) {
        if (SeriesExcluded(column)) continue;
        for (int row = 1; row <= rowCount_; ++row) {
            if (!HasValue(row, column)) continue;
            const double v = DataPoint(row, column);
            if (!any) {
                low = high = v;
                any = true;
            } else {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
    }
    return any;
}

std::string ChartValueText(double value) { return PlainDecimal(value); }

// Blanks and tabs are trimmed, and one leading "+" is removed because std::from_chars takes only
// "-"; "+", "+-5" and "++5" are refused.
bool ParseChartValue(std::string_view text, double& value) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    const auto last = text.find_last_not_of(" \t");
    text = text.substr(first, last - first + 1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-' || text.front() == '+') return false;
    }
    double parsed = 0;
    // The whole text must be consumed, so "12abc" fails; out-of-range numbers, inf and nan are
    // refused, leaving value untouched.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

}  // namespace gusherton
