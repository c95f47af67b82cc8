// Whether a window's captions fit their controls in the fonts they are drawn in.
#pragma once

#include <QRect>
#include <QStringList>

class QLabel;
class QWidget;

namespace gusherton {

// The captions of the window's labels, check boxes, option buttons and buttons, hidden ones too, that
// do not fit: a label's text wider than the label (a word-wrapped one taller), a check box's or
// option's text wider than the room beside its indicator, a button's caption wider than the room
// between its margins. One line each: name, "text", the width it needs and the width it has.
QStringList CaptionsThatDoNotFit(const QWidget& window);

// What is wrong with how the value label draws `figure`, its text, or "" when nothing is: the label
// keeps the figure whole as its text and draws it within its room, in its own font where it fits, in a
// smaller one (6 points at the least) where it does not, and elided at its end only in the smallest
// one, so that the figure's start always shows; and what it draws on the screen is that, pixel for
// pixel as a plain label draws the fitted text in the fitted font.
QString FigureNotKeptWhole(QLabel& label, const QString& figure);

// Where the label draws its text, in its parent's coordinates: every line of it, in the font and the
// text it is drawn in (a figure wider than its label drawn smaller, as FigureAsDrawn has it).
QRect TextDrawnAt(const QLabel& label);

// The window's buttons whose captions are drawn in another font than the one the buttons beside them
// inherit (a caption made smaller to fit its button). One line each: name, "caption", the point sizes.
QStringList CaptionsInAnotherFont(const QWidget& window);

}  // namespace gusherton
