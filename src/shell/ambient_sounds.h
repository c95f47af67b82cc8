// The sounds of the screens.
#pragma once

#include <QString>
#include <cstdint>

#include "state/records.h"

namespace gusherton {

inline const QString kSilenceSound = QStringLiteral("silence.wav");

// The ambient loop of a screen by PlaceCode: the harbour on Import / Export, the refinery on Refine
// Products, bubbling fuel on Sell Products, the pumpjack on a county's land plots and the bank hall;
// the other screens have none ("").
inline QString AmbientLoop(int16_t place) {
    switch (place) {
        case PlaceCode::ImportExport: return QStringLiteral("shipyard.wav");
        case PlaceCode::Refine: return QStringLiteral("fuelloop.wav");
        case PlaceCode::Sell: return QStringLiteral("fuelbubl.wav");
        case PlaceCode::LandPlotMap: return QStringLiteral("oilpump.wav");
        case PlaceCode::Bank: return QStringLiteral("bank.wav");
        default: return {};
    }
}

}  // namespace gusherton
