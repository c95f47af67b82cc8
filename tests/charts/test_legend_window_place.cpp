// The legend window's place beside the main window.

#include <gtest/gtest.h>

#include <ostream>

#include "charts/legend_window_place.h"

namespace gusherton {

void PrintTo(const LegendWindowPlace& p, std::ostream* os) {
    *os << "frame " << p.FrameLeft << ", " << p.FrameTop << ", " << p.FrameWidth << " x " << p.FrameHeight
        << ", client " << p.ClientWidth << " x " << p.ClientHeight;
}

namespace {

struct PlaceCase {
    int MainLeft;
    int MainTop;
    int Rows;
    FrameMargins Frame;
    LegendWindowPlace Expected;  // frame left, top, width, height; client width, height
};

TEST(LegendWindowPlace, LeftOf40BottomAt470AndSeventeenPixelsARow) {
    const FrameMargins none{};
    const FrameMargins toolFrame{2, 20, 2, 3};  // 23 pixels from top to bottom
    const PlaceCase cases[] = {
        {100, 50, 0, none, {140, 510, 319, 10, 319, 10}},
        {100, 50, 6, none, {140, 408, 319, 112, 319, 112}},
        // With a 23-pixel frame the outer height is the fixed 495 + 255 x rows twips at 15 a pixel.
        {100, 50, 0, toolFrame, {140, 487, 323, 495 / 15, 319, 10}},
        {100, 50, 6, toolFrame, {140, 385, 323, (495 + 255 * 6) / 15, 319, 112}},
        {0, 0, 3, toolFrame, {40, 386, 323, 84, 319, 61}},
        // A main window on a monitor left of or above the primary one.
        {-1920, -30, 3, toolFrame, {-1880, 356, 323, 84, 319, 61}},
        // Rows are taken within 0..6.
        {100, 50, 9, none, {140, 408, 319, 112, 319, 112}},
        {100, 50, -2, none, {140, 510, 319, 10, 319, 10}},
    };
    for (const PlaceCase& c : cases) {
        const LegendWindowPlace place = PlaceLegendWindow(c.MainLeft, c.MainTop, c.Rows, c.Frame);
        EXPECT_EQ(place, c.Expected) << "main " << c.MainLeft << ", " << c.MainTop << ", rows " << c.Rows;
        EXPECT_EQ(place.FrameTop + place.FrameHeight, c.MainTop + 470) << "the bottom edge stays put";
    }
}

}  // namespace
}  // namespace gusherton
