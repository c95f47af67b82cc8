#include "platform/progress_bar.h"

#include <QPainter>
#include <algorithm>

namespace gusherton {

PlainProgressBar::PlainProgressBar(QWidget* parent) : QProgressBar(parent) { setTextVisible(false); }

void PlainProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect whole = rect();
    const QPalette& colours = palette();
    // The groove: dark above and left, light below and right, the base colour inside.
    painter.fillRect(whole, colours.color(QPalette::Light));
    painter.fillRect(QRect(whole.topLeft(), QSize(whole.width() - 1, whole.height() - 1)),
                     colours.color(QPalette::Mid));
    const QRect inside = whole.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, colours.color(QPalette::Base));

    const qint64 span = qint64(maximum()) - minimum();
    if (span <= 0 || value() <= minimum()) return;
    const qint64 done = std::min<qint64>(qint64(value()) - minimum(), span);
    const QRect track = inside.adjusted(1, 1, -1, -1);
    const int filled = static_cast<int>(track.width() * done / span);
    // Blocks two thirds as wide as they are tall, two pixels apart; the last one may be cut short.
    const int block = std::max(2, track.height() * 2 / 3);
    const QColor ink = colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Highlight);
    for (int x = 0; x < filled; x += block + 2) {
        painter.fillRect(QRect(track.left() + x, track.top(), std::min(block, filled - x), track.height()), ink);
    }
}

}  // namespace gusherton
