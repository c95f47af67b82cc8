// The chart control on Qt Charts: a QChartView whose series Qt Charts draws, and whose background,
// grid, axis labels (written through the axis's number pattern) and legend it paints itself, so that
// every label reads exactly as the pattern writes it and the legend entries lie in the rows its ChartDesign gives
// whatever the font.
//
// Changes to the data are gathered and drawn once the event loop runs (or at once through Sync()), so a
// screen can rebuild all rows and series without redrawing at every step.
#pragma once

#include <QChartView>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "platform/chart/chart_control.h"
#include "platform/chart/chart_design.h"
#include "platform/chart/chart_scale.h"
#include "platform/chart/chart_state.h"

class QBarSeries;
class QLineSeries;
class QValueAxis;

namespace gusherton {

// Where the chart's parts lie, in pixels of the chart, as last laid out.
struct ChartGeometry {
    struct Label {
        QString Text;
        QRectF Rect;
    };
    struct LegendEntry {
        int Series = 0;
        QRectF Row;     // the whole entry
        QRectF Sample;  // the short line in the series' colour
        QRectF TextRect;
        QString Text;  // as drawn (elided when it does not fit)
        QFont Font;
        bool Highlighted = false;
        bool LineHidden = false;  // pen style 0
    };
    QRectF LayoutRect;  // the plot with its axis labels
    QRectF Plot;        // the area the series are drawn in
    ChartRange Range;   // value axis range
    double XMin = 0;
    double XMax = 1;
    std::vector<double> ValueTicks;
    std::vector<Label> ValueLabels;
    std::vector<int> TickRows;
    std::vector<int> LabelRows;
    std::vector<Label> CategoryLabels;
    std::vector<LegendEntry> Legend;
};

class QtChartControl : public QChartView, public ChartControl {
    Q_OBJECT

public:
    explicit QtChartControl(const ChartDesign& design, QWidget* parent = nullptr);
    ~QtChartControl() override;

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

    void SetMouseUpHandler(ChartMouseUpHandler handler) override { handler_ = std::move(handler); }

    // Draws the data now instead of once the event loop runs.
    void Sync();
    // Takes over every setting and figure of state (a stand-in kept them until this chart was built) and
    // draws them.
    void SetState(const ChartState& state);
    // The chart as it looks at its present size, the data brought up to date first; RenderTo draws it
    // into the target rectangle of any painter (scaled to fit).
    QImage Render();
    void RenderTo(QPainter& painter, const QRectF& target);
    // Line width in pixels that a pen width draws: 1 a normal line, 50 a wide highlighted one.
    static double PenPixels(float width);

    const ChartDesign& Design() const { return design_; }
    const ChartState& State() const { return state_; }
    // As of the last Sync().
    const ChartGeometry& Geometry() const { return geometry_; }

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Changed();
    void Layout();
    void LayoutLegend(const QRectF& plotStrip);
    void PushSeries();
    double XOfRow(int row) const;
    QPointF ToPixels(double x, double value) const;
    QFont LabelFont() const;

    ChartDesign design_;
    ChartState state_;
    ChartGeometry geometry_;
    ChartMouseUpHandler handler_;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    std::vector<QLineSeries*> lines_;
    QBarSeries* bars_ = nullptr;
    bool syncPending_ = false;
};

}  // namespace gusherton
