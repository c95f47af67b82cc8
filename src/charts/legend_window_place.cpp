/*
 * Computes the legend window's frame and client sizes from the clamped row count, then anchors the
 * frame beside the main window's outer corner.
 */
#include "charts/legend_window_place.h"

#include <algorithm>

namespace gusherton {

LegendWindowPlace PlaceLegendWindow(int mainFrameLeft, int mainFrameTop, int visibleRows,
                                    const FrameMargins& legendFrame) {
    LegendWindowPlace place;
    const int rows = std::clamp(visibleRows, 0, kLegendRows);
    place.ClientHeight = 10 + 17 * rows;
    place.FrameWidth = legendFrame.Left + place.ClientWidth + legendFrame.Right;
    place.FrameHeight = legendFrame.Top + place.ClientHeight + legendFrame.Bottom;
    place.FrameLeft = mainFrameLeft + 40;
    // Subtracting the frame height pins the bottom edge: 6 rows with 23 pixels of top and bottom
    // frame give a height of 135, so the top sits 335 below.
    place.FrameTop = mainFrameTop + 470 - place.FrameHeight;
    return place;
}

}  // namespace gusherton
