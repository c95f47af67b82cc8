#pragma once
// The figures of the crude, refining and selling screens, worked out from the game without Qt: every
// value label's text by its control name, and which ones show light red. Reads the game, changes
// nothing. The previews beside "Total Cost:" and "Total Price:" are the prompts', not here.

#include <string>
#include <string_view>
#include <vector>

namespace gusherton {

class GameState;

struct ScreenFigure {
    std::string Label;  // the value label's objectName
    std::string Text;
    bool FreeStorage = false;  // the free-storage figure: light red below 0, white otherwise
    bool LightRed = false;
};

struct ScreenFigures {
    std::vector<ScreenFigure> Figures;  // in screen order from the top
    // The figure of a label ("" when the screen has none of that name).
    const ScreenFigure* Find(std::string_view label) const;
    std::string Text(std::string_view label) const;
};

// Month CurrentMonth of each screen.
ScreenFigures ImportExportFigures(const GameState& game);
ScreenFigures RefiningFigures(const GameState& game);
ScreenFigures SellingFigures(const GameState& game);
// The refineries and storage-units screens: elements 0 to 11 of lblBuySelRef and lblBuySelStor (the
// prompt's preview is element 12). "Maximum to Buy:" may be negative with negative cash, and is 0 when
// the cost is 0 or less (a damaged save); "Refinable Gallons:" is the full capacity of the refineries
// owned.
ScreenFigures RefineriesFigures(const GameState& game);
ScreenFigures StorageUnitsFigures(const GameState& game);

}  // namespace gusherton
