#include "shell/county_captions.h"

#include <array>
#include <cstddef>

namespace gusherton {

namespace {

// Box by box, row by row: five captions in a run, then "Wells Owned:", "Avg. Oil Reserves:" and
// "Avg. Strike Percent.:" (box 0's "Wells Owned:" is 87, the end of its run).
constexpr std::array<std::array<int, kCountyCaptionRows>, kCountyBoxes> kCaptionIndex = {{
    {82, 83, 84, 85, 86, 87, 123, 129},
    {89, 90, 91, 92, 93, 118, 124, 130},
    {95, 96, 97, 98, 99, 119, 125, 131},
    {101, 102, 103, 104, 105, 120, 126, 132},
    {107, 108, 109, 110, 111, 121, 127, 133},
    {113, 114, 115, 116, 117, 122, 128, 134},
}};

}  // namespace

int CountyCaptionIndex(int row, int box) {
    if (row < 0 || row >= kCountyCaptionRows || box < 0 || box >= kCountyBoxes) return -1;
    return kCaptionIndex[static_cast<std::size_t>(box)][static_cast<std::size_t>(row)];
}

int CountyBoxOfCaption(int index) {
    for (int box = 0; box < kCountyBoxes; ++box) {
        for (int caption : kCaptionIndex[static_cast<std::size_t>(box)]) {
            if (caption == index) return box;
        }
    }
    return -1;
}

}  // namespace gusherton
