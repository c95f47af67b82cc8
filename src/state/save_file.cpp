#include "state/save_file.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "numeric/cp1252.h"
#include "numeric/decimal.h"
#include "numeric/tagged_number.h"
#include "state/calendar.h"
#include "state/chart_selection.h"
#include "state/credit_recovery.h"
#include "state/file_io.h"
#include "state/game_state.h"
#include "state/word_lists.h"

// The file, section by section (little-endian; "tagged" is a 16-bit kind code and its payload,
// "text" a 32-bit length and that many Windows-1252 bytes):
//
// - County maps: for county 1..6, x 0..100, y 0..80 (y fastest): Block(x, y), int16.
// - Plots: for county 1..6: NumPlots int16, MaxReserves int32, then for plot 1..NumPlots:
//   PlotTag i32, StrikePct f32, SurveyState i16, OwnState i16, LandValue i32, Wells i32,
//   CostPerWell i32, PumpingRate i32, InitialReserves i32, ReservesRemaining i32, DrillOrder i32,
//   SaleState i16.
// - The month: CurrentMonth int16.
// - The months: for month 1..CurrentMonth:
//   Cash f64, CrudeInStock tagged, Refineries i32, StorageUnits i32, StorageAvailable tagged,
//   SpareMonthly tagged;
//   CrudeExported tagged, CrudeFromWells 1..7 tagged, CrudeImported tagged, CrudeDemand tagged,
//   ExportPrice f64, ImportPrice f64;
//   for fuel oil, gasoline, lubricants, kerosene, oil products (this order): InStock tagged,
//   RefineCost f64, MarketPrice f64, ToRefine tagged, ToSell tagged;
//   RefineriesBought, RefineriesSold, RefineryCost, RefineryPrice, StorageUnitsBought,
//   StorageUnitCost, StorageUnitPrice, StorageUnitsSold, all i32;
//   for county 1..6: for plot 1..NumPlots: DrillOrder i32, SaleState i16, SurveyState i16,
//   OwnState i16, LandValue i32, Wells i32, ReservesRemaining f64; then MaxReserves f64;
//   InterestRate f32, CreditRating i16, TotalDebt f64, NetWorth f64, AvgCrudeCost f64,
//   RentDebt f64, RentOverdueMonths i16, Breakeven of products 1..5 f64, Taxes f64.
// - Plot values: for county 1..6, plot 1..NumPlots: PlotDepletedValue f64, PlotFullValue f64.
// - The start date: StartDate f64.
// - Loans: LoanCount i16; for loan 1..LoanCount: MonthTaken i16, Arrears tagged, MonthlyInterest
//   f64, Rate f32, VariableRate i16, Balance f64, MaturityMonth i16, PaymentDue f64,
//   MonthlyPrincipal tagged, ProcessingFee f64.
// - Plot names: for county 1..6, plot 1..NumPlots: PlotName text.
// - Graph sets: GraphSetCount i16; for set 1..GraphSetCount: Name text, Items(slot 1..6,
//   column 1..3) i16, ShowAtStart i16, Count i16.
// - The tax carried: TaxCarry f64.
// - The loan counts: for month 1..CurrentMonth: LoanCountHistory i16. Files of older versions end
//   after the tax carried; they load, with the loan counts of the months rebuilt as far as they are
//   known.
//
// A Decimal payload is 14 bytes: scale u8 (0..28), sign u8 (0 or 0x80), then the high, low and
// middle 32 bits of the 96-bit magnitude.

namespace gusherton {

void LoadGameHost::RedrawCountyPictures(const GameState&) {}

namespace {

// The five products in the order the file stores them.
constexpr int16_t kFileProductOrder[kProductCount] = {ProductCode::FuelOil, ProductCode::Gasoline,
                                                      ProductCode::Lubricants, ProductCode::Kerosene,
                                                      ProductCode::OilProducts};

constexpr int kCrudeFromWellsSaved = 7;  // counties 1..6 and all counties
constexpr int kMinPlots = 2;

// A plot name is one word of each of the three word lists.
static_assert(3 * kMaxWordCharacters <= kMaxSavedTextCharacters);

// The smallest a loan can take in the file: every tagged field Empty.
constexpr size_t kMinLoanBytes = 2 + 2 + 8 + 4 + 2 + 8 + 2 + 8 + 2 + 8;

bool IsSurveyOrOwnState(int16_t v) { return v >= -3 && v <= 0; }
bool IsSaleState(int16_t v) { return v >= SaleStateCode::NotForSale && v <= SaleStateCode::Selling; }
bool IsDrillOrder(int32_t v) { return v >= DrillOrderCode::DrillMarked; }
bool IsFlag(int16_t v) { return v == kTrue || v == kFalse; }

// The plot codes that the land-plot screen uses as marks, each with the state it stands in for.
enum class PlotField { Survey, Own, Sale };

int16_t Unmarked(PlotField field, int16_t value) {
    switch (field) {
        case PlotField::Survey: return value == SurveyStateCode::SurveyMarked ? SurveyStateCode::NotSurveyed : value;
        case PlotField::Own: return value == OwnStateCode::PurchaseMarked ? OwnStateCode::NotOwned : value;
        case PlotField::Sale: return value == SaleStateCode::SaleMarked ? SaleStateCode::NotForSale : value;
    }
    return value;
}

int32_t UnmarkedDrillOrder(int32_t value) {
    return value == DrillOrderCode::DrillMarked ? DrillOrderCode::NoDrillOrder : value;
}

bool IsPlotCode(PlotField field, int16_t value) {
    return field == PlotField::Sale ? IsSaleState(value) : IsSurveyOrOwnState(value);
}

const char* PlotFieldName(PlotField field) {
    switch (field) {
        case PlotField::Survey: return "the survey state";
        case PlotField::Own: return "the ownership state";
        case PlotField::Sale: return "the sale state";
    }
    return "state";
}

// ---------------------------------------------------------------------------------------------
// Writing

// A game whose counts lie outside what the file can hold.
struct UnsavableGame : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

class Writer {
public:
    static constexpr bool kReading = false;

    // Writes from the start of `out`, using the room it already has and growing it when needed.
    explicit Writer(std::vector<uint8_t>& out) : out_(out), size_(0) {}
    // Drops the room grown beyond the bytes written.
    void Finish() { out_.resize(size_); }

    void At(const char*, int = 0, int = 0, int = 0, const char* = nullptr) {}
    void Require(bool, const char*, long long) {}
    void RequireChartItem(const int16_t (&)[4], int) {}

    void U8(uint8_t v) { *Room(1) = v; }
    void U16(uint16_t v) { Store(v, 2); }
    void U32(uint32_t v) { Store(v, 4); }
    void U64(uint64_t v) { Store(v, 8); }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
    void F64(double v) { U64(std::bit_cast<uint64_t>(v)); }

    void Count(int16_t v, int low, int high, const char* what) {
        if (v < low || v > high) {
            throw UnsavableGame(std::string(what) + " is " + std::to_string(v) + ", outside " + std::to_string(low) +
                                " to " + std::to_string(high));
        }
        I16(v);
    }

    // A live plot code: a mark is written as the state it stands in for.
    void LivePlotCode(int16_t v, PlotField field) { I16(Unmarked(field, v)); }
    void LiveDrillOrder(int32_t v) { I32(UnmarkedDrillOrder(v)); }

    void Tagged(const TaggedNumber& n) {
        I16(static_cast<int16_t>(n.Kind()));
        switch (n.Kind()) {
            case TaggedKind::Empty: break;
            case TaggedKind::Int16: I16(n.AsInt16()); break;
            case TaggedKind::Int32: I32(n.AsInt32()); break;
            case TaggedKind::Float32: F32(n.AsFloat32()); break;
            case TaggedKind::Float64: F64(n.AsFloat64()); break;
            case TaggedKind::Decimal: {
                const Decimal& d = n.AsDecimal();
                const UInt128 magnitude = d.Magnitude();
                U8(static_cast<uint8_t>(d.Scale()));
                U8(d.IsNegative() ? 0x80 : 0x00);
                U32(static_cast<uint32_t>(magnitude >> 64));
                U32(static_cast<uint32_t>(magnitude));
                U32(static_cast<uint32_t>(magnitude >> 32));
                break;
            }
        }
    }

    void Text(const std::string& text, const char* what) {
        const std::string bytes = Utf8ToCp1252(text);
        if (bytes.size() > kMaxSavedTextCharacters) {
            throw UnsavableGame(std::string(what) + " has " + std::to_string(bytes.size()) +
                                " characters, more than the " + std::to_string(kMaxSavedTextCharacters) +
                                " a saved game can hold");
        }
        I32(static_cast<int32_t>(bytes.size()));
        if (!bytes.empty()) std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
    }

    void LoanCount(const GameState& game) {
        const int room = static_cast<int>(game.Loans.size()) - 1;
        if (game.LoanCount < 0 || game.LoanCount > room) {
            throw UnsavableGame("the number of loans is " + std::to_string(game.LoanCount) +
                                " but the loan table holds " + std::to_string(room < 0 ? 0 : room));
        }
        I16(game.LoanCount);
    }

private:
    // The next n bytes of the file, growing the buffer when they do not fit.
    uint8_t* Room(size_t n) {
        if (size_ + n > out_.size()) out_.resize(std::max(2 * out_.size(), size_ + n + 4096));
        uint8_t* p = out_.data() + size_;
        size_ += n;
        return p;
    }
    void Store(uint64_t v, int width) {
        uint8_t* p = Room(static_cast<size_t>(width));
        for (int i = 0; i < width; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
    }

    std::vector<uint8_t>& out_;
    size_t size_;
};

// At least the size of the file of `game`, from its counts (each held to what the writer will
// accept), with every tagged number at its widest and every text at its UTF-8 length.
size_t SizeBound(const GameState& game) {
    constexpr size_t kTagged = 16;
    size_t plots = 0;
    size_t names = 0;
    for (int c = 1; c <= kCountyCount; ++c) {
        const int n = std::clamp<int>(game.Counties[c].NumPlots, 0, kMaxPlots);
        plots += static_cast<size_t>(n);
        for (int p = 1; p <= n; ++p) names += 4 + game.PlotName[c][p].size();
    }
    const size_t months = static_cast<size_t>(std::clamp<int>(game.CurrentMonth, 0, kLastMonth));
    const size_t loans = static_cast<size_t>(
        std::clamp<int>(game.LoanCount, 0, std::max<int>(0, static_cast<int>(game.Loans.size()) - 1)));
    size_t sets = 0;
    for (int s = 1; s <= std::clamp<int>(game.GraphSetCount, 0, kMaxGraphSets); ++s) {
        sets += 44 + game.GraphSets[s].Name.size();
    }
    return 2 * static_cast<size_t>(kCountyCount * kMapWidth * kMapHeight) + 6 * kCountyCount + 42 * plots + 2 +
           months * (282 + 28 * kTagged + 26 * plots) + 16 * plots + 8 + 2 + loans * (42 + 2 * kTagged) + names + 2 +
           sets + 8;
}

// ---------------------------------------------------------------------------------------------
// Reading

// A file that is not a saved game this program can load; Detail says why.
struct BadSaveFile {
    std::string Detail;
};

class Reader {
public:
    static constexpr bool kReading = true;

    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Remaining() const { return bytes_.size() - pos_; }

    // Where the reader is, for the message of a failure.
    void At(const char* section, int county = 0, int month = 0, int index = 0, const char* indexName = nullptr) {
        section_ = section;
        county_ = county;
        month_ = month;
        index_ = index;
        indexName_ = indexName;
    }

    [[noreturn]] void Fail(const std::string& what) const { throw BadSaveFile{what + " (" + Place() + ")"}; }

    void Require(bool ok, const char* what, long long value) const {
        if (!ok) Fail(std::string(what) + " is " + std::to_string(value));
    }
    void RequireChartItem(const int16_t (&row)[4], int slot) const {
        // Rows 1..Count of a graph set are items the graph screen can show.
        if (!IsChartItem(ChartItem{row[1], row[2], row[3]})) {
            Fail("slot " + std::to_string(slot) + " holds group " + std::to_string(row[1]) + ", item " +
                 std::to_string(row[2]) + ", product or county " + std::to_string(row[3]) +
                 ", which the graph screen does not have");
        }
    }

    uint8_t U8() { return *Take(1); }
    uint16_t U16() {
        const uint8_t* p = Take(2);
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }
    uint32_t U32() {
        const uint8_t* p = Take(4);
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
               (static_cast<uint32_t>(p[3]) << 24);
    }
    uint64_t U64() {
        const uint64_t low = U32();
        const uint64_t high = U32();
        return low | (high << 32);
    }

    void I16(int16_t& v) { v = static_cast<int16_t>(U16()); }
    void I32(int32_t& v) { v = static_cast<int32_t>(U32()); }
    void F32(float& v) { v = Finite(std::bit_cast<float>(U32())); }
    void F64(double& v) { v = Finite(std::bit_cast<double>(U64())); }

    void Count(int16_t& v, int low, int high, const char* what) {
        I16(v);
        if (v < low || v > high) {
            Fail(std::string(what) + " is " + std::to_string(v) + ", outside " + std::to_string(low) + " to " +
                 std::to_string(high));
        }
    }

    // A live plot code: checked against its value set, and a mark is cleared (a mark is never an
    // order, and the next turn would take it for one).
    void LivePlotCode(int16_t& v, PlotField field) {
        I16(v);
        Require(IsPlotCode(field, v), PlotFieldName(field), v);
        v = Unmarked(field, v);
    }
    void LiveDrillOrder(int32_t& v) {
        I32(v);
        Require(IsDrillOrder(v), "the drilling order", v);
        v = UnmarkedDrillOrder(v);
    }

    void Tagged(TaggedNumber& n) {
        const int16_t code = static_cast<int16_t>(U16());
        switch (static_cast<TaggedKind>(code)) {
            case TaggedKind::Empty: n = TaggedNumber(); return;
            case TaggedKind::Int16: n = TaggedNumber::FromInt16(static_cast<int16_t>(U16())); return;
            case TaggedKind::Int32: n = TaggedNumber::FromInt32(static_cast<int32_t>(U32())); return;
            case TaggedKind::Float32: n = TaggedNumber(Finite(std::bit_cast<float>(U32()))); return;
            case TaggedKind::Float64: n = TaggedNumber(Finite(std::bit_cast<double>(U64()))); return;
            case TaggedKind::Decimal: {
                const int scale = U8();
                const int sign = U8();
                const UInt128 high = U32();
                const UInt128 low = U32();
                const UInt128 middle = U32();
                if (sign != 0x00 && sign != 0x80) Fail("a decimal number has the sign byte " + std::to_string(sign));
                const auto value = Decimal::FromParts((high << 64) | (middle << 32) | low, sign == 0x80, scale);
                if (!value) Fail("a decimal number has the scale " + std::to_string(scale));
                n = TaggedNumber(*value);
                return;
            }
        }
        Fail("a number has the unknown kind code " + std::to_string(code));
    }

    void Text(std::string& text, const char* what) {
        const auto length = static_cast<int32_t>(U32());
        if (length < 0) Fail("a text has the length " + std::to_string(length));
        if (static_cast<size_t>(length) > kMaxSavedTextCharacters) {
            Fail(std::string(what) + " has " + std::to_string(length) + " characters, more than the " +
                 std::to_string(kMaxSavedTextCharacters) + " any game holds");
        }
        if (static_cast<size_t>(length) > Remaining()) {
            Fail("a text has the length " + std::to_string(length) + " but only " + std::to_string(Remaining()) +
                 " bytes follow");
        }
        const auto* start = reinterpret_cast<const char*>(bytes_.data() + pos_);
        text = Cp1252ToUtf8(std::string_view(start, static_cast<size_t>(length)));
        pos_ += static_cast<size_t>(length);
    }

    void LoanCount(GameState& game) {
        I16(game.LoanCount);
        Require(game.LoanCount >= 0, "the number of loans", game.LoanCount);
        const size_t room = Remaining() / kMinLoanBytes;
        if (static_cast<size_t>(game.LoanCount) > room) {
            Fail("the number of loans is " + std::to_string(game.LoanCount) + " but the rest of the file holds " +
                 std::to_string(room) + " at the most");
        }
        game.Loans.assign(static_cast<size_t>(game.LoanCount) + 1, LoanRecord{});
    }

private:
    // No game holds a number that is not finite: the turn and the orders never make one, and every
    // rule that meets one (a maximum, a cost, a whole-number field) has no answer for it.
    template <typename Float>
    Float Finite(Float v) const {
        if (std::isnan(v)) Fail("a number field holds no number (NaN)");
        if (std::isinf(v)) Fail(std::string("a number field holds ") + (v < 0 ? "minus " : "") + "infinity");
        return v;
    }

    const uint8_t* Take(size_t n) {
        if (Remaining() < n) Fail("the file ends too early");
        const uint8_t* p = bytes_.data() + pos_;
        pos_ += n;
        return p;
    }

    std::string Place() const {
        std::string place = section_;
        if (county_ > 0) place += ", county " + std::to_string(county_);
        if (month_ > 0) place += ", month " + std::to_string(month_);
        if (index_ > 0 && indexName_ != nullptr) place += std::string(", ") + indexName_ + " " + std::to_string(index_);
        return place;
    }

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    const char* section_ = "the start of the file";
    int county_ = 0;
    int month_ = 0;
    int index_ = 0;
    const char* indexName_ = nullptr;
};

// The bound on the wells a file may have booked for drilling (kMaxBookedWells). The next turn
// draws once for every well ordered, so a damaged file booking two billion wells would freeze the
// game for seconds after the load (and stall the fuzzer for minutes on each such input). No game
// comes near the bound: a hundred million wells cost more than $100 billion even at the cheapest
// well ($1,000 on a struck motherlode), a hundred times the game's goal, while one turn of a file
// within it stays well under a second.
void CheckBookedDrilling(Reader& reader, const GameState& game) {
    const int64_t booked = BookedWells(game);
    if (booked > kMaxBookedWells) {
        reader.At("the plots");
        reader.Fail(std::to_string(booked) + " wells are booked for drilling, more than the " +
                    std::to_string(kMaxBookedWells) + " any game can pay for");
    }
}

// Every block of the six county maps belongs to no plot (0) or to one of the county's plots.
void CheckBlocks(Reader& reader, const GameState& game) {
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& county = game.Counties[c];
        for (int y = 0; y < kMapHeight; ++y) {
            for (int x = 0; x < kMapWidth; ++x) {
                const int16_t block = county.BlockAt(x, y);
                if (block < 0 || block > county.NumPlots) {
                    reader.At("the county maps", c);
                    reader.Fail("block (" + std::to_string(x) + ", " + std::to_string(y) + ") belongs to plot " +
                                std::to_string(block) + " of a county of " + std::to_string(county.NumPlots) +
                                " plots");
                }
            }
        }
    }
}

// "1 January 100": a day of the calendar as the refusals write it.
std::string DayText(double date) {
    const CivilDate day = CivilFromOleDate(date);
    return std::to_string(day.Day) + " " + MonthName(date) + " " + std::to_string(day.Year);
}

// The shortest decimal text that reads back as `value`, without an exponent below 10^16: "46372.9",
// "-700000", "1000000000000", "1.7e+308".
std::string ShortestText(double value) {
    char text[32];
    const auto format = std::fabs(value) < 1e16 ? std::chars_format::fixed : std::chars_format::scientific;
    const auto end = std::to_chars(text, text + sizeof text, value, format).ptr;
    return std::string(text, end);
}

// The start date must be a day a game can start on: one whose 120 months all lie within the calendar's
// years (IsGameStartDate). Every date a new game takes from the clock is one; any other would have the
// months' captions and the graph's row labels run past the calendar's end.
void CheckStartDate(Reader& reader, double date) {
    if (IsGameStartDate(date)) return;
    reader.Fail("the start date is " + ShortestText(date) + ", not a day from " + DayText(FirstGameStartDate()) +
                " to " + DayText(LastGameStartDate()));
}

// ---------------------------------------------------------------------------------------------
// Every section but the loan counts, written and read by the same walk so that both follow one
// order. G is GameState when reading and const GameState when writing.

template <typename Io, typename G>
void TransferSections(Io& io, G& game) {
    // The county maps, y fastest.
    for (int c = 1; c <= kCountyCount; ++c) {
        io.At("the county maps", c);
        auto& county = game.Counties[c];
        for (int x = 0; x < kMapWidth; ++x) {
            for (int y = 0; y < kMapHeight; ++y) io.I16(county.Block[y][x]);
        }
    }

    // The plots.
    for (int c = 1; c <= kCountyCount; ++c) {
        io.At("the plots", c);
        auto& county = game.Counties[c];
        io.Count(county.NumPlots, kMinPlots, kMaxPlots, "the number of plots");
        io.I32(county.MaxReserves);
        for (int p = 1; p <= county.NumPlots; ++p) {
            io.At("the plots", c, 0, p, "plot");
            io.I32(county.PlotTag[p]);
            io.F32(county.StrikePct[p]);
            io.LivePlotCode(county.SurveyState[p], PlotField::Survey);
            io.LivePlotCode(county.OwnState[p], PlotField::Own);
            io.I32(county.LandValue[p]);
            io.I32(county.Wells[p]);
            io.I32(county.CostPerWell[p]);
            io.I32(county.PumpingRate[p]);
            io.I32(county.InitialReserves[p]);
            io.I32(county.ReservesRemaining[p]);
            io.LiveDrillOrder(county.DrillOrder[p]);
            io.LivePlotCode(county.SaleState[p], PlotField::Sale);
        }
    }
    if constexpr (Io::kReading) {
        CheckBlocks(io, game);
        CheckBookedDrilling(io, game);
    }

    // The month being played.
    io.At("the month being played");
    io.Count(game.CurrentMonth, 1, kLastMonth, "the month being played");

    // The months played, each with its figures, markets, county history and results.
    for (int m = 1; m <= game.CurrentMonth; ++m) {
        io.At("the company's figures", 0, m);
        io.F64(game.Cash[m]);
        io.Tagged(game.CrudeInStock[m]);
        io.I32(game.Refineries[m]);
        io.I32(game.StorageUnits[m]);
        io.Tagged(game.StorageAvailable[m]);
        io.Tagged(game.SpareMonthly[m]);

        io.At("the crude market", 0, m);
        auto& crude = game.CrudeMarket[m];
        io.Tagged(crude.CrudeExported);
        for (int w = 1; w <= kCrudeFromWellsSaved; ++w) io.Tagged(crude.CrudeFromWells[w]);
        io.Tagged(crude.CrudeImported);
        io.Tagged(crude.CrudeDemand);
        io.F64(crude.ExportPrice);
        io.F64(crude.ImportPrice);

        for (int i = 0; i < kProductCount; ++i) {
            io.At("the product markets", 0, m, kFileProductOrder[i], "product");
            auto& product = game.ProductMarket[m].Product(kFileProductOrder[i]);
            io.Tagged(product.InStock);
            io.F64(product.RefineCost);
            io.F64(product.MarketPrice);
            io.Tagged(product.ToRefine);
            io.Tagged(product.ToSell);
        }

        io.At("the refinery and storage market", 0, m);
        auto& facility = game.FacilityMarket[m];
        io.I32(facility.RefineriesBought);
        io.I32(facility.RefineriesSold);
        io.I32(facility.RefineryCost);
        io.I32(facility.RefineryPrice);
        io.I32(facility.StorageUnitsBought);
        io.I32(facility.StorageUnitCost);
        io.I32(facility.StorageUnitPrice);
        io.I32(facility.StorageUnitsSold);

        for (int c = 1; c <= kCountyCount; ++c) {
            auto& history = game.CountyHistory[c][m];
            const int plots = game.Counties[c].NumPlots;
            for (int p = 1; p <= plots; ++p) {
                io.At("the county history", c, m, p, "plot");
                io.I32(history.DrillOrder[p]);
                io.Require(IsDrillOrder(history.DrillOrder[p]), "the drilling order", history.DrillOrder[p]);
                io.I16(history.SaleState[p]);
                io.Require(IsSaleState(history.SaleState[p]), "the sale state", history.SaleState[p]);
                io.I16(history.SurveyState[p]);
                io.Require(IsSurveyOrOwnState(history.SurveyState[p]), "the survey state", history.SurveyState[p]);
                io.I16(history.OwnState[p]);
                io.Require(IsSurveyOrOwnState(history.OwnState[p]), "the ownership state", history.OwnState[p]);
                io.I32(history.LandValue[p]);
                io.I32(history.Wells[p]);
                io.F64(history.ReservesRemaining[p]);
            }
            io.At("the county history", c, m);
            io.F64(history.MaxReserves);
        }

        io.At("the bank and the company's results", 0, m);
        io.F32(game.InterestRate[m]);
        io.I16(game.CreditRating[m]);
        io.Require(game.CreditRating[m] >= CreditRatingCode::D && game.CreditRating[m] <= CreditRatingCode::AAA,
                   "the credit rating", game.CreditRating[m]);
        io.F64(game.TotalDebt[m]);
        io.F64(game.NetWorth[m]);
        io.F64(game.AvgCrudeCost[m]);
        io.F64(game.RentDebt[m]);
        io.I16(game.RentOverdueMonths[m]);
        // The turn leaves only 0 or 1 here; a 2 would make the rent step seize the rent debt out of turn.
        io.Require(game.RentOverdueMonths[m] == 0 || game.RentOverdueMonths[m] == 1, "the months the rent is overdue",
                   game.RentOverdueMonths[m]);
        for (int p = 1; p <= kProductCount; ++p) io.F64(game.Breakeven[p][m]);
        io.F64(game.Taxes[m]);
    }

    // The plot values.
    for (int c = 1; c <= kCountyCount; ++c) {
        const int plots = game.Counties[c].NumPlots;
        for (int p = 1; p <= plots; ++p) {
            io.At("the plot values", c, 0, p, "plot");
            io.F64(game.PlotDepletedValue[c][p]);
            io.F64(game.PlotFullValue[c][p]);
        }
    }

    // The start date.
    io.At("the start date");
    io.F64(game.StartDate);
    if constexpr (Io::kReading) CheckStartDate(io, game.StartDate);

    // The loans.
    io.At("the loans");
    io.LoanCount(game);
    for (int i = 1; i <= game.LoanCount; ++i) {
        io.At("the loans", 0, 0, i, "loan");
        auto& loan = game.Loans[static_cast<size_t>(i)];
        io.I16(loan.MonthTaken);
        io.Require(loan.MonthTaken >= 1 && loan.MonthTaken <= game.CurrentMonth, "the month the loan was taken",
                   loan.MonthTaken);
        io.Tagged(loan.Arrears);
        io.F64(loan.MonthlyInterest);
        io.F32(loan.Rate);
        io.I16(loan.VariableRate);
        io.Require(IsFlag(loan.VariableRate), "the variable-rate flag", loan.VariableRate);
        io.F64(loan.Balance);
        io.I16(loan.MaturityMonth);
        io.Require(loan.MaturityMonth > loan.MonthTaken, "the maturity month", loan.MaturityMonth);
        io.F64(loan.PaymentDue);
        io.Tagged(loan.MonthlyPrincipal);
        io.F64(loan.ProcessingFee);
    }

    // The plot names.
    for (int c = 1; c <= kCountyCount; ++c) {
        const int plots = game.Counties[c].NumPlots;
        for (int p = 1; p <= plots; ++p) {
            io.At("the plot names", c, 0, p, "plot");
            io.Text(game.PlotName[c][p], "a plot name");
        }
    }

    // The graph sets.
    io.At("the graph sets");
    io.Count(game.GraphSetCount, 0, kMaxGraphSets, "the number of graph sets");
    for (int s = 1; s <= game.GraphSetCount; ++s) {
        io.At("the graph sets", 0, 0, s, "graph set");
        auto& set = game.GraphSets[s];
        io.Text(set.Name, "a graph set's name");
        for (int slot = 1; slot <= kChartSlots; ++slot) {
            for (int column = 1; column <= 3; ++column) io.I16(set.Items[slot][column]);
        }
        io.I16(set.ShowAtStart);
        io.Require(IsFlag(set.ShowAtStart), "the show-at-start flag", set.ShowAtStart);
        io.Count(set.Count, 0, kChartSlots, "the number of items in the graph set");
        // Rows beyond the count carry no meaning and are kept as they stand.
        for (int slot = 1; slot <= set.Count; ++slot) { io.RequireChartItem(set.Items[slot], slot); }
    }

    // The tax carried.
    io.At("the tax carried");
    io.F64(game.TaxCarry);
}

// The last section, which older files lack: the number of loans in each month.
void ReadLoanCounts(Reader& reader, GameState& game) {
    reader.At("the loan counts of the months");
    const size_t needed = 2 * static_cast<size_t>(game.CurrentMonth);
    if (reader.Remaining() == 0) {
        // Only the month being played is known: it holds the loans now held.
        for (int m = 1; m <= game.CurrentMonth; ++m) game.LoanCountHistory[m] = 0;
        game.LoanCountHistory[game.CurrentMonth] = game.LoanCount;
        return;
    }
    if (reader.Remaining() < needed) reader.Fail("the file ends too early");
    for (int m = 1; m <= game.CurrentMonth; ++m) reader.I16(game.LoanCountHistory[m]);
    if (reader.Remaining() > 0) {
        reader.At("the end of the saved game");
        reader.Fail(std::to_string(reader.Remaining()) + " more bytes follow");
    }
}

// The cost basis of each product's stock is not saved. At the loaded month it is what the saved
// breakeven price implies: the breakeven times the gallons the month began with (those in stock
// and those sold since); every other month holds none. Without this the first turn after a load
// would spread the refining of one month over the whole stock and the breakeven would drop.
void RebuildCostBasis(GameState& game) {
    const int m = game.CurrentMonth;
    for (int p = 1; p <= kProductCount; ++p) {
        for (int month = 0; month < kMonthSlots; ++month) game.ProductCostBasis[p][month] = TaggedNumber();
        const ProductMonthRecord& product = game.Product(m, p);
        try {
            game.ProductCostBasis[p][m] = TaggedNumber(game.Breakeven[p][m]) * (product.InStock + product.ToSell);
        } catch (const std::exception&) {
            // A value beyond every kind's range: start from no cost basis, as the turn would.
            game.ProductCostBasis[p][m] = TaggedNumber();
        }
    }
}

// What a load does beyond reading the file, done in `loaded`: the game in memory with the file's
// sections read over it. Everything no file holds keeps the value it had in memory: month 0 and
// the months after the loaded month, plot 0 and the plots beyond each county's count, the selected
// plots, the county and product names, the motherlode, the end-of-game totals and flags, the message
// queues, the chart selections, the save file's name and the program's settings. Only these are set,
// so that nothing of the game played before carries into the loaded one.
void ApplyLoadRules(GameState& loaded) {
    // The months after the loaded one lose the orders and the pumping that the turn does not clear
    // when it reaches a month.
    for (int m = loaded.CurrentMonth + 1; m <= kLastMonth; ++m) {
        CrudeMarketRecord& crude = loaded.CrudeMarket[m];
        crude.CrudeImported = TaggedNumber::FromInt16(0);
        crude.CrudeExported = TaggedNumber::FromInt16(0);
        for (int w = 1; w <= kCrudeFromWellsSaved; ++w) crude.CrudeFromWells[w] = TaggedNumber();
        FacilityMarketRecord& facility = loaded.FacilityMarket[m];
        facility.RefineriesBought = 0;
        facility.RefineriesSold = 0;
        facility.StorageUnitsBought = 0;
        facility.StorageUnitsSold = 0;
    }
    RebuildCostBasis(loaded);
    // The file holds no recovery count: it is replayed from the file's monthly ratings, so that the
    // loaded game recovers as the saved one would have and nothing of the game before runs on.
    loaded.CreditUpgradeCounter = CreditUpgradeCounterFromRatings(loaded);
    loaded.SelectedLoan = loaded.LoanCount > 0 ? 1 : 0;
    // The graph sets beyond the file's are emptied; the graph screen steps through and writes into
    // sets 0..GraphSetCount only.
    for (int s = loaded.GraphSetCount + 1; s <= kMaxGraphSets; ++s) loaded.GraphSets[s] = GraphSetRecord{};
    if (loaded.CurrentGraphSet < 0 || loaded.CurrentGraphSet > loaded.GraphSetCount) loaded.CurrentGraphSet = 0;
    if (loaded.GraphSetBeforeReview < 0 || loaded.GraphSetBeforeReview > loaded.GraphSetCount) {
        loaded.GraphSetBeforeReview = 0;
    }
}

// The game is replaced in one move that cannot fail, so it is never left half replaced.
static_assert(std::is_nothrow_move_assignable_v<GameState>);

// Reads and checks `bytes` over a copy of the game in `scratch`, applies the rules of a load there,
// and only then replaces the game with it; the reason on failure.
std::optional<std::string> Load(GameState& game, std::span<const uint8_t> bytes, LoadGameHost& host,
                                GameState& scratch) {
    try {
        scratch = game;
        Reader reader(bytes);
        TransferSections(reader, scratch);
        ReadLoanCounts(reader, scratch);
        ApplyLoadRules(scratch);
    } catch (const BadSaveFile& bad) { return bad.Detail; } catch (const std::bad_alloc&) {
        return std::string("there is not enough memory to read it");
    } catch (const std::exception& error) { return std::string(error.what()); }
    game = std::move(scratch);
    host.RedrawCountyPictures(game);
    return std::nullopt;
}

// The same, in a new game.
std::optional<std::string> Load(GameState& game, std::span<const uint8_t> bytes, LoadGameHost& host) {
    std::unique_ptr<GameState> scratch;
    try {
        scratch = GameState::Create();
    } catch (const std::bad_alloc&) { return std::string("there is not enough memory to read it"); }
    return Load(game, bytes, host, *scratch);
}

}  // namespace

int64_t BookedWells(const GameState& game) {
    int64_t booked = 0;
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& county = game.Counties[c];
        const int plots = std::clamp<int>(county.NumPlots, 0, kMaxPlots);
        for (int p = 1; p <= plots; ++p) booked += std::max<int32_t>(county.DrillOrder[p], 0);
    }
    return booked;
}

std::vector<uint8_t> EncodeSaveFile(const GameState& game) {
    std::vector<uint8_t> bytes;
    bytes.resize(SizeBound(game));  // room enough: the writer fills it without growing
    Writer writer(bytes);
    TransferSections(writer, game);
    for (int m = 1; m <= game.CurrentMonth; ++m) writer.I16(game.LoanCountHistory[m]);
    writer.Finish();
    return bytes;
}

SaveFileResult SaveGame(const GameState& game, const std::filesystem::path& path) {
    const std::string where = "The game could not be saved to \"" + path.string() + "\": ";
    std::vector<uint8_t> bytes;
    try {
        bytes = EncodeSaveFile(game);
    } catch (const std::bad_alloc&) {
        return SaveFileResult::Failure(where + "there is not enough memory.");
    } catch (const std::exception& error) { return SaveFileResult::Failure(where + error.what() + "."); }
    if (auto failure = ReplaceFile(path, bytes, FileSync::Synced)) {
        return SaveFileResult::Failure(where + failure->Reason + ". Any earlier file of that name is unchanged.");
    }
    return SaveFileResult::Success();
}

void SetSaveFileName(GameState& game, const std::filesystem::path& file) { game.SaveFileName = file.string(); }

SaveFileResult SaveGame(const GameState& game) { return SaveGame(game, std::filesystem::path(game.SaveFileName)); }

SaveFileResult LoadSaveFile(GameState& game, std::span<const uint8_t> bytes, LoadGameHost& host) {
    if (auto failure = Load(game, bytes, host)) {
        return SaveFileResult::Failure("This is not a saved game that can be loaded: " + *failure +
                                       ". The game in play is unchanged.");
    }
    return SaveFileResult::Success();
}

SaveFileResult LoadSaveFile(GameState& game, std::span<const uint8_t> bytes, LoadGameHost& host, GameState& scratch) {
    if (&scratch == &game) return SaveFileResult::Failure("The saved game cannot be read into the game in play.");
    if (auto failure = Load(game, bytes, host, scratch)) {
        return SaveFileResult::Failure("This is not a saved game that can be loaded: " + *failure +
                                       ". The game in play is unchanged.");
    }
    return SaveFileResult::Success();
}

SaveFileResult LoadGame(GameState& game, const std::filesystem::path& path, LoadGameHost& host) {
    const std::string where = "The game could not be loaded from \"" + path.string() + "\": ";
    std::vector<uint8_t> bytes;
    try {
        if (auto failure = ReadWholeFile(path, kMaxSaveFileBytes, "it is far too large to be a saved game", bytes)) {
            return SaveFileResult::Failure(where + *failure + ".");
        }
    } catch (const std::bad_alloc&) {
        return SaveFileResult::Failure(where + "there is not enough memory to read it.");
    }
    if (auto failure = Load(game, bytes, host)) {
        return SaveFileResult::Failure(where + "it is not a saved game that can be loaded: " + *failure +
                                       ". The game in play is unchanged.");
    }
    return SaveFileResult::Success();
}

SaveFileResult LoadGame(GameState& game, LoadGameHost& host) {
    return LoadGame(game, std::filesystem::path(game.SaveFileName), host);
}

}  // namespace gusherton
