#pragma once
// The warning arrows beside the home screen's warning label: the one rule, shared by the turn (which
// shows warning 1 after every turn) and by the home screen's browse arrows, for which arrows are lit
// and which arrow pictures must be loaded again.
//
// The previous arrow is lit while the warning shown is after the first, the next arrow while it is
// before the last (with one warning or none, neither). WarningArrowState holds the lit arrows as bits,
// PreviousLit the previous arrow and NextLit the next (NoneLit neither, BothLit both). Only an arrow
// whose lit state changes gets new pictures, both of its images (pressed and raised look), loaded in
// the order imgWarnArDn1, imgWarnArDn2, imgWarnArUp1, imgWarnArUp2.

#include <array>
#include <cstdint>
#include <string_view>

namespace gusherton {

class GameState;

// One arrow image and the picture it is to show (a file of the program's folder, "\1ardn.gif" ...).
struct WarningArrowPicture {
    std::string_view Image;    // "imgWarnArDn1", "imgWarnArDn2", "imgWarnArUp1" or "imgWarnArUp2"
    std::string_view Picture;  // "\1ardn.gif" unlit ... "\2aruphi.gif" lit
};

struct WarningArrowUpdate {
    int16_t State = 0;                           // the new WarningArrowState
    std::array<WarningArrowPicture, 4> Loads{};  // the pictures to load, in order
    int LoadCount = 0;                           // how many of Loads are used (0, 2 or 4)
};

// The arrows for warning `currentWarning` of `warningCount`, starting from the state `stateBefore`.
// A pure function: it reads and changes nothing else. A state outside 0..3 is read by its two low bits.
WarningArrowUpdate UpdateWarningArrows(int currentWarning, int warningCount, int16_t stateBefore);

// --- Browsing with the arrows --------------------------------------------------------------------

enum class BrowseDirection { Previous, Next };

// One press of an arrow on the home screen: CurrentWarning one step on or back, round at either end,
// and WarningArrowState the arrows lit for the new warning (UpdateWarningArrows from the state
// before). With no warnings nothing moves and Moved is false. The screen then shows
// Warnings(CurrentWarning) and loads the pictures named in Arrows.
struct WarningBrowse {
    bool Moved = false;
    WarningArrowUpdate Arrows;
};
WarningBrowse BrowseWarnings(GameState& game, BrowseDirection direction);

}  // namespace gusherton
