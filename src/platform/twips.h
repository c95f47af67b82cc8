#pragma once
// Twips, the unit the screens' positions and sizes are written in: 1440 to an inch, so at the 96
// dots an inch the screens are drawn for, kTwipsPerPixel to a pixel. The layouts, the charts' plot
// rectangles and their mouse positions all convert with this one figure.

namespace gusherton {

inline constexpr int kTwipsPerPixel = 15;

}  // namespace gusherton
