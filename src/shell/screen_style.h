// The look the screens share: a dark ground with gunmetal plates, steel captions, white figures and
// amber for the month and the warnings (the colours of the main menu's artwork), with the fonts of
// their labels. The home screen uses it, and so do the screens that stand in its place.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QAbstractButton;
class QLabel;
class QPainter;
class QPushButton;

namespace gusherton {

inline const QColor kGroundTop{27, 32, 39};
inline const QColor kGroundBottom{12, 14, 18};
inline const QColor kPlateTop{44, 50, 58};
inline const QColor kPlateBottom{28, 32, 38};
inline const QColor kPlateEdgeLight{86, 96, 108};
inline const QColor kPlateEdgeDark{8, 9, 11};
inline const QColor kCaptionSteel{176, 184, 194};
inline const QColor kAmber{255, 193, 94};
inline const QColor kWarningText{255, 214, 130};
inline const QColor kRule{92, 104, 118};
// The two colours of the figures: white, and light red for a loss or storage over capacity.
inline const QColor kFigureWhite{255, 255, 255};
inline const QColor kFigureLightRed{255, 192, 192};

// Point sizes: captions and figures, the warnings, a screen's title, the month.
inline constexpr int kLabelPointSize = 9;
inline constexpr int kWarningPointSize = 10;
inline constexpr int kMonthPointSize = 13;
inline constexpr int kTitlePointSize = 16;

// The program's own font, sized in points (the start-up's font check measures it): the
// application's font, set once before the first window.
QFont ProgramFont();
// The program's font at pointSize, bold or not.
QFont ScreenFont(int pointSize, bool bold);
// The label's text in colour.
void SetTextColour(QLabel& label, const QColor& colour);
// A caption (steel, plain, left-aligned) and a figure (white, bold, right-aligned, kept whole as
// KeepFigureWhole says).
void StyleCaption(QLabel& label);
void StyleFigure(QLabel& label, int pointSize = kLabelPointSize);

// Has the label draw a one-line text (a figure) that is wider than the label in a smaller font, half a
// point a step down to 6 points, and, where even that is too wide, with its end elided: the start of a
// figure, which tells how large it is, always shows. A text that fits is drawn as any label draws it,
// and the label's text and font stay as they were set. StyleFigure sets this up; a value label styled
// otherwise calls it itself.
void KeepFigureWhole(QLabel& label);
// What such a label draws: the font and the text, or the label's own font and text where they fit (or
// the text is no single line of plain text).
struct DrawnFigure {
    QFont Font;
    QString Text;
};
DrawnFigure FigureAsDrawn(const QLabel& label);

// Steps the button's caption down in size, half a point at a time, until it fits between the
// button's margins, so that a narrow button shows its whole caption instead of cutting it at both ends.
void FitButtonCaption(QPushButton& button);
// The same for a check box or an option button, whose caption has the room right of its indicator.
void FitIndicatorCaption(QAbstractButton& button);
// Writes a one-line text that the player chose (a name) into a label in `font`, set a little smaller
// where the text would otherwise be wider than the label.
void SetFittedText(QLabel& label, const QString& text, const QFont& font);

// The dark ground of a whole screen, darker towards the bottom.
void DrawGround(QPainter& painter, const QRect& rect);
// A raised gunmetal plate behind a group of labels: light along the top and left, dark along the
// bottom and right.
void DrawPlate(QPainter& painter, const QRect& rect);

}  // namespace gusherton
