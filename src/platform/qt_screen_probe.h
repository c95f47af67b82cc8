// The screen probe on the primary screen and the program's own font.
#pragma once

#include <QFont>
#include <optional>

#include "platform/screen_probe.h"

namespace gusherton {

class QtScreenProbe final : public ScreenProbe {
public:
    // Measures font (by default the application's font at the time of each call).
    explicit QtScreenProbe(std::optional<QFont> font = std::nullopt) : font_(std::move(font)) {}

    // The primary screen's size in device-independent pixels; 0 when there is no screen.
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    Area AvailableArea() const override;
    // The font's text height as drawn on this desktop, compared with the height the same font has
    // at the standard 96 dots per inch: large fonts when it is more than kLargeFontRatio times as
    // high. A normal desktop (96 logical dots per inch, which high-resolution scaling keeps) gives
    // a ratio of 1; the classic large-font setting (120 dots per inch) gives 1.25. A font sized in
    // pixels does not grow with the setting and is never large.
    QString GetFontSize() const override;

    // The measured ratio (1.0 on a normal desktop).
    double FontScale() const;

    static constexpr double kLargeFontRatio = 1.125;

private:
    std::optional<QFont> font_;
};

}  // namespace gusherton
