// The frames the program's windows ask of the window manager. Qt turns the flags into the window
// system's hints (on X11 the Motif hints of the title bar's buttons and functions; the window's fixed
// size, its minimum and maximum, is told with its size hints), so a window offers only what it can do.
#pragma once

#include <Qt>

namespace gusherton {

// A window of a fixed size: a title bar with its system menu, minimise and close. No maximise: the
// window cannot grow.
inline constexpr Qt::WindowFlags kFixedWindowFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                     Qt::WindowCloseButtonHint;

// A dialog of a fixed size: a title bar with a close button only, neither minimise nor maximise.
inline constexpr Qt::WindowFlags kFixedDialogFrame = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                     Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowCloseButtonHint;

}  // namespace gusherton
