/*
 * Draws a chart with Qt Charts from a ChartState and a ChartDesign. The QChart only supplies the
 * series (one bar series, or one line per column) and clips them to the plot. The frame, grid,
 * value and category labels and the legend are painted by the view itself from the ChartGeometry
 * that Layout works out. Setters pass their change to state_ and call Changed, which queues one
 * Sync on the event loop, so a burst of setters costs one layout. Sync runs Layout, then
 * PushSeries, then repaints; resizes, SetState and RenderTo sync at once instead of waiting. Mouse
 * releases reach the installed handler with positions in twips.
 */
#include "platform/chart/chart_qt.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "numeric/number_format.h"

namespace gusherton {

namespace {

// Pixels are clamped to this so that a wild layout rectangle never overflows a conversion.
constexpr double kFarthestPixel = 100000;

QColor ToQColor(ChartRgb c) { return QColor(c.Red, c.Green, c.Blue); }

// The view's length is passed explicitly because a string_view need not end in a NUL; the bytes
// are read as UTF-8.
QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

double ClampPixel(double v) { return std::clamp(v, -kFarthestPixel, kFarthestPixel); }

// Each coordinate is divided by kTwipsPerPixel and clamped on its own, and the rectangle is built
// from its two corners.
QRectF TwipsToPixels(double left, double top, double right, double bottom) {
    return QRectF(QPointF(ClampPixel(left / kTwipsPerPixel), ClampPixel(top / kTwipsPerPixel)),
                  QPointF(ClampPixel(right / kTwipsPerPixel), ClampPixel(bottom / kTwipsPerPixel)));
}

// Style 1, and any number not listed (negative ones included), draws a solid line.
Qt::PenStyle QtPenStyle(std::int32_t style) {
    switch (style) {
        case 0: return Qt::NoPen;
        case 2: return Qt::DashLine;
        case 3: return Qt::DotLine;
        case 4: return Qt::DashDotLine;
        case 5: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

constexpr double kLabelGap = 4;         // between a label and the plot's edge
constexpr double kMinLabelSpacing = 6;  // free pixels between two category labels
constexpr double kSampleLength = 11;    // legend's line sample

}  // namespace

// The design is copied into design_, and the state is sized by the design's column count. Series
// are created here: either one bar series that PushSeries fills with a set per column, or one line
// series per column.
QtChartControl::QtChartControl(const ChartDesign& design, QWidget* parent)
    // The chart is handed over at construction: a chart set later would leave the view's first one behind.
    : QChartView(new QChart(), parent), design_(design), state_(design.ColumnCount) {
    setObjectName(ToQString(design_.Name));
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);
    // No scroll bars and no rubber band, because Layout keeps the scene exactly the size of the
    // view and mouse presses are swallowed below.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRubberBand(QChartView::NoRubberBand);
    setMouseTracking(false);
    // Lets the widget shrink freely; resizeEvent repeats this after the base class has handled
    // each resize.
    setMinimumSize(0, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QChart* chart = this->chart();
    // The chart draws nothing of its own (no background, shadow, margin, animation or legend).
    // drawBackground and drawForeground paint those, and Layout places the plot area.
    chart->setBackgroundVisible(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setDropShadowEnabled(false);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins());
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setMinimumSize(0, 0);

    // Both axes are hidden in every part. They only map data onto the plot area, with ranges that
    // Layout sets on each Sync.
    axisX_ = new QValueAxis(chart);
    axisY_ = new QValueAxis(chart);
    for (QValueAxis* axis : {axisX_, axisY_}) {
        axis->setVisible(false);
        axis->setLabelsVisible(false);
        axis->setGridLineVisible(false);
        axis->setLineVisible(false);
    }
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);

    // Bar width is in x units and each row takes one unit, so each row's group of bars fills 70%
    // of its slot.
    if (design_.Kind == ChartKind::Bars) {
        bars_ = new QBarSeries(chart);
        bars_->setBarWidth(0.7);
        chart->addSeries(bars_);
        bars_->attachAxis(axisX_);
        bars_->attachAxis(axisY_);
    } else {
        // Columns count from 1 like the state's, so lines_[k-1] is column k; PushSeries relies on
        // this order.
        for (int k = 1; k <= state_.ColumnCount(); ++k) {
            auto* line = new QLineSeries(chart);
            line->setMarkerSize(6);
            chart->addSeries(line);
            line->attachAxis(axisX_);
            line->attachAxis(axisY_);
            lines_.push_back(line);
        }
    }
    // The initial data goes into state_ before the first Sync, so the first layout already sees
    // it.
    ApplyInitialData(design_, state_);
    // Resizing before the widget is shown leaves its resize event pending, which RenderTo delivers
    // if the chart is drawn before being shown.
    resize(design_.WidthPixels, design_.HeightPixels);
    // Run at once rather than queued, so geometry_ and the series are ready before any paint.
    Sync();
}

QtChartControl::~QtChartControl() = default;

// --- Operations ----------------------------------------------------------------------------------

void QtChartControl::SetRowCount(int rows) {
    // Changed is called whatever the state does, unlike the setters that check the state's return
    // value.
    state_.SetRowCount(rows);
    Changed();
}

void QtChartControl::SetRowLabel(int row, int labelLevel, std::string_view text) {
    if (state_.SetRowLabel(row, labelLevel, text)) Changed();
}

void QtChartControl::SetDataPoint(int row, int column, double value, int noValue) {
    // Any nonzero noValue is passed to the state as true.
    if (state_.SetDataPoint(row, column, value, noValue != 0)) Changed();
}

// The current row and column change nothing that is drawn, so no Sync is queued.
void QtChartControl::SetCurrentRow(int row) { state_.SetCurrentRow(row); }

void QtChartControl::SetCurrentColumn(int column) { state_.SetCurrentColumn(column); }

bool QtChartControl::SetCurrentData(std::string_view text) {
    // When the state rejects the text, nothing is queued and false is returned.
    if (!state_.SetCurrentData(text)) return false;
    Changed();
    return true;
}

void QtChartControl::SetCurrentRowLabel(std::string_view text) {
    // Writes label level 1 of whichever row is current.
    if (state_.SetRowLabel(state_.CurrentRow(), 1, text)) Changed();
}

void QtChartControl::SetSeriesExcluded(int series, bool excluded) {
    if (state_.SetSeriesExcluded(series, excluded)) Changed();
}

void QtChartControl::SetSeriesPenWidth(int series, float width) {
    if (state_.SetSeriesPenWidth(series, width)) Changed();
}

void QtChartControl::SetSeriesPenStyle(int series, std::int32_t style) {
    if (state_.SetSeriesPenStyle(series, style)) Changed();
}

void QtChartControl::SetCategoryAxisSpacing(int rowsPerLabel, int rowsPerTick) {
    state_.SetCategoryAxisSpacing(rowsPerLabel, rowsPerTick);
    Changed();
}

void QtChartControl::SetCategoryLabelsAutoLayout(bool automatic) {
    state_.SetCategoryLabelsAutoLayout(automatic);
    Changed();
}

void QtChartControl::SetCategoryLabelTextLayout(int orientation, int wordWrap) {
    state_.SetCategoryLabelTextLayout(orientation, wordWrap);
    Changed();
}

void QtChartControl::SetValueAxisMaximum(int axis, double maximum) {
    if (state_.SetValueAxisMaximum(axis, maximum)) Changed();
}

void QtChartControl::SetValueAxisMinimum(int axis, double minimum) {
    if (state_.SetValueAxisMinimum(axis, minimum)) Changed();
}

void QtChartControl::SetValueAxisLabelFormat(int axis, std::string_view pattern) {
    if (state_.SetValueAxisLabelFormat(axis, pattern)) Changed();
}

void QtChartControl::SetPlotAutoLayout(bool automatic) {
    state_.SetPlotAutoLayout(automatic);
    Changed();
}

void QtChartControl::SetPlotLayoutRect(const TwipsRect& rect) {
    if (state_.SetPlotLayoutRect(rect)) Changed();
}

void QtChartControl::Move(int left, int top, int width, int height) {
    // Negative sizes become zero; the position passes through unchanged. A changed size comes back
    // through resizeEvent.
    setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

void QtChartControl::SetVisible(bool visible) { setVisible(visible); }

// --- Drawing -------------------------------------------------------------------------------------

void QtChartControl::Changed() {
    // Queues at most one Sync: the flag stays set until Sync runs, so ten setters in a row give
    // one layout. Because the lambda's context object is this, Qt drops the queued call if the
    // control is destroyed first.
    if (syncPending_) return;
    syncPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { Sync(); }, Qt::QueuedConnection);
}

void QtChartControl::Sync() {
    // Cleared first, so a change made after this point queues a fresh Sync. A queued Sync still
    // runs even if a direct Sync came before it.
    syncPending_ = false;
    // Layout must come first, because it sets the plot area and axis ranges that the series are
    // mapped through.
    Layout();
    PushSeries();
    viewport()->update();
}

void QtChartControl::SetState(const ChartState& state) {
    // Replaces the whole state and lays out at once instead of queuing.
    state_ = state;
    Sync();
}

void QtChartControl::RenderTo(QPainter& painter, const QRectF& target) {
    // A chart that has not been shown yet has not had its resize event: its view would still have the
    // default size. Deliver it now, as showing the chart would.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent event(size(), QSize());
        QCoreApplication::sendEvent(this, &event);
    }
    Sync();
    // The whole widget rectangle is mapped onto target, so a target of another size scales the
    // drawing.
    render(&painter, target, rect());
}

QImage QtChartControl::Render() {
    // Renders at the widget's own size, one image pixel per widget pixel.
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    RenderTo(painter, QRectF(QPointF(0, 0), QSizeF(size())));
    // Ends painting before the image is returned.
    painter.end();
    return image;
}

// Maps a stored pen width to pixels: NaN, infinity or anything at or below kNormalPenWidth gives
// 1.6; kHighlightPenWidth or more gives 4.5; widths in between are linear. Example: a width
// halfway between the two gives 1.6 + 0.5 × 2.9 = 3.05.
double QtChartControl::PenPixels(float width) {
    constexpr double kNormal = 1.6;
    constexpr double kWide = 4.5;
    if (!std::isfinite(width) || width <= kNormalPenWidth) return kNormal;
    if (width >= kHighlightPenWidth) return kWide;
    return kNormal +
           (static_cast<double>(width) - kNormalPenWidth) / (kHighlightPenWidth - kNormalPenWidth) * (kWide - kNormal);
}

// Uses the widget's font at the design's pixel size, never below 6 and never bold; a
// LabelPixelSize of 4 gives 6.
QFont QtChartControl::LabelFont() const {
    QFont f = font();
    f.setPixelSize(std::max(design_.LabelPixelSize, 6));
    f.setBold(false);
    return f;
}

// Bar values sit at category indexes from 0, so bars put row 1 at x 0, while lines use the row
// number itself. In both cases rows are one x unit apart.
double QtChartControl::XOfRow(int row) const { return design_.Kind == ChartKind::Bars ? row - 1 : row; }

// Maps linearly from the data ranges onto the plot, with y flipped because pixels grow downward. A
// zero span puts the point in the middle. Example: with XMin 0.5 and XMax 10.5, x 5.5 lands
// halfway across the plot.
QPointF QtChartControl::ToPixels(double x, double value) const {
    const ChartGeometry& g = geometry_;
    const double spanX = g.XMax - g.XMin;
    const double spanY = g.Range.High - g.Range.Low;
    const double px = g.Plot.left() + (spanX > 0 ? (x - g.XMin) / spanX : 0.5) * g.Plot.width();
    const double py = g.Plot.bottom() - (spanY > 0 ? (value - g.Range.Low) / spanY : 0.5) * g.Plot.height();
    return QPointF(ClampPixel(px), ClampPixel(py));
}

// Builds a fresh ChartGeometry from the widget size, the label font and the state, then applies
// it. Order: legend strip and layout rectangle; value range and ticks, whose widest label sets the
// plot's left edge; category ticks and labels; the legend; and last the chart's size, plot area
// and axis ranges.
void QtChartControl::Layout() {
    ChartGeometry g;
    const QFont labelFont = LabelFont();
    const QFontMetricsF metrics(labelFont);
    // Rounded up so label bands stay whole pixels.
    const double lineHeight = std::ceil(metrics.height());
    const QRectF whole(0, 0, width(), height());

    // The strip right of the plot that the legend takes when the chart places its plot itself.
    double legendLeft = whole.right();
    // With designed legend rows, the strip starts at the leftmost row's left edge. Otherwise it is
    // as wide as the widest legend text plus the sample and 12 pixels of padding; e.g. a 60-pixel
    // text on a 400-pixel chart starts it at 400 − 83 = 317. LegendTexts must hold a text for each
    // column.
    if (design_.ShowLegend) {
        if (!design_.LegendRows.empty()) {
            for (const ChartLegendRow& row : design_.LegendRows) {
                legendLeft = std::min(legendLeft, row.Left / kTwipsPerPixel);
            }
        } else {
            double widest = 0;
            for (int k = 1; k <= state_.ColumnCount(); ++k) {
                widest = std::max(
                    widest, metrics.horizontalAdvance(ToQString(design_.LegendTexts[static_cast<std::size_t>(k - 1)])));
            }
            legendLeft = whole.right() - (widest + kSampleLength + 12);
        }
    }

    if (state_.PlotAutoLayout()) {
        // Margins are 4 left, 6 top, 6 before the legend and 3 at the bottom; the right edge never
        // falls below 5.
        g.LayoutRect = QRectF(QPointF(4, 6), QPointF(std::max(legendLeft - 6, 5.0), whole.bottom() - 3));
    } else {
        const TwipsRect& r = state_.PlotLayoutRect();
        // A fixed layout rectangle is taken from the state in twips, converted and clamped.
        g.LayoutRect = TwipsToPixels(r.MinX, r.MinY, r.MaxX, r.MaxY);
    }

    // Vertical bands first: half a line above the plot for its top label, a line below for the months.
    const double top = g.LayoutRect.top() + std::ceil(lineHeight / 2);
    // Keeps the plot at least one pixel tall, however small the rectangle.
    const double bottom = std::max(g.LayoutRect.bottom() - lineHeight - 3, top + 1);

    double dataLow = 0;
    double dataHigh = 0;
    const bool hasData = state_.DataRange(dataLow, dataHigh);
    const ChartValueAxis& axis = state_.ValueAxis(kPrimaryValueAxis);
    g.Range = EffectiveValueRange(axis, hasData, dataLow, dataHigh);
    // A label every line and a bit at the most; on a tall plot no more than one every 36 pixels.
    const double plotHeight = bottom - top;
    // Example: a 300-pixel plot with 15-pixel lines allows min(300/16.5 = 18, max(6, 8)) = 8
    // intervals. A 60-pixel plot allows min(3, 6) = 3. There is never fewer than 1.
    const int maxIntervals = std::max(
        1, std::min(static_cast<int>(plotHeight / (lineHeight * 1.1)), std::max(6, static_cast<int>(plotHeight / 36))));
    g.ValueTicks = ValueTicks(g.Range, maxIntervals, PatternDecimals(axis.Format));

    double labelWidth = 0;
    std::vector<QString> valueTexts;
    valueTexts.reserve(g.ValueTicks.size());
    for (const double v : g.ValueTicks) {
        valueTexts.push_back(ToQString(FormatNumber(v, axis.Format)));
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(valueTexts.back()));
    }
    // The plot starts right of the widest value label plus kLabelGap and one more pixel.
    const double left = g.LayoutRect.left() + std::ceil(labelWidth) + kLabelGap + 1;
    // Keeps the plot at least one pixel wide when the labels take all the room.
    const double right = std::max(g.LayoutRect.right() - 4, left + 1);
    g.Plot = QRectF(QPointF(left, top), QPointF(right, bottom));

    const int rows = state_.RowCount();
    // At least one row is laid out, so an empty chart still has an x range and pixelsPerRow never
    // divides by zero.
    const int shownRows = std::max(rows, 1);
    // Half a row of margin at each end puts every row in the middle of its slot. Twelve rows span
    // 0.5 to 12.5 for lines and −0.5 to 11.5 for bars.
    g.XMin = XOfRow(1) - 0.5;
    g.XMax = XOfRow(shownRows) + 0.5;
    geometry_ = g;  // ToPixels below reads the ranges and the plot

    for (std::size_t i = 0; i < g.ValueTicks.size(); ++i) {
        const double y = ToPixels(g.XMin, g.ValueTicks[i]).y();
        const double w = metrics.horizontalAdvance(valueTexts[i]);
        // Each value label ends kLabelGap left of the plot and is centred on its tick's height.
        geometry_.ValueLabels.push_back(
            {valueTexts[i], QRectF(left - kLabelGap - w, y - lineHeight / 2, w, lineHeight)});
    }

    // Category axis: ticks and labels at the set spacing. With automatic layout the labels are thinned to
    // every n-th label slot so that none overlaps; fixed layout keeps the spacing and only leaves out a
    // label that would run into the one before it. Tick marks closer than 3 pixels are thinned too.
    const int spacing = state_.CategoryLabelSpacing();
    const double pixelsPerRow = g.Plot.width() / shownRows;
    if (rows > 0) {
        // A tick within 3 pixels of the last one kept is dropped. Example: 100 rows on 200 pixels
        // is 2 pixels per row, so with tick spacing 1 every second tick is kept.
        double lastTick = -kFarthestPixel;
        for (const int row : CategoryRows(rows, state_.CategoryTickSpacing())) {
            const double x = ToPixels(XOfRow(row), 0).x();
            if (x - lastTick < 3) continue;
            geometry_.TickRows.push_back(row);
            lastTick = x;
        }
    }
    // Each label is centred under its row, then pushed back inside the widget. Blank labels are
    // skipped, and so is any label starting less than kMinLabelSpacing after the previous one
    // ends. LabelRows records which rows got a label.
    auto placeLabels = [&](int step) {
        double lastRight = -kFarthestPixel;
        for (const int row : CategoryRows(rows, step)) {
            const QString text = ToQString(state_.RowLabel(row));
            if (text.trimmed().isEmpty()) continue;
            const double w = metrics.horizontalAdvance(text);
            double x = ToPixels(XOfRow(row), 0).x() - w / 2;
            x = std::clamp(x, 0.0, std::max(whole.right() - w, 0.0));
            if (x < lastRight + kMinLabelSpacing) continue;
            geometry_.CategoryLabels.push_back({text, QRectF(x, bottom + 3, w, lineHeight)});
            geometry_.LabelRows.push_back(row);
            lastRight = x + w;
        }
    };
    if (rows > 0) {
        int step = spacing;
        if (state_.CategoryLabelsAutoLayout()) {
            double widest = 0;
            for (const int row : CategoryRows(rows, spacing)) {
                const std::string& label = state_.RowLabel(row);
                if (!label.empty()) widest = std::max(widest, metrics.horizontalAdvance(ToQString(label)));
            }
            const double slot = pixelsPerRow * spacing;
            // Example: spacing 1, 20 pixels per row and a widest label of 50 give ceil(56/20) = 3,
            // so every third row is labelled. A zero-width slot gives rows, which leaves one
            // label.
            const double times = slot > 0 ? std::ceil((widest + kMinLabelSpacing) / slot) : rows;
            step = static_cast<int>(std::clamp(times, 1.0, static_cast<double>(rows))) * spacing;
        }
        // The step is capped at kMaxChartRows whatever the product of multiple and spacing.
        placeLabels(std::min(step, kMaxChartRows));
    }

    // The legend strip runs from legendLeft at the plot's top down to the widget's bottom-right
    // corner.
    LayoutLegend(QRectF(QPointF(legendLeft, g.Plot.top()), QPointF(whole.right(), whole.bottom())));

    // The chart and the scene always cover the view exactly, so scene and widget pixels are the same.
    chart()->resize(whole.size());
    setSceneRect(whole);
    // Qt Charts clips the series to its plot area. A value at the axis' maximum or minimum would lose
    // the half of its dot or wide line that lies past the plot's edge: the area the series are drawn in
    // reaches that much beyond the plot above and below, with the value range widened to match, so
    // every value keeps its place and the axis its ends.
    const double room = std::ceil((PenPixels(kHighlightPenWidth) + 4) / 2) + 1;
    const double spanY = geometry_.Range.High - geometry_.Range.Low;
    const double perPixel = geometry_.Plot.height() > 0 ? spanY / geometry_.Plot.height() : 0;
    chart()->setPlotArea(geometry_.Plot.adjusted(0, -room, 0, room));
    axisX_->setRange(geometry_.XMin, geometry_.XMax);
    // Example: the widest pen is 4.5 pixels, so room is ceil(8.5/2) + 1 = 6. A range of 0 to 100
    // over a 200-pixel plot is 0.5 per pixel, so the axis runs from −3 to 103.
    axisY_->setRange(geometry_.Range.Low - room * perPixel, geometry_.Range.High + room * perPixel);
}

// Adds one legend entry per column that is not excluded. Designed rows are converted from twips;
// otherwise rows are stacked one label line plus 5 pixels apart from the strip's top, inset 4
// pixels at each side.
void QtChartControl::LayoutLegend(const QRectF& strip) {
    if (!design_.ShowLegend) return;
    const double autoRowHeight = std::ceil(QFontMetricsF(LabelFont()).height()) + 5;
    for (int k = 1; k <= state_.ColumnCount(); ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        QRectF row;
        if (!design_.LegendRows.empty()) {
            // Columns beyond the designed rows get no entry.
            if (i >= design_.LegendRows.size()) break;
            const ChartLegendRow& r = design_.LegendRows[i];
            row = TwipsToPixels(r.Left, r.Top, r.Right, r.Bottom);
        } else {
            row = QRectF(strip.left() + 4, strip.top() + static_cast<double>(i) * autoRowHeight,
                         std::max(strip.width() - 8, 1.0), autoRowHeight);
        }
        // Checked after the row is worked out, so an excluded series leaves its slot empty instead
        // of moving the entries below it up.
        if (state_.SeriesExcluded(k)) continue;

        ChartGeometry::LegendEntry e;
        e.Series = k;
        e.Row = row;
        const ChartSeriesPen pen = state_.SeriesPen(k);
        // Only a width exactly equal to kHighlightPenWidth counts as highlighted. A width in
        // between is drawn wider by PenPixels but its entry is not bold.
        e.Highlighted = pen.Width == kHighlightPenWidth;
        e.LineHidden = pen.Style == kPenStyleNone;
        // Everything stays one pixel inside the row's edges, so each entry lies wholly inside its row.
        const QRectF inner = row.adjusted(1, 1, -1, -1);
        // The sample is at most 11 pixels, a third of the row, and at least 2. A 90-pixel row
        // gives 11; a 15-pixel row gives 5.
        const double sample = std::min(kSampleLength, std::max(inner.width() / 3, 2.0));
        const double sampleHeight = std::min(PenPixels(kHighlightPenWidth) + 1, std::max(inner.height(), 1.0));
        e.Sample = QRectF(inner.left(), inner.center().y() - sampleHeight / 2, sample, sampleHeight);
        e.TextRect = QRectF(QPointF(inner.left() + sample + 3, inner.top()), inner.bottomRight());

        // The font shrinks until the text fits the row's height (and, down to 7 pixels, its width); what
        // still does not fit is elided.
        QFont f = LabelFont();
        f.setBold(e.Highlighted);
        const QString text = ToQString(design_.LegendTexts[i]);
        int pixels = std::max(design_.LabelPixelSize, 7);
        // The width only has to fit down to 7 pixels. If even 7 pixels is too tall, the loop ends
        // at 6 without another check.
        for (; pixels > 6; --pixels) {
            f.setPixelSize(pixels);
            const QFontMetricsF m(f);
            if (m.height() <= e.TextRect.height() + 0.5 &&
                (m.horizontalAdvance(text) <= e.TextRect.width() || pixels <= 7)) {
                break;
            }
        }
        f.setPixelSize(pixels);
        e.Font = f;
        // Whatever is still too wide is cut at the right with an ellipsis.
        e.Text = QFontMetricsF(f).elidedText(text, Qt::ElideRight, std::max(e.TextRect.width(), 0.0));
        geometry_.Legend.push_back(e);
    }
}

// Copies the state into the series after Layout has set the axis ranges. Bars are rebuilt as new
// sets on every call. Lines keep their series and have their points and pens replaced.
void QtChartControl::PushSeries() {
    const int rows = state_.RowCount();
    if (bars_ != nullptr) {
        // All bar sets are removed and deleted, so excluded series simply get no set this time.
        bars_->clear();
        for (int k = 1; k <= state_.ColumnCount(); ++k) {
            const ChartSeriesPen pen = state_.SeriesPen(k);
            if (state_.SeriesExcluded(k)) continue;
            auto* set = new QBarSet(ToQString(design_.LegendTexts[static_cast<std::size_t>(k - 1)]));
            QColor color = ToQColor(design_.SeriesColors[static_cast<std::size_t>(k - 1)]);
            // A series whose line is switched off still keeps its place among the bars, but is
            // drawn fully transparent.
            if (pen.Style == kPenStyleNone) color.setAlpha(0);
            set->setColor(color);
            // A highlighted series is outlined in white; any other is outlined in a darker shade
            // of its own colour.
            set->setBorderColor(pen.Width == kHighlightPenWidth ? Qt::white : color.darker(130));
            QList<qreal> values;
            values.reserve(rows);
            for (int row = 1; row <= rows; ++row) {
                // A row without a value is drawn as a bar of height 0.
                values.append(state_.HasValue(row, k) ? state_.DataPoint(row, k) : 0.0);
            }
            set->append(values);
            bars_->append(set);
        }
        return;
    }

    QList<QPointF> points;
    for (int k = 1; k <= static_cast<int>(lines_.size()); ++k) {
        QLineSeries* line = lines_[static_cast<std::size_t>(k - 1)];
        points.clear();
        points.reserve(rows);
        for (int row = 1; row <= rows; ++row) {
            // A row without a value is left out, so the line runs straight from the row before it
            // to the row after it.
            if (state_.HasValue(row, k)) points.append(QPointF(XOfRow(row), state_.DataPoint(row, k)));
        }
        line->replace(points);
        const ChartSeriesPen pen = state_.SeriesPen(k);
        QPen qpen(ToQColor(design_.SeriesColors[static_cast<std::size_t>(k - 1)]));
        qpen.setWidthF(PenPixels(pen.Width));
        qpen.setStyle(QtPenStyle(pen.Style));
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
        line->setPen(qpen);
        // The brush fills the marker, so the dot has the line's colour.
        line->setBrush(qpen.color());  // the dot of a single row
        // A single row has no line to draw between points; it shows as a dot.
        line->setPointsVisible(rows == 1);
        // Markers grow with the pen: a normal pen of 1.6 gives 5.6.
        line->setMarkerSize(PenPixels(pen.Width) + 4);
        // Points are still updated for hidden series, so showing one again needs only the next
        // Sync.
        line->setVisible(!state_.SeriesExcluded(k) && pen.Style != kPenStyleNone);
    }
}

// Scene and widget pixels match (see Layout), so geometry_ is used as is. With antialiasing off,
// whole pixels plus 0.5 put each 1-pixel line on exactly one pixel row or column.
void QtChartControl::drawBackground(QPainter* painter, const QRectF& /*rect*/) {
    const ChartGeometry& g = geometry_;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(QRectF(0, 0, width(), height()), ToQColor(kChartBackground));
    painter->fillRect(g.Plot, ToQColor(kChartPlotBackground));

    QPen grid(ToQColor(kChartGrid));
    grid.setWidth(1);
    painter->setPen(grid);
    for (const double v : g.ValueTicks) {
        const double y = std::round(ToPixels(g.XMin, v).y()) + 0.5;
        painter->drawLine(QPointF(g.Plot.left(), y), QPointF(g.Plot.right(), y));
    }
    QPen frame(ToQColor(kChartFrame));
    frame.setWidth(1);
    // Vertical grid lines and small tick marks under the plot are drawn only for line charts; bar
    // charts get neither.
    if (design_.Kind == ChartKind::Lines) {
        for (const int row : g.TickRows) {
            const double x = std::round(ToPixels(XOfRow(row), 0).x()) + 0.5;
            painter->setPen(grid);
            painter->drawLine(QPointF(x, g.Plot.top()), QPointF(x, g.Plot.bottom()));
            painter->setPen(frame);
            painter->drawLine(QPointF(x, g.Plot.bottom()), QPointF(x, g.Plot.bottom() + 3));
        }
    }
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    // Inset half a pixel so the 1-pixel frame lies inside the plot rectangle, drawn over the grid.
    painter->drawRect(g.Plot.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

// Value labels are right-aligned against the plot. Category labels are left-aligned in rectangles
// that Layout has already centred. Legend samples are drawn without antialiasing and their texts
// with it.
void QtChartControl::drawForeground(QPainter* painter, const QRectF& /*rect*/) {
    const ChartGeometry& g = geometry_;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(LabelFont());
    painter->setPen(ToQColor(kChartLabelText));
    for (const ChartGeometry::Label& label : g.ValueLabels) {
        painter->drawText(label.Rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, label.Text);
    }
    for (const ChartGeometry::Label& label : g.CategoryLabels) {
        painter->drawText(label.Rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label.Text);
    }

    for (const ChartGeometry::LegendEntry& e : g.Legend) {
        const QColor color = ToQColor(design_.SeriesColors[static_cast<std::size_t>(e.Series - 1)]);
        painter->setRenderHint(QPainter::Antialiasing, false);
        if (e.LineHidden) {
            // The line is switched off: the entry stays, its sample drawn as an empty outline.
            painter->setPen(QPen(color, 1));
            painter->setBrush(Qt::NoBrush);
            // A 1-pixel pen outlining a rectangle covers one pixel more to the right and bottom,
            // hence the −1 here. For samples taller than 4 pixels the box is trimmed equally above
            // and below.
            const QRectF box = e.Sample.adjusted(0, std::max((e.Sample.height() - 4) / 2, 0.0), -1,
                                                 -std::max((e.Sample.height() - 4) / 2, 0.0) - 1);
            painter->drawRect(box);
        } else {
            // A highlighted sample fills its full height; any other is at most 2 pixels thick.
            const double thickness = e.Highlighted ? e.Sample.height() : std::min(2.0, e.Sample.height());
            painter->fillRect(
                QRectF(e.Sample.left(), e.Sample.center().y() - thickness / 2, e.Sample.width(), thickness), color);
        }
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setFont(e.Font);
        QColor textColor = ToQColor(kChartLegendText);
        // The text of an entry whose line is off is dimmed.
        if (e.LineHidden) textColor = textColor.darker(160);
        painter->setPen(textColor);
        painter->drawText(e.TextRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, e.Text);
    }
    painter->restore();
}

// --- Events --------------------------------------------------------------------------------------

void QtChartControl::mousePressEvent(QMouseEvent* event) { event->accept(); }

// Presses and moves stop here and call nothing, so the chart view does not act on them; only the
// release reaches the handler.
void QtChartControl::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

// Only left, right and middle releases reach the handler. Modifiers are OR'ed into one mask, and
// the position is turned from widget pixels into twips.
void QtChartControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!handler_) return;
    int button = 0;
    switch (event->button()) {
        case Qt::LeftButton: button = kMouseLeft; break;
        case Qt::RightButton: button = kMouseRight; break;
        case Qt::MiddleButton: button = kMouseMiddle; break;
        default: return;
    }
    int shift = 0;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ShiftModifier) shift |= kShiftKey;
    if (modifiers & Qt::ControlModifier) shift |= kCtrlKey;
    if (modifiers & Qt::AltModifier) shift |= kAltKey;
    const QPointF at = event->position();
    // A copy, so that a handler that replaces the handler does not destroy the one running.
    const ChartMouseUpHandler handler = handler_;
    handler(ChartMouseEvent{button, shift, static_cast<float>(at.x() * kTwipsPerPixel),
                            static_cast<float>(at.y() * kTwipsPerPixel)});
}

void QtChartControl::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    // Undoes any minimum size that the base handling set, so the control can still be made
    // smaller.
    setMinimumSize(0, 0);
    // The plot is laid out again for the new size at once, so what is painted next fits it.
    Sync();
}

void QtChartControl::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    // Label sizes depend on the font, so a font change queues a new layout.
    if (event->type() == QEvent::FontChange) Changed();
}

}  // namespace gusherton
