#include "shell/screen_style.h"

#include <QEvent>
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

namespace {

// `font`, a little smaller where one line of `text` in it would be wider than `room` pixels: half a
// point a step down to 6 points, or a pixel a step down to 8 pixels for a font sized in pixels.
QFont FittedFont(QFont font, const QString& text, int room) {
    const auto tooWide = [&] { return QFontMetrics(font).horizontalAdvance(text) > room; };
    if (font.pixelSize() > 0) {
        while (font.pixelSize() > 8 && tooWide()) font.setPixelSize(font.pixelSize() - 1);
    } else {
        while (font.pointSizeF() > 6 && tooWide()) font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.5));
    }
    return font;
}

// The room a label gives its text: the contents less its margin.
QRect TextRoom(const QLabel& label) {
    const int m = label.margin();
    return label.contentsRect().adjusted(m, m, -m, -m);
}

// Whether the label shows its text as one line of plain text, as the figures are: no picture, no
// wrapping, no markup, no line break, no frame or indent of its own.
bool OneLineOfPlainText(const QLabel& label) {
    const QString text = label.text();
    if (text.isEmpty() || label.wordWrap() || label.frameWidth() != 0 || label.indent() > 0) return false;
    if (!label.pixmap().isNull()) return false;
    if (label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return false;
    return !text.contains(QLatin1Char('\n')) && !text.contains(QChar::LineSeparator);
}

// Draws a label's figure as FigureAsDrawn has it where that differs from what the label itself would
// draw; the label paints itself otherwise.
class FigureKeeper final : public QObject {
public:
    explicit FigureKeeper(QLabel& label) : QObject(&label) { setObjectName(QStringLiteral("figureKeeper")); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || watched != parent()) return false;
        auto& label = static_cast<QLabel&>(*watched);
        const DrawnFigure drawn = FigureAsDrawn(label);
        if (drawn.Text == label.text() && drawn.Font == label.font()) return false;
        QPainter painter(&label);
        painter.setFont(drawn.Font);
        const Qt::Alignment alignment = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        label.style()->drawItemText(&painter, TextRoom(label), static_cast<int>(alignment), label.palette(),
                                    label.isEnabled(), drawn.Text, label.foregroundRole());
        return true;
    }
};

}  // namespace

void KeepFigureWhole(QLabel& label) {
    if (label.findChild<QObject*>(QStringLiteral("figureKeeper"), Qt::FindDirectChildrenOnly) != nullptr) return;
    label.installEventFilter(new FigureKeeper(label));
    label.update();
}

DrawnFigure FigureAsDrawn(const QLabel& label) {
    DrawnFigure drawn{label.font(), label.text()};
    if (!OneLineOfPlainText(label)) return drawn;
    const int room = TextRoom(label).width();
    if (QFontMetrics(drawn.Font).horizontalAdvance(drawn.Text) <= room) return drawn;
    drawn.Font = FittedFont(drawn.Font, drawn.Text, room);
    drawn.Text = QFontMetrics(drawn.Font).elidedText(drawn.Text, Qt::ElideRight, room);
    return drawn;
}

void FitButtonCaption(QPushButton& button) {
    const QString caption = QString(button.text()).remove(QLatin1Char('&'));
    const int room = button.width() - 2 * button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    const QFont font = FittedFont(button.font(), caption, room);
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
    const QFont font = FittedFont(button.font(), caption, room);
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
    KeepFigureWhole(label);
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
    const QFont fitted = FittedFont(font, text, label.contentsRect().width());
    if (fitted != label.font()) label.setFont(fitted);
    label.setText(text);
}

}  // namespace gusherton
