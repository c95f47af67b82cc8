/*
 * Answers the screen probe's questions from the primary screen, giving zero sizes or an empty area
 * when there is none. Large fonts are judged by comparing the font's drawn height with that of the
 * same font pinned to the pixel size it would have at 96 dots per inch.
 */
#include "platform/qt_screen_probe.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

namespace gusherton {

namespace {

constexpr double kStandardDpi = 96.0;

}  // namespace

int QtScreenProbe::ScreenWidth() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int QtScreenProbe::ScreenHeight() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

ScreenProbe::Area QtScreenProbe::AvailableArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

double QtScreenProbe::FontScale() const {
    const QFont font = font_ ? *font_ : QGuiApplication::font();
    // A font sized in pixels, or one with no usable point size, does not scale with the desktop,
    // so it counts as normal.
    if (font.pixelSize() > 0 || font.pointSizeF() <= 0) return 1.0;
    const double drawn = QFontMetricsF(font).height();
    QFont standard = font;
    // A 9-point font is pinned to 9 × 96 / 72 = 12 pixels; the + 0.5 rounds to the nearest pixel
    // and the minimum of 1 keeps tiny sizes valid.
    standard.setPixelSize(std::max(1, static_cast<int>(font.pointSizeF() * kStandardDpi / 72.0 + 0.5)));
    const double reference = QFontMetricsF(standard).height();
    if (reference <= 0.0 || drawn <= 0.0) return 1.0;
    return drawn / reference;
}

QString QtScreenProbe::GetFontSize() const { return FontScale() > kLargeFontRatio ? kLargeFonts : kNormalFonts; }

}  // namespace gusherton
