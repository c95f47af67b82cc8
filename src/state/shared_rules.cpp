/*
 * Plain rules over GameState shared by the rest of the game: cleaning typed amounts, the
 * end-of-game flag, the voice mode, and monthly figures in TaggedNumber arithmetic. Net worth and
 * refining capacity read the arrays of the month they are given. The interest rate always reads
 * CurrentMonth and the month before it, so it needs CurrentMonth of at least 1.
 */
#include "state/shared_rules.h"

#include <stdexcept>

#include "state/game_state.h"
#include "state/random_source.h"

namespace gusherton {

std::string FilterNumericInput(std::string_view text) {
    // The minus signs are counted in the raw text before filtering: "-5-" holds two and loses
    // both, giving "5".
    const bool keepMinus = CountOccurrences(text, "-") < 2;
    std::string result;
    result.reserve(text.size());
    for (char ch : text) {
        if ((ch >= '0' && ch <= '9') || (ch == '-' && keepMinus)) result.push_back(ch);
    }
    // A minus with no digit left is no amount: "-" and "x-" both give the empty text.
    if (result == "-") result.clear();
    return result;
}

int CountOccurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, part.size()) == part) ++count;
    }
    return count;
}

void SetVoiceMode(GameState& game, int16_t voiceMode) { game.VoiceMode = voiceMode; }

bool EndTheGame(GameState& game) {
    if (GameHasEnded(game)) return false;
    game.GameEnded = kTrue;
    game.RestartingGame = 0;
    return true;
}

bool GameHasEnded(const GameState& game) { return game.GameEnded == kTrue; }

TaggedNumber CalculateNetWorth(const GameState& game, int month) {
    if (month < 0 || month > kLastMonth) throw std::out_of_range("net worth asked for a month outside 0..120");
    const int m = month;
    TaggedNumber worth = game.Cash[m];
    worth += TaggedNumber(game.CrudeMarket[m].ExportPrice) * game.CrudeInStock[m];
    // The products are valued in this order; with floating-point sums the order shows in the last digits.
    for (int code : {ProductCode::FuelOil, ProductCode::Kerosene, ProductCode::Lubricants, ProductCode::OilProducts,
                     ProductCode::Gasoline}) {
        const ProductMonthRecord& product = game.Product(m, code);
        worth += TaggedNumber(product.MarketPrice) * product.InStock;
    }
    worth +=
        TaggedNumber::FromInt32(game.FacilityMarket[m].RefineryPrice) * TaggedNumber::FromInt32(game.Refineries[m]);
    worth += TaggedNumber::FromInt32(game.FacilityMarket[m].StorageUnitPrice) *
             TaggedNumber::FromInt32(game.StorageUnits[m]);
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& county = game.Counties[c];
        // Plots are numbered from 1, and the second bound keeps a NumPlots above kMaxPlots from
        // reading past the plot arrays.
        for (int p = 1; p <= county.NumPlots && p <= kMaxPlots; ++p) {
            if (county.OwnState[p] == OwnStateCode::Owned) worth += TaggedNumber::FromInt32(county.LandValue[p]);
        }
    }
    worth -= TaggedNumber(game.TotalDebt[m]);
    return worth;
}

TaggedNumber CalculateInterestRate(const GameState& game, RandomSource& random) {
    const int m = game.CurrentMonth;
    if (m < 1 || m > kLastMonth) throw std::out_of_range("interest rate asked for a month outside 1..120");
    double spread = game.CrudeMarket[m].ImportPrice - game.CrudeMarket[m].ExportPrice;
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        const ProductMonthRecord& product = game.Product(m, code);
        spread += product.MarketPrice - product.RefineCost;
    }
    double rate = 0.0;
    const bool thinSpread = spread == 0.0;  // no spread at all: treated like any spread too thin to price
    if (!thinSpread) {
        // Worked through: a spread of 9 and a previous rate of 0.05 give 9 / 9 = 1, plus 0.05 x
        // 100 x 3 = 15 formed in float, so 16 / 400 = 0.04, plus 0.02 = 0.06. A negative spread
        // makes this first term negative and can end on the 0.0375 floor.
        rate = 9.0 * (1.0 / spread);
        const float previous = static_cast<float>(static_cast<float>(game.InterestRate[m - 1] * 100.0f) * 3.0f);
        rate = rate + static_cast<double>(previous);
        rate = rate / 400.0;
        rate = rate + 0.02;
        if (rate < 0.0375) rate = 0.0375;
    }
    // The random source is drawn from only on this path: a zero spread, or a small positive one
    // whose 9 / spread drives the result past 35.
    if (thinSpread || rate > 35.0) rate = 0.30 + 0.08 * static_cast<double>(random.Draw());
    return TaggedNumber(rate);
}

int64_t RefineryCapacity(const GameState& game, int month) {
    return static_cast<int64_t>(game.Refineries[month]) * kGallonsPerRefinery;
}

TaggedNumber RefiningOrdered(const GameState& game, int month) {
    TaggedNumber ordered = TaggedNumber::FromInt16(0);
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        ordered += game.Product(month, code).ToRefine;
    }
    return ordered;
}

TaggedNumber RefineryCapacityLeft(const GameState& game, int month) {
    // The capacity enters as a double, and each product's ToRefine is taken off it in turn,
    // Lubricants first.
    TaggedNumber left = TaggedNumber(static_cast<double>(RefineryCapacity(game, month)));
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        left -= game.Product(month, code).ToRefine;
    }
    return left;
}

}  // namespace gusherton
