/*
 * Maps a product code to the matching field of a month's product record, and builds a GameState on
 * the heap through its private constructor.
 */
#include "state/game_state.h"

#include <stdexcept>

namespace gusherton {

ProductMonthRecord& ProductMarketRecord::Product(int code) {
    switch (code) {
        case ProductCode::Lubricants: return Lubricants;
        case ProductCode::Gasoline: return Gasoline;
        case ProductCode::FuelOil: return FuelOil;
        case ProductCode::OilProducts: return OilProducts;
        case ProductCode::Kerosene: return Kerosene;
        default: throw std::out_of_range("product code outside 1..5");
    }
}

// Reuses the non-const switch, which only picks a reference and writes nothing, so a code outside
// 1..5 throws here too.
const ProductMonthRecord& ProductMarketRecord::Product(int code) const {
    return const_cast<ProductMarketRecord*>(this)->Product(code);
}

std::unique_ptr<GameState> GameState::Create() {
    // new GameState() value-initialises: the implicit zero-initialisation covers every plain array.
    return std::unique_ptr<GameState>(new GameState());
}

}  // namespace gusherton
