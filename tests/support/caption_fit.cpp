/*
 * Test helpers that tell whether captions fit the controls they sit in, measured with the font
 * each control draws in. Labels are measured with QFontMetrics. Check boxes and option buttons get
 * their room from the widget style's content rectangle, and push buttons get the room between
 * their margins. A value label that shrinks or elides a figure is checked against FigureAsDrawn
 * and then rendered next to a plain QLabel given the same fitted text and font, comparing pixels.
 * Every fault becomes a readable string, and an empty string or empty list means no fault was
 * found.
 */
#include "support/caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "shell/screen_style.h"

namespace gusherton {

namespace {

QString Line(const QWidget& control, const QString& text, int needed, int room) {
    // The line has the form: name "text" (needs N px, has M px).
    return QStringLiteral("%1 \"%2\" (needs %3 px, has %4 px)").arg(control.objectName(), text).arg(needed).arg(room);
}

// The room a check box or option button leaves its caption, right of its indicator.
int RoomBesideIndicator(const QAbstractButton& button, QStyle::SubElement contents) {
    // initFrom copies the button's state, geometry, palette and font metrics but not its text. The
    // text is set separately, because the style measures the contents with it.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(contents, &option, &button).width();
}

// The label's text as it draws it, over black (its own background is not drawn).
QImage DrawnOverBlack(QLabel& label) {
    // Both images are filled black and drawn without the window background, so only the text and
    // frame pixels differ between two renders.
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

}  // namespace

QString FigureNotKeptWhole(QLabel& label, const QString& figure) {
    const QString name = label.objectName();
    // The label must hold the whole figure as its text, even when it draws a shortened copy.
    if (label.text() != figure) return QStringLiteral("%1 holds \"%2\", not \"%3\"").arg(name, label.text(), figure);
    const DrawnFigure drawn = FigureAsDrawn(label);
    // A margin is taken off both sides to give the width the text may use.
    const int room = label.contentsRect().width() - 2 * label.margin();
    const QFontMetrics metrics(drawn.Font);
    const QString what = QStringLiteral("%1 draws \"%2\" in %3 pt for \"%4\"")
                             .arg(name, drawn.Text)
                             .arg(drawn.Font.pointSizeF())
                             .arg(figure);
    // Whatever is drawn must fit within that room.
    if (metrics.horizontalAdvance(drawn.Text) > room)
        return what + QStringLiteral(": %1 px wide in %2 px").arg(metrics.horizontalAdvance(drawn.Text)).arg(room);
    const bool fitsAsSet = QFontMetrics(label.font()).horizontalAdvance(figure) <= room;
    // If the figure fits in the label's own font, any change of font or text is a fault.
    if (fitsAsSet && (drawn.Text != figure || drawn.Font != label.font())) return what + QStringLiteral(": it fits");
    // A shrunk font must stay between 6 points and the label's own size.
    if (drawn.Font.pointSizeF() < 6 || drawn.Font.pointSizeF() > label.font().pointSizeF())
        return what + QStringLiteral(": not a size between 6 points and its own");
    if (drawn.Text != figure) {
        const QChar ellipsis(0x2026);
        // An elided figure must end in the ellipsis U+2026, and the rest must be the figure's
        // start. For example, "12345…" passes for "1234567".
        if (!drawn.Text.endsWith(ellipsis) || !figure.startsWith(drawn.Text.chopped(1)))
            return what + QStringLiteral(": its start is not the figure's");
        // Eliding is allowed only after the font has gone down to 6 points.
        if (drawn.Font.pointSizeF() > 6) return what + QStringLiteral(": elided before it is drawn at 6 points");
    }
    // On the screen: as a plain label of the same place and look draws the fitted text.
    QLabel plain;
    // WA_DontShowOnScreen lets the plain label render without ever appearing as a window.
    plain.setAttribute(Qt::WA_DontShowOnScreen);
    plain.setFixedSize(label.size());
    plain.setContentsMargins(label.contentsMargins());
    plain.setMargin(label.margin());
    plain.setAlignment(label.alignment());
    plain.setPalette(label.palette());
    plain.setFont(drawn.Font);
    plain.setText(drawn.Text);
    plain.setEnabled(label.isEnabled());
    // The two images have the same size, because the plain label is fixed to the label's size, so
    // they can be compared pixel for pixel.
    if (DrawnOverBlack(label) != DrawnOverBlack(plain)) return what + QStringLiteral(": not what it shows");
    return QString();
}

QRect TextDrawnAt(const QLabel& label) {
    const DrawnFigure drawn = FigureAsDrawn(label);
    const int m = label.margin();
    // The margin is removed on all four sides, which matches where QLabel lays out its text.
    const QRect room = label.contentsRect().adjusted(m, m, -m, -m);
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    // The bounding rect follows the label's alignment and word wrap. It is moved by the label's
    // position into parent coordinates.
    return QFontMetrics(drawn.Font).boundingRect(room, flags, drawn.Text).translated(label.pos());
}

QStringList CaptionsInAnotherFont(const QWidget& window) {
    QStringList other;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        const QWidget* parent = button->parentWidget();
        // Buttons with no caption or no parent are skipped, because there is nothing to compare.
        if (button->text().isEmpty() || parent == nullptr || button->font() == parent->font()) continue;
        other << QStringLiteral("%1 \"%2\" (%3 pt, beside %4 pt)")
                     .arg(button->objectName(), QString(button->text()).remove(QLatin1Char('&')))
                     .arg(button->font().pointSizeF())
                     .arg(parent->font().pointSizeF());
    }
    return other;
}

QStringList CaptionsThatDoNotFit(const QWidget& window) {
    QStringList tooWide;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.isEmpty()) continue;
        const QRect room = label->contentsRect();
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // A height of 10000 means wrapping is never cut short by height. The real height is then
        // checked against the label's room.
        const QRect needed = QFontMetrics(label->font()).boundingRect(QRect(0, 0, room.width(), 10000), flags, text);
        if (needed.width() > room.width() || needed.height() > room.height()) {
            tooWide << Line(*label, text, needed.width(), room.width());
        }
    }
    // The search finds hidden controls too. Any button that is not a check box, option button or
    // push button is skipped.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        if (caption.isEmpty()) continue;
        int room = 0;
        if (qobject_cast<const QCheckBox*>(button) != nullptr) {
            room = RoomBesideIndicator(*button, QStyle::SE_CheckBoxContents);
        } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
            room = RoomBesideIndicator(*button, QStyle::SE_RadioButtonContents);
        } else if (qobject_cast<const QPushButton*>(button) != nullptr) {
            // PM_ButtonMargin is taken off both sides of the button's width.
            room = button->width() - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        } else {
            continue;
        }
        const int needed = QFontMetrics(button->font()).horizontalAdvance(caption);
        if (needed > room) tooWide << Line(*button, caption, needed, room);
    }
    return tooWide;
}

}  // namespace gusherton
