// The chart control: the one charting component behind all eight charts of the main window.
//
// The game drives a chart only through the operations of ChartControl: a data grid of rows (months) by
// columns (series 1 to 6), the series' pens and visibility, the category (time) axis's label spacing and
// layout, the two value axes' range and label number pattern, the plot's layout rectangle, the control's
// placement and its mouse-up event. QtChartControl (chart_qt.h) draws it with Qt Charts; FakeChartControl
// (tests/fakes/chart_fake.h) records what the screens do, for their tests.
//
// Coordinates: the plot layout rectangle and the mouse-up position are in twips from the chart's
// top-left corner, kTwipsPerPixel twips to a pixel; placement is in pixels of the parent widget.
// Rows, columns, series and axes are counted from 1. An index out of range, a value that is not a finite
// number or a count below its minimum is ignored or clamped, never fatal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/twips.h"

namespace gusherton {

inline constexpr int kMaxChartSeries = 6;
// The data grid's row count is a 16-bit count.
inline constexpr int kMaxChartRows = 32767;

inline constexpr int kPrimaryValueAxis = 1;
inline constexpr int kSecondaryValueAxis = 2;

// Pen widths the game uses: 1 for a normal line, 50 for the highlighted one.
inline constexpr float kNormalPenWidth = 1.0F;
inline constexpr float kHighlightPenWidth = 50.0F;
// Pen styles: 0 draws no line (the series keeps its legend entry), 1 a solid line.
inline constexpr std::int32_t kPenStyleNone = 0;
inline constexpr std::int32_t kPenStyleSolid = 1;

// Mouse buttons and shift keys as masks, the way the charts' mouse-up handlers receive them.
inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseRight = 2;
inline constexpr int kMouseMiddle = 4;
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

// A rectangle in twips from the chart's top-left corner, from (MinX, MinY) to (MaxX, MaxY).
struct TwipsRect {
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

struct ChartMouseEvent {
    int Button = 0;  // the released button: kMouseLeft, kMouseRight or kMouseMiddle
    int Shift = 0;   // kShiftKey | kCtrlKey | kAltKey held at the time
    float X = 0;     // twips from the chart's left edge
    float Y = 0;     // twips from the chart's top edge
};

using ChartMouseUpHandler = std::function<void(const ChartMouseEvent&)>;

class ChartControl {
public:
    virtual ~ChartControl() = default;

    // --- Data grid -------------------------------------------------------------------------------
    // One row per category (month). Clamped to 0..kMaxChartRows; RowCount() reads back what was kept.
    // Growing the grid gives the new rows the value 0; row labels stay with their row numbers.
    virtual void SetRowCount(int rows) = 0;
    virtual int RowCount() const = 0;
    // Number of data columns (series), fixed by the chart's design.
    virtual int ColumnCount() const = 0;
    // Row label at label level 1 (the only level the charts show); rows 1..RowCount().
    virtual void SetRowLabel(int row, int labelLevel, std::string_view text) = 0;
    virtual std::string RowLabel(int row) const = 0;
    // Data point (row, column); a non-zero noValue marks the point as holding no value (not drawn).
    virtual void SetDataPoint(int row, int column, double value, int noValue = 0) = 0;
    virtual double DataPoint(int row, int column) const = 0;

    // --- Current point (the progress chart selects a column and sets its value as text) ----------
    virtual void SetCurrentRow(int row) = 0;
    virtual int CurrentRow() const = 0;
    virtual void SetCurrentColumn(int column) = 0;
    virtual int CurrentColumn() const = 0;
    // The current point's value as decimal text ("12.5", "-3", "1.2E-05"); text that is not a number
    // leaves the value unchanged and returns false.
    virtual bool SetCurrentData(std::string_view text) = 0;
    virtual std::string CurrentData() const = 0;
    // The current row's label.
    virtual void SetCurrentRowLabel(std::string_view text) = 0;
    virtual std::string CurrentRowLabel() const = 0;

    // --- Series 1..ColumnCount() -----------------------------------------------------------------
    // An excluded series is not drawn and has no legend entry.
    virtual void SetSeriesExcluded(int series, bool excluded) = 0;
    virtual bool SeriesExcluded(int series) const = 0;
    // Width in the control's unit: exactly 50 is the highlighted line, 1 the normal one.
    virtual void SetSeriesPenWidth(int series, float width) = 0;
    virtual float SeriesPenWidth(int series) const = 0;
    // kPenStyleNone or kPenStyleSolid (2..5 draw dashed and dotted lines).
    virtual void SetSeriesPenStyle(int series, std::int32_t style) = 0;
    virtual std::int32_t SeriesPenStyle(int series) const = 0;

    // --- Category (time) axis --------------------------------------------------------------------
    // Rows per label and rows per tick mark, each at least 1.
    virtual void SetCategoryAxisSpacing(int rowsPerLabel, int rowsPerTick) = 0;
    virtual int CategoryLabelSpacing() const = 0;
    virtual int CategoryTickSpacing() const = 0;
    // Automatic label layout lets the chart thin out labels that would overlap; fixed layout draws every
    // label at the set spacing, horizontally, on one line.
    virtual void SetCategoryLabelsAutoLayout(bool automatic) = 0;
    virtual bool CategoryLabelsAutoLayout() const = 0;
    // The two text-layout settings of the label set: orientation (0 horizontal) and word wrap (0 off).
    virtual void SetCategoryLabelTextLayout(int orientation, int wordWrap) = 0;

    // --- Value axes (kPrimaryValueAxis, kSecondaryValueAxis) ------------------------------------
    // Until a maximum (minimum) is set the axis scales itself to the data. The series are drawn against
    // the primary axis; the secondary axis holds its settings but is not drawn.
    virtual void SetValueAxisMaximum(int axis, double maximum) = 0;
    virtual double ValueAxisMaximum(int axis) const = 0;
    virtual void SetValueAxisMinimum(int axis, double minimum) = 0;
    virtual double ValueAxisMinimum(int axis) const = 0;
    // Number pattern of every label of the axis ("$###,##0", "#0.00%", ...); empty is plain decimal.
    virtual void SetValueAxisLabelFormat(int axis, std::string_view pattern) = 0;
    virtual std::string ValueAxisLabelFormat(int axis) const = 0;

    // --- Plot layout -----------------------------------------------------------------------------
    // With automatic layout the chart places its plot itself (and again after every move); otherwise the
    // plot, its axis labels included, fills the layout rectangle.
    virtual void SetPlotAutoLayout(bool automatic) = 0;
    virtual bool PlotAutoLayout() const = 0;
    virtual void SetPlotLayoutRect(const TwipsRect& rect) = 0;
    virtual TwipsRect PlotLayoutRect() const = 0;

    // --- Placement, in pixels of the parent ------------------------------------------------------
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Move(int left, int top, int width, int height) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;

    // --- Events ----------------------------------------------------------------------------------
    // Called on every mouse-up over the chart; an empty handler switches it off.
    virtual void SetMouseUpHandler(ChartMouseUpHandler handler) = 0;
};

}  // namespace gusherton
