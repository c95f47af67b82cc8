/*
 * Compares two GameState objects field by field and reports where they differ. Each Walk* function
 * feeds fields into a Walk, which records every difference as a full field name plus both values
 * formatted by Describe. Equal and Describe choose, at compile time, how each C++ type is compared
 * and printed. WalkGame walks the game-wide fields first, then each month under a "month m: "
 * prefix. GameFields sets the ranges: Whole starts every table at slot 0 and runs to its end,
 * while Saved starts at 1 and stops at counts read from the first game only. The public functions
 * either return the names or turn the first difference into a gtest failure.
 */
#include "support/game_comparison.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace gusherton::testing {

// Float32 gets 9 significant digits and Float64 gets 17, enough to print any two distinct values
// differently, so a failure message never shows two identical-looking numbers. A Decimal also
// shows its scale, because 12.5 and 12.50 count as different.
std::string DescribeTagged(const TaggedNumber& n) {
    switch (n.Kind()) {
        case TaggedKind::Empty: return "Empty";
        case TaggedKind::Int16: return "Int16 " + std::to_string(n.AsInt16());
        case TaggedKind::Int32: return "Int32 " + std::to_string(n.AsInt32());
        case TaggedKind::Float32: {
            char text[40];
            std::snprintf(text, sizeof text, "Float32 %.9g", static_cast<double>(n.AsFloat32()));
            return text;
        }
        case TaggedKind::Float64: {
            char text[40];
            std::snprintf(text, sizeof text, "Float64 %.17g", n.AsFloat64());
            return text;
        }
        case TaggedKind::Decimal:
            return "Decimal " + n.AsDecimal().ToString() + " (scale " + std::to_string(n.AsDecimal().Scale()) + ")";
    }
    // Reached only for a kind value outside the enumerators, which is printed by number.
    return "kind " + std::to_string(static_cast<int>(n.Kind()));
}

namespace {

// Kinds are checked first, so Int16 3 and Int32 3 differ. Floats are compared by memcmp rather
// than ==, so -0.0 differs from 0.0, and a NaN matches a NaN with the same bits. Decimals must
// agree in magnitude, sign and scale, so 1.0 (scale 1) differs from 1.00 (scale 2).
bool SameTaggedBits(const TaggedNumber& a, const TaggedNumber& b) {
    if (a.Kind() != b.Kind()) return false;
    switch (a.Kind()) {
        case TaggedKind::Empty: return true;
        case TaggedKind::Int16: return a.AsInt16() == b.AsInt16();
        case TaggedKind::Int32: return a.AsInt32() == b.AsInt32();
        case TaggedKind::Float32: {
            const float x = a.AsFloat32(), y = b.AsFloat32();
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        case TaggedKind::Float64: {
            const double x = a.AsFloat64(), y = b.AsFloat64();
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        case TaggedKind::Decimal: {
            const Decimal& x = a.AsDecimal();
            const Decimal& y = b.AsDecimal();
            return x.Magnitude() == y.Magnitude() && x.IsNegative() == y.IsNegative() && x.Scale() == y.Scale();
        }
    }
    // Only a kind outside the switch gets here, and it never counts as equal.
    return false;
}

// Arrays recurse element by element, so a two-dimensional table is equal only if every inner slot
// is. Floating-point values use the same bitwise rule as tagged floats, and every other type falls
// back to ==.
template <typename T>
bool Equal(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, TaggedNumber>) {
        return SameTaggedBits(a, b);
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    } else if constexpr (std::is_array_v<T>) {
        for (size_t i = 0; i < std::extent_v<T>; ++i) {
            if (!Equal(a[i], b[i])) return false;
        }
        return true;
    } else {
        return a == b;
    }
}

// Strings are quoted so that leading or trailing blanks show up in the message. Integers and
// floats are printed in full.
template <typename T>
std::string Describe(const T& value) {
    if constexpr (std::is_same_v<T, TaggedNumber>) {
        return DescribeTagged(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", static_cast<double>(value));
        return text;
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return '"' + value + '"';
    } else {
        return "...";  // a table: its slots differ further down
    }
}

// Field holds the name with any month prefix already attached, and Values holds both descriptions.
struct Difference {
    std::string Field;
    std::string Values;  // "<a> vs <b>"
};

// One walk over the fields; each field that differs is noted with both values.
class Walk {
public:
    // The prefix is placed in front of every name recorded until SetPrefix changes it.
    explicit Walk(std::string prefix = "") : prefix_(std::move(prefix)) {}

    // One field; a table is reported at its first differing slot.
    template <typename T>
    void Same(const std::string& name, const T& a, const T& b) {
        // A table of any size goes through Slots over its full extent, so Same never reports more
        // than one slot per table. In a two-dimensional table the reported slot is the outer
        // index, and its values read "...".
        if constexpr (std::is_array_v<T>) {
            Slots(name, a, b, 0, static_cast<int>(std::extent_v<T>) - 1);
        } else if (!Equal(a, b)) {
            Add(name, a, b);
        }
    }

    // Slots first..last of a table, reported at the first that differs.
    template <typename T, size_t N>
    void Slots(const std::string& name, const T (&a)[N], const T (&b)[N], int first, int last) {
        // The bounds are clamped to the table, so callers can pass counts taken straight from the
        // game. For example, last = kPlotSlots on a table of kPlotSlots slots stops at kPlotSlots
        // - 1. If first ends up above last, nothing is compared.
        last = std::min(last, static_cast<int>(N) - 1);
        for (int i = std::max(first, 0); i <= last; ++i) {
            if (!Equal(a[i], b[i])) {
                Add(name + "[" + std::to_string(i) + "]", a[i], b[i]);
                // Stopping at the first differing slot keeps a table that is shifted or wholly
                // wrong down to a single entry.
                return;
            }
        }
    }

    void SetPrefix(std::string prefix) { prefix_ = std::move(prefix); }
    // Returned by reference so that WalkGame can move the list out instead of copying it.
    std::vector<Difference>& Found() { return found_; }

private:
    template <typename T>
    void Add(const std::string& name, const T& a, const T& b) {
        // The prefix is read at the time of recording, so a difference carries the month that was
        // current when it was found.
        found_.push_back({prefix_ + name, Describe(a) + " vs " + Describe(b)});
    }

    std::string prefix_;
    std::vector<Difference> found_;
};

std::string Slot(const std::string& table, int i) { return table + "[" + std::to_string(i) + "]"; }

// The plots 1..NumPlots a save file holds for a county (NumPlots as the first game has it).
int LastPlot(const GameState& game, int county, GameFields fields) {
    // Whole returns kPlotSlots, which Slots clamps to the last index of each plot table, while
    // PlotName, having one slot more, is compared up to kPlotSlots itself. In Saved, NumPlots
    // comes from game a only and is clamped to 0..kMaxPlots. A different NumPlots in b shows up
    // through the NumPlots field itself.
    if (fields == GameFields::Whole) return kPlotSlots;  // every slot: PlotName has one more
    return std::clamp<int>(game.Counties[county].NumPlots, 0, kMaxPlots);
}

// In Saved, plot slot 0 and SelectedPlot are skipped. The plot-value tables are walked only for
// counties below kHistoryCountySlots. PlotName is keyed by county outside the CountyRecord, so its
// name carries no "Counties" path.
void WalkCounty(Walk& w, const GameState& a, const GameState& b, int c, GameFields fields) {
    const CountyRecord& x = a.Counties[c];
    const CountyRecord& y = b.Counties[c];
    const std::string n = Slot("Counties", c) + ".";
    const int first = fields == GameFields::Whole ? 0 : 1;
    const int last = LastPlot(a, c, fields);
    w.Same(n + "NumPlots", x.NumPlots, y.NumPlots);
    w.Slots(n + "PlotTag", x.PlotTag, y.PlotTag, first, last);
    w.Slots(n + "StrikePct", x.StrikePct, y.StrikePct, first, last);
    w.Same(n + "Block", x.Block, y.Block);
    w.Slots(n + "SurveyState", x.SurveyState, y.SurveyState, first, last);
    w.Slots(n + "OwnState", x.OwnState, y.OwnState, first, last);
    w.Slots(n + "LandValue", x.LandValue, y.LandValue, first, last);
    if (fields == GameFields::Whole) w.Same(n + "SelectedPlot", x.SelectedPlot, y.SelectedPlot);
    w.Slots(n + "Wells", x.Wells, y.Wells, first, last);
    w.Slots(n + "CostPerWell", x.CostPerWell, y.CostPerWell, first, last);
    w.Slots(n + "PumpingRate", x.PumpingRate, y.PumpingRate, first, last);
    w.Slots(n + "InitialReserves", x.InitialReserves, y.InitialReserves, first, last);
    w.Slots(n + "ReservesRemaining", x.ReservesRemaining, y.ReservesRemaining, first, last);
    w.Same(n + "MaxReserves", x.MaxReserves, y.MaxReserves);
    w.Slots(n + "DrillOrder", x.DrillOrder, y.DrillOrder, first, last);
    w.Slots(n + "SaleState", x.SaleState, y.SaleState, first, last);
    if (c < kHistoryCountySlots) {
        w.Slots(Slot("PlotDepletedValue", c), a.PlotDepletedValue[c], b.PlotDepletedValue[c], first, last);
        w.Slots(Slot("PlotFullValue", c), a.PlotFullValue[c], b.PlotFullValue[c], first, last);
    }
    w.Slots(Slot("PlotName", c), a.PlotName[c], b.PlotName[c], first, last);
}

// The names are built from the product name alone, for example "Gasoline.InStock", with no
// ProductMarket path in front.
void WalkProduct(Walk& w, const std::string& n, const ProductMonthRecord& a, const ProductMonthRecord& b) {
    w.Same(n + ".RefineCost", a.RefineCost, b.RefineCost);
    w.Same(n + ".MarketPrice", a.MarketPrice, b.MarketPrice);
    w.Same(n + ".InStock", a.InStock, b.InStock);
    w.Same(n + ".ToRefine", a.ToRefine, b.ToRefine);
    w.Same(n + ".ToSell", a.ToSell, b.ToSell);
}

void WalkLoan(Walk& w, const std::string& n, const LoanRecord& a, const LoanRecord& b) {
    w.Same(n + ".Balance", a.Balance, b.Balance);
    w.Same(n + ".VariableRate", a.VariableRate, b.VariableRate);
    w.Same(n + ".Rate", a.Rate, b.Rate);
    w.Same(n + ".MonthlyInterest", a.MonthlyInterest, b.MonthlyInterest);
    w.Same(n + ".MonthlyPrincipal", a.MonthlyPrincipal, b.MonthlyPrincipal);
    w.Same(n + ".MonthTaken", a.MonthTaken, b.MonthTaken);
    w.Same(n + ".MaturityMonth", a.MaturityMonth, b.MaturityMonth);
    w.Same(n + ".PaymentDue", a.PaymentDue, b.PaymentDue);
    w.Same(n + ".ProcessingFee", a.ProcessingFee, b.ProcessingFee);
    w.Same(n + ".Arrears", a.Arrears, b.Arrears);
}

void WalkGraphSet(Walk& w, const std::string& n, const GraphSetRecord& a, const GraphSetRecord& b) {
    w.Same(n + ".Name", a.Name, b.Name);
    w.Same(n + ".Items", a.Items, b.Items);
    w.Same(n + ".ShowAtStart", a.ShowAtStart, b.ShowAtStart);
    w.Same(n + ".Count", a.Count, b.Count);
}

// Names carry no month; the caller supplies the "month m: " prefix. Whole also covers product 0
// and ProductCostBasis. Saved walks products 1..kProductCount and CrudeFromWells 1..kAllCounties.
void WalkMonth(Walk& w, const GameState& a, const GameState& b, int m, GameFields fields, bool skipCountyHistory) {
    const bool whole = fields == GameFields::Whole;
    w.Same("Cash", a.Cash[m], b.Cash[m]);
    w.Same("CrudeInStock", a.CrudeInStock[m], b.CrudeInStock[m]);
    w.Same("Refineries", a.Refineries[m], b.Refineries[m]);
    w.Same("StorageUnits", a.StorageUnits[m], b.StorageUnits[m]);
    w.Same("StorageAvailable", a.StorageAvailable[m], b.StorageAvailable[m]);
    w.Same("AvgCrudeCost", a.AvgCrudeCost[m], b.AvgCrudeCost[m]);
    w.Same("NetWorth", a.NetWorth[m], b.NetWorth[m]);
    w.Same("Taxes", a.Taxes[m], b.Taxes[m]);
    w.Same("RentDebt", a.RentDebt[m], b.RentDebt[m]);
    w.Same("RentOverdueMonths", a.RentOverdueMonths[m], b.RentOverdueMonths[m]);
    w.Same("SpareMonthly", a.SpareMonthly[m], b.SpareMonthly[m]);
    w.Same("InterestRate", a.InterestRate[m], b.InterestRate[m]);
    w.Same("CreditRating", a.CreditRating[m], b.CreditRating[m]);
    w.Same("TotalDebt", a.TotalDebt[m], b.TotalDebt[m]);
    w.Same("LoanCountHistory", a.LoanCountHistory[m], b.LoanCountHistory[m]);
    for (int p = whole ? 0 : 1; p <= kProductCount; ++p) {
        w.Same(Slot("Breakeven", p), a.Breakeven[p][m], b.Breakeven[p][m]);
        if (whole) w.Same(Slot("ProductCostBasis", p), a.ProductCostBasis[p][m], b.ProductCostBasis[p][m]);
    }
    const CrudeMarketRecord& ca = a.CrudeMarket[m];
    const CrudeMarketRecord& cb = b.CrudeMarket[m];
    w.Same("ImportPrice", ca.ImportPrice, cb.ImportPrice);
    w.Same("ExportPrice", ca.ExportPrice, cb.ExportPrice);
    w.Same("CrudeImported", ca.CrudeImported, cb.CrudeImported);
    w.Same("CrudeExported", ca.CrudeExported, cb.CrudeExported);
    w.Slots("CrudeFromWells", ca.CrudeFromWells, cb.CrudeFromWells, whole ? 0 : 1,
            whole ? kCountySlots - 1 : kAllCounties);
    w.Same("CrudeDemand", ca.CrudeDemand, cb.CrudeDemand);
    WalkProduct(w, "Lubricants", a.ProductMarket[m].Lubricants, b.ProductMarket[m].Lubricants);
    WalkProduct(w, "Gasoline", a.ProductMarket[m].Gasoline, b.ProductMarket[m].Gasoline);
    WalkProduct(w, "FuelOil", a.ProductMarket[m].FuelOil, b.ProductMarket[m].FuelOil);
    WalkProduct(w, "OilProducts", a.ProductMarket[m].OilProducts, b.ProductMarket[m].OilProducts);
    WalkProduct(w, "Kerosene", a.ProductMarket[m].Kerosene, b.ProductMarket[m].Kerosene);
    const FacilityMarketRecord& fa = a.FacilityMarket[m];
    const FacilityMarketRecord& fb = b.FacilityMarket[m];
    w.Same("RefineryCost", fa.RefineryCost, fb.RefineryCost);
    w.Same("StorageUnitCost", fa.StorageUnitCost, fb.StorageUnitCost);
    w.Same("RefineryPrice", fa.RefineryPrice, fb.RefineryPrice);
    w.Same("StorageUnitPrice", fa.StorageUnitPrice, fb.StorageUnitPrice);
    w.Same("RefineriesBought", fa.RefineriesBought, fb.RefineriesBought);
    w.Same("RefineriesSold", fa.RefineriesSold, fb.RefineriesSold);
    w.Same("StorageUnitsBought", fa.StorageUnitsBought, fb.StorageUnitsBought);
    w.Same("StorageUnitsSold", fa.StorageUnitsSold, fb.StorageUnitsSold);
    // The early return comes after the facility fields, so skipping leaves out only the
    // CountyHistory part of the month.
    if (skipCountyHistory) return;
    // Each county's plot range comes from game a's Counties entry, so in Saved a county history is
    // compared up to that county's NumPlots.
    for (int c = whole ? 0 : 1; c <= (whole ? kHistoryCountySlots - 1 : kCountyCount); ++c) {
        const CountyHistoryRecord& ha = a.CountyHistory[c][m];
        const CountyHistoryRecord& hb = b.CountyHistory[c][m];
        const std::string n = Slot("CountyHistory", c) + ".";
        const int first = whole ? 0 : 1;
        const int last = LastPlot(a, c, fields);
        w.Slots(n + "DrillOrder", ha.DrillOrder, hb.DrillOrder, first, last);
        w.Slots(n + "SaleState", ha.SaleState, hb.SaleState, first, last);
        w.Slots(n + "SurveyState", ha.SurveyState, hb.SurveyState, first, last);
        w.Slots(n + "OwnState", ha.OwnState, hb.OwnState, first, last);
        w.Slots(n + "LandValue", ha.LandValue, hb.LandValue, first, last);
        w.Slots(n + "Wells", ha.Wells, hb.Wells, first, last);
        w.Slots(n + "ReservesRemaining", ha.ReservesRemaining, hb.ReservesRemaining, first, last);
        w.Same(n + "MaxReserves", ha.MaxReserves, hb.MaxReserves);
    }
}

// Under Whole, vectors of different length are reported as one "Loans.size" difference and no loan
// fields are walked. Under Saved, slots 0..LoanCount must exist in both. For example, with
// LoanCount 2, a holding 3 elements and b holding 2, the report is "Loans.size" 3 vs 2 and the
// loans are skipped.
void WalkLoans(Walk& w, const GameState& a, const GameState& b, GameFields fields) {
    if (fields == GameFields::Whole) {
        if (a.Loans.size() != b.Loans.size()) {
            w.Same("Loans.size", a.Loans.size(), b.Loans.size());
            return;
        }
        for (size_t i = 0; i < a.Loans.size(); ++i)
            WalkLoan(w, Slot("Loans", static_cast<int>(i)), a.Loans[i], b.Loans[i]);
        return;
    }
    // Loans 1..LoanCount; element 0 is never a loan.
    const size_t count = static_cast<size_t>(std::max<int>(a.LoanCount, 0));
    if (a.Loans.size() <= count || b.Loans.size() <= count) {
        w.Same("Loans.size", std::min(a.Loans.size(), count + 1), std::min(b.Loans.size(), count + 1));
        return;
    }
    for (size_t i = 1; i <= count; ++i) WalkLoan(w, Slot("Loans", static_cast<int>(i)), a.Loans[i], b.Loans[i]);
}

// The order of the calls here is the order of the report, so the first difference SameGame names
// follows this sequence. Saved stops after the graph sets; everything below that point is compared
// only under Whole.
void WalkGameWide(Walk& w, const GameState& a, const GameState& b, GameFields fields) {
    const bool whole = fields == GameFields::Whole;
    w.Same("CurrentMonth", a.CurrentMonth, b.CurrentMonth);
    w.Same("StartDate", a.StartDate, b.StartDate);
    for (int c = whole ? 0 : 1; c <= (whole ? kCountySlots - 1 : kCountyCount); ++c) WalkCounty(w, a, b, c, fields);
    if (whole) {
        w.Same("CountyName", a.CountyName, b.CountyName);
        w.Same("MotherlodeCounty", a.MotherlodeCounty, b.MotherlodeCounty);
        w.Same("MotherlodePlot", a.MotherlodePlot, b.MotherlodePlot);
        w.Same("ProductName", a.ProductName, b.ProductName);
    }
    w.Same("TaxCarry", a.TaxCarry, b.TaxCarry);
    w.Same("LoanCount", a.LoanCount, b.LoanCount);
    WalkLoans(w, a, b, fields);
    w.Same("GraphSetCount", a.GraphSetCount, b.GraphSetCount);
    // Whole walks slots 0..kMaxGraphSets inclusive. Saved walks 1..GraphSetCount taken from game
    // a, clamped to kMaxGraphSets.
    const int lastSet = whole ? kMaxGraphSets : std::clamp<int>(a.GraphSetCount, 0, kMaxGraphSets);
    for (int s = whole ? 0 : 1; s <= lastSet; ++s)
        WalkGraphSet(w, Slot("GraphSets", s), a.GraphSets[s], b.GraphSets[s]);
    if (!whole) return;
    w.Same("SelectedLoan", a.SelectedLoan, b.SelectedLoan);
    w.Same("CreditUpgradeCounter", a.CreditUpgradeCounter, b.CreditUpgradeCounter);
    w.Same("GameStartTick", a.GameStartTick, b.GameStartTick);
    w.Same("TotalBorrowed", a.TotalBorrowed, b.TotalBorrowed);
    w.Same("TotalLoanInterest", a.TotalLoanInterest, b.TotalLoanInterest);
    w.Same("TotalGallonsRepossessed", a.TotalGallonsRepossessed, b.TotalGallonsRepossessed);
    w.Same("GameEnded", a.GameEnded, b.GameEnded);
    w.Same("RestartingGame", a.RestartingGame, b.RestartingGame);
    w.Same("Warnings", a.Warnings, b.Warnings);
    w.Same("WarningCount", a.WarningCount, b.WarningCount);
    w.Same("VoiceMessages", a.VoiceMessages, b.VoiceMessages);
    w.Same("VoiceMessageCount", a.VoiceMessageCount, b.VoiceMessageCount);
    w.Same("CurrentWarning", a.CurrentWarning, b.CurrentWarning);
    w.Same("WarningArrowState", a.WarningArrowState, b.WarningArrowState);
    w.Same("CurrentGraphSet", a.CurrentGraphSet, b.CurrentGraphSet);
    w.Same("CurrentChart", a.CurrentChart, b.CurrentChart);
    w.Same("GeneralCharts", a.GeneralCharts, b.GeneralCharts);
    w.Same("CrudeCharts", a.CrudeCharts, b.CrudeCharts);
    w.Same("ProductCharts", a.ProductCharts, b.ProductCharts);
    w.Same("RefineCharts", a.RefineCharts, b.RefineCharts);
    w.Same("StorageCharts", a.StorageCharts, b.StorageCharts);
    w.Same("LandPlotCharts", a.LandPlotCharts, b.LandPlotCharts);
    w.Same("BankCharts", a.BankCharts, b.BankCharts);
    w.Same("ChartProduct", a.ChartProduct, b.ChartProduct);
    w.Same("ChartCounty", a.ChartCounty, b.ChartCounty);
    w.Same("ChartSpan", a.ChartSpan, b.ChartSpan);
    w.Same("GraphSetBeforeReview", a.GraphSetBeforeReview, b.GraphSetBeforeReview);
    w.Same("SaveFileName", a.SaveFileName, b.SaveFileName);
    w.Same("VoiceMode", a.VoiceMode, b.VoiceMode);
    w.Same("HighScoreBaseUrl", a.HighScoreBaseUrl, b.HighScoreBaseUrl);
    w.Same("CurrentCounty", a.CurrentCounty, b.CurrentCounty);
    w.Same("MapType", a.MapType, b.MapType);
}

// Game-wide fields are walked under an empty prefix, before any month prefix is set. In Saved, the
// months run from 1 to a's CurrentMonth, clamped to kLastMonth. For example, CurrentMonth 3 walks
// months 1, 2 and 3, and CurrentMonth 0 walks no month at all.
std::vector<Difference> WalkGame(const GameState& a, const GameState& b, GameFields fields) {
    Walk w;
    WalkGameWide(w, a, b, fields);
    const int firstMonth = fields == GameFields::Whole ? 0 : 1;
    const int lastMonth =
        fields == GameFields::Whole ? kMonthSlots - 1 : std::clamp<int>(a.CurrentMonth, 0, kLastMonth);
    for (int m = firstMonth; m <= lastMonth; ++m) {
        w.SetPrefix("month " + std::to_string(m) + ": ");
        WalkMonth(w, a, b, m, fields, false);
    }
    return std::move(w.Found());
}

// Drops the values and keeps the field names in walk order, which is what the list-returning
// functions expose.
std::vector<std::string> Names(const std::vector<Difference>& found) {
    std::vector<std::string> names;
    for (const Difference& d : found) names.push_back(d.Field);
    return names;
}

}  // namespace

::testing::AssertionResult SameTagged(const TaggedNumber& a, const TaggedNumber& b) {
    // Uses the same bitwise rule as Equal, so a test of a single tagged number agrees with what
    // the whole-game walk would report.
    if (SameTaggedBits(a, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << DescribeTagged(a) << " vs " << DescribeTagged(b);
}

std::vector<std::string> GameDifferences(const GameState& a, const GameState& b, GameFields fields) {
    return Names(WalkGame(a, b, fields));
}

::testing::AssertionResult SameGame(const GameState& a, const GameState& b, GameFields fields) {
    // The whole walk runs even though only the first difference is printed, because the total
    // count goes into the message.
    const std::vector<Difference> found = WalkGame(a, b, fields);
    if (found.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "first differing field: " << found.front().Field << " (" << found.front().Values << ")";
    // With three differences, the message reads "first differing field: month 2: Cash (Int32 5 vs
    // Int32 6); 3 fields differ".
    if (found.size() > 1) failure << "; " << found.size() << " fields differ";
    return failure;
}

// This uses the Whole ranges for a single month and sets no prefix, so names come out bare, such
// as "Cash" or "CountyHistory[1].Wells[4]".
std::vector<std::string> MonthDifferences(const GameState& a, const GameState& b, int m, bool skipCountyHistory) {
    Walk w;
    WalkMonth(w, a, b, m, GameFields::Whole, skipCountyHistory);
    return Names(w.Found());
}

// This also uses the Whole ranges, including the fields that only Whole walks, such as Warnings
// and the chart settings.
std::vector<std::string> GameWideDifferences(const GameState& a, const GameState& b) {
    Walk w;
    WalkGameWide(w, a, b, GameFields::Whole);
    return Names(w.Found());
}

// Same as GameDifferences with Whole: the game-wide fields first, then months 0 through
// kMonthSlots - 1, each under its month prefix.
std::vector<std::string> AllDifferences(const GameState& a, const GameState& b) {
    return GameDifferences(a, b, GameFields::Whole);
}

}  // namespace gusherton::testing
