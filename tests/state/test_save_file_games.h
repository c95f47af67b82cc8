/*
 * Builds whole games from one seeded mt19937_64, so a seed and a month count always give the same
 * game. SampleRandom draws every value. BuildSampleGame uses it to fill the counties and their
 * plots first, then each month's figures and county history, then the loans and the graph sets.
 * The history loop reads the NumPlots set in the county loop, so the counties must be filled
 * first. Every draw comes from the one engine, so adding, removing or reordering a draw changes
 * every later value for a given seed.
 */
#pragma once
// Games built by hand for the save-file tests, benchmarks and fuzz seeds: every saved item filled,
// every number kind present (Decimal values of both signs and several scales, Empty fields), plot
// codes of every state the file may hold, loans, graph sets and names with accented characters.

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "numeric/decimal.h"
#include "numeric/tagged_number.h"
#include "state/game_state.h"

namespace gusherton::save_samples {

class SampleRandom {
public:
    // The seed is the whole state: two SampleRandom objects with the same seed yield the same
    // sequence of draws.
    explicit SampleRandom(uint64_t seed) : engine_(seed) {}
    // uniform_int_distribution includes both ends, so Between(0, 5) yields 0 to 5, six values.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }
    // Real(0, 1) is never below 0, so Chance(0) is never true. Larger p makes true more likely, in
    // proportion.
    bool Chance(double p) { return Real(0, 1) < p; }

    // A tagged number of any kind the game holds.
    TaggedNumber Tagged() {
        // Six equally likely cases, one per kind of number, from the default-constructed number to
        // a Decimal.
        switch (Between(0, 5)) {
            case 0: return TaggedNumber();
            case 1: return TaggedNumber::FromInt16(static_cast<int16_t>(Between(-32768, 32767)));
            case 2: return TaggedNumber::FromInt32(Between(-2000000000, 2000000000));
            case 3: return TaggedNumber(static_cast<float>(Real(-1e7, 1e7)));
            case 4: return TaggedNumber(Real(-1e12, 1e12));
            default: {
                // The three 31-bit parts sit at bits 64–94, 32–62 and 0–30, so they cannot overlap
                // and the magnitude stays below 2^95. The low part starts at 1, so the magnitude
                // is never zero; the scale runs from 0 to 28.
                const UInt128 magnitude = (static_cast<UInt128>(static_cast<uint32_t>(Between(0, INT32_MAX))) << 64) |
                                          (static_cast<UInt128>(static_cast<uint32_t>(Between(0, INT32_MAX))) << 32) |
                                          static_cast<uint32_t>(Between(1, INT32_MAX));
                // The result of FromParts is dereferenced without a check, so these parts and
                // scales must always be accepted.
                return TaggedNumber(*Decimal::FromParts(magnitude, Chance(0.5), Between(0, 28)));
            }
        }
    }

    // A gallon figure as the turn leaves it: mostly whole numbers, sometimes a decimal.
    TaggedNumber Gallons() {
        // Four equally likely cases. Only the Decimal case can be negative, with a 20% chance.
        switch (Between(0, 3)) {
            case 0: return TaggedNumber::FromInt16(static_cast<int16_t>(Between(0, 30000)));
            case 1: return TaggedNumber::FromInt32(Between(0, 400000000));
            case 2: return TaggedNumber(Real(0, 1e9));
            default:
                // The magnitude is a multiple of 1000. For example, 1234 × 1000 at scale 3 is
                // 1234.000, and at scale 4 it is 123.4000.
                return TaggedNumber(*Decimal::FromParts(static_cast<UInt128>(Between(0, INT32_MAX)) * 1000u,
                                                        Chance(0.2), Between(0, 4)));
        }
    }

    // A name is three words joined by single spaces, about 3% of names are empty, and some words
    // hold multi-byte characters. The byte length of a name can therefore exceed its character
    // count.
    std::string Name() {
        static const char* const kWords[] = {"Red",  "Dusty", "Mesa", "Caf\xC3\xA9",     "Creek", "Ol\xC3\xA9",
                                             "Hill", "Big",   "Tank", "\xE2\x82\xACGap", "Ridge", "Flat"};
        if (Chance(0.03)) return std::string();
        // The upper bound 11 is the last index of the twelve-word table, so adding a word means
        // raising all three bounds.
        std::string name = kWords[Between(0, 11)];
        name += ' ';
        name += kWords[Between(0, 11)];
        name += ' ';
        name += kWords[Between(0, 11)];
        return name;
    }

private:
    std::mt19937_64 engine_;
};

// Picks one of the listed values with equal chance. The list must not be empty, or the range given
// to Between would be (0, -1).
inline int16_t SomeOf(SampleRandom& random, std::initializer_list<int16_t> values) {
    return *(values.begin() + random.Between(0, static_cast<int>(values.size()) - 1));
}

// A game played to `months` (1..120), filled at random from `seed`. County plot counts run from
// `minPlots` to `maxPlots`; county 2 has exactly `maxPlots` and county 5 exactly `minPlots`.
inline std::unique_ptr<GameState> BuildSampleGame(int months, uint64_t seed, int minPlots = 40,
                                                  int maxPlots = kMaxPlots) {
    // One engine serves the whole game, so the order of the statements below fixes which value
    // each field gets.
    SampleRandom random(seed);
    auto game = GameState::Create();
    GameState& g = *game;

    // Counties are numbered from 1, and index 0 of Counties is not filled here.
    for (int c = 1; c <= kCountyCount; ++c) {
        CountyRecord& county = g.Counties[c];
        int plots = random.Between(minPlots, maxPlots);
        // These overrides run after the draw, so the draw still consumes a value. With the
        // defaults, county 2 has kMaxPlots plots and county 5 has 40.
        if (c == 2) plots = maxPlots;
        if (c == 5) plots = minPlots;
        county.NumPlots = static_cast<int16_t>(plots);
        county.MaxReserves = random.Between(1000000, 90000000);
        county.SelectedPlot = 1;
        for (int y = 0; y < kMapHeight; ++y) {
            for (int x = 0; x < kMapWidth; ++x) {
                // The map is cut into 7×6-block cells numbered across, with 15 cells per row,
                // shifted by the county number. Taking the cell modulo plots and adding 1 keeps
                // the block within 1..plots. For example, x=14, y=6, county 1 gives cell
                // 2+15+1=18, which is block 19 of 40. Blocks where (x+y) is a multiple of 23 get
                // 0, meaning no plot.
                const int cell = (x / 7) + (y / 6) * 15 + c;
                county.BlockAt(x, y) = static_cast<int16_t>((x + y) % 23 == 0 ? 0 : 1 + cell % plots);
            }
        }
        // Plot tables are indexed from 1 to plots, and entries past plots keep what Create left in
        // them.
        for (int p = 1; p <= plots; ++p) {
            county.PlotTag[p] = random.Between(INT32_MIN, INT32_MAX);
            county.StrikePct[p] = static_cast<float>(random.Real(0, 1));
            county.SurveyState[p] = SomeOf(
                random, {SurveyStateCode::NotSurveyed, SurveyStateCode::SurveyOrdered, SurveyStateCode::Surveyed});
            county.OwnState[p] =
                SomeOf(random, {OwnStateCode::NotOwned, OwnStateCode::PurchaseOrdered, OwnStateCode::Owned});
            county.LandValue[p] = random.Between(-500000, 900000);
            county.Wells[p] = random.Between(0, 40);
            county.CostPerWell[p] = random.Between(1000, 90000);
            county.PumpingRate[p] = random.Between(0, 30000);
            county.InitialReserves[p] = random.Between(0, 90000000);
            // Drawn up to this plot's initial reserves, so the remaining reserves never exceed the
            // initial reserves.
            county.ReservesRemaining[p] = random.Between(0, county.InitialReserves[p]);
            // Four plots in five have no drill order; the rest order 1 to 30 wells.
            county.DrillOrder[p] = random.Chance(0.8) ? 0 : random.Between(1, 30);
            county.SaleState[p] = SomeOf(random, {SaleStateCode::NotForSale, SaleStateCode::Sold,
                                                  SaleStateCode::FindingBuyer, SaleStateCode::Selling});
            g.PlotDepletedValue[c][p] = random.Real(0, 1e6);
            g.PlotFullValue[c][p] = random.Real(0, 1e7);
            g.PlotName[c][p] = random.Name();
        }
    }

    g.CurrentMonth = static_cast<int16_t>(months);
    // The start date is a fixed base plus up to 9000 days.
    g.StartDate = 36892.5 + random.Real(0, 9000);
    // Only months 1..months are filled, and later months keep the values Create gave them.
    for (int m = 1; m <= months; ++m) {
        g.Cash[m] = random.Real(-1e6, 1e9);
        g.CrudeInStock[m] = random.Gallons();
        g.Refineries[m] = random.Between(0, 60);
        g.StorageUnits[m] = random.Between(0, 80);
        g.StorageAvailable[m] = random.Tagged();
        g.SpareMonthly[m] = random.Chance(0.9) ? TaggedNumber() : random.Tagged();

        CrudeMarketRecord& crude = g.CrudeMarket[m];
        crude.ImportPrice = random.Real(0.05, 0.6);
        crude.ExportPrice = random.Real(0.02, 0.4);
        crude.CrudeImported = random.Gallons();
        crude.CrudeExported = random.Gallons();
        // Wells entries run from 1 to 7, and each is left as the default number with a 30% chance.
        for (int w = 1; w <= 7; ++w) crude.CrudeFromWells[w] = random.Chance(0.3) ? TaggedNumber() : random.Gallons();
        crude.CrudeDemand = random.Tagged();

        for (int p = 1; p <= kProductCount; ++p) {
            // The product record is reached through Product(m, p), while Breakeven is indexed
            // product first: [p][m].
            ProductMonthRecord& product = g.Product(m, p);
            product.RefineCost = random.Real(0.5, 3);
            product.MarketPrice = random.Real(0.5, 3);
            product.InStock = random.Gallons();
            product.ToRefine = random.Chance(0.4) ? TaggedNumber() : random.Gallons();
            product.ToSell = random.Chance(0.4) ? TaggedNumber() : random.Gallons();
            g.Breakeven[p][m] = random.Real(0, 3);
        }

        FacilityMarketRecord& facility = g.FacilityMarket[m];
        facility.RefineryCost = random.Between(500000, 2000000);
        facility.StorageUnitCost = random.Between(300000, 900000);
        facility.RefineryPrice = random.Between(200000, 900000);
        facility.StorageUnitPrice = random.Between(100000, 400000);
        facility.RefineriesBought = random.Between(0, 3);
        facility.RefineriesSold = random.Between(0, 3);
        facility.StorageUnitsBought = random.Between(0, 3);
        facility.StorageUnitsSold = random.Between(0, 3);

        for (int c = 1; c <= kCountyCount; ++c) {
            CountyHistoryRecord& history = g.CountyHistory[c][m];
            // Reads the NumPlots set in the county loop above, so history is drawn only for plots
            // that exist.
            for (int p = 1; p <= g.Counties[c].NumPlots; ++p) {
                history.DrillOrder[p] = random.Chance(0.9) ? 0 : random.Between(1, 30);
                // Unlike the current plot fields, the history codes are drawn as raw ranges, 0..4
                // for sales and -3..0 for survey and ownership, rather than picked from named
                // codes.
                history.SaleState[p] = static_cast<int16_t>(random.Between(0, 4));
                history.SurveyState[p] = static_cast<int16_t>(random.Between(-3, 0));
                history.OwnState[p] = static_cast<int16_t>(random.Between(-3, 0));
                history.LandValue[p] = random.Between(-500000, 900000);
                history.Wells[p] = random.Between(0, 40);
                history.ReservesRemaining[p] = random.Real(0, 9e7);
            }
            history.MaxReserves = random.Real(0, 9e7);
        }

        g.InterestRate[m] = static_cast<float>(random.Real(0.03, 0.4));
        g.CreditRating[m] = static_cast<int16_t>(random.Between(1, 6));
        g.TotalDebt[m] = random.Real(0, 1e8);
        g.NetWorth[m] = random.Real(-1e7, 1e9);
        g.AvgCrudeCost[m] = random.Real(0, 0.5);
        g.RentDebt[m] = random.Chance(0.8) ? 0.0 : random.Real(0, 1e6);
        g.RentOverdueMonths[m] = static_cast<int16_t>(random.Between(0, 1));  // all the turn leaves
        g.Taxes[m] = random.Real(0, 1e7);
        g.LoanCountHistory[m] = static_cast<int16_t>(random.Between(0, 8));
    }

    const int loans = random.Between(1, 6);
    g.LoanCount = static_cast<int16_t>(loans);
    // Loans gets loans + 1 entries: entry 0 is a default LoanRecord, and loans occupy 1..loans.
    g.Loans.assign(static_cast<size_t>(loans) + 1, LoanRecord{});
    for (int i = 1; i <= loans; ++i) {
        LoanRecord& loan = g.Loans[static_cast<size_t>(i)];
        // A loan is taken within the months played. Its maturity is 13 months later and may lie
        // past the month played.
        loan.MonthTaken = static_cast<int16_t>(random.Between(1, months));
        loan.MaturityMonth = static_cast<int16_t>(loan.MonthTaken + 13);
        loan.Balance = random.Real(1e4, 1e8);
        loan.VariableRate = random.Chance(0.5) ? kTrue : kFalse;
        loan.Rate = static_cast<float>(random.Real(0.04, 0.4));
        loan.MonthlyInterest = random.Real(0, 1e6);
        loan.MonthlyPrincipal = random.Tagged();
        loan.PaymentDue = random.Real(0, 1e7);
        loan.ProcessingFee = random.Chance(0.5) ? 0.0 : random.Real(0, 1e6);
        loan.Arrears = random.Tagged();
    }
    // The month played records the true loan count, overriding the random count drawn for it
    // above.
    g.LoanCountHistory[months] = g.LoanCount;

    // At least two sets are made, so set 2 with its empty name always exists.
    g.GraphSetCount = static_cast<int16_t>(random.Between(2, kMaxGraphSets));
    // The number of items in each chart group 0..6; an item index is drawn below that number.
    static const int16_t kGroupItems[7] = {5, 9, 6, 9, 5, 9, 4};
    for (int s = 1; s <= g.GraphSetCount; ++s) {
        GraphSetRecord& set = g.GraphSets[s];
        // Set 2 is unnamed, and every third set gets a multi-byte suffix. For example, set 3 is
        // named "Set 3" followed by a space and the extra character.
        set.Name = s == 2 ? std::string() : "Set " + std::to_string(s) + (s % 3 == 0 ? " \xC3\xBC" : "");
        // Count may be below kChartSlots, but every slot is filled anyway, so slots past the count
        // also hold values.
        set.Count = static_cast<int16_t>(random.Between(0, kChartSlots));
        set.ShowAtStart = random.Chance(0.5) ? kTrue : kFalse;
        for (int slot = 1; slot <= kChartSlots; ++slot) {
            const int16_t group = static_cast<int16_t>(random.Between(0, 6));
            set.Items[slot][1] = group;
            set.Items[slot][2] = static_cast<int16_t>(random.Between(0, kGroupItems[group] - 1));
            // The third entry runs 1..7 for the land-plot group and 1..5 for every other group.
            set.Items[slot][3] =
                static_cast<int16_t>(group == ChartGroupCode::LandPlots ? random.Between(1, 7) : random.Between(1, 5));
        }
    }
    // The tax carried can have either sign.
    g.TaxCarry = random.Real(-1e6, 1e6);
    return game;
}

}  // namespace gusherton::save_samples
