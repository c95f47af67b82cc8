#pragma once
// Checks shared by the save-file tests: the same saved items in two games (kinds and payloads bit
// for bit), and the file size that follows from the counts and kinds a game holds.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "numeric/tagged_number.h"
#include "state/game_state.h"
#include "state/save_file.h"

namespace gusherton::save_checks {

// ---------------------------------------------------------------------------------------------
// Comparing games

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

// Same kind and the same payload, bit for bit.
inline ::testing::AssertionResult SameTagged(const TaggedNumber& a, const TaggedNumber& b) {
    if (a.Kind() != b.Kind()) {
        return ::testing::AssertionFailure()
               << "kind " << static_cast<int>(a.Kind()) << " vs " << static_cast<int>(b.Kind());
    }
    bool same = true;
    switch (a.Kind()) {
        case TaggedKind::Empty: break;
        case TaggedKind::Int16: same = a.AsInt16() == b.AsInt16(); break;
        case TaggedKind::Int32: same = a.AsInt32() == b.AsInt32(); break;
        case TaggedKind::Float32: {
            const float x = a.AsFloat32(), y = b.AsFloat32();
            same = std::memcmp(&x, &y, sizeof x) == 0;
            break;
        }
        case TaggedKind::Float64: {
            const double x = a.AsFloat64(), y = b.AsFloat64();
            same = std::memcmp(&x, &y, sizeof x) == 0;
            break;
        }
        case TaggedKind::Decimal:
            same = a.AsDecimal().Magnitude() == b.AsDecimal().Magnitude() &&
                   a.AsDecimal().IsNegative() == b.AsDecimal().IsNegative() &&
                   a.AsDecimal().Scale() == b.AsDecimal().Scale();
            break;
    }
    if (!same) return ::testing::AssertionFailure() << "payloads differ: " << a.ToDouble() << " vs " << b.ToDouble();
    return ::testing::AssertionSuccess();
}

template <typename T>
inline bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every item the file holds is the same in both games.
inline void ExpectSameSavedItems(const GameState& a, const GameState& b) {
    ASSERT_EQ(a.CurrentMonth, b.CurrentMonth);
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& x = a.Counties[c];
        const CountyRecord& y = b.Counties[c];
        ASSERT_EQ(x.NumPlots, y.NumPlots) << "county " << c;
        EXPECT_EQ(x.MaxReserves, y.MaxReserves);
        EXPECT_EQ(std::memcmp(x.Block, y.Block, sizeof x.Block), 0) << "county " << c;
        for (int p = 1; p <= x.NumPlots; ++p) {
            SCOPED_TRACE("county " + std::to_string(c) + " plot " + std::to_string(p));
            ASSERT_EQ(x.PlotTag[p], y.PlotTag[p]);
            ASSERT_TRUE(SameBits(x.StrikePct[p], y.StrikePct[p]));
            ASSERT_EQ(x.SurveyState[p], y.SurveyState[p]);
            ASSERT_EQ(x.OwnState[p], y.OwnState[p]);
            ASSERT_EQ(x.LandValue[p], y.LandValue[p]);
            ASSERT_EQ(x.Wells[p], y.Wells[p]);
            ASSERT_EQ(x.CostPerWell[p], y.CostPerWell[p]);
            ASSERT_EQ(x.PumpingRate[p], y.PumpingRate[p]);
            ASSERT_EQ(x.InitialReserves[p], y.InitialReserves[p]);
            ASSERT_EQ(x.ReservesRemaining[p], y.ReservesRemaining[p]);
            ASSERT_EQ(x.DrillOrder[p], y.DrillOrder[p]);
            ASSERT_EQ(x.SaleState[p], y.SaleState[p]);
            ASSERT_TRUE(SameBits(a.PlotDepletedValue[c][p], b.PlotDepletedValue[c][p]));
            ASSERT_TRUE(SameBits(a.PlotFullValue[c][p], b.PlotFullValue[c][p]));
            ASSERT_EQ(a.PlotName[c][p], b.PlotName[c][p]);
        }
    }
    for (int m = 1; m <= a.CurrentMonth; ++m) {
        SCOPED_TRACE("month " + std::to_string(m));
        ASSERT_TRUE(SameBits(a.Cash[m], b.Cash[m]));
        ASSERT_TRUE(SameTagged(a.CrudeInStock[m], b.CrudeInStock[m]));
        ASSERT_EQ(a.Refineries[m], b.Refineries[m]);
        ASSERT_EQ(a.StorageUnits[m], b.StorageUnits[m]);
        ASSERT_TRUE(SameTagged(a.StorageAvailable[m], b.StorageAvailable[m]));
        ASSERT_TRUE(SameTagged(a.SpareMonthly[m], b.SpareMonthly[m]));
        const CrudeMarketRecord& x = a.CrudeMarket[m];
        const CrudeMarketRecord& y = b.CrudeMarket[m];
        ASSERT_TRUE(SameTagged(x.CrudeExported, y.CrudeExported));
        for (int w = 1; w <= 7; ++w) ASSERT_TRUE(SameTagged(x.CrudeFromWells[w], y.CrudeFromWells[w])) << w;
        ASSERT_TRUE(SameTagged(x.CrudeImported, y.CrudeImported));
        ASSERT_TRUE(SameTagged(x.CrudeDemand, y.CrudeDemand));
        ASSERT_TRUE(SameBits(x.ExportPrice, y.ExportPrice));
        ASSERT_TRUE(SameBits(x.ImportPrice, y.ImportPrice));
        for (int p = 1; p <= kProductCount; ++p) {
            const ProductMonthRecord& u = a.Product(m, p);
            const ProductMonthRecord& v = b.Product(m, p);
            ASSERT_TRUE(SameTagged(u.InStock, v.InStock)) << "product " << p;
            ASSERT_TRUE(SameBits(u.RefineCost, v.RefineCost));
            ASSERT_TRUE(SameBits(u.MarketPrice, v.MarketPrice));
            ASSERT_TRUE(SameTagged(u.ToRefine, v.ToRefine)) << "product " << p;
            ASSERT_TRUE(SameTagged(u.ToSell, v.ToSell)) << "product " << p;
            ASSERT_TRUE(SameBits(a.Breakeven[p][m], b.Breakeven[p][m]));
        }
        ASSERT_TRUE(SameBits(a.FacilityMarket[m], b.FacilityMarket[m]));
        for (int c = 1; c <= kCountyCount; ++c) {
            const CountyHistoryRecord& h = a.CountyHistory[c][m];
            const CountyHistoryRecord& k = b.CountyHistory[c][m];
            for (int p = 1; p <= a.Counties[c].NumPlots; ++p) {
                ASSERT_EQ(h.DrillOrder[p], k.DrillOrder[p]);
                ASSERT_EQ(h.SaleState[p], k.SaleState[p]);
                ASSERT_EQ(h.SurveyState[p], k.SurveyState[p]);
                ASSERT_EQ(h.OwnState[p], k.OwnState[p]);
                ASSERT_EQ(h.LandValue[p], k.LandValue[p]);
                ASSERT_EQ(h.Wells[p], k.Wells[p]);
                ASSERT_TRUE(SameBits(h.ReservesRemaining[p], k.ReservesRemaining[p]));
            }
            ASSERT_TRUE(SameBits(h.MaxReserves, k.MaxReserves));
        }
        ASSERT_TRUE(SameBits(a.InterestRate[m], b.InterestRate[m]));
        ASSERT_EQ(a.CreditRating[m], b.CreditRating[m]);
        ASSERT_TRUE(SameBits(a.TotalDebt[m], b.TotalDebt[m]));
        ASSERT_TRUE(SameBits(a.NetWorth[m], b.NetWorth[m]));
        ASSERT_TRUE(SameBits(a.AvgCrudeCost[m], b.AvgCrudeCost[m]));
        ASSERT_TRUE(SameBits(a.RentDebt[m], b.RentDebt[m]));
        ASSERT_EQ(a.RentOverdueMonths[m], b.RentOverdueMonths[m]);
        ASSERT_TRUE(SameBits(a.Taxes[m], b.Taxes[m]));
        ASSERT_EQ(a.LoanCountHistory[m], b.LoanCountHistory[m]);
    }
    EXPECT_TRUE(SameBits(a.StartDate, b.StartDate));
    ASSERT_EQ(a.LoanCount, b.LoanCount);
    ASSERT_GE(b.Loans.size(), static_cast<size_t>(b.LoanCount) + 1);
    for (int i = 1; i <= a.LoanCount; ++i) {
        const LoanRecord& x = a.Loans[static_cast<size_t>(i)];
        const LoanRecord& y = b.Loans[static_cast<size_t>(i)];
        EXPECT_EQ(x.MonthTaken, y.MonthTaken);
        EXPECT_TRUE(SameTagged(x.Arrears, y.Arrears));
        EXPECT_TRUE(SameBits(x.MonthlyInterest, y.MonthlyInterest));
        EXPECT_TRUE(SameBits(x.Rate, y.Rate));
        EXPECT_EQ(x.VariableRate, y.VariableRate);
        EXPECT_TRUE(SameBits(x.Balance, y.Balance));
        EXPECT_EQ(x.MaturityMonth, y.MaturityMonth);
        EXPECT_TRUE(SameBits(x.PaymentDue, y.PaymentDue));
        EXPECT_TRUE(SameTagged(x.MonthlyPrincipal, y.MonthlyPrincipal));
        EXPECT_TRUE(SameBits(x.ProcessingFee, y.ProcessingFee));
    }
    ASSERT_EQ(a.GraphSetCount, b.GraphSetCount);
    for (int s = 1; s <= a.GraphSetCount; ++s) EXPECT_EQ(a.GraphSets[s], b.GraphSets[s]) << "set " << s;
    EXPECT_TRUE(SameBits(a.TaxCarry, b.TaxCarry));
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
