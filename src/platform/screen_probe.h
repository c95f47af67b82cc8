// The screen probe: the screen's size in pixels and the large-font test.
#pragma once

#include <QString>

namespace gusherton {

inline const QString kLargeFonts = QStringLiteral("8514");
inline const QString kNormalFonts = QStringLiteral("VGA");

class ScreenProbe {
public:
    virtual ~ScreenProbe() = default;

    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // The part of the screen that windows may take (the screen less the desktop's panels), in the
    // same pixels; the whole screen unless a probe knows better.
    struct Area {
        int Left = 0, Top = 0, Width = 0, Height = 0;
    };
    virtual Area AvailableArea() const { return {0, 0, ScreenWidth(), ScreenHeight()}; }
    // kLargeFonts ("8514") when the desktop draws text too large for the program's fixed layout,
    // otherwise kNormalFonts ("VGA").
    virtual QString GetFontSize() const = 0;
};

}  // namespace gusherton
