// Builds the crude, refining, selling, refineries, storage-units and bank screens for the window to put
// in their places (InstallScreens): each with its cancel procedure and refresher and its Close button
// as the cancel button, around the trend chart it is given (MSChart<TradingChartNumber(place)>), which
// the window registers for the new game's chart layout.
#pragma once

#include <array>
#include <cstdint>

#include "shell/screen_host.h"
#include "state/records.h"

namespace gusherton {

class LazyChartControl;

// The places of the trading screens, in the order they are built: the bank first.
inline constexpr std::array<int16_t, 6> kTradingPlaces{PlaceCode::Bank,       PlaceCode::ImportExport,
                                                       PlaceCode::Refine,     PlaceCode::Sell,
                                                       PlaceCode::Refineries, PlaceCode::StorageUnits};

// The screen of `place` (one of kTradingPlaces) on `host`, holding `chart` as its trend chart; an empty
// BuiltScreen for any other place.
BuiltScreen BuildTradingScreen(ScreenHost& host, int16_t place, LazyChartControl* chart);

}  // namespace gusherton
