#pragma once
// Checks shared by the save-file tests: the file size that follows from the counts and kinds a game
// holds, and the raw bytes of a game. Two games are compared with support/game_comparison.h.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "numeric/tagged_number.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "support/game_comparison.h"

namespace gusherton::save_checks {

// ---------------------------------------------------------------------------------------------
// Bytes

inline size_t TaggedBytes(const TaggedNumber& n) {
    switch (n.Kind()) {
        case TaggedKind::Empty: return 2;
        case TaggedKind::Int16: return 4;
        case TaggedKind::Int32: return 6;
        case TaggedKind::Float32: return 6;
        case TaggedKind::Float64: return 10;
        case TaggedKind::Decimal: return 16;
    }
    return 0;
}

template <typename T>
inline bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The raw bytes of a game object: an untouched game gives the same bytes again.
inline std::vector<unsigned char> RawBytes(const GameState& game) {
    const auto* p = reinterpret_cast<const unsigned char*>(&game);
    return std::vector<unsigned char>(p, p + sizeof game);
}

class RecordingHost : public LoadGameHost {
public:
    void RedrawCountyPictures(const GameState& game) override {
        ++Calls;
        MonthSeen = game.CurrentMonth;
        NumPlotsSeen = game.Counties[1].NumPlots;
    }
    int Calls = 0;
    int MonthSeen = 0;
    int NumPlotsSeen = 0;
};

// ---------------------------------------------------------------------------------------------
// The file size, from the counts a game holds

inline size_t CharacterCount(const std::string& utf8) {
    size_t count = 0;
    for (unsigned char ch : utf8) count += (ch & 0xC0) != 0x80;
    return count;
}

inline size_t ExpectedFileSize(const GameState& g) {
    size_t plots = 0;
    for (int c = 1; c <= 6; ++c) plots += static_cast<size_t>(g.Counties[c].NumPlots);
    const size_t months = static_cast<size_t>(g.CurrentMonth);
    size_t size = 98172                                            // county maps
                  + 6 * 6 + 42 * plots                             // plots
                  + 2                                              // month
                  + months * (280 + 26 * plots)                    // the months' fixed-width fields
                  + 16 * plots                                     // plot values
                  + 8                                              // start date
                  + 2 + 42 * static_cast<size_t>(g.LoanCount) + 2  // graph-set count
                  + 8                                              // tax carried
                  + 2 * months;                                    // loan counts
    for (size_t m = 1; m <= months; ++m) {
        size += TaggedBytes(g.CrudeInStock[m]) + TaggedBytes(g.StorageAvailable[m]) + TaggedBytes(g.SpareMonthly[m]);
        const CrudeMarketRecord& crude = g.CrudeMarket[m];
        size += TaggedBytes(crude.CrudeExported) + TaggedBytes(crude.CrudeImported) + TaggedBytes(crude.CrudeDemand);
        for (int w = 1; w <= 7; ++w) size += TaggedBytes(crude.CrudeFromWells[w]);
        for (int p = 1; p <= 5; ++p) {
            const ProductMonthRecord& product = g.Product(static_cast<int>(m), p);
            size += TaggedBytes(product.InStock) + TaggedBytes(product.ToRefine) + TaggedBytes(product.ToSell);
        }
    }
    for (int i = 1; i <= g.LoanCount; ++i) {
        size += TaggedBytes(g.Loans[static_cast<size_t>(i)].Arrears) +
                TaggedBytes(g.Loans[static_cast<size_t>(i)].MonthlyPrincipal);
    }
    for (int c = 1; c <= 6; ++c) {
        for (int p = 1; p <= g.Counties[c].NumPlots; ++p) size += 4 + CharacterCount(g.PlotName[c][p]);
    }
    for (int s = 1; s <= g.GraphSetCount; ++s) size += 44 + CharacterCount(g.GraphSets[s].Name);
    return size;
}

}  // namespace gusherton::save_checks
