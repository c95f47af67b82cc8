#include "support/caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace gusherton {

namespace {

QString Line(const QWidget& control, const QString& text, int needed, int room) {
    return QStringLiteral("%1 \"%2\" (needs %3 px, has %4 px)").arg(control.objectName(), text).arg(needed).arg(room);
}

// The room a check box or option button leaves its caption, right of its indicator.
int RoomBesideIndicator(const QAbstractButton& button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(contents, &option, &button).width();
}

}  // namespace

QStringList CaptionsThatDoNotFit(const QWidget& window) {
    QStringList tooWide;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.isEmpty()) continue;
        const QRect room = label->contentsRect();
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = QFontMetrics(label->font()).boundingRect(QRect(0, 0, room.width(), 10000), flags, text);
        if (needed.width() > room.width() || needed.height() > room.height()) {
            tooWide << Line(*label, text, needed.width(), room.width());
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        if (caption.isEmpty()) continue;
        int room = 0;
        if (qobject_cast<const QCheckBox*>(button) != nullptr) {
            room = RoomBesideIndicator(*button, QStyle::SE_CheckBoxContents);
        } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
            room = RoomBesideIndicator(*button, QStyle::SE_RadioButtonContents);
        } else if (qobject_cast<const QPushButton*>(button) != nullptr) {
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
