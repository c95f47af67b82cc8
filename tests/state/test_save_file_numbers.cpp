// Every number a save file brings that later code turns into a whole number, uses as an index or a
// count, or multiplies: one row a field. A value outside what any game holds is refused by the load,
// with the game in play left as it was; every other value loads, and then every figure of every screen,
// every order and one turn run on it (under the sanitizers, an undefined step ends the test), and the
// game the turn leaves saves and loads back to the same bytes.
//
// The file's game is a real game played for 14 months with one thing changed: the field of plot 1 of
// county 1 (owned, surveyed, with wells and wells ordered), of the month played (month 13 for the county
// history, which the charts read for the months before it), of the first loan or of the first graph set.
// The counts that the writer refuses to write out of range are put into the bytes of the file instead.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "numeric/decimal.h"
#include "numeric/tagged_number.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "state/random_source.h"
#include "state/save_file.h"
#include "state/test_save_file_checks.h"
#include "state/test_save_file_played.h"
#include "state/test_save_file_uses.h"
#include "turn/advance_turn.h"
#include "turn/turn_host.h"

namespace gusherton {
namespace {

using save_checks::CharacterCount;
using save_checks::TaggedBytes;
using testing::GameFields;
using testing::SameGame;

constexpr int kPlayedMonths = 14;

// ---------------------------------------------------------------------------------------------
// The game of the file

std::unique_ptr<GameState> CopyOf(const GameState& game) {
    auto copy = GameState::Create();
    *copy = game;
    return copy;
}

// A loan as the bank makes one in month m.
void TakeLoan(GameState& g, int m, double amount) {
    g.LoanCount = static_cast<int16_t>(g.LoanCount + 1);
    g.Loans.resize(static_cast<size_t>(g.LoanCount) + 1);
    LoanRecord& loan = g.Loans[static_cast<size_t>(g.LoanCount)];
    loan.Balance = amount;
    loan.MonthTaken = static_cast<int16_t>(m);
    loan.MaturityMonth = static_cast<int16_t>(m + 13);
    loan.MonthlyPrincipal = TaggedNumber(amount / 12);
    loan.VariableRate = kTrue;
    loan.Rate = g.InterestRate[m];
    loan.MonthlyInterest = loan.Rate / 12.0 * amount;
    loan.PaymentDue = loan.MonthlyInterest + loan.MonthlyPrincipal.ToDouble();
    loan.Arrears = TaggedNumber::FromInt16(0);
    g.TotalDebt[m] += amount;
}

// A game played for 14 months whose first plot is owned and pumping with wells ordered, whose second is
// surveyed and for sale, with loans and graph sets. Its counties are cut to their first 12 plots (the
// blocks of the others belong to no plot), so that the many loads, figures, orders and turns below
// stay quick: every rule meets the changed field all the same.
std::unique_ptr<GameState> FileGame() {
    auto game = played_games::PlayedGame(kPlayedMonths, 41);
    GameState& g = *game;
    for (int c = 1; c <= kCountyCount; ++c) {
        CountyRecord& county = g.Counties[c];
        county.NumPlots = std::min<int16_t>(county.NumPlots, 12);
        for (int y = 0; y < kMapHeight; ++y) {
            for (int x = 0; x < kMapWidth; ++x) {
                if (county.BlockAt(x, y) > county.NumPlots) county.BlockAt(x, y) = 0;
            }
        }
    }
    CountyRecord& county = g.Counties[1];
    county.SurveyState[1] = SurveyStateCode::Surveyed;
    county.OwnState[1] = OwnStateCode::Owned;
    county.SaleState[1] = SaleStateCode::NotForSale;
    county.Wells[1] = 3;
    county.DrillOrder[1] = 2;
    county.ReservesRemaining[1] = county.InitialReserves[1] = 5000000;
    county.SurveyState[2] = SurveyStateCode::Surveyed;
    county.OwnState[2] = OwnStateCode::NotOwned;
    county.SaleState[2] = SaleStateCode::NotForSale;
    while (g.LoanCount < 2) TakeLoan(g, g.CurrentMonth - 1, 250000);
    g.LoanCountHistory[g.CurrentMonth] = g.LoanCount;
    g.GraphSetCount = std::max<int16_t>(g.GraphSetCount, 2);
    for (int s = 1; s <= 2; ++s) {
        GraphSetRecord& set = g.GraphSets[s];
        set.Name = "Mine";
        set.ShowAtStart = kTrue;
        set.Count = 2;
        set.Items[1][1] = ChartGroupCode::LandPlots;
        set.Items[1][2] = 6;
        set.Items[1][3] = 1;
        set.Items[2][1] = ChartGroupCode::Storage;
        set.Items[2][2] = 1;
    }
    // The graph screen shows the first set, with all counties' wells ticked too.
    g.CurrentGraphSet = 1;
    g.LandPlotCharts[kAllCounties][8] = kTrue;
    g.ChartSpan = ChartSpanCode::OneYear;
    return game;
}

// ---------------------------------------------------------------------------------------------
// Where the counts lie in the file, for the values the writer will not write

size_t PlotsOffset(const GameState& g, int county) {
    size_t at = 2 * static_cast<size_t>(kCountyCount * kMapWidth * kMapHeight);
    for (int c = 1; c < county; ++c) at += 6 + 42 * static_cast<size_t>(g.Counties[c].NumPlots);
    return at;
}
size_t CurrentMonthOffset(const GameState& g) { return PlotsOffset(g, kCountyCount + 1); }

size_t NameBytes(const std::string& name) { return 4 + CharacterCount(name); }

// From the end: the loan counts, the tax carried, the graph sets, the plot names, the loans.
size_t GraphSetCountOffset(const GameState& g, size_t fileSize) {
    size_t at = fileSize - 2 * static_cast<size_t>(g.CurrentMonth) - 8;
    for (int s = 1; s <= g.GraphSetCount; ++s) at -= NameBytes(g.GraphSets[s].Name) + 40;
    return at - 2;
}
size_t GraphSetOffset(const GameState& g, size_t fileSize, int set) {
    size_t at = GraphSetCountOffset(g, fileSize) + 2;
    for (int s = 1; s < set; ++s) at += NameBytes(g.GraphSets[s].Name) + 40;
    return at;
}
size_t PlotNamesOffset(const GameState& g, size_t fileSize) {
    size_t at = GraphSetCountOffset(g, fileSize);
    for (int c = 1; c <= kCountyCount; ++c) {
        for (int p = 1; p <= g.Counties[c].NumPlots; ++p) at -= NameBytes(g.PlotName[c][p]);
    }
    return at;
}
size_t LoanCountOffset(const GameState& g, size_t fileSize) {
    size_t at = PlotNamesOffset(g, fileSize);
    for (int i = 1; i <= g.LoanCount; ++i) {
        const LoanRecord& loan = g.Loans[static_cast<size_t>(i)];
        at -= 42 + TaggedBytes(loan.Arrears) + TaggedBytes(loan.MonthlyPrincipal);
    }
    return at - 2;
}

void PatchI16(std::vector<uint8_t>& bytes, size_t at, int value) {
    bytes.at(at) = static_cast<uint8_t>(value);
    bytes.at(at + 1) = static_cast<uint8_t>(static_cast<unsigned>(value) >> 8);
}

// The text at `at` (its length and its bytes) made `length` characters long.
void PatchTextLength(std::vector<uint8_t>& bytes, size_t at, size_t length) {
    const uint32_t old =
        bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 | uint32_t{bytes.at(at + 3)} << 24;
    const auto start = bytes.begin() + static_cast<long>(at + 4);
    bytes.erase(start, start + static_cast<long>(old));
    bytes.insert(bytes.begin() + static_cast<long>(at + 4), length, static_cast<uint8_t>('x'));
    for (int i = 0; i < 4; ++i) bytes.at(at + static_cast<size_t>(i)) = static_cast<uint8_t>(length >> (8 * i));
}

// ---------------------------------------------------------------------------------------------
// The values tried

using Values = std::vector<TaggedNumber>;

TaggedNumber Int16(int v) { return TaggedNumber::FromInt16(static_cast<int16_t>(v)); }
TaggedNumber Int32(int64_t v) { return TaggedNumber::FromInt32(static_cast<int32_t>(v)); }
TaggedNumber Single(float v) { return TaggedNumber(v); }
TaggedNumber Double(double v) { return TaggedNumber(v); }
TaggedNumber LargestDecimal(bool negative, int scale) {
    return TaggedNumber(*Decimal::FromParts((UInt128{1} << 96) - 1, negative, scale));
}

const Values kInt16s = {Int16(INT16_MIN), Int16(-1), Int16(0), Int16(INT16_MAX)};
const Values kInt32s = {Int32(INT32_MIN), Int32(-1), Int32(0), Int32(INT32_MAX)};
const Values kSingles = {Single(std::numeric_limits<float>::lowest()), Single(-1.5f),
                         Single(std::numeric_limits<float>::denorm_min()), Single(std::numeric_limits<float>::max())};
const Values kDoubles = {Double(std::numeric_limits<double>::lowest()), Double(-1.5),
                         Double(std::numeric_limits<double>::denorm_min()), Double(std::numeric_limits<double>::max())};
// A tagged field takes any kind, each at its extremes.
const Values kTagged = {
    Int16(INT16_MIN),
    Int32(INT32_MIN),
    Int32(INT32_MAX),
    Single(std::numeric_limits<float>::lowest()),
    Double(std::numeric_limits<double>::lowest()),
    Double(std::numeric_limits<double>::max()),
    LargestDecimal(true, 0),
    LargestDecimal(false, 0),
};

// "Int32 -2147483648", "Decimal 79228162514264337593543950335", "Empty".
std::string Describe(const TaggedNumber& v) {
    static const char* const kKinds[] = {"Empty", "", "Int16", "Int32", "Float32", "Float64"};
    if (v.IsEmpty()) return "Empty";
    if (v.Kind() == TaggedKind::Decimal) return "Decimal " + v.AsDecimal().ToString();
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v.ToDouble()).ptr;
    return std::string(kKinds[static_cast<int>(v.Kind())]) + " " + std::string(text, end);
}

int16_t AsInt16(const TaggedNumber& v) { return static_cast<int16_t>(v.ToDouble()); }
int32_t AsInt32(const TaggedNumber& v) { return static_cast<int32_t>(v.ToDouble()); }

// ---------------------------------------------------------------------------------------------
// The table

using Setter = std::function<void(GameState&, const TaggedNumber&)>;
// Puts a value the writer will not write into the bytes of the file of `game`.
using Patcher = std::function<void(std::vector<uint8_t>&, const GameState&, const TaggedNumber&)>;

struct FieldRow {
    std::string Field;  // as the file's layout names it
    Setter Set;
    Values Loads;             // values a load takes: every later rule must have an answer for them
    Values Refused;           // values no game holds: a load refuses them
    Patcher Patch = nullptr;  // for the refused values, when the writer will not write them; null: Set
};

// Setters of a field of each width, given where it is.
template <typename Field>
Setter Int16Field(Field field) {
    return [field](GameState& g, const TaggedNumber& v) { field(g) = AsInt16(v); };
}
template <typename Field>
Setter Int32Field(Field field) {
    return [field](GameState& g, const TaggedNumber& v) { field(g) = AsInt32(v); };
}
template <typename Field>
Setter SingleField(Field field) {
    return [field](GameState& g, const TaggedNumber& v) { field(g) = v.ToFloat(); };
}
template <typename Field>
Setter DoubleField(Field field) {
    return [field](GameState& g, const TaggedNumber& v) { field(g) = v.ToDouble(); };
}
template <typename Field>
Setter TaggedField(Field field) {
    return [field](GameState& g, const TaggedNumber& v) { field(g) = v; };
}

std::vector<FieldRow> FieldRows(const GameState& base) {
    const int m = base.CurrentMonth;
    const int numPlots = base.Counties[1].NumPlots;
    const int taken = base.Loans[1].MonthTaken;
    const auto codes = [](int low, int high) {
        Values values;
        for (int v = low; v <= high; ++v) values.push_back(Int16(v));
        return values;
    };
    const Values surveyOrOwn = codes(-3, 0);
    const Values notSurveyOrOwn = {Int16(-4), Int16(1), Int16(INT16_MIN), Int16(INT16_MAX)};
    const Values notSale = {Int16(-1), Int16(5), Int16(INT16_MIN), Int16(INT16_MAX)};
    const Values notFlag = {Int16(1), Int16(-2), Int16(INT16_MIN), Int16(INT16_MAX)};
    const double bit61Flipped = std::bit_cast<double>(std::bit_cast<uint64_t>(46372.9) ^ (uint64_t{1} << 61));

    auto plot = [](auto member) {
        return [member](GameState & g) -> auto& { return (g.Counties[1].*member)[1]; };
    };
    auto monthly = [m](auto member) {
        return [ member, m ](GameState & g) -> auto& { return (g.*member)[m]; };
    };
    auto crude = [m](auto member) {
        return [ member, m ](GameState & g) -> auto& { return g.CrudeMarket[m].*member; };
    };
    auto gasoline = [m](auto member) {
        return [ member, m ](GameState & g) -> auto& { return g.Product(m, ProductCode::Gasoline).*member; };
    };
    auto facility = [m](auto member) {
        return [ member, m ](GameState & g) -> auto& { return g.FacilityMarket[m].*member; };
    };
    auto history = [m](auto member) {
        return [ member, m ](GameState & g) -> auto& { return (g.CountyHistory[1][m - 1].*member)[1]; };
    };
    auto loan = [](auto member) {
        return [member](GameState & g) -> auto& { return g.Loans[1].*member; };
    };

    return {
        // The county maps: each block's plot indexes the plot tables.
        {"Block",
         [](GameState& g, const TaggedNumber& v) { g.Counties[1].BlockAt(50, 40) = AsInt16(v); },
         {Int16(0), Int16(numPlots)},
         {Int16(-1), Int16(numPlots + 1), Int16(INT16_MIN), Int16(INT16_MAX)}},

        // The plots.
        {"NumPlots",
         [](GameState& g, const TaggedNumber& v) {
             CountyRecord& county = g.Counties[3];
             county.NumPlots = AsInt16(v);
             for (int y = 0; y < kMapHeight; ++y) {
                 for (int x = 0; x < kMapWidth; ++x)
                     county.BlockAt(x, y) = std::min(county.BlockAt(x, y), county.NumPlots);
             }
         },
         {Int16(2), Int16(kMaxPlots)},
         {Int16(1), Int16(kMaxPlots + 1), Int16(INT16_MIN), Int16(INT16_MAX)},
         [](std::vector<uint8_t>& bytes, const GameState& g, const TaggedNumber& v) {
             PatchI16(bytes, PlotsOffset(g, 3), AsInt16(v));
         }},
        {"MaxReserves", Int32Field([](GameState & g) -> auto& { return g.Counties[1].MaxReserves; }), kInt32s, {}},
        {"PlotTag", Int32Field(plot(&CountyRecord::PlotTag)), kInt32s, {}},
        {"StrikePct", SingleField(plot(&CountyRecord::StrikePct)), kSingles, {}},
        {"SurveyState", Int16Field(plot(&CountyRecord::SurveyState)), surveyOrOwn, notSurveyOrOwn},
        {"OwnState", Int16Field(plot(&CountyRecord::OwnState)), surveyOrOwn, notSurveyOrOwn},
        {"LandValue", Int32Field(plot(&CountyRecord::LandValue)), kInt32s, {}},
        {"Wells", Int32Field(plot(&CountyRecord::Wells)), kInt32s, {}},
        {"CostPerWell", Int32Field(plot(&CountyRecord::CostPerWell)), kInt32s, {}},
        {"PumpingRate", Int32Field(plot(&CountyRecord::PumpingRate)), kInt32s, {}},
        {"InitialReserves", Int32Field(plot(&CountyRecord::InitialReserves)), kInt32s, {}},
        {"ReservesRemaining", Int32Field(plot(&CountyRecord::ReservesRemaining)), kInt32s, {}},
        // Each well ordered is one draw of the next turn: the wells booked over all plots are bounded.
        {"DrillOrder",
         Int32Field(plot(&CountyRecord::DrillOrder)),
         {Int32(-1), Int32(0), Int32(1000)},
         {Int32(-2), Int32(INT32_MIN), Int32(kMaxBookedWells + 1), Int32(INT32_MAX)}},
        {"SaleState", Int16Field(plot(&CountyRecord::SaleState)), codes(0, 4), notSale},

        // The month played, which bounds every monthly table.
        {"CurrentMonth",
         [](GameState& g, const TaggedNumber& v) {
             // The months after the month played hold what the month played holds where a load checks them.
             for (int month = g.CurrentMonth + 1; month <= AsInt16(v); ++month) {
                 g.CreditRating[month] = g.CreditRating[g.CurrentMonth];
             }
             g.CurrentMonth = AsInt16(v);
             for (int i = 1; i <= g.LoanCount; ++i) {
                 LoanRecord& l = g.Loans[static_cast<size_t>(i)];
                 l.MonthTaken = std::min(l.MonthTaken, g.CurrentMonth);
                 l.MaturityMonth = static_cast<int16_t>(l.MonthTaken + 13);
             }
         },
         {Int16(1), Int16(kLastMonth)},
         {Int16(0), Int16(kLastMonth + 1), Int16(INT16_MIN), Int16(INT16_MAX)},
         [](std::vector<uint8_t>& bytes, const GameState& g, const TaggedNumber& v) {
             PatchI16(bytes, CurrentMonthOffset(g), AsInt16(v));
         }},

        // The company's figures of the month played.
        {"Cash", DoubleField(monthly(&GameState::Cash)), kDoubles, {}},
        {"CrudeInStock", TaggedField(monthly(&GameState::CrudeInStock)), kTagged, {}},
        {"Refineries", Int32Field(monthly(&GameState::Refineries)), kInt32s, {}},
        {"StorageUnits", Int32Field(monthly(&GameState::StorageUnits)), kInt32s, {}},
        {"StorageAvailable", TaggedField(monthly(&GameState::StorageAvailable)), kTagged, {}},
        {"SpareMonthly", TaggedField(monthly(&GameState::SpareMonthly)), kTagged, {}},

        // The crude market.
        {"CrudeExported", TaggedField(crude(&CrudeMarketRecord::CrudeExported)), kTagged, {}},
        {"CrudeFromWells(1)",
         TaggedField([m](GameState & g) -> auto& { return g.CrudeMarket[m].CrudeFromWells[1]; }),
         kTagged,
         {}},
        {"CrudeFromWells(7)",
         TaggedField([m](GameState & g) -> auto& { return g.CrudeMarket[m].CrudeFromWells[7]; }),
         kTagged,
         {}},
        {"CrudeImported", TaggedField(crude(&CrudeMarketRecord::CrudeImported)), kTagged, {}},
        {"CrudeDemand", TaggedField(crude(&CrudeMarketRecord::CrudeDemand)), kTagged, {}},
        {"ExportPrice", DoubleField(crude(&CrudeMarketRecord::ExportPrice)), kDoubles, {}},
        {"ImportPrice", DoubleField(crude(&CrudeMarketRecord::ImportPrice)), kDoubles, {}},

        // The product markets (gasoline stands for the five: one record, one code).
        {"InStock", TaggedField(gasoline(&ProductMonthRecord::InStock)), kTagged, {}},
        {"RefineCost", DoubleField(gasoline(&ProductMonthRecord::RefineCost)), kDoubles, {}},
        {"MarketPrice", DoubleField(gasoline(&ProductMonthRecord::MarketPrice)), kDoubles, {}},
        {"ToRefine", TaggedField(gasoline(&ProductMonthRecord::ToRefine)), kTagged, {}},
        {"ToSell", TaggedField(gasoline(&ProductMonthRecord::ToSell)), kTagged, {}},

        // The refinery and storage market.
        {"RefineriesBought", Int32Field(facility(&FacilityMarketRecord::RefineriesBought)), kInt32s, {}},
        {"RefineriesSold", Int32Field(facility(&FacilityMarketRecord::RefineriesSold)), kInt32s, {}},
        {"RefineryCost", Int32Field(facility(&FacilityMarketRecord::RefineryCost)), kInt32s, {}},
        {"RefineryPrice", Int32Field(facility(&FacilityMarketRecord::RefineryPrice)), kInt32s, {}},
        {"StorageUnitsBought", Int32Field(facility(&FacilityMarketRecord::StorageUnitsBought)), kInt32s, {}},
        {"StorageUnitCost", Int32Field(facility(&FacilityMarketRecord::StorageUnitCost)), kInt32s, {}},
        {"StorageUnitPrice", Int32Field(facility(&FacilityMarketRecord::StorageUnitPrice)), kInt32s, {}},
        {"StorageUnitsSold", Int32Field(facility(&FacilityMarketRecord::StorageUnitsSold)), kInt32s, {}},

        // The county history of the month before, which the charts show.
        {"history DrillOrder",
         Int32Field(history(&CountyHistoryRecord::DrillOrder)),
         {Int32(-1), Int32(0), Int32(INT32_MAX)},
         {Int32(-2), Int32(INT32_MIN)}},
        {"history SaleState", Int16Field(history(&CountyHistoryRecord::SaleState)), codes(0, 4), notSale},
        {"history SurveyState", Int16Field(history(&CountyHistoryRecord::SurveyState)), surveyOrOwn, notSurveyOrOwn},
        {"history OwnState", Int16Field(history(&CountyHistoryRecord::OwnState)), surveyOrOwn, notSurveyOrOwn},
        {"history LandValue", Int32Field(history(&CountyHistoryRecord::LandValue)), kInt32s, {}},
        {"history Wells", Int32Field(history(&CountyHistoryRecord::Wells)), kInt32s, {}},
        {"history ReservesRemaining", DoubleField(history(&CountyHistoryRecord::ReservesRemaining)), kDoubles, {}},
        {"history MaxReserves",
         DoubleField([m](GameState & g) -> auto& { return g.CountyHistory[1][m - 1].MaxReserves; }),
         kDoubles,
         {}},

        // The bank and the company's results.
        {"InterestRate", SingleField(monthly(&GameState::InterestRate)), kSingles, {}},
        {"CreditRating",
         Int16Field(monthly(&GameState::CreditRating)),
         codes(1, 6),
         {Int16(0), Int16(7), Int16(INT16_MIN), Int16(INT16_MAX)}},
        {"TotalDebt", DoubleField(monthly(&GameState::TotalDebt)), kDoubles, {}},
        {"NetWorth", DoubleField(monthly(&GameState::NetWorth)), kDoubles, {}},
        {"AvgCrudeCost", DoubleField(monthly(&GameState::AvgCrudeCost)), kDoubles, {}},
        {"RentDebt", DoubleField(monthly(&GameState::RentDebt)), kDoubles, {}},
        // The rent step seizes the rent debt in the second month overdue; the turn never leaves more than 1.
        {"RentOverdueMonths",
         Int16Field(monthly(&GameState::RentOverdueMonths)),
         codes(0, 1),
         {Int16(2), Int16(-1), Int16(INT16_MIN), Int16(INT16_MAX)}},
        {"Breakeven",
         DoubleField([m](GameState & g) -> auto& { return g.Breakeven[ProductCode::Gasoline][m]; }),
         kDoubles,
         {}},
        {"Taxes", DoubleField(monthly(&GameState::Taxes)), kDoubles, {}},

        // The plot values.
        {"PlotDepletedValue",
         DoubleField([](GameState & g) -> auto& { return g.PlotDepletedValue[1][1]; }),
         kDoubles,
         {}},
        {"PlotFullValue", DoubleField([](GameState & g) -> auto& { return g.PlotFullValue[1][1]; }), kDoubles, {}},

        // The start date: every month's caption and the graph's row labels count months on from it.
        {"StartDate",
         DoubleField([](GameState & g) -> auto& { return g.StartDate; }),
         {Double(FirstGameStartDate()), Double(FirstGameStartDate() - 0.99), Double(LastGameStartDate() + 0.99)},
         {Double(FirstGameStartDate() - 1), Double(LastGameStartDate() + 1), Double(-700000.0), Double(1e12),
          Double(bit61Flipped), Double(std::numeric_limits<double>::max()),
          Double(std::numeric_limits<double>::lowest())}},

        // The loans.
        {"LoanCount",
         [](GameState& g, const TaggedNumber& v) {
             const LoanRecord first = g.Loans[1];
             g.LoanCount = AsInt16(v);
             g.Loans.resize(static_cast<size_t>(g.LoanCount) + 1, first);
         },
         {Int16(0), Int16(300)},
         {Int16(-1), Int16(INT16_MIN), Int16(INT16_MAX)},
         [](std::vector<uint8_t>& bytes, const GameState& g, const TaggedNumber& v) {
             PatchI16(bytes, LoanCountOffset(g, bytes.size()), AsInt16(v));
         }},
        {"MonthTaken",
         [](GameState& g, const TaggedNumber& v) {
             g.Loans[1].MonthTaken = AsInt16(v);
             g.Loans[1].MaturityMonth = static_cast<int16_t>(std::max(g.Loans[1].MonthTaken + 13, 14));
         },
         {Int16(1), Int16(m)},
         {Int16(0), Int16(m + 1), Int16(INT16_MIN), Int16(INT16_MAX - 20)}},
        {"Arrears", TaggedField(loan(&LoanRecord::Arrears)), kTagged, {}},
        {"MonthlyInterest", DoubleField(loan(&LoanRecord::MonthlyInterest)), kDoubles, {}},
        {"Rate", SingleField(loan(&LoanRecord::Rate)), kSingles, {}},
        {"VariableRate", Int16Field(loan(&LoanRecord::VariableRate)), {Int16(kTrue), Int16(kFalse)}, notFlag},
        {"Balance", DoubleField(loan(&LoanRecord::Balance)), kDoubles, {}},
        // Dated by the calendar as far as its years go, the term divided by: anything after the month taken.
        {"MaturityMonth",
         Int16Field(loan(&LoanRecord::MaturityMonth)),
         {Int16(taken + 1), Int16(INT16_MAX)},
         {Int16(taken), Int16(0), Int16(INT16_MIN)}},
        {"PaymentDue", DoubleField(loan(&LoanRecord::PaymentDue)), kDoubles, {}},
        {"MonthlyPrincipal", TaggedField(loan(&LoanRecord::MonthlyPrincipal)), kTagged, {}},
        {"ProcessingFee", DoubleField(loan(&LoanRecord::ProcessingFee)), kDoubles, {}},

        // The plot names: a length, then that many characters.
        {"PlotName",
         [](GameState& g, const TaggedNumber& v) {
             g.PlotName[1][1] = std::string(static_cast<size_t>(v.ToDouble()), 'x');
         },
         {Int32(0), Int32(kMaxSavedTextCharacters)},
         {Int32(kMaxSavedTextCharacters + 1), Int32(30 << 20)},
         [](std::vector<uint8_t>& bytes, const GameState& g, const TaggedNumber& v) {
             PatchTextLength(bytes, PlotNamesOffset(g, bytes.size()), static_cast<size_t>(v.ToDouble()));
         }},

        // The graph sets.
        {"GraphSetCount",
         [](GameState& g, const TaggedNumber& v) {
             g.GraphSetCount = AsInt16(v);
             for (int s = 3; s <= g.GraphSetCount; ++s) g.GraphSets[s] = g.GraphSets[1];
         },
         {Int16(0), Int16(kMaxGraphSets)},
         {Int16(kMaxGraphSets + 1), Int16(-1), Int16(INT16_MIN), Int16(INT16_MAX)},
         [](std::vector<uint8_t>& bytes, const GameState& g, const TaggedNumber& v) {
             PatchI16(bytes, GraphSetCountOffset(g, bytes.size()), AsInt16(v));
         }},
        {"graph set Name",
         [](GameState& g, const TaggedNumber& v) {
             g.GraphSets[1].Name = std::string(static_cast<size_t>(v.ToDouble()), 'y');
         },
         {Int32(0), Int32(kMaxSavedTextCharacters)},
         {Int32(kMaxSavedTextCharacters + 1), Int32(30 << 20)},
         [](std::vector<uint8_t>& bytes, const GameState& g, const TaggedNumber& v) {
             PatchTextLength(bytes, GraphSetOffset(g, bytes.size(), 1), static_cast<size_t>(v.ToDouble()));
         }},
        // An item's group, item and product or county index the chart tables: each checked for the items
        // counted, as the graph screen shows them.
        {"graph set Items group",
         [](GameState& g, const TaggedNumber& v) {
             int16_t(&item)[4] = g.GraphSets[1].Items[1];
             item[1] = AsInt16(v);
             item[2] = 0;
             item[3] = 1;
         },
         codes(0, 6),
         {Int16(-1), Int16(7), Int16(INT16_MIN), Int16(INT16_MAX)}},
        {"graph set Items item",
         Int16Field([](GameState & g) -> auto& { return g.GraphSets[1].Items[1][2]; }),
         codes(0, 8),
         {Int16(-1), Int16(9), Int16(INT16_MIN), Int16(INT16_MAX)}},
        {"graph set Items county",
         Int16Field([](GameState & g) -> auto& { return g.GraphSets[1].Items[1][3]; }),
         codes(1, 7),
         {Int16(0), Int16(8), Int16(INT16_MIN), Int16(INT16_MAX)}},
        // Rows beyond the count carry no meaning and are never read as items.
        {"graph set Items beyond the count",
         Int16Field([](GameState & g) -> auto& { return g.GraphSets[1].Items[6][1]; }),
         kInt16s,
         {}},
        {"ShowAtStart",
         Int16Field([](GameState & g) -> auto& { return g.GraphSets[1].ShowAtStart; }),
         {Int16(kTrue), Int16(kFalse)},
         notFlag},
        {"graph set Count",
         [](GameState& g, const TaggedNumber& v) {
             GraphSetRecord& set = g.GraphSets[1];
             set.Count = AsInt16(v);
             for (int k = 3; k <= kChartSlots; ++k) {
                 set.Items[k][1] = ChartGroupCode::Bank;
                 set.Items[k][2] = static_cast<int16_t>(k - 3);
             }
         },
         {Int16(0), Int16(kChartSlots)},
         {Int16(kChartSlots + 1), Int16(-1), Int16(INT16_MIN), Int16(INT16_MAX)},
         [](std::vector<uint8_t>& bytes, const GameState& g, const TaggedNumber& v) {
             const GraphSetRecord& set = g.GraphSets[1];
             PatchI16(bytes, GraphSetOffset(g, bytes.size(), 1) + NameBytes(set.Name) + 38, AsInt16(v));
         }},

        // The tax carried and the loan counts of the months.
        {"TaxCarry", DoubleField([](GameState & g) -> auto& { return g.TaxCarry; }), kDoubles, {}},
        {"LoanCountHistory", Int16Field(monthly(&GameState::LoanCountHistory)), kInt16s, {}},
    };
}

// The games a case needs, made once: several megabytes each, and copied into for every case.
struct Games {
    std::unique_ptr<GameState> File = GameState::Create();
    std::unique_ptr<GameState> Loaded = GameState::Create();
    std::unique_ptr<GameState> Copy = GameState::Create();
    std::unique_ptr<GameState> Scratch = GameState::Create();
};

// Every order of every screen, then one turn, on copies of the loaded game. An order or a turn whose
// figures the game's arithmetic cannot hold (an overflow of a whole-number field, a sum past the
// Decimal range) ends in an exception and is not placed or played, as the screens and the turn's
// caller take it; the game a turn leaves is shown, and saves and loads back to the same bytes.
void OrderAndPlay(Games& games, const std::string& what) {
    *games.Copy = *games.Loaded;
    for (const save_uses::OrderRow& row : save_uses::EveryOrder(save_uses::Reach::Whole)) {
        try {
            (void)row.Place(*games.Copy);
        } catch (const std::exception&) {}
    }
    *games.Copy = *games.Loaded;
    SeededRandomSource random(7);
    TurnHost host;
    try {
        AdvanceTurn(*games.Copy, random, host);
    } catch (const std::exception&) { return; }
    (void)save_uses::ShowEveryFigure(*games.Copy, save_uses::Reach::Sampled);
    const std::vector<uint8_t> bytes = EncodeSaveFile(*games.Copy);
    LoadGameHost loadHost;
    const SaveFileResult result = LoadSaveFile(*games.File, bytes, loadHost, *games.Scratch);
    ASSERT_TRUE(result.Ok) << what << ": the game after a turn was refused: " << result.Message;
    EXPECT_EQ(EncodeSaveFile(*games.File), bytes) << what << ": the game after a turn did not load back the same";
}

// The field rows are taken in shards (every kFieldShards-th row from the shard's own), so that ctest
// runs them side by side: one after the other they are the longest test of the suite.
constexpr int kFieldShards = 8;

class SaveFileFields : public ::testing::TestWithParam<int> {};

TEST_P(SaveFileFields, EachOutOfRangeIsRefusedAndEveryOtherValueIsOneEveryRuleHasAnAnswerFor) {
    const auto base = FileGame();
    ASSERT_EQ(base->CurrentMonth, kPlayedMonths);
    const auto inPlay = played_games::PlayedGame(3, 42);
    const std::vector<uint8_t> inPlayBytes = EncodeSaveFile(*inPlay);
    auto game = CopyOf(*inPlay);
    Games games;

    const std::vector<FieldRow> rows = FieldRows(*base);
    ASSERT_GE(rows.size(), static_cast<size_t>(kFieldShards));
    for (size_t r = static_cast<size_t>(GetParam()); r < rows.size(); r += kFieldShards) {
        const FieldRow& row = rows[r];
        SCOPED_TRACE(row.Field);
        for (const TaggedNumber& value : row.Loads) {
            const std::string what = row.Field + " = " + Describe(value);
            *games.File = *base;
            row.Set(*games.File, value);
            const std::vector<uint8_t> bytes = EncodeSaveFile(*games.File);
            LoadGameHost host;
            const SaveFileResult result = LoadSaveFile(*games.Loaded, bytes, host, *games.Scratch);
            ASSERT_TRUE(result.Ok) << what << ": " << result.Message;
            EXPECT_GT(save_uses::ShowEveryFigure(*games.Loaded, save_uses::Reach::Sampled), 0u) << what;
            OrderAndPlay(games, what);
        }
        for (const TaggedNumber& value : row.Refused) {
            const std::string what = row.Field + " = " + Describe(value);
            *games.File = *base;
            std::vector<uint8_t> bytes;
            if (row.Patch) {
                bytes = EncodeSaveFile(*games.File);
                row.Patch(bytes, *games.File, value);
            } else {
                row.Set(*games.File, value);
                bytes = EncodeSaveFile(*games.File);
            }
            LoadGameHost host;
            const SaveFileResult result = LoadSaveFile(*game, bytes, host, *games.Scratch);
            EXPECT_FALSE(result.Ok) << what;
            EXPECT_EQ(result.Message.find("This is not a saved game that can be loaded: "), 0u)
                << what << result.Message;
            EXPECT_NE(result.Message.find("The game in play is unchanged."), std::string::npos) << result.Message;
            EXPECT_TRUE(SameGame(*inPlay, *game, GameFields::Whole)) << what << ": the game in play changed";
            EXPECT_EQ(EncodeSaveFile(*game), inPlayBytes) << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, SaveFileFields, ::testing::Range(0, kFieldShards));

// The byte places the rows above patch are the counts themselves: with each count written back as it
// stands the file is unchanged, and it loads.
TEST(SaveFileNumbers, TheCountsPatchedIntoTheFileLieWhereTheRowsPutThem) {
    const auto base = FileGame();
    const std::vector<uint8_t> bytes = EncodeSaveFile(*base);
    auto read16 = [&](size_t at) { return static_cast<int16_t>(bytes.at(at) | bytes.at(at + 1) << 8); };
    EXPECT_EQ(read16(PlotsOffset(*base, 3)), base->Counties[3].NumPlots);
    EXPECT_EQ(read16(CurrentMonthOffset(*base)), base->CurrentMonth);
    EXPECT_EQ(read16(LoanCountOffset(*base, bytes.size())), base->LoanCount);
    EXPECT_EQ(read16(GraphSetCountOffset(*base, bytes.size())), base->GraphSetCount);
    const size_t set = GraphSetOffset(*base, bytes.size(), 1);
    EXPECT_EQ(read16(set + NameBytes(base->GraphSets[1].Name) + 38), base->GraphSets[1].Count);
    const size_t names = PlotNamesOffset(*base, bytes.size());
    EXPECT_EQ(read16(names), static_cast<int16_t>(CharacterCount(base->PlotName[1][1])));
}

}  // namespace
}  // namespace gusherton
