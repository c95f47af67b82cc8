/*
 * Builds the floating legend window and its rows, and passes clicks and frame changes on to the
 * handlers its owner sets. The constructor builds each row with MakeLegendRow and names the window
 * itself as the row labels' event filter. Because of this, a release on either label of a row
 * reaches eventFilter, which finds the row and calls the row-click handler. ApplyPlace records the
 * frame margins in force when it places the window. Later moves and resizes compare against them,
 * so the owner is told once the window manager's real frame differs and can place the window
 * again.
 */
#include "charts/legend_window.h"

#include <QLabel>
#include <QMouseEvent>

#include "charts/legend_window_place.h"
#include "platform/chart/chart_design.h"
#include "shell/mouse_buttons.h"

namespace gusherton {

QFont LegendFont() {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

QColor LegendColour(int row) {
    // The design is built once, on the first call. Clamping the row means out-of-range rows take
    // an end colour: row 9 gets the last row's.
    static const ChartDesign design = ChartDesignFor(6);
    const ChartRgb& c = design.SeriesColors[static_cast<size_t>(std::clamp(row, 0, kLegendRows - 1))];
    return QColor(c.Red, c.Green, c.Blue);
}

LegendWindow::LegendWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmLegend"));
    setWindowTitle(QStringLiteral("Legend"));
    // Closing the window deletes the widget itself, not only hides it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The legend shows without taking activation or focus from the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::black);
    setPalette(ground);
    // The starting height is 10 pixels plus 17 per row. ApplyPlace later sets its own fixed size.
    setFixedSize(kLegendClientWidth, 10 + 17 * kLegendRows);
    for (int r = 0; r < kLegendRows; ++r) {
        // Rows are 16 pixels apart while each label is 17 tall, so neighbouring rows overlap by
        // one pixel.
        const LegendRowLabels row = MakeLegendRow(*this, r, QPoint(8, 8 + 16 * r), QPoint(40, 8 + 16 * r), this);
        lblBlkLegend_[static_cast<size_t>(r)] = row.Swatch;
        lblLegend_[static_cast<size_t>(r)] = row.Text;
    }
}

int LegendWindow::VisibleRows() const {
    int rows = 0;
    // isHidden reads each label's own hide flag, so the count holds even while the window itself
    // is not shown.
    for (QLabel* text : lblLegend_) rows += text->isHidden() ? 0 : 1;
    return rows;
}

LegendWindow::Margins LegendWindow::FrameMargins() const {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    // Zero margins are returned before the native window exists, or when no frame surrounds the
    // client area.
    if (!testAttribute(Qt::WA_WState_Created) || frame == client) return {};
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void LegendWindow::ApplyPlace(const LegendWindowPlace& place, bool keepLeft) {
    // These margins are kept so that event can tell when the window system later reports a
    // different frame.
    placedWith_ = FrameMargins();
    setFixedSize(place.ClientWidth, place.ClientHeight);
    // A top-level window's position is its outer frame's.
    move(keepLeft ? pos().x() : place.FrameLeft, place.FrameTop);
}

bool LegendWindow::event(QEvent* event) {
    // The base handler runs first, so the geometry is current before the margins are compared.
    const bool handled = QWidget::event(event);
    // The window system reports the frame it put round the window with the move that follows it.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible() && frameChanged_ &&
        FrameMargins() != placedWith_) {
        // If the handler places the window again, ApplyPlace records the new margins, and further
        // moves stop calling it until the frame changes.
        frameChanged_();
    }
    return handled;
}

bool LegendWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int button = ButtonBits(mouse->button());
        for (int r = 0; r < kLegendRows; ++r) {
            if (watched == lblLegend_[static_cast<size_t>(r)] || watched == lblBlkLegend_[static_cast<size_t>(r)]) {
                if (rowClick_) rowClick_(r, button);
                // A release on a row's label is consumed here. Other events, and releases on other
                // watched objects, go to the base class.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

LegendRowLabels MakeLegendRow(QWidget& parent, int row, QPoint swatchAt, QPoint textAt, QObject* filter) {
    auto* swatch = new QLabel(&parent);
    swatch->setObjectName(QStringLiteral("lblBlkLegend(%1)").arg(row));
    swatch->setGeometry(swatchAt.x(), swatchAt.y(), 25, 17);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, LegendColour(row));
    p.setColor(QPalette::WindowText, Qt::black);
    swatch->setPalette(p);
    // Both labels start hidden, and the owner shows the rows it fills.
    swatch->hide();
    swatch->installEventFilter(filter);
    auto* text = new QLabel(&parent);
    text->setObjectName(QStringLiteral("lblLegend(%1)").arg(row));
    text->setGeometry(textAt.x(), textAt.y(), 273, 17);
    text->setFont(LegendFont());
    // Plain text keeps legend names from being read as rich-text markup.
    text->setTextFormat(Qt::PlainText);
    QPalette t = text->palette();
    t.setColor(QPalette::WindowText, Qt::white);
    text->setPalette(t);
    text->hide();
    text->installEventFilter(filter);
    return {swatch, text};
}

}  // namespace gusherton
