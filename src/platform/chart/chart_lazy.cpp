/*
 * Stands in the window for one chart and builds the Qt Charts control only when this widget is
 * first shown. Every setter writes into state_, a ChartState seeded with the design's initial
 * data. It forwards to the real control only once that control exists. Chart() creates the control
 * on demand, hands it the whole state_ and the stored handler, and sizes it to fill this widget.
 * Settings made before the first show are therefore kept and appear once the chart is drawn.
 */
#include "platform/chart/chart_lazy.h"

#include <algorithm>

#include "platform/chart/chart_qt.h"

namespace gusherton {

LazyChartControl::LazyChartControl(const ChartDesign& design, QWidget* parent)
    : QWidget(parent), design_(design), state_(design.ColumnCount) {
    setObjectName(QString::fromStdString(design_.Name));
    // Seeds the held state with the design's initial rows, such as MSChart8's one row of two
    // values of 50, before any chart exists.
    ApplyInitialData(design_, state_);
    resize(design_.WidthPixels, design_.HeightPixels);
}

LazyChartControl::~LazyChartControl() = default;

void LazyChartControl::MoveInto(QWidget& screen) {
    // setParent hides a widget. A widget that had been hidden explicitly is hidden again after the
    // move; any other is left as setParent leaves it.
    const bool hidden = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
    setParent(&screen);
    if (hidden) hide();
}

QtChartControl* LazyChartControl::Chart() {
    // Built only once; later calls return the same control, which is a Qt child of this widget.
    if (chart_ == nullptr) {
        chart_ = new QtChartControl(design_, this);
        // The new control takes every setting made so far from state_, then the stored handler and
        // this widget's size.
        chart_->SetState(state_);
        chart_->SetMouseUpHandler(handler_);
        chart_->setGeometry(rect());
        chart_->show();
    }
    return chart_;
}

// The first show creates the chart; on later shows Chart() only returns the existing control.
void LazyChartControl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Chart();
}

void LazyChartControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Before the first show there is no control to size; Chart() sizes it from rect() when it
    // builds it.
    if (chart_ != nullptr) chart_->setGeometry(rect());
}

void LazyChartControl::SetRowCount(int rows) {
    state_.SetRowCount(rows);
    if (chart_ != nullptr) chart_->SetRowCount(rows);
}

void LazyChartControl::SetRowLabel(int row, int labelLevel, std::string_view text) {
    state_.SetRowLabel(row, labelLevel, text);
    if (chart_ != nullptr) chart_->SetRowLabel(row, labelLevel, text);
}

void LazyChartControl::SetDataPoint(int row, int column, double value, int noValue) {
    // ChartState takes noValue as a bool, so any non-zero value marks the point as holding no
    // value; the control still receives the int.
    state_.SetDataPoint(row, column, value, noValue != 0);
    if (chart_ != nullptr) chart_->SetDataPoint(row, column, value, noValue);
}

void LazyChartControl::SetCurrentRow(int row) {
    state_.SetCurrentRow(row);
    if (chart_ != nullptr) chart_->SetCurrentRow(row);
}

void LazyChartControl::SetCurrentColumn(int column) {
    state_.SetCurrentColumn(column);
    if (chart_ != nullptr) chart_->SetCurrentColumn(column);
}

bool LazyChartControl::SetCurrentData(std::string_view text) {
    // The result comes from state_; the control's own answer is not used.
    const bool taken = state_.SetCurrentData(text);
    if (chart_ != nullptr) chart_->SetCurrentData(text);
    return taken;
}

void LazyChartControl::SetCurrentRowLabel(std::string_view text) {
    // state_ stores the text as the level-1 label of its current row.
    state_.SetRowLabel(state_.CurrentRow(), 1, text);
    if (chart_ != nullptr) chart_->SetCurrentRowLabel(text);
}

void LazyChartControl::SetSeriesExcluded(int series, bool excluded) {
    state_.SetSeriesExcluded(series, excluded);
    if (chart_ != nullptr) chart_->SetSeriesExcluded(series, excluded);
}

void LazyChartControl::SetSeriesPenWidth(int series, float width) {
    state_.SetSeriesPenWidth(series, width);
    if (chart_ != nullptr) chart_->SetSeriesPenWidth(series, width);
}

void LazyChartControl::SetSeriesPenStyle(int series, std::int32_t style) {
    state_.SetSeriesPenStyle(series, style);
    if (chart_ != nullptr) chart_->SetSeriesPenStyle(series, style);
}

void LazyChartControl::SetCategoryAxisSpacing(int rowsPerLabel, int rowsPerTick) {
    state_.SetCategoryAxisSpacing(rowsPerLabel, rowsPerTick);
    if (chart_ != nullptr) chart_->SetCategoryAxisSpacing(rowsPerLabel, rowsPerTick);
}

void LazyChartControl::SetCategoryLabelsAutoLayout(bool automatic) {
    state_.SetCategoryLabelsAutoLayout(automatic);
    if (chart_ != nullptr) chart_->SetCategoryLabelsAutoLayout(automatic);
}

void LazyChartControl::SetCategoryLabelTextLayout(int orientation, int wordWrap) {
    state_.SetCategoryLabelTextLayout(orientation, wordWrap);
    if (chart_ != nullptr) chart_->SetCategoryLabelTextLayout(orientation, wordWrap);
}

void LazyChartControl::SetValueAxisMaximum(int axis, double maximum) {
    state_.SetValueAxisMaximum(axis, maximum);
    if (chart_ != nullptr) chart_->SetValueAxisMaximum(axis, maximum);
}

void LazyChartControl::SetValueAxisMinimum(int axis, double minimum) {
    state_.SetValueAxisMinimum(axis, minimum);
    if (chart_ != nullptr) chart_->SetValueAxisMinimum(axis, minimum);
}

void LazyChartControl::SetValueAxisLabelFormat(int axis, std::string_view pattern) {
    state_.SetValueAxisLabelFormat(axis, pattern);
    if (chart_ != nullptr) chart_->SetValueAxisLabelFormat(axis, pattern);
}

void LazyChartControl::SetPlotAutoLayout(bool automatic) {
    state_.SetPlotAutoLayout(automatic);
    if (chart_ != nullptr) chart_->SetPlotAutoLayout(automatic);
}

void LazyChartControl::SetPlotLayoutRect(const TwipsRect& rect) {
    state_.SetPlotLayoutRect(rect);
    if (chart_ != nullptr) chart_->SetPlotLayoutRect(rect);
}

void LazyChartControl::Move(int left, int top, int width, int height) {
    // Negative sizes are raised to 0. Placement is kept by this widget rather than by state_, and
    // the child control follows it through resizeEvent.
    setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

// Visibility also lives only on this widget; the first time it is shown, the chart is built.
void LazyChartControl::SetVisible(bool visible) { setVisible(visible); }

void LazyChartControl::SetMouseUpHandler(ChartMouseUpHandler handler) {
    // Kept in handler_ so that a chart built later receives it; an empty handler is stored and
    // passed on in the same way.
    handler_ = std::move(handler);
    if (chart_ != nullptr) chart_->SetMouseUpHandler(handler_);
}

}  // namespace gusherton
