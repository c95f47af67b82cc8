#include "shell/screen_style.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <utility>
#include <vector>

namespace gusherton {

QFont ProgramFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(kLabelPointSize);
    return font;
}

QFont ScreenFont(int pointSize, bool bold) {
    QFont font = QGuiApplication::font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

void FitButtonCaption(QPushButton& button) {
    const QString caption = QString(button.text()).remove(QLatin1Char('&'));
    const int room = button.width() - 2 * button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    QFont font = button.font();
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(caption) > room) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    if (font != button.font()) button.setFont(font);
}

void FitIndicatorCaption(QAbstractButton& button) {
    const QString caption = QString(button.text()).remove(QLatin1Char('&'));
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle::SubElement contents =
        qobject_cast<QRadioButton*>(&button) != nullptr ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    const int room = button.style()->subElementRect(contents, &option, &button).width();
    QFont font = button.font();
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(caption) > room) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    if (font != button.font()) button.setFont(font);
}

void SetTextColour(QLabel& label, const QColor& colour) {
    if (!label.testAttribute(Qt::WA_SetPalette)) {
        // A label with no palette of its own gets a palette that sets the text colour alone, shared by
        // every such label of that colour: it reads as the label's inherited palette with that one
        // colour changed, as below, without a palette of its own to copy for each label.
        static std::vector<std::pair<QColor, QPalette>> shared;
        auto found = std::find_if(shared.begin(), shared.end(), [&](const auto& p) { return p.first == colour; });
        if (found == shared.end()) {
            QPalette palette;
            palette.setResolveMask(0);
            palette.setColor(QPalette::WindowText, colour);
            found = shared.insert(shared.end(), {colour, palette});
        }
        label.setPalette(found->second);
        return;
    }
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

void StyleCaption(QLabel& label) {
    label.setFont(ScreenFont(kLabelPointSize, false));
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextColour(label, kCaptionSteel);
}

void StyleFigure(QLabel& label, int pointSize) {
    label.setFont(ScreenFont(pointSize, true));
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTextColour(label, kFigureWhite);
}

void DrawGround(QPainter& painter, const QRect& rect) {
    QLinearGradient ground(rect.topLeft(), rect.bottomLeft());
    ground.setColorAt(0, kGroundTop);
    ground.setColorAt(1, kGroundBottom);
    painter.fillRect(rect, ground);
}

void DrawPlate(QPainter& painter, const QRect& rect) {
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, kPlateTop);
    fill.setColorAt(1, kPlateBottom);
    painter.fillRect(rect, fill);
    painter.setPen(kPlateEdgeLight);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(kPlateEdgeDark);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

void SetFittedText(QLabel& label, const QString& text, const QFont& font) {
    const int room = label.contentsRect().width();
    QFont fitted = font;
    const auto tooWide = [&] { return QFontMetrics(fitted).horizontalAdvance(text) > room; };
    if (fitted.pixelSize() > 0) {
        while (fitted.pixelSize() > 8 && tooWide()) fitted.setPixelSize(fitted.pixelSize() - 1);
    } else {
        while (fitted.pointSizeF() > 6 && tooWide()) fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    }
    if (fitted != label.font()) label.setFont(fitted);
    label.setText(text);
}

}  // namespace gusherton
