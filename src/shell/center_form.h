// Placing windows on the screen.
#pragma once

class QWidget;

namespace gusherton {

class ScreenProbe;

// Moves the window so that it sits a little up and to the left of the screen's centre: its left edge
// at half the screen's width less half the window's width less 6 pixels, its top edge at half the
// screen's height less half the window's height less 26 pixels (the window's outer size, frame
// included, taken as it is now); and then, where that would put it past an edge of the screen's
// available area (a small or scaled screen), moved back inside it, its top-left corner first.
void CenterForm(QWidget& form, const ScreenProbe& screen);

// The top-left corner CenterForm gives a window of the given outer size on the given screen.
struct FormPosition {
    int Left = 0;
    int Top = 0;
};
FormPosition CenteredPosition(int screenWidth, int screenHeight, int formWidth, int formHeight);

}  // namespace gusherton
