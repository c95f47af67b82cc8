/*
 * A chart control that logs each setter as one text line in call form and passes the same
 * arguments on to a ChartState, so reads give what that state holds. Each setter records its call
 * first and then updates either state_ or the fake's own position, size and visibility fields.
 * Tests read the log through Calls and raise mouse-up events through ClickUp, which calls whatever
 * handler the screen under test installed.
 */
#include "fakes/chart_fake.h"

#include <algorithm>
#include <charconv>

namespace gusherton {

namespace {

std::string Number(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The float overload keeps the float's own shortest form. A pen width of 50.0F logs as "50", and
// 0.1F logs as "0.1" rather than the longer digits of its double widening.
std::string Number(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Quoted(std::string_view text) { return std::string(1, '"').append(text).append(1, '"'); }

std::string Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

// The state is built with the design's column count and the size is taken from the design. The
// position starts at (0, 0) from the field defaults, and ApplyInitialData then fills the design's
// initial data into the state.
FakeChartControl::FakeChartControl(const ChartDesign& design)
    : design_(design), state_(design.ColumnCount), width_(design.WidthPixels), height_(design.HeightPixels) {
    ApplyInitialData(design_, state_);
}

void FakeChartControl::SetRowCount(int rows) {
    // The call is logged before the state changes, so the log lists every call in order, whatever
    // the state then does with it.
    Record("SetRowCount(" + std::to_string(rows) + ")");
    state_.SetRowCount(rows);
}

void FakeChartControl::SetRowLabel(int row, int labelLevel, std::string_view text) {
    Record("SetRowLabel(" + std::to_string(row) + ", " + std::to_string(labelLevel) + ", " + Quoted(text) + ")");
    state_.SetRowLabel(row, labelLevel, text);
}

void FakeChartControl::SetDataPoint(int row, int column, double value, int noValue) {
    std::string call = "SetDataPoint(" + std::to_string(row) + ", " + std::to_string(column) + ", " + Number(value);
    // The fourth argument is written only when it is non-zero. An ordinary point logs as
    // "SetDataPoint(2, 1, 0.25)", and a point with noValue 1 logs as "SetDataPoint(2, 1, 0.25,
    // 1)".
    if (noValue != 0) call += ", " + std::to_string(noValue);
    Record(call + ")");
    state_.SetDataPoint(row, column, value, noValue != 0);
}

void FakeChartControl::SetCurrentRow(int row) {
    Record("SetCurrentRow(" + std::to_string(row) + ")");
    state_.SetCurrentRow(row);
}

void FakeChartControl::SetCurrentColumn(int column) {
    Record("SetCurrentColumn(" + std::to_string(column) + ")");
    state_.SetCurrentColumn(column);
}

bool FakeChartControl::SetCurrentData(std::string_view text) {
    Record("SetCurrentData(" + Quoted(text) + ")");
    return state_.SetCurrentData(text);
}

void FakeChartControl::SetCurrentRowLabel(std::string_view text) {
    Record("SetCurrentRowLabel(" + Quoted(text) + ")");
    // The label goes to level 1 of whatever row is current, which is also the row CurrentRowLabel
    // reads back.
    state_.SetRowLabel(state_.CurrentRow(), 1, text);
}

void FakeChartControl::SetSeriesExcluded(int series, bool excluded) {
    Record("SetSeriesExcluded(" + std::to_string(series) + ", " + Flag(excluded) + ")");
    state_.SetSeriesExcluded(series, excluded);
}

void FakeChartControl::SetSeriesPenWidth(int series, float width) {
    Record("SetSeriesPenWidth(" + std::to_string(series) + ", " + Number(width) + ")");
    state_.SetSeriesPenWidth(series, width);
}

void FakeChartControl::SetSeriesPenStyle(int series, std::int32_t style) {
    Record("SetSeriesPenStyle(" + std::to_string(series) + ", " + std::to_string(style) + ")");
    state_.SetSeriesPenStyle(series, style);
}

void FakeChartControl::SetCategoryAxisSpacing(int rowsPerLabel, int rowsPerTick) {
    Record("SetCategoryAxisSpacing(" + std::to_string(rowsPerLabel) + ", " + std::to_string(rowsPerTick) + ")");
    state_.SetCategoryAxisSpacing(rowsPerLabel, rowsPerTick);
}

void FakeChartControl::SetCategoryLabelsAutoLayout(bool automatic) {
    Record("SetCategoryLabelsAutoLayout(" + Flag(automatic) + ")");
    state_.SetCategoryLabelsAutoLayout(automatic);
}

void FakeChartControl::SetCategoryLabelTextLayout(int orientation, int wordWrap) {
    Record("SetCategoryLabelTextLayout(" + std::to_string(orientation) + ", " + std::to_string(wordWrap) + ")");
    state_.SetCategoryLabelTextLayout(orientation, wordWrap);
}

void FakeChartControl::SetValueAxisMaximum(int axis, double maximum) {
    Record("SetValueAxisMaximum(" + std::to_string(axis) + ", " + Number(maximum) + ")");
    state_.SetValueAxisMaximum(axis, maximum);
}

void FakeChartControl::SetValueAxisMinimum(int axis, double minimum) {
    Record("SetValueAxisMinimum(" + std::to_string(axis) + ", " + Number(minimum) + ")");
    state_.SetValueAxisMinimum(axis, minimum);
}

void FakeChartControl::SetValueAxisLabelFormat(int axis, std::string_view pattern) {
    Record("SetValueAxisLabelFormat(" + std::to_string(axis) + ", " + Quoted(pattern) + ")");
    state_.SetValueAxisLabelFormat(axis, pattern);
}

void FakeChartControl::SetPlotAutoLayout(bool automatic) {
    Record("SetPlotAutoLayout(" + Flag(automatic) + ")");
    state_.SetPlotAutoLayout(automatic);
}

void FakeChartControl::SetPlotLayoutRect(const TwipsRect& rect) {
    Record("SetPlotLayoutRect(" + Number(rect.MinX) + ", " + Number(rect.MinY) + ", " + Number(rect.MaxX) + ", " +
           Number(rect.MaxY) + ")");
    state_.SetPlotLayoutRect(rect);
}

void FakeChartControl::Move(int left, int top, int width, int height) {
    Record("Move(" + std::to_string(left) + ", " + std::to_string(top) + ", " + std::to_string(width) + ", " +
           std::to_string(height) + ")");
    // The log keeps the arguments as given, while the stored width and height are clamped at zero:
    // Move(0, 0, -5, 10) records "-5" but Width() then returns 0.
    left_ = left;
    top_ = top;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

void FakeChartControl::SetVisible(bool visible) {
    Record("SetVisible(" + Flag(visible) + ")");
    visible_ = visible;
}

void FakeChartControl::ClickUp(int button, int shift, float xTwips, float yTwips) {
    // With no handler installed, a click does nothing.
    if (!handler_) return;
    // A copy, so that a handler that replaces the handler does not destroy the one running.
    const ChartMouseUpHandler handler = handler_;
    handler(ChartMouseEvent{button, shift, xTwips, yTwips});
}

}  // namespace gusherton
