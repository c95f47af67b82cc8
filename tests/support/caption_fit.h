// Whether a window's captions fit their controls in the fonts they are drawn in.
#pragma once

#include <QStringList>

class QWidget;

namespace gusherton {

// The captions of the window's labels, check boxes, option buttons and buttons, hidden ones too, that
// do not fit: a label's text wider than the label (a word-wrapped one taller), a check box's or
// option's text wider than the room beside its indicator, a button's caption wider than the room
// between its margins. One line each: name, "text", the width it needs and the width it has.
QStringList CaptionsThatDoNotFit(const QWidget& window);

}  // namespace gusherton
