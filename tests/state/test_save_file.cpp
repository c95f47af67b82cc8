/*
 * Checks the save-file encoder and loader against a small game whose file is laid out byte by
 * byte, then against sample games in round trips, what a load resets and keeps, and a long list of
 * damaged files. HandFile builds the expected little-endian bytes and records named offsets, so
 * PatchU16, PatchU32, PatchF64, ReplaceText and the Damage table can corrupt one field at a time.
 * Most tests pair EncodeSaveFile with LoadSaveFile: a file must load back to the same saved fields
 * and re-encode to the same bytes. A refused file must leave the target game unchanged and the
 * host uncalled. GameInPlay holds the game that bad files are loaded into, and its destructor
 * checks that the game's encoding never changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/decimal.h"
#include "numeric/tagged_number.h"
#include "state/calendar.h"
#include "state/credit_recovery.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/test_save_file_checks.h"
#include "state/test_save_file_games.h"

namespace gusherton {
namespace {

using save_samples::BuildSampleGame;
using namespace save_checks;
using testing::GameFields;
using testing::SameGame;
using testing::SameTagged;

// ---------------------------------------------------------------------------------------------
// A small game and its file, written out field by field

// Little-endian bytes put together by hand, with named places to damage later.
struct HandFile {
    // Every writer appends here, so a field's offset is simply the byte count before it is
    // written.
    std::vector<uint8_t> Bytes;
    // Name to offset of the field written right after Mark was called; patches go through at(), so
    // a misspelled name throws std::out_of_range and the test fails rather than patching the wrong
    // place.
    std::map<std::string, size_t> Marks;

    // Records the current end of Bytes; marking the same name twice keeps only the later offset.
    void Mark(const std::string& name) { Marks[name] = Bytes.size(); }
    // Each int keeps only its low 8 bits, so 0xE9 and 0x80 land as single bytes; tagged numbers
    // are written this way, their two-byte kind code first and then the payload.
    void Raw(std::initializer_list<int> bytes) {
        for (int b : bytes) Bytes.push_back(static_cast<uint8_t>(b));
    }
    // Low byte first, only the low 16 bits: U16(0xFFFF) gives FF FF, the form the file uses for
    // true flags and for the surveyed and owned states.
    void U16(uint32_t v) { Raw({static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF)}); }
    // Least significant byte first, so U32(0x01020304) gives 04 03 02 01, as the plot tag shows in
    // the hand file.
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) Bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) Bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Zero bytes stand for plots, counties and sections that hold nothing: a zero state code, a
    // zero number and a text of length 0 all encode as zeros.
    void Zeros(size_t n) { Bytes.insert(Bytes.end(), n, 0); }
    // A tagged number of kind 0 is only its two-byte kind code, with no payload after it.
    void Empty() { U16(0); }
};

// Overwrites in place without changing the file's length; at() throws if the offset runs past the
// end. A negative value cast to uint16_t arrives as its two's complement, so -1 writes FF FF.
void PatchU16(std::vector<uint8_t>& bytes, size_t at, uint16_t v) {
    bytes.at(at) = static_cast<uint8_t>(v);
    bytes.at(at + 1) = static_cast<uint8_t>(v >> 8);
}
void PatchU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.at(at + static_cast<size_t>(i)) = static_cast<uint8_t>(v >> (8 * i));
}
// std::bit_cast keeps the double's exact IEEE 754 bits, so NaN, infinities and values such as
// 1.7e308 reach the file just as a writer would store them.
void PatchF64(std::vector<uint8_t>& bytes, size_t at, double v) {
    const auto bits = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) bytes.at(at + static_cast<size_t>(i)) = static_cast<uint8_t>(bits >> (8 * i));
}

// Puts a text of `length` characters in place of the text at `at` (its length field and bytes).
void ReplaceText(std::vector<uint8_t>& bytes, size_t at, size_t length) {
    // The old four-byte little-endian length tells how many bytes to remove before the new text
    // goes in.
    uint32_t old = 0;
    for (int i = 0; i < 4; ++i) old |= static_cast<uint32_t>(bytes.at(at + static_cast<size_t>(i))) << (8 * i);
    const auto start = bytes.begin() + static_cast<long>(at + 4);
    // Erasing and inserting shift every byte after the text, so marks recorded past `at` no longer
    // point at their fields; the callers only load the result and patch nothing afterward.
    bytes.erase(start, start + static_cast<long>(old));
    bytes.insert(bytes.begin() + static_cast<long>(at + 4), length, static_cast<uint8_t>('x'));
    // The length field is rewritten last, once the bytes are in place: for kMaxSavedTextCharacters
    // + 1 it states 1,025.
    PatchU32(bytes, at, static_cast<uint32_t>(length));
}

// Two plots in every county, one month, one loan, one graph set.
std::unique_ptr<GameState> SmallGame() {
    auto game = GameState::Create();
    GameState& g = *game;
    // Two plots in each county, the fewest a file allows (NumPlots 1 is refused), keep every
    // county's plot section at 6 + 2 × 42 bytes.
    for (int c = 1; c <= 6; ++c) {
        g.Counties[c].NumPlots = 2;
        g.Counties[c].MaxReserves = 1000 * c;
    }
    CountyRecord& one = g.Counties[1];
    // Blocks hold plot numbers, and a block above NumPlots or below 0 is refused, so only 0, 1 and
    // 2 appear.
    one.BlockAt(0, 0) = 1;
    one.BlockAt(0, 1) = 2;
    one.BlockAt(1, 0) = 2;
    // The very last block of the last county, so a map section written with a wrong width or
    // height would misplace this one nonzero value.
    g.Counties[6].BlockAt(100, 80) = 1;
    one.PlotTag[1] = 0x01020304;
    one.StrikePct[1] = 0.5f;
    one.SurveyState[1] = SurveyStateCode::Surveyed;
    one.OwnState[1] = OwnStateCode::Owned;
    one.LandValue[1] = 200000;
    one.Wells[1] = 1;
    one.CostPerWell[1] = 5000;
    one.PumpingRate[1] = 1200;
    one.InitialReserves[1] = 1000000;
    one.ReservesRemaining[1] = 999000;
    // Plot 2 carries marks of the land-plot screen: the file holds the unmarked states.
    one.SurveyState[2] = SurveyStateCode::SurveyMarked;
    one.OwnState[2] = OwnStateCode::PurchaseMarked;
    one.DrillOrder[2] = DrillOrderCode::DrillMarked;
    one.SaleState[2] = SaleStateCode::SaleMarked;

    // One month played keeps a single month of figures in the file; the layout below writes month
    // 1 only.
    g.CurrentMonth = 1;
    g.Cash[1] = 1000000;
    // FromInt32 selects tagged kind 3 with a four-byte payload, matching the {3, 0, ...} bytes of
    // the hand file.
    g.CrudeInStock[1] = TaggedNumber::FromInt32(1000000);
    g.Refineries[1] = 1;
    g.StorageUnits[1] = 1;
    // Magnitude with high word 1, middle word 2, low word 3; scale 4.
    g.StorageAvailable[1] = TaggedNumber(*Decimal::FromParts((UInt128{1} << 64) | (UInt128{2} << 32) | 3, false, 4));
    CrudeMarketRecord& crude = g.CrudeMarket[1];
    // The month's tagged fields use Int16, Float32, Float64, Int32 and Decimal in turn, so the
    // hand file checks each kind's code and payload width.
    crude.CrudeExported = TaggedNumber::FromInt16(0);
    crude.CrudeFromWells[1] = TaggedNumber(1.5f);
    // Only wells 1 and 7 carry values; wells 2 to 6 stay empty and are written as kind 0.
    crude.CrudeFromWells[7] = TaggedNumber(2.0);
    crude.CrudeImported = TaggedNumber::FromInt16(7);
    crude.CrudeDemand = TaggedNumber::FromInt32(50000000);
    crude.ExportPrice = 0.125;
    crude.ImportPrice = 0.25;
    for (int p = 1; p <= 5; ++p) {
        // Stock is 10 × the product code and the price equals the code, so each product's pair in
        // the hand file shows which code sits at which place in the file's product order.
        g.Product(1, p).InStock = TaggedNumber::FromInt16(static_cast<int16_t>(10 * p));
        g.Product(1, p).MarketPrice = p;
    }
    g.Product(1, ProductCode::Gasoline).ToSell = TaggedNumber::FromInt16(5);
    FacilityMarketRecord& facility = g.FacilityMarket[1];
    facility.RefineriesBought = 1;
    facility.RefineriesSold = 2;
    facility.RefineryCost = 3;
    facility.RefineryPrice = 4;
    facility.StorageUnitsBought = 5;
    facility.StorageUnitCost = 6;
    facility.StorageUnitPrice = 7;
    facility.StorageUnitsSold = 8;
    // Month 1, county 1, the one month of history the file holds.
    CountyHistoryRecord& history = g.CountyHistory[1][1];
    history.DrillOrder[1] = 3;
    // History keeps states that are orders and sales in progress: FindingBuyer and PurchaseOrdered
    // are written as 2 and 0xFFFE.
    history.SaleState[1] = SaleStateCode::FindingBuyer;
    history.SurveyState[1] = SurveyStateCode::Surveyed;
    history.OwnState[1] = OwnStateCode::PurchaseOrdered;
    history.LandValue[1] = 9;
    history.Wells[1] = 4;
    history.ReservesRemaining[1] = 0.5;
    history.MaxReserves = 1.0;
    g.InterestRate[1] = 0.125f;
    g.CreditRating[1] = CreditRatingCode::AAA;
    g.NetWorth[1] = 2.0;
    g.RentOverdueMonths[1] = 1;
    g.Breakeven[ProductCode::Gasoline][1] = 0.5;
    g.PlotDepletedValue[1][1] = 1.0;
    g.PlotFullValue[1][1] = 2.0;
    // A start date well inside the range the loader accepts, so only the damage rows test its
    // ends.
    g.StartDate = 32768.0;
    g.LoanCount = 1;
    // Loans has LoanCount + 1 entries and entry 0 is not written, so the single loan lives at
    // index 1.
    g.Loans.assign(2, LoanRecord{});
    LoanRecord& loan = g.Loans[1];
    loan.MonthTaken = 1;
    loan.Arrears = TaggedNumber(*Decimal::FromParts(25, true, 1));  // -2.5
    loan.Rate = 0.25f;
    loan.VariableRate = kTrue;
    loan.Balance = 1024.0;
    loan.MaturityMonth = 14;
    loan.MonthlyPrincipal = TaggedNumber(0.5);
    g.PlotName[1][1] = "Caf\xC3\xA9";   // "Café"
    g.PlotName[6][2] = "\xE2\x82\xAC";  // "€"
    // Items is filled only in slot 2 while Count says two slots are in use, so slot 1 is written
    // as zeros.
    g.GraphSetCount = 1;
    GraphSetRecord& set = g.GraphSets[1];
    set.Name = "Net";
    set.Items[2][1] = ChartGroupCode::Products;
    set.Items[2][2] = 5;
    set.Items[2][3] = ProductCode::FuelOil;
    set.ShowAtStart = kTrue;
    set.Count = 2;
    // A negative value in the last section before the optional loan counts.
    g.TaxCarry = -1.0;
    // The loan count of the month played, the one section a file may leave out.
    g.LoanCountHistory[1] = 1;
    return game;
}

// The file of SmallGame(), field by field.
HandFile SmallGameFile() {
    HandFile f;
    // County maps: x 0..100, y 0..80 with y fastest, 16,362 bytes a county.
    f.Mark("maps");
    f.U16(1);  // county 1 (0, 0)
    f.U16(2);  // (0, 1)
    // After (0, 0) and (0, 1) come y 2 to 80 of column 0, 79 values, so the next value written is
    // (1, 0), the 82nd of the county.
    f.Zeros(2 * 79);
    f.Mark("block(1,0)");
    f.U16(2);  // (1, 0)
    // 16,362 = 101 × 81 blocks × 2 bytes; 82 blocks of county 1 are written so far, leaving 16,362
    // − 164 zero bytes.
    f.Zeros(16362 - 2 * 82);
    // Counties 2 to 5 hold no blocks.
    f.Zeros(16362 * 4);
    // County 6 is zero up to its last block, (100, 80), whose two bytes follow.
    f.Zeros(16362 - 2);
    f.U16(1);  // county 6 (100, 80), its last block
    // Plots.
    for (int c = 1; c <= 6; ++c) {
        f.Mark("NumPlots" + std::to_string(c));
        f.U16(2);
        f.U32(1000u * static_cast<uint32_t>(c));
        if (c == 1) {
            f.U32(0x01020304);
            f.U32(0x3F000000);  // 0.5f
            // Marks on single state fields let the damage and mark tests patch codes such as 1, -4
            // or the marked states at exactly these bytes.
            f.Mark("SurveyState1");
            f.U16(0xFFFF);  // Surveyed
            f.Mark("OwnState1");
            f.U16(0xFFFF);  // Owned
            f.U32(200000);
            f.U32(1);
            f.U32(5000);
            f.U32(1200);
            f.U32(1000000);
            f.U32(999000);
            f.Mark("DrillOrder1");
            f.U32(0);
            f.Mark("SaleState1");
            f.U16(0);
            f.Zeros(42);  // plot 2: every mark written as its unmarked state
        } else {
            // Both plots of counties 2 to 6 are empty: 2 × 42 zero bytes.
            f.Zeros(84);
        }
    }
    // The month.
    f.Mark("CurrentMonth");
    f.U16(1);
    // Month 1.
    f.U64(0x412E848000000000);  // Cash 1,000,000
    f.Mark("CrudeInStockKind");
    f.Raw({3, 0, 0x40, 0x42, 0x0F, 0x00});  // Int32 1,000,000
    f.U32(1);
    f.U32(1);
    // A Decimal payload is 14 bytes after the kind: scale, a sign byte (0 here, 0x80 for a
    // negative value as in Arrears), then the magnitude's high, low and middle words, so
    // SmallGame's high 1, middle 2, low 3 appear as 1, 3, 2.
    f.Mark("StorageAvailable");
    f.Raw({14, 0, 4, 0x00, 1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0});  // Decimal: scale, sign, high, low, middle
    f.Empty();                                                    // SpareMonthly
    f.Raw({2, 0, 0, 0});                                          // CrudeExported Int16 0
    f.Raw({4, 0, 0x00, 0x00, 0xC0, 0x3F});                        // CrudeFromWells(1) Float32 1.5
    for (int w = 2; w <= 6; ++w) f.Empty();
    f.Raw({5, 0, 0, 0, 0, 0, 0, 0, 0, 0x40});  // CrudeFromWells(7) Float64 2
    f.Raw({2, 0, 7, 0});                       // CrudeImported
    f.Raw({3, 0, 0x80, 0xF0, 0xFA, 0x02});     // CrudeDemand 50,000,000
    f.U64(0x3FC0000000000000);                 // ExportPrice 0.125
    f.U64(0x3FD0000000000000);                 // ImportPrice 0.25
    // Products: fuel oil, gasoline, lubricants, kerosene, oil products.
    const struct {
        int stock;
        uint64_t price;
    } products[] = {{30, 0x4008000000000000},
                    {20, 0x4000000000000000},
                    {10, 0x3FF0000000000000},
                    {50, 0x4014000000000000},
                    {40, 0x4010000000000000}};
    // Per product: stock as Int16, an eight-byte zero, the market price, then ToRefine and ToSell;
    // gasoline is the one with stock 20, so its ToSell of 5 is the only one that is not empty.
    for (const auto& product : products) {
        f.Raw({2, 0, product.stock, 0});
        f.U64(0);
        f.U64(product.price);
        f.Empty();  // ToRefine
        if (product.stock == 20) {
            f.Raw({2, 0, 5, 0});  // gasoline's ToSell
        } else {
            f.Empty();
        }
    }
    for (uint32_t v = 1; v <= 8; ++v) f.U32(v);  // the facility market in its file order
    // County history.
    f.Mark("History");
    // History per plot is 26 bytes: drilling order (4), sale, survey and ownership states (2
    // each), land value and wells (4 each), reserves remaining (8); each county ends with its
    // MaxReserves.
    f.U32(3);
    f.Mark("HistorySaleState");
    f.U16(2);
    f.U16(0xFFFF);
    f.U16(0xFFFE);
    f.U32(9);
    f.U32(4);
    f.U64(0x3FE0000000000000);
    f.Zeros(26);                // plot 2
    f.U64(0x3FF0000000000000);  // MaxReserves 1
    // Counties 2 to 6 have two empty plot histories and a zero MaxReserves each.
    for (int c = 2; c <= 6; ++c) f.Zeros(2 * 26 + 8);
    f.U32(0x3E000000);  // InterestRate 0.125
    f.Mark("CreditRating");
    // AAA is written as 6; the damage rows show that 0 and 7 are refused.
    f.U16(6);
    f.U64(0);                   // TotalDebt
    f.U64(0x4000000000000000);  // NetWorth 2
    f.U64(0);                   // AvgCrudeCost
    f.U64(0);                   // RentDebt
    f.U16(1);                   // RentOverdueMonths
    // Five breakevens follow in the product file order, so gasoline's is the second.
    f.U64(0);
    f.U64(0x3FE0000000000000);  // Breakeven of gasoline
    f.U64(0);
    f.U64(0);
    f.U64(0);
    f.U64(0);  // Taxes
    // Plot values.
    f.U64(0x3FF0000000000000);
    f.U64(0x4000000000000000);
    f.Zeros(16 + 5 * 32);
    // Start date.
    f.Mark("StartDate");
    f.U64(0x40E0000000000000);  // 32768
    // Loans.
    f.Mark("LoanCount");
    f.U16(1);
    f.Mark("MonthTaken");
    // The loan's fields follow in this order; the damage rows patch MonthTaken, VariableRate and
    // MaturityMonth through these marks.
    f.U16(1);
    f.Raw({14, 0, 1, 0x80, 0, 0, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0});  // Arrears -2.5
    f.U64(0);                                                      // MonthlyInterest
    f.U32(0x3E800000);                                             // Rate 0.25
    f.Mark("VariableRate");
    f.U16(0xFFFF);
    f.U64(0x4090000000000000);  // Balance 1024
    f.Mark("MaturityMonth");
    f.U16(14);
    f.U64(0);                                     // PaymentDue
    f.Raw({5, 0, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F});  // MonthlyPrincipal Float64 0.5
    f.U64(0);                                     // ProcessingFee
    // Plot names, Windows-1252.
    f.Mark("PlotName1");
    // Each text is a four-byte length and then its Windows-1252 bytes: "Café" is five UTF-8 bytes
    // in memory but four here, with é as the single byte 0xE9.
    f.Raw({4, 0, 0, 0, 'C', 'a', 'f', 0xE9});
    // County 1's plot 2 has no name: length 0 and no bytes.
    f.U32(0);
    // Counties 2 to 5 have two empty names each, 4 bytes apiece.
    for (int c = 2; c <= 5; ++c) f.Zeros(8);
    // County 6's plot 1 is empty; its plot 2 holds the euro sign, one byte 0x80 in Windows-1252.
    f.U32(0);
    f.Raw({1, 0, 0, 0, 0x80});
    // Graph sets.
    f.Mark("GraphSetCount");
    f.U16(1);
    f.Mark("GraphSetName");
    // The set's name, then six item slots of three two-byte fields each (group, item, product or
    // county), then the show-at-start flag and the number of slots in use.
    f.Raw({3, 0, 0, 0, 'N', 'e', 't'});
    f.Mark("Items");
    f.Zeros(6);                 // slot 1: General, Net Worth
    f.Raw({2, 0, 5, 0, 3, 0});  // slot 2: Products, Breakeven, fuel oil
    // Slots 3 to 6 are unused.
    f.Zeros(4 * 6);
    f.Mark("ShowAtStart");
    f.U16(0xFFFF);
    f.Mark("SetCount");
    f.U16(2);
    // Tax carried.
    f.U64(0xBFF0000000000000);  // -1
    // Loan counts.
    f.Mark("LoanCounts");
    // One loan count for each month played; a file may end just before this section, and the cut
    // test allows only that cut.
    f.U16(1);
    // End equals the file's length, so of its cuts only the one a byte before it falls inside the
    // file.
    f.Mark("End");
    return f;
}

TEST(SaveFile, SmallGameWritesTheBytesLaidOutByHand) {
    const auto game = SmallGame();
    const HandFile expected = SmallGameFile();
    const std::vector<uint8_t> actual = EncodeSaveFile(*game);
    // The size is asserted first, so a layout slip shows as a length mismatch; the loop then stops
    // at the first differing byte and names its offset, which the marks above help place.
    ASSERT_EQ(actual.size(), expected.Bytes.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        ASSERT_EQ(actual[i], expected.Bytes[i]) << "first difference at byte " << i;
    }
    // ExpectedFileSize works the length out from the game alone and must agree with both the
    // encoder and the hand layout.
    EXPECT_EQ(actual.size(), ExpectedFileSize(*game));
}

TEST(SaveFile, SmallGameFileLoadsBackWithTheMarksCleared) {
    const auto original = SmallGame();
    auto loaded = GameState::Create();
    RecordingHost host;
    const HandFile file = SmallGameFile();
    const SaveFileResult result = LoadSaveFile(*loaded, file.Bytes, host);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_TRUE(result.Message.empty());

    // The file holds zeros for plot 2's marks, so the expected game is SmallGame with those fields
    // set to their unmarked states.
    auto expected = SmallGame();
    CountyRecord& one = expected->Counties[1];
    one.SurveyState[2] = SurveyStateCode::NotSurveyed;
    one.OwnState[2] = OwnStateCode::NotOwned;
    one.DrillOrder[2] = DrillOrderCode::NoDrillOrder;
    one.SaleState[2] = SaleStateCode::NotForSale;
    EXPECT_TRUE(SameGame(*expected, *loaded, GameFields::Saved));
    EXPECT_EQ(loaded->PlotName[1][1], "Caf\xC3\xA9");
    EXPECT_EQ(loaded->PlotName[6][2], "\xE2\x82\xAC");
    // SelectedLoan is not in the file; the load sets it to 1 because the file holds a loan.
    EXPECT_EQ(loaded->SelectedLoan, 1);
    // The host is called once per successful load.
    EXPECT_EQ(host.Calls, 1);
}

// ---------------------------------------------------------------------------------------------
// Round trips

TEST(SaveFile, PlayedGamesComeBackIdenticalWithEveryKind) {
    // The first month, a short game, a middle month and the last month, each with its own seed.
    for (const int months : {1, 2, 37, 120}) {
        SCOPED_TRACE("month " + std::to_string(months));
        const auto original = BuildSampleGame(months, 1000u + static_cast<uint64_t>(months), 2);
        const std::vector<uint8_t> bytes = EncodeSaveFile(*original);
        EXPECT_EQ(bytes.size(), ExpectedFileSize(*original));

        // Into an empty game and into another game further on: the saved items are the file's.
        auto fresh = GameState::Create();
        // The second target is further on: for 37 months played it is a game at month 102 (120 −
        // 37 / 2 in integer division), so it holds more than the file.
        auto other = BuildSampleGame(120 - months / 2, 77);
        RecordingHost host;
        for (GameState* target : {fresh.get(), other.get()}) {
            const SaveFileResult result = LoadSaveFile(*target, bytes, host);
            ASSERT_TRUE(result.Ok) << result.Message;
            EXPECT_TRUE(SameGame(*original, *target, GameFields::Saved));
            // Re-encoding the loaded game must give the same bytes, so no field is lost or changed
            // on the way back.
            EXPECT_EQ(EncodeSaveFile(*target), bytes);
        }
        // The same host takes both loads, one per target.
        EXPECT_EQ(host.Calls, 2);
    }
}

TEST(SaveFile, SampleGamesHoldEveryKindTheyAreMeantToTest) {
    // Guards the round trip above against a sample that lost its Decimal or Empty values.
    const auto game = BuildSampleGame(120, 1120, 2);
    // Indexed by the numeric kind code, so 15 entries cover codes 0 to 14.
    bool kinds[15] = {};
    bool negativeDecimal = false;
    for (int m = 1; m <= 120; ++m) {
        for (const TaggedNumber* n : {&game->StorageAvailable[m], &game->CrudeInStock[m], &game->SpareMonthly[m]}) {
            kinds[static_cast<int>(n->Kind())] = true;
            negativeDecimal |= n->Kind() == TaggedKind::Decimal && n->AsDecimal().IsNegative();
        }
    }
    // Kind codes 0, 2, 3, 4, 5 and 14 must each appear somewhere in the 120 months sampled, or the
    // round trip would not cover them.
    for (int kind : {0, 2, 3, 4, 5, 14}) EXPECT_TRUE(kinds[kind]) << kind;
    EXPECT_TRUE(negativeDecimal);
}

TEST(SaveFile, MapsRunThroughYFastest) {
    auto game = SmallGame();
    CountyRecord& county = game->Counties[4];
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) county.BlockAt(x, y) = static_cast<int16_t>(x == y ? 1 : (x + y) % 3);
    county.BlockAt(100, 0) = 2;
    county.BlockAt(0, 80) = 1;
    const std::vector<uint8_t> bytes = EncodeSaveFile(*game);
    // County 4 starts after three counties of 16,362 bytes.
    const size_t start = 3 * 16362;
    for (int x = 0; x < kMapWidth; ++x) {
        for (int y = 0; y < kMapHeight; ++y) {
            // Value index y + 81 × x: y runs fastest, so (1, 0) sits 81 values after (0, 0).
            const size_t at = start + 2 * static_cast<size_t>(y + kMapHeight * x);
            ASSERT_EQ(bytes[at] | (bytes[at + 1] << 8), county.BlockAt(x, y)) << "block (" << x << ", " << y << ")";
        }
    }
    // (0, 80) is the 81st value of the county, (100, 0) the 8,101st.
    EXPECT_EQ(bytes[start + 2 * 80], 1);
    EXPECT_EQ(bytes[start + 2 * 8100], 2);
}

TEST(SaveFile, TextsAreWindows1252WithUnmappableCharactersAsQuestionMarks) {
    auto game = SmallGame();
    game->PlotName[1][2] = "\xC3\xBC\xE2\x80\x94\xE4\xB8\xAD";  // "ü—" and a character 1252 lacks
    const std::vector<uint8_t> bytes = EncodeSaveFile(*game);
    // The mark points at county 1's plot 1 name; its length and four bytes take 8, which brings
    // the offset to plot 2's name.
    const size_t at = SmallGameFile().Marks.at("PlotName1") + 8;
    // Three characters in three bytes: ü as 0xFC, the dash as 0x97 and the character 1252 lacks as
    // a question mark; the length field counts bytes.
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0xFC, 0x97, '?'};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin() + static_cast<long>(at)));
    auto loaded = GameState::Create();
    LoadGameHost host;
    ASSERT_TRUE(LoadSaveFile(*loaded, bytes, host).Ok);
    // The question mark stays on load, while the two characters 1252 has come back as the same
    // UTF-8.
    EXPECT_EQ(loaded->PlotName[1][2], "\xC3\xBC\xE2\x80\x94?");
}

// ---------------------------------------------------------------------------------------------
// What a load resets and keeps

TEST(SaveFile, LoadResetsWhatTheTurnWouldCarryOverAndKeepsTheRest) {
    // Saved at month 10 and loaded into a game at month 50, so the target holds figures in months
    // the file does not reach.
    const auto saved = BuildSampleGame(10, 10);
    const std::vector<uint8_t> bytes = EncodeSaveFile(*saved);

    auto game = BuildSampleGame(50, 50);
    GameState& g = *game;
    // Each of these gets a value a fresh game would not have, to tell what the load keeps from
    // what it resets.
    g.CreditUpgradeCounter = 4;
    for (int p = 1; p <= 5; ++p)
        for (int m = 0; m <= 120; ++m) g.ProductCostBasis[p][m] = TaggedNumber(123.0);
    g.MotherlodeCounty = 3;
    g.MotherlodePlot = 9;
    g.WarningCount = 1;
    g.Warnings[1] = "Old warning";
    g.CurrentChart[1][1] = ChartGroupCode::Bank;
    g.GameStartTick = 4242;
    g.TotalBorrowed = TaggedNumber(5.0);
    g.GameEnded = kTrue;
    g.CountyName[2] = "Second";
    g.Counties[2].SelectedPlot = 7;
    g.Counties[2].PlotTag[0] = 99;
    g.Cash[0] = 1000000;
    g.Cash[60] = 31;
    g.CrudeMarket[60].CrudeFromWells[0] = TaggedNumber(8.0);
    g.CrudeMarket[60].CrudeDemand = TaggedNumber(6.0);
    g.SaveFileName = "/somewhere/old.sav";

    RecordingHost host;
    const SaveFileResult result = LoadSaveFile(g, bytes, host);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_TRUE(SameGame(*saved, g, GameFields::Saved));

    // Months after the loaded month lose their crude orders, pumping and facility trades; other
    // fields there, such as month 60's demand, stay.
    for (int m = 11; m <= 120; ++m) {
        SCOPED_TRACE(m);
        const CrudeMarketRecord& crude = g.CrudeMarket[m];
        EXPECT_TRUE(SameTagged(crude.CrudeImported, TaggedNumber::FromInt16(0)));
        EXPECT_TRUE(SameTagged(crude.CrudeExported, TaggedNumber::FromInt16(0)));
        for (int w = 1; w <= 7; ++w) EXPECT_TRUE(crude.CrudeFromWells[w].IsEmpty());
        EXPECT_EQ(g.FacilityMarket[m].RefineriesBought, 0);
        EXPECT_EQ(g.FacilityMarket[m].RefineriesSold, 0);
        EXPECT_EQ(g.FacilityMarket[m].StorageUnitsBought, 0);
        EXPECT_EQ(g.FacilityMarket[m].StorageUnitsSold, 0);
    }
    for (int p = 1; p <= 5; ++p) {
        for (int m = 0; m <= 120; ++m) {
            // Month 10 is the only month given a cost basis by the load.
            if (m == 10) continue;
            ASSERT_TRUE(g.ProductCostBasis[p][m].IsEmpty()) << "product " << p << " month " << m;
        }
        // At the loaded month the stock the month began with at the saved breakeven.
        const ProductMonthRecord& product = saved->Product(10, p);
        // The month's cost basis is breakeven × (InStock + ToSell) from the saved game, compared
        // within a relative 1e-12 plus 1e-9.
        const double expected = saved->Breakeven[p][10] * (product.InStock.ToDouble() + product.ToSell.ToDouble());
        EXPECT_NEAR(g.ProductCostBasis[p][10].ToDouble(), expected, std::abs(expected) * 1e-12 + 1e-9) << p;
    }
    // The recovery count is replayed from the file's ratings, whatever the game in memory ran.
    EXPECT_EQ(g.CreditUpgradeCounter, CreditUpgradeCounterFromRatings(*saved));
    EXPECT_EQ(g.SelectedLoan, 1);

    // Unsaved items of the running program stay as they were.
    EXPECT_EQ(g.MotherlodeCounty, 3);
    EXPECT_EQ(g.MotherlodePlot, 9);
    EXPECT_EQ(g.WarningCount, 1);
    EXPECT_EQ(g.Warnings[1], "Old warning");
    EXPECT_EQ(g.CurrentChart[1][1], ChartGroupCode::Bank);
    EXPECT_EQ(g.GameStartTick, 4242);
    EXPECT_TRUE(SameTagged(g.TotalBorrowed, TaggedNumber(5.0)));
    EXPECT_EQ(g.GameEnded, kTrue);
    EXPECT_EQ(g.CountyName[2], "Second");
    EXPECT_EQ(g.Counties[2].SelectedPlot, 7);
    EXPECT_EQ(g.Counties[2].PlotTag[0], 99);
    EXPECT_EQ(g.Cash[0], 1000000);
    EXPECT_EQ(g.Cash[60], 31);
    EXPECT_TRUE(SameTagged(g.CrudeMarket[60].CrudeFromWells[0], TaggedNumber(8.0)));
    EXPECT_TRUE(SameTagged(g.CrudeMarket[60].CrudeDemand, TaggedNumber(6.0)));
    EXPECT_EQ(g.SaveFileName, "/somewhere/old.sav");

    // The pictures are redrawn once, from the loaded maps.
    EXPECT_EQ(host.Calls, 1);
    // MonthSeen and NumPlotsSeen show that the host ran after the month and the counties were in
    // place.
    EXPECT_EQ(host.MonthSeen, 10);
    EXPECT_EQ(host.NumPlotsSeen, saved->Counties[1].NumPlots);
}

// Copies the whole GameState by assignment into a new object, so one copy can be changed or loaded
// while the other stays as it was.
std::unique_ptr<GameState> CopyOf(const GameState& game) {
    auto copy = GameState::Create();
    *copy = game;
    return copy;
}

// A game in play in which every item no save file holds has a value of its own (a fresh game's
// zero would hide an item a load wrongly takes from the file), left as a load leaves a game: the
// months after the month played without orders, the cost basis rebuilt, the first loan selected.
std::unique_ptr<GameState> GameInPlayWithEveryItemSet() {
    auto game = BuildSampleGame(12, 12);
    GameState& g = *game;
    g.MotherlodeCounty = 4;
    g.MotherlodePlot = 2;
    g.CountyName[3] = "Third";
    g.ProductName[2] = "Gasoline";
    g.Counties[2].SelectedPlot = 5;
    g.Counties[2].PlotTag[0] = 17;
    g.Counties[5].Wells[41] = 9;  // county 5 has 40 plots
    g.PlotName[5][41] = "Beyond";
    g.Counties[8].NumPlots = 3;  // a county no game plays
    g.Cash[0] = 12345;
    // Months 13 to kLastMonth come after the month played; the load at the end clears the orders
    // among these values, as every load does after the month played.
    for (int m = 13; m <= kLastMonth; ++m) {
        g.CrudeMarket[m].ImportPrice = 0.01 * m;
        g.CrudeMarket[m].CrudeImported = TaggedNumber(1.0 * m);
        g.Product(m, ProductCode::Gasoline).MarketPrice = 0.02 * m;
        g.FacilityMarket[m].RefineryCost = 1000 * m;
        g.FacilityMarket[m].StorageUnitsSold = 2;
        g.InterestRate[m] = 0.1f;
    }
    g.CrudeMarket[3].CrudeFromWells[8] = TaggedNumber(4.0);
    g.CountyHistory[0][4].Wells[1] = 6;
    g.CountyHistory[3][30].Wells[2] = 8;
    g.GameStartTick = 99;
    g.TotalBorrowed = TaggedNumber(7.0);
    g.TotalGallonsRepossessed = TaggedNumber(3.0);
    g.GameEnded = kTrue;
    g.Warnings[1] = "A warning";
    g.WarningCount = 1;
    g.VoiceMessages[1] = "A word";
    g.VoiceMessageCount = 1;
    g.CurrentGraphSet = 2;
    g.GraphSetBeforeReview = 1;
    g.GraphSets[0].Name = "None";
    g.CurrentChart[1][1] = ChartGroupCode::Bank;
    g.ChartSpan = ChartSpanCode::OneYear;
    g.CreditUpgradeCounter = 5;
    g.SaveFileName = "/games/in play.sav";
    g.VoiceMode = 2;
    g.CurrentCounty = 3;
    g.MapType = MapTypeCode::SurveyMap;
    LoadGameHost host;
    // Loading the game's own file leaves it as any load would, with later orders cleared, the cost
    // basis rebuilt and the first loan selected, so comparisons with a loaded game need no other
    // adjustment.
    EXPECT_TRUE(LoadSaveFile(g, EncodeSaveFile(g), host).Ok);
    return game;
}

// Each row changes one section of the file against the game in play. The loaded game must be the
// file's game in every field: the section's items from the file, everything no file holds as it
// was in memory, and what a load derives (the cost basis, the credit recovery count) as a load into a new game gives
// it. Each file is first loaded cut one byte short, which is refused with the whole game left as it was.
TEST(SaveFile, LoadTakesEachSectionFromTheFileAndKeepsWhatNoFileHolds) {
    const struct {
        const char* section;
        std::function<void(GameState&)> change;
        // What the load then does beyond the file's items, in the game the file was made from.
        std::function<void(GameState&)> load = [](GameState&) {};
    } rows[] = {
        {"the county maps",
         [](GameState& g) { g.Counties[3].BlockAt(40, 20) = g.Counties[3].BlockAt(40, 20) == 1 ? 2 : 1; }},
        {"the plots",
         [](GameState& g) {
             // Each change is in a different county and field, all within the section the row
             // names.
             g.Counties[1].MaxReserves += 1;
             g.Counties[2].Wells[7] += 5;
             g.Counties[6].StrikePct[1] /= 2;
             g.Counties[4].PumpingRate[3] += 1;
         }},
        {"a plot fewer",
         [](GameState& g) {
             CountyRecord& county = g.Counties[4];
             // Blocks of the last plot are moved to plot 1 first, because a block above NumPlots
             // is refused.
             for (int y = 0; y < kMapHeight; ++y) {
                 for (int x = 0; x < kMapWidth; ++x) {
                     if (county.BlockAt(x, y) == county.NumPlots) county.BlockAt(x, y) = 1;
                 }
             }
             --county.NumPlots;
         }},
        {"a plot more", [](GameState& g) { ++g.Counties[5].NumPlots; }},
        {"the month played",
         [](GameState& g) {
             // Back from month 12 to 11; loans taken in month 12 are moved to 11, because a loan
             // taken after the month played is refused.
             g.CurrentMonth = 11;
             for (int i = 1; i <= g.LoanCount; ++i) {
                 LoanRecord& loan = g.Loans[static_cast<size_t>(i)];
                 loan.MonthTaken = std::min<int16_t>(loan.MonthTaken, 11);
             }
         },
         [](GameState& g) {
             // The month after it loses its orders and its pumping.
             CrudeMarketRecord& crude = g.CrudeMarket[12];
             crude.CrudeImported = TaggedNumber::FromInt16(0);
             crude.CrudeExported = TaggedNumber::FromInt16(0);
             for (int w = 1; w <= 7; ++w) crude.CrudeFromWells[w] = TaggedNumber();
             FacilityMarketRecord& facility = g.FacilityMarket[12];
             facility.RefineriesBought = 0;
             facility.RefineriesSold = 0;
             facility.StorageUnitsBought = 0;
             facility.StorageUnitsSold = 0;
         }},
        {"the company's figures",
         [](GameState& g) {
             g.Cash[5] += 1;
             g.CrudeInStock[7] = TaggedNumber(*Decimal::FromParts(12345, true, 2));
             g.Refineries[2] += 1;
             g.StorageUnits[9] += 1;
             g.StorageAvailable[12] = TaggedNumber(-5.0);
             g.SpareMonthly[12] = TaggedNumber(3.0f);
         }},
        {"the crude market",
         [](GameState& g) {
             g.CrudeMarket[4].CrudeFromWells[7] = TaggedNumber(11.0);
             g.CrudeMarket[9].ImportPrice += 0.5;
             g.CrudeMarket[12].CrudeDemand = TaggedNumber::FromInt32(777777);
             g.CrudeMarket[12].CrudeImported = TaggedNumber::FromInt16(31);
         }},
        {"the product markets",
         [](GameState& g) {
             g.Product(6, ProductCode::Kerosene).ToRefine = TaggedNumber(8.0);
             g.Product(12, ProductCode::Lubricants).MarketPrice += 1;
             g.Product(12, ProductCode::FuelOil).InStock = TaggedNumber::FromInt32(4444);
         }},
        {"the refinery and storage market",
         [](GameState& g) {
             g.FacilityMarket[8].StorageUnitPrice += 1;
             g.FacilityMarket[12].RefineriesBought += 1;
         }},
        {"the county history",
         [](GameState& g) {
             g.CountyHistory[5][10].Wells[3] += 1;
             g.CountyHistory[2][1].MaxReserves += 1;
             g.CountyHistory[6][12].SaleState[2] = SaleStateCode::Sold;
         }},
        {"the bank and the company's results",
         [](GameState& g) {
             g.InterestRate[12] += 0.01f;
             g.CreditRating[3] =
                 g.CreditRating[3] == CreditRatingCode::AAA ? CreditRatingCode::D : CreditRatingCode::AAA;
             g.TotalDebt[4] += 1;
             g.NetWorth[5] += 1;
             g.AvgCrudeCost[6] += 1;
             g.RentDebt[7] += 1;
             g.RentOverdueMonths[8] = static_cast<int16_t>(1 - g.RentOverdueMonths[8]);
             g.Breakeven[2][12] += 1;
             g.Taxes[11] += 1;
         }},
        {"the plot values",
         [](GameState& g) {
             g.PlotFullValue[3][2] += 1;
             g.PlotDepletedValue[6][1] += 1;
         }},
        {"the start date", [](GameState& g) { g.StartDate += 31; }},
        {"the loans",
         [](GameState& g) {
             g.Loans[1].Balance += 1;
             g.Loans[1].Arrears = TaggedNumber::FromInt16(3);
         }},
        {"a loan more",
         [](GameState& g) {
             // Copies loan 1 as a further loan, keeping Loans at LoanCount + 1 entries.
             g.Loans.push_back(g.Loans[1]);
             ++g.LoanCount;
         }},
        {"no loans",
         [](GameState& g) {
             // Loans keeps only its unwritten entry 0.
             g.LoanCount = 0;
             g.Loans.resize(1);
         },
         [](GameState& g) { g.SelectedLoan = 0; }},
        {"the plot names", [](GameState& g) { g.PlotName[2][3] = "Renamed"; }},
        {"the graph sets",
         [](GameState& g) {
             g.GraphSets[1].Name = "Mine";
             g.GraphSets[1].ShowAtStart = g.GraphSets[1].ShowAtStart == kTrue ? kFalse : kTrue;
             g.GraphSets[2].Items[6][3] += 1;  // a slot beyond the set's items is kept all the same
         }},
        {"one graph set", [](GameState& g) { g.GraphSetCount = 1; },
         [](GameState& g) {
             // The sets beyond the file's are emptied, and the set shown (2) is no longer there.
             for (int s = 2; s <= kMaxGraphSets; ++s) g.GraphSets[s] = GraphSetRecord{};
             // The game in play shows set 2, which a one-set file no longer has.
             g.CurrentGraphSet = 0;
         }},
        {"the tax carried", [](GameState& g) { g.TaxCarry += 1; }},
        {"the loan counts", [](GameState& g) { g.LoanCountHistory[4] += 1; }},
    };
    const auto inPlay = GameInPlayWithEveryItemSet();
    // The rows change a second graph set and the first loan, so the game must have them.
    ASSERT_GE(inPlay->GraphSetCount, 2);
    ASSERT_GE(inPlay->LoanCount, 1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.section);
        auto expected = CopyOf(*inPlay);
        row.change(*expected);
        const std::vector<uint8_t> bytes = EncodeSaveFile(*expected);
        // A row that changed no byte of the file would pass without testing its section.
        ASSERT_NE(bytes, EncodeSaveFile(*inPlay)) << "the row changes nothing the file holds";
        // The load's own effects are applied after encoding, because they happen only on loading.
        row.load(*expected);
        auto fresh = GameState::Create();
        LoadGameHost host;
        ASSERT_TRUE(LoadSaveFile(*fresh, bytes, host).Ok);
        // The cost basis and the credit recovery count are derived by the load; a fresh load of
        // the same bytes supplies them, so the comparison below checks everything else.
        for (int p = 1; p <= kProductCount; ++p) {
            for (int m = 0; m < kMonthSlots; ++m) expected->ProductCostBasis[p][m] = fresh->ProductCostBasis[p][m];
        }
        expected->CreditUpgradeCounter = fresh->CreditUpgradeCounter;

        auto game = CopyOf(*inPlay);
        // A file one byte short is refused; comparing the Whole game checks that the refusal
        // changed no field, saved or not.
        const std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
        EXPECT_FALSE(LoadSaveFile(*game, cut, host).Ok);
        EXPECT_TRUE(SameGame(*inPlay, *game, GameFields::Whole)) << "a refused file changed the game";
        const SaveFileResult result = LoadSaveFile(*game, bytes, host);
        ASSERT_TRUE(result.Ok) << result.Message;
        // The same game then takes the full file and must match the expected game in every field.
        EXPECT_TRUE(SameGame(*expected, *game, GameFields::Whole));
    }
}

TEST(SaveFile, LoadSelectsTheFirstLoanOrNone) {
    const struct {
        int loans;
        int16_t selectedBefore;
        int16_t selectedAfter;
    } cases[] = {{0, 0, 0}, {0, 3, 0}, {1, 0, 1}, {3, 3, 1}};
    for (const auto& c : cases) {
        auto saved = SmallGame();
        saved->LoanCount = static_cast<int16_t>(c.loans);
        const LoanRecord loan = saved->Loans[1];
        // Loans is filled with LoanCount + 1 copies of loan 1, entry 0 included.
        saved->Loans.assign(static_cast<size_t>(c.loans) + 1, loan);
        auto game = BuildSampleGame(5, 5);
        game->SelectedLoan = c.selectedBefore;
        LoadGameHost host;
        ASSERT_TRUE(LoadSaveFile(*game, EncodeSaveFile(*saved), host).Ok);
        EXPECT_EQ(game->LoanCount, c.loans);
        EXPECT_EQ(game->Loans.size(), static_cast<size_t>(c.loans) + 1);
        EXPECT_EQ(game->SelectedLoan, c.selectedAfter) << c.loans << " loans";
    }
}

TEST(SaveFile, GraphSetShownIsResetWhenTheLoadedGameHasNoSuchSet) {
    const struct {
        int16_t current;
        int16_t beforeReview;
        int16_t currentAfter;
        int16_t beforeReviewAfter;
    } cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 0, 0, 0}, {20, 3, 0, 0}, {1, 5, 1, 0}, {-1, -2, 0, 0}};
    for (const auto& c : cases) {
        auto game = BuildSampleGame(3, 3);
        // Twenty sets before the load, so sets beyond the file's one must be emptied, as set 2's
        // count and name show.
        game->GraphSetCount = 20;
        game->CurrentGraphSet = c.current;
        game->GraphSetBeforeReview = c.beforeReview;
        LoadGameHost host;
        ASSERT_TRUE(LoadSaveFile(*game, SmallGameFile().Bytes, host).Ok);  // one graph set
        EXPECT_EQ(game->GraphSetCount, 1);
        EXPECT_EQ(game->CurrentGraphSet, c.currentAfter) << c.current;
        EXPECT_EQ(game->GraphSetBeforeReview, c.beforeReviewAfter) << c.beforeReview;
        EXPECT_EQ(game->GraphSets[2].Count, 0);
        EXPECT_TRUE(game->GraphSets[2].Name.empty());
    }
}

TEST(SaveFile, MarksAreNeverSavedAndNeverLoadedInAnyCounty) {
    auto game = BuildSampleGame(4, 4);
    for (int c = 1; c <= 6; ++c) {
        game->Counties[c].SurveyState[1] = SurveyStateCode::SurveyMarked;
        game->Counties[c].OwnState[2] = OwnStateCode::PurchaseMarked;
        game->Counties[c].DrillOrder[1] = DrillOrderCode::DrillMarked;
        game->Counties[c].SaleState[2] = SaleStateCode::SaleMarked;
        // Ordered states are orders and stay.
        game->Counties[c].SurveyState[3] = SurveyStateCode::SurveyOrdered;
        // A drilling order of 5 is an order, not a mark, and must survive the save and the load.
        game->Counties[c].DrillOrder[3] = 5;
    }
    // Marks in the month snapshots are history and are kept.
    game->CountyHistory[2][1].SurveyState[1] = SurveyStateCode::SurveyMarked;
    const std::vector<uint8_t> bytes = EncodeSaveFile(*game);
    auto loaded = GameState::Create();
    LoadGameHost host;
    ASSERT_TRUE(LoadSaveFile(*loaded, bytes, host).Ok);
    for (int c = 1; c <= 6; ++c) {
        const CountyRecord& county = loaded->Counties[c];
        EXPECT_EQ(county.SurveyState[1], SurveyStateCode::NotSurveyed) << c;
        EXPECT_EQ(county.OwnState[2], OwnStateCode::NotOwned) << c;
        EXPECT_EQ(county.DrillOrder[1], DrillOrderCode::NoDrillOrder) << c;
        EXPECT_EQ(county.SaleState[2], SaleStateCode::NotForSale) << c;
        EXPECT_EQ(county.SurveyState[3], SurveyStateCode::SurveyOrdered) << c;
        EXPECT_EQ(county.DrillOrder[3], 5) << c;
    }
    // The history snapshot keeps its mark through the save and the load.
    EXPECT_EQ(loaded->CountyHistory[2][1].SurveyState[1], SurveyStateCode::SurveyMarked);

    // A file that does hold marks (another writer's) loads with them cleared.
    HandFile file = SmallGameFile();
    // Patching marked codes into the hand file gives a file that holds marks, which the load must
    // still clear.
    PatchU16(file.Bytes, file.Marks.at("SurveyState1"), static_cast<uint16_t>(SurveyStateCode::SurveyMarked));
    PatchU16(file.Bytes, file.Marks.at("OwnState1"), static_cast<uint16_t>(OwnStateCode::PurchaseMarked));
    PatchU32(file.Bytes, file.Marks.at("DrillOrder1"), static_cast<uint32_t>(DrillOrderCode::DrillMarked));
    PatchU16(file.Bytes, file.Marks.at("SaleState1"), static_cast<uint16_t>(SaleStateCode::SaleMarked));
    ASSERT_TRUE(LoadSaveFile(*loaded, file.Bytes, host).Ok);
    EXPECT_EQ(loaded->Counties[1].SurveyState[1], SurveyStateCode::NotSurveyed);
    EXPECT_EQ(loaded->Counties[1].OwnState[1], OwnStateCode::NotOwned);
    EXPECT_EQ(loaded->Counties[1].DrillOrder[1], DrillOrderCode::NoDrillOrder);
    EXPECT_EQ(loaded->Counties[1].SaleState[1], SaleStateCode::NotForSale);
}

TEST(SaveFile, FileEndingAfterTheTaxCarriedLoads) {
    HandFile file = SmallGameFile();
    // Drops the loan counts section entirely, so the file ends right after the tax carried.
    file.Bytes.resize(file.Marks.at("LoanCounts"));
    auto game = BuildSampleGame(30, 30);
    RecordingHost host;
    const SaveFileResult result = LoadSaveFile(*game, file.Bytes, host);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(game->CurrentMonth, 1);
    EXPECT_EQ(game->LoanCountHistory[1], 1);  // the month being played holds the loans now held
    EXPECT_TRUE(SameBits(game->TaxCarry, -1.0));
    EXPECT_EQ(host.Calls, 1);

    auto longer = BuildSampleGame(9, 9);
    std::vector<uint8_t> bytes = EncodeSaveFile(*longer);
    // 18 bytes: the nine two-byte loan counts of a nine-month game.
    bytes.resize(bytes.size() - 2 * 9);
    ASSERT_TRUE(LoadSaveFile(*game, bytes, host).Ok);
    // Months before the month played come back as 0, not as the counts the game held before the
    // load.
    for (int m = 1; m < 9; ++m) EXPECT_EQ(game->LoanCountHistory[m], 0) << m;
    EXPECT_EQ(game->LoanCountHistory[9], longer->LoanCount);
}

// ---------------------------------------------------------------------------------------------
// Damaged files

struct Damage {
    // Names the damage in the failure message of the refusal check.
    const char* name;
    // Changes a fresh SmallGameFile in place; most entries patch a field at a mark, some cut or
    // grow the file.
    std::function<void(HandFile&)> apply;
};

std::vector<Damage> DamagedFiles() {
    // Writes `value` as 16 bits at a mark plus `offset`; negative values wrap, so -1 writes
    // 0xFFFF, and an offset of -2 as size_t wraps so that it lands on mark − 2.
    auto u16 = [](const char* mark, int value, size_t offset = 0) {
        return [=](HandFile& f) { PatchU16(f.Bytes, f.Marks.at(mark) + offset, static_cast<uint16_t>(value)); };
    };
    // Same for 32-bit fields: -2 is written as 0xFFFFFFFE.
    auto u32 = [](const char* mark, int64_t value, size_t offset = 0) {
        return [=](HandFile& f) { PatchU32(f.Bytes, f.Marks.at(mark) + offset, static_cast<uint32_t>(value)); };
    };
    // Replaces a whole eight-byte double at the mark with the exact bits of `value`.
    auto f64 = [](const char* mark, double value) {
        return [=](HandFile& f) { PatchF64(f.Bytes, f.Marks.at(mark), value); };
    };
    // NumPlots1 at offset -2 reaches county 6's last block, the two bytes before the plots; Items
    // at offset 2 is slot 1's item field, and at offset 10 slot 2's product field.
    return {
        {"an unknown kind code 1", u16("CrudeInStockKind", 1)},
        {"an unknown kind code 6", u16("CrudeInStockKind", 6)},
        {"an unknown kind code 15", u16("CrudeInStockKind", 15)},
        {"an unknown kind code -1", u16("CrudeInStockKind", -1)},
        {"a decimal scale of 29", [](HandFile& f) { f.Bytes.at(f.Marks.at("StorageAvailable") + 2) = 29; }},
        {"a decimal sign byte of 1", [](HandFile& f) { f.Bytes.at(f.Marks.at("StorageAvailable") + 3) = 1; }},
        {"a decimal sign byte of 0xFF", [](HandFile& f) { f.Bytes.at(f.Marks.at("StorageAvailable") + 3) = 0xFF; }},
        {"NumPlots 256", u16("NumPlots3", 256)},
        {"NumPlots 1", u16("NumPlots1", 1)},
        {"NumPlots -5", u16("NumPlots6", -5)},
        {"a block above NumPlots", u16("maps", 3)},
        {"a block above NumPlots in the last county", u16("NumPlots1", 3, -2)},
        {"a negative block", u16("block(1,0)", -1)},
        {"CurrentMonth 0", u16("CurrentMonth", 0)},
        {"CurrentMonth 121", u16("CurrentMonth", 121)},
        {"a survey state of 1", u16("SurveyState1", 1)},
        {"an ownership state of -4", u16("OwnState1", -4)},
        {"a sale state of 5", u16("SaleState1", 5)},
        {"a drilling order of -2", u32("DrillOrder1", -2)},
        {"a history sale state of 9", u16("HistorySaleState", 9)},
        {"a history drilling order of -7", u32("History", -7)},
        {"a credit rating of 0", u16("CreditRating", 0)},
        {"a credit rating of 7", u16("CreditRating", 7)},
        {"LoanCount -1", u16("LoanCount", -1)},
        {"LoanCount beyond the bytes left", u16("LoanCount", 30000)},
        {"a loan taken in month 0", u16("MonthTaken", 0)},
        {"a loan taken after the month played", u16("MonthTaken", 2)},
        {"a loan maturing the month it was taken", u16("MaturityMonth", 1)},
        {"a loan maturing before it was taken", u16("MaturityMonth", -3)},
        {"a variable-rate flag of 1", u16("VariableRate", 1)},
        {"a negative text length", u32("PlotName1", -1)},
        {"a huge text length", u32("PlotName1", 0x7FFFFFFF)},
        {"a text longer than the bytes left by one",
         [](HandFile& f) {
             // The length claims one more byte than remains after its own four bytes, so reading
             // the text runs past the end by one.
             const size_t at = f.Marks.at("PlotName1");
             PatchU32(f.Bytes, at, static_cast<uint32_t>(f.Bytes.size() - at - 4 + 1));
         }},
        {"a start date of -700000", f64("StartDate", -700000.0)},
        {"a start date the day before 1 January 100", f64("StartDate", FirstGameStartDate() - 1)},
        {"a start date the day after 31 January 9990", f64("StartDate", LastGameStartDate() + 1)},
        {"a start date of 1e12", f64("StartDate", 1e12)},
        {"a start date of 1.7e308", f64("StartDate", 1.7e308)},
        {"a start date of -1.7e308", f64("StartDate", -1.7e308)},
        {"a start date of 46372.9 with bit 61 flipped",
         f64("StartDate", std::bit_cast<double>(std::bit_cast<uint64_t>(46372.9) ^ (uint64_t{1} << 61)))},
        {"a plot name of 1,025 characters",
         [](HandFile& f) { ReplaceText(f.Bytes, f.Marks.at("PlotName1"), kMaxSavedTextCharacters + 1); }},
        {"a graph set's name of 1,025 characters",
         [](HandFile& f) { ReplaceText(f.Bytes, f.Marks.at("GraphSetName"), kMaxSavedTextCharacters + 1); }},
        {"a graph set's name of 30 MB",
         [](HandFile& f) { ReplaceText(f.Bytes, f.Marks.at("GraphSetName"), 30u << 20); }},
        {"GraphSetCount 21", u16("GraphSetCount", 21)},
        {"GraphSetCount -1", u16("GraphSetCount", -1)},
        {"a graph set of 7 items", u16("SetCount", 7)},
        {"a graph set of -1 items", u16("SetCount", -1)},
        {"a show-at-start flag of 1", u16("ShowAtStart", 1)},
        {"a chart item in group 7", u16("Items", 7)},
        {"a chart item past its group's items", u16("Items", 5, 2)},
        {"a product item without a product", u16("Items", 0, 10)},
        {"a product item of product 6", u16("Items", 6, 10)},
        {"one trailing byte", [](HandFile& f) { f.Bytes.push_back(0); }},
        {"a trailing month of loan counts",
         [](HandFile& f) {
             // One more two-byte loan count than there are months played.
             f.Raw({1, 0});
         }},
        {"half the loan counts", [](HandFile& f) { f.Bytes.pop_back(); }},
        {"an empty file", [](HandFile& f) { f.Bytes.clear(); }},
    };
}

// A game in play that damaged files are loaded into: each must be refused and leave the game
// exactly as it was, byte for byte and field by field.
class GameInPlay {
public:
    // Keeps the game three ways, field by field, as raw bytes and as its encoding, for the checks
    // after each refused load.
    GameInPlay()
        : game_(BuildSampleGame(6, 6)),
          before_(CopyOf(*game_)),
          rawBefore_(RawBytes(*game_)),
          fileBefore_(EncodeSaveFile(*game_)) {}
    // Runs after every load the test made, catching a change to the game's saved fields that crept
    // in across them.
    ~GameInPlay() { EXPECT_TRUE(EncodeSaveFile(*game_) == fileBefore_) << "the game in memory changed"; }

    void ExpectRefused(const std::vector<uint8_t>& bytes, const std::string& what) {
        RecordingHost host;
        const SaveFileResult result = LoadSaveFile(*game_, bytes, host);
        EXPECT_FALSE(result.Ok) << what;
        EXPECT_FALSE(result.Message.empty()) << what;
        // A refused load must not call the host.
        EXPECT_EQ(host.Calls, 0) << what;
        // Compares the game object's bytes with those taken at construction, catching a change
        // that a field-by-field comparison could miss.
        EXPECT_EQ(std::memcmp(game_.get(), rawBefore_.data(), rawBefore_.size()), 0)
            << what << ": the game in memory changed";
        EXPECT_TRUE(SameGame(*before_, *game_, GameFields::Whole)) << what << ": the game in memory changed";
    }

private:
    // The game that every refused file is loaded into.
    std::unique_ptr<GameState> game_;
    // Copy made before any load, compared field by field.
    std::unique_ptr<GameState> before_;
    // The game's raw bytes before any load.
    std::vector<unsigned char> rawBefore_;
    // The game's encoding before any load, checked in the destructor.
    std::vector<uint8_t> fileBefore_;
};

// Each damage is applied to a fresh hand file, while one game takes every refusal in turn, so a
// load that changes it also fails the checks of every damage after it.
TEST(SaveFile, DamagedFilesAreRefusedAndTheGameStaysAsItWas) {
    GameInPlay game;
    for (const Damage& damage : DamagedFiles()) {
        HandFile file = SmallGameFile();
        damage.apply(file);
        game.ExpectRefused(file.Bytes, damage.name);
    }
}

// No game holds a number that is not finite: a file with one in any number field, of any width and
// in a tagged field of either floating kind, is refused with the game left as it was; the largest
// finite value loads.
TEST(SaveFile, NumbersThatAreNotFiniteAreRefusedInEveryNumberField) {
    // 1e308 is finite as a double but overflows a float, so single-width fields take the float
    // maximum instead.
    constexpr double kLargest = 1e308;
    const struct {
        const char* field;
        bool single;  // a 32-bit float: its largest finite value is the single's
        std::function<void(GameState&, double)> set;
    } fields[] = {
        {"StrikePct", true, [](GameState& g, double v) { g.Counties[2].StrikePct[3] = static_cast<float>(v); }},
        {"Cash", false, [](GameState& g, double v) { g.Cash[g.CurrentMonth] = v; }},
        {"CrudeInStock", false, [](GameState& g, double v) { g.CrudeInStock[g.CurrentMonth] = TaggedNumber(v); }},
        {"StorageAvailable (single)", true,
         [](GameState& g, double v) { g.StorageAvailable[1] = TaggedNumber(static_cast<float>(v)); }},
        {"InStock", false,
         [](GameState& g, double v) { g.Product(2, ProductCode::Kerosene).InStock = TaggedNumber(v); }},
        {"ToRefine", false,
         [](GameState& g, double v) { g.Product(3, ProductCode::Gasoline).ToRefine = TaggedNumber(v); }},
        {"ExportPrice", false, [](GameState& g, double v) { g.CrudeMarket[2].ExportPrice = v; }},
        {"history ReservesRemaining", false,
         [](GameState& g, double v) { g.CountyHistory[4][2].ReservesRemaining[1] = v; }},
        {"history MaxReserves", false, [](GameState& g, double v) { g.CountyHistory[6][3].MaxReserves = v; }},
        {"InterestRate", true, [](GameState& g, double v) { g.InterestRate[g.CurrentMonth] = static_cast<float>(v); }},
        {"Breakeven", false, [](GameState& g, double v) { g.Breakeven[ProductCode::OilProducts][1] = v; }},
        {"PlotFullValue", false, [](GameState& g, double v) { g.PlotFullValue[5][2] = v; }},
        // The largest start date a game holds is the last day a game can start on.
        {"StartDate", false,
         [](GameState& g, double v) { g.StartDate = std::isfinite(v) ? std::min(v, LastGameStartDate()) : v; }},
        {"loan Balance", false, [](GameState& g, double v) { g.Loans[1].Balance = v; }},
        {"loan Rate", true, [](GameState& g, double v) { g.Loans[1].Rate = static_cast<float>(v); }},
        {"loan MonthlyPrincipal (single)", true,
         [](GameState& g, double v) { g.Loans[1].MonthlyPrincipal = TaggedNumber(static_cast<float>(v)); }},
        {"TaxCarry", false, [](GameState& g, double v) { g.TaxCarry = v; }},
    };
    const struct {
        double value;
        const char* words;  // nullptr: loads
    } values[] = {
        {std::numeric_limits<double>::quiet_NaN(), "a number field holds no number (NaN)"},
        {std::numeric_limits<double>::infinity(), "a number field holds infinity"},
        {-std::numeric_limits<double>::infinity(), "a number field holds minus infinity"},
        {kLargest, nullptr},
    };
    GameInPlay inPlay;
    for (const auto& field : fields) {
        for (const auto& value : values) {
            const std::string what = std::string(field.field) + " = " + std::to_string(value.value);
            auto saved = BuildSampleGame(4, 4);
            const bool largest = value.words == nullptr;
            // NaN and the infinities cast to float unchanged; only the largest value needs the
            // float maximum.
            field.set(*saved, largest && field.single ? std::numeric_limits<float>::max() : value.value);
            const std::vector<uint8_t> bytes = EncodeSaveFile(*saved);
            // A refused value is checked twice: against the game in play for an unchanged game,
            // and in a new game for the wording of the message.
            if (value.words != nullptr) {
                inPlay.ExpectRefused(bytes, what);
                auto game = GameState::Create();
                LoadGameHost host;
                const SaveFileResult result = LoadSaveFile(*game, bytes, host);
                EXPECT_NE(result.Message.find(value.words), std::string::npos) << what << ": " << result.Message;
            } else {
                auto game = GameState::Create();
                LoadGameHost host;
                EXPECT_TRUE(LoadSaveFile(*game, bytes, host).Ok) << what;
                // The largest finite value loads and re-encodes to the same bytes.
                EXPECT_EQ(EncodeSaveFile(*game), bytes) << what;
            }
        }
    }
}

TEST(SaveFile, RefusalsSayWhatIsWrongAndWhere) {
    const struct {
        const char* mark;
        int value;
        const char* words;
    } cases[] = {
        {"NumPlots3", 256, "the number of plots is 256, outside 2 to 255 (the plots, county 3)"},
        {"GraphSetCount", 21, "the number of graph sets is 21"},
        {"CrudeInStockKind", 7, "unknown kind code 7 (the company's figures, month 1)"},
        {"maps", 5, "block (0, 0) belongs to plot 5 of a county of 2 plots (the county maps, county 1)"},
        {"Items", 7,
         "slot 1 holds group 7, item 0, product or county 0, which the graph screen does not have "
         "(the graph sets, graph set 1)"},
        {"SurveyState1", 4, "the survey state is 4 (the plots, county 1, plot 1)"},
    };
    for (const auto& c : cases) {
        HandFile file = SmallGameFile();
        // Each value overwrites a two-byte field at its mark, such as the kind code or the survey
        // state.
        PatchU16(file.Bytes, file.Marks.at(c.mark), static_cast<uint16_t>(c.value));
        auto game = GameState::Create();
        LoadGameHost host;
        const SaveFileResult result = LoadSaveFile(*game, file.Bytes, host);
        ASSERT_FALSE(result.Ok);
        EXPECT_NE(result.Message.find(c.words), std::string::npos) << result.Message;
        // Every refusal message starts with the same sentence; the detail and its section and
        // position follow it.
        EXPECT_EQ(result.Message.find("This is not a saved game"), 0u) << result.Message;
    }
}

TEST(SaveFile, StartDatesAndTextsBeyondWhatAGameHoldsAreRefusedWithWhatIsWrong) {
    const struct {
        const char* name;
        std::function<void(HandFile&)> apply;
        const char* words;
    } cases[] = {
        {"a start date of -700000", [](HandFile& f) { PatchF64(f.Bytes, f.Marks.at("StartDate"), -700000.0); },
         "the start date is -700000, not a day from 1 January 100 to 31 January 9990 (the start date)"},
        {"a start date of 1.7e308", [](HandFile& f) { PatchF64(f.Bytes, f.Marks.at("StartDate"), 1.7e308); },
         "the start date is 1.7e+308, not a day from 1 January 100 to 31 January 9990"},
        {"a long plot name",
         [](HandFile& f) { ReplaceText(f.Bytes, f.Marks.at("PlotName1"), kMaxSavedTextCharacters + 1); },
         "a plot name has 1025 characters, more than the 1024 any game holds (the plot names, county 1, plot 1)"},
        {"a long graph set's name", [](HandFile& f) { ReplaceText(f.Bytes, f.Marks.at("GraphSetName"), 30u << 20); },
         "a graph set's name has 31457280 characters, more than the 1024 any game holds (the graph sets, graph set 1)"},
    };
    for (const auto& c : cases) {
        HandFile file = SmallGameFile();
        // Each case changes the start date or grows a text to beyond what a game holds.
        c.apply(file);
        auto game = GameState::Create();
        LoadGameHost host;
        const SaveFileResult result = LoadSaveFile(*game, file.Bytes, host);
        ASSERT_FALSE(result.Ok) << c.name;
        EXPECT_NE(result.Message.find(c.words), std::string::npos) << result.Message;
        EXPECT_EQ(result.Message.find("This is not a saved game"), 0u) << result.Message;
    }
}

// The ends of what a game holds load: a start date on the first and on the last day a game can start
// on, at any time of day, and texts of the most characters a save file holds.
TEST(SaveFile, StartDatesAndTextsAtTheEndsOfWhatAGameHoldsLoad) {
    const std::function<void(GameState&)> cases[] = {
        [](GameState& g) { g.StartDate = FirstGameStartDate(); },
        [](GameState& g) { g.StartDate = FirstGameStartDate() - 0.99; },  // the evening of 1 January 100
        [](GameState& g) { g.StartDate = LastGameStartDate() + 0.99; },
        [](GameState& g) { g.PlotName[3][1] = std::string(kMaxSavedTextCharacters, 'x'); },
        [](GameState& g) {
            // Two bytes a character in memory, one in the file.
            for (size_t i = 0; i < kMaxSavedTextCharacters; ++i) g.PlotName[4][2] += "\xC3\xA9";
        },
        [](GameState& g) { g.GraphSets[1].Name = std::string(kMaxSavedTextCharacters, 'y'); },
    };
    // Each end case must load and re-encode to the same bytes.
    for (const auto& change : cases) {
        auto saved = SmallGame();
        change(*saved);
        const std::vector<uint8_t> bytes = EncodeSaveFile(*saved);
        auto game = GameState::Create();
        LoadGameHost host;
        const SaveFileResult result = LoadSaveFile(*game, bytes, host);
        ASSERT_TRUE(result.Ok) << result.Message;
        EXPECT_EQ(EncodeSaveFile(*game), bytes);
    }
}

TEST(SaveFile, AGameWithATextLongerThanAFileHoldsIsNotSaved) {
    auto game = SmallGame();
    game->GraphSets[1].Name = std::string(kMaxSavedTextCharacters + 1, 'y');
    // The game is refused before any file is made: the folder named does not even exist.
    const SaveFileResult result = SaveGame(*game, "/no such folder/game.sav");
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message.find("a graph set's name has 1025 characters, more than the 1024 a saved game can hold"),
              std::string::npos)
        << result.Message;
}

TEST(SaveFile, FilesCutShortAnywhereButAfterTheTaxCarriedAreRefused) {
    const HandFile file = SmallGameFile();
    const size_t allowedEnd = file.Marks.at("LoanCounts");
    std::vector<size_t> cuts;
    for (const auto& [name, at] : file.Marks) {
        // Cuts at, one before and one after each mark; for a mark at offset 0, at − 1 wraps to a
        // huge size_t, which the bound check drops.
        for (size_t cut : {at - 1, at, at + 1}) {
            if (cut < file.Bytes.size()) cuts.push_back(cut);
        }
    }
    // A cut every 4,099 bytes across the whole file.
    for (size_t cut = 0; cut < file.Bytes.size(); cut += 4099) cuts.push_back(cut);
    // 98,172 = 6 × 16,362 is where the maps end and the plots begin; from there a cut every 37
    // bytes covers the smaller sections closely.
    for (size_t cut = 98172; cut < file.Bytes.size(); cut += 37) cuts.push_back(cut);
    GameInPlay game;
    for (size_t cut : cuts) {
        // The one allowed cut is right before the loan counts.
        if (cut == allowedEnd) continue;
        game.ExpectRefused(std::vector<uint8_t>(file.Bytes.begin(), file.Bytes.begin() + static_cast<long>(cut)),
                           "cut at " + std::to_string(cut));
    }
}

TEST(SaveFile, CountsAreCheckedBeforeAnythingIsAllocated) {
    // A file that claims 32,767 loans but ends at once is refused before the loan table is sized.
    HandFile file = SmallGameFile();
    // LoanCount 32767 with nothing after it: the file ends two bytes past the mark, right after
    // the count itself.
    PatchU16(file.Bytes, file.Marks.at("LoanCount"), 32767);
    file.Bytes.resize(file.Marks.at("LoanCount") + 2);
    auto game = GameState::Create();
    LoadGameHost host;
    const SaveFileResult result = LoadSaveFile(*game, file.Bytes, host);
    ASSERT_FALSE(result.Ok);
    // The message names the count, so the count is checked against the bytes left before the loan
    // table is sized.
    EXPECT_NE(result.Message.find("the number of loans is 32767"), std::string::npos) << result.Message;
}

}  // namespace
}  // namespace gusherton
