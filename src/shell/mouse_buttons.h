// Mouse buttons and shift keys as the handlers take them: masks, the same as a chart's mouse-up
// event carries (chart_control.h): kMouseLeft 1, kMouseRight 2, kMouseMiddle 4; kShiftKey 1,
// kCtrlKey 2, kAltKey 4. A handler the program calls itself gets kMouseNone.
#pragma once

#include <QtCore/qnamespace.h>

#include "platform/chart/chart_control.h"

namespace gusherton {

inline constexpr int kMouseNone = 0;

// The buttons of a Qt mouse event (the one released, or those held) as a mask.
inline int ButtonBits(Qt::MouseButtons buttons) {
    int bits = kMouseNone;
    if (buttons & Qt::LeftButton) bits |= kMouseLeft;
    if (buttons & Qt::RightButton) bits |= kMouseRight;
    if (buttons & Qt::MiddleButton) bits |= kMouseMiddle;
    return bits;
}

inline int ShiftBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= kShiftKey;
    if (modifiers & Qt::ControlModifier) bits |= kCtrlKey;
    if (modifiers & Qt::AltModifier) bits |= kAltKey;
    return bits;
}

}  // namespace gusherton
