#pragma once
// Where the floating legend window of the enlarged graph goes: its outer frame's left edge 40 pixels
// right of the main window's outer frame, its bottom edge 470 pixels below the main window's top edge,
// whatever the number of rows, and a client area 319 pixels wide and 10 + 17 x rows pixels high
// (with a 23-pixel tool frame that is an outer height of 33 + 17 x rows, the window's fixed measure).

namespace gusherton {

inline constexpr int kLegendClientWidth = 319;
inline constexpr int kLegendRows = 6;

// How far the window system's frame reaches beyond the client area on each side, in pixels.
struct FrameMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

struct LegendWindowPlace {
    int FrameLeft = 0;  // outer frame, screen pixels
    int FrameTop = 0;
    int FrameWidth = 0;
    int FrameHeight = 0;
    int ClientWidth = kLegendClientWidth;
    int ClientHeight = 0;
    friend bool operator==(const LegendWindowPlace&, const LegendWindowPlace&) = default;
};

// The legend window's place for `visibleRows` legend rows (taken within 0..6) beside a main window
// whose outer frame's top-left corner is (mainFrameLeft, mainFrameTop). The refresh after a removal
// keeps the window's left edge and takes only the top and the heights from here.
LegendWindowPlace PlaceLegendWindow(int mainFrameLeft, int mainFrameTop, int visibleRows,
                                    const FrameMargins& legendFrame);

}  // namespace gusherton
