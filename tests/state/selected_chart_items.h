// The chart items a game has selected, as "group:item:product or county" texts, for the tests of the
// chart selection and of the graph sets.
#pragma once

#include <string>
#include <vector>

#include "state/chart_selection.h"
#include "state/game_state.h"

namespace gusherton {

inline std::vector<std::string> Selected(const GameState& game) {
    std::vector<std::string> items;
    for (const ChartItem& item : SelectedChartItems(game)) {
        items.push_back(std::to_string(item.Group) + ":" + std::to_string(item.Item) + ":" +
                        std::to_string(item.ProductOrCounty));
    }
    return items;
}

}  // namespace gusherton
