// The captions of the county overview's six boxes: eight rows in each box, every caption a member of
// the TheLabel control array. The overview names its captions by this table, and the right-click help
// finds by it the box a clicked caption lies in, to pass a left or middle click on to the box.
//
// It lies with the shell because the help is the shell's and may not reach up into the land screens,
// which build the overview; both reach the shell. It is the numbering of controls, not a rule of the
// game, so it stays out of the core. Plain C++.
#pragma once

namespace gusherton {

inline constexpr int kCountyBoxes = 6;
inline constexpr int kCountyCaptionRows = 8;

// The TheLabel index of the caption in row 0..7 of county box 0..5; -1 outside them.
int CountyCaptionIndex(int row, int box);

// The county box (0..5) that the caption TheLabel(index) lies in, or -1 for a caption outside them.
// A left or middle click on such a caption acts as a click on its box.
int CountyBoxOfCaption(int index);

}  // namespace gusherton
