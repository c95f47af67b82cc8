// Bringing a top-level window to the front.
#pragma once

class QWidget;

namespace gusherton {

// Raises the window above the program's other windows and gives it the focus. On a platform that
// stacks no windows (the offscreen one of the tests) there is nothing to do.
void BringToFront(QWidget& window);

}  // namespace gusherton
