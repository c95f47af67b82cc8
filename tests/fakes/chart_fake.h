// A chart control for the screens' tests: it keeps the same state as the real chart (so every read gives
// what the real one would), records each operation as one line of text, and lets a test raise the
// mouse-up event.
//
//   FakeChartControl chart(ChartDesignFor(1));
//   screen.Refresh();
//   EXPECT_EQ(chart.RowCount(), 12);
//   EXPECT_EQ(chart.SeriesPenWidth(3), 50.0F);
//   chart.ClickUp(kMouseRight, 0, 8400, 300);          // a right click on legend row 1
//   EXPECT_THAT(chart.Calls(), Contains("SetValueAxisMaximum(1, 1.3)"));
#pragma once

#include <string>
#include <vector>

#include "platform/chart/chart_control.h"
#include "platform/chart/chart_design.h"
#include "platform/chart/chart_state.h"

namespace gusherton {

class FakeChartControl : public ChartControl {
public:
    // A chart with its ChartDesign's columns and size, placed at (0, 0).
    explicit FakeChartControl(const ChartDesign& design = ChartDesignFor(0));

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

    int Left() const override { return left_; }
    int Top() const override { return top_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Move(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override { return visible_; }

    void SetMouseUpHandler(ChartMouseUpHandler handler) override { handler_ = std::move(handler); }

    // --- For tests -------------------------------------------------------------------------------
    // Raises the mouse-up event as a release of `button` at (x, y) twips would.
    void ClickUp(int button, int shift, float xTwips, float yTwips);
    // Every operation so far, one line each, such as "SetRowCount(12)", "SetRowLabel(3, 1, \"Mar\")",
    // "SetDataPoint(2, 1, 0.25)", "SetSeriesPenWidth(3, 50)", "SetValueAxisLabelFormat(1, \"$0.000\")",
    // "SetPlotLayoutRect(200, 100, 8200, 1650)", "Move(8, 40, 617, 385)", "SetVisible(false)".
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    const ChartState& State() const { return state_; }
    const ChartDesign& Design() const { return design_; }

private:
    void Record(std::string call) { calls_.push_back(std::move(call)); }

    ChartDesign design_;
    ChartState state_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    ChartMouseUpHandler handler_;
    std::vector<std::string> calls_;
};

}  // namespace gusherton
