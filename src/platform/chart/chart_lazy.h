// A chart control that stands in for a QtChartControl until it is first shown. Until then it is a plain
// widget keeping the chart's state, place and visibility (every read answers as the real chart would);
// the Qt Charts view, the costly part, is built inside it the first time it shows or something asks for
// it through Chart(). A chart on a screen that is hidden at start-up costs nothing until it is needed.
#pragma once

#include <QWidget>

#include "platform/chart/chart_control.h"
#include "platform/chart/chart_design.h"
#include "platform/chart/chart_state.h"

namespace gusherton {

class QtChartControl;

class LazyChartControl : public QWidget, public ChartControl {
    Q_OBJECT

public:
    // Named and sized as its ChartDesign says, with the design's initial data.
    explicit LazyChartControl(const ChartDesign& design, QWidget* parent = nullptr);
    ~LazyChartControl() override;

    // The real chart, filling this widget; built (with everything set so far) on the first call.
    QtChartControl* Chart();
    bool Built() const { return chart_ != nullptr; }
    // Becomes the last of `screen`'s children, wherever it waited (a screen built late takes the chart
    // made ahead of it). A chart hidden on purpose stays hidden; any other shows with the screen, as
    // one made there.
    void MoveInto(QWidget& screen);

    void SetRowCount(int rows) override;
    int RowCount() const override { return state_.RowCount(); }
    int ColumnCount() const override { return state_.ColumnCount(); }
    void SetRowLabel(int row, int labelLevel, std::string_view text) override;
    std::string RowLabel(int row) const override { return state_.RowLabel(row); }
    void SetDataPoint(int row, int column, double value, int noValue = 0) override;
    double DataPoint(int row, int column) const override { return state_.DataPoint(row, column); }

    void SetCurrentRow(int row) override;
    int CurrentRow() const override { return state_.CurrentRow(); }
    void SetCurrentColumn(int column) override;
    int CurrentColumn() const override { return state_.CurrentColumn(); }
    bool SetCurrentData(std::string_view text) override;
    std::string CurrentData() const override { return state_.CurrentData(); }
    void SetCurrentRowLabel(std::string_view text) override;
    std::string CurrentRowLabel() const override { return state_.RowLabel(state_.CurrentRow()); }

    void SetSeriesExcluded(int series, bool excluded) override;
    bool SeriesExcluded(int series) const override { return state_.SeriesExcluded(series); }
    void SetSeriesPenWidth(int series, float width) override;
    float SeriesPenWidth(int series) const override { return state_.SeriesPen(series).Width; }
    void SetSeriesPenStyle(int series, std::int32_t style) override;
    std::int32_t SeriesPenStyle(int series) const override { return state_.SeriesPen(series).Style; }

    void SetCategoryAxisSpacing(int rowsPerLabel, int rowsPerTick) override;
    int CategoryLabelSpacing() const override { return state_.CategoryLabelSpacing(); }
    int CategoryTickSpacing() const override { return state_.CategoryTickSpacing(); }
    void SetCategoryLabelsAutoLayout(bool automatic) override;
    bool CategoryLabelsAutoLayout() const override { return state_.CategoryLabelsAutoLayout(); }
    void SetCategoryLabelTextLayout(int orientation, int wordWrap) override;

    void SetValueAxisMaximum(int axis, double maximum) override;
    double ValueAxisMaximum(int axis) const override { return state_.ValueAxis(axis).Maximum; }
    void SetValueAxisMinimum(int axis, double minimum) override;
    double ValueAxisMinimum(int axis) const override { return state_.ValueAxis(axis).Minimum; }
    void SetValueAxisLabelFormat(int axis, std::string_view pattern) override;
    std::string ValueAxisLabelFormat(int axis) const override { return state_.ValueAxis(axis).Format; }

    void SetPlotAutoLayout(bool automatic) override;
    bool PlotAutoLayout() const override { return state_.PlotAutoLayout(); }
    void SetPlotLayoutRect(const TwipsRect& rect) override;
    TwipsRect PlotLayoutRect() const override { return state_.PlotLayoutRect(); }

    int Left() const override { return x(); }
    int Top() const override { return y(); }
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    void Move(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override { return !isHidden(); }

    void SetMouseUpHandler(ChartMouseUpHandler handler) override;

    const ChartState& State() const { return state_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ChartDesign design_;
    // Kept up to date alongside the real chart once it exists: both follow the same rules.
    ChartState state_;
    ChartMouseUpHandler handler_;
    QtChartControl* chart_ = nullptr;
};

}  // namespace gusherton
