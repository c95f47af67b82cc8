#pragma once
// One county with its plots. The plot library receives this record by reference and reads and
// writes it in place, so its byte layout is an interface: little-endian, every field at a multiple
// of its own width, 27,128 bytes in all. Do not reorder, widen or pad anything here.

#include <cstddef>
#include <cstdint>

namespace gusherton {

inline constexpr int kMapWidth = 101;   // blocks across (x 0..100)
inline constexpr int kMapHeight = 81;   // blocks down (y 0..80)
inline constexpr int kMaxPlots = 255;   // plots 1..255 at the most
inline constexpr int kPlotSlots = 256;  // per-plot room, plots 0..255
// The largest area a plot measures, in acres (so that 99,999 gallons an acre still fit a long).
inline constexpr int32_t kMaxPlotAcres = 21475;

struct CountyRecord {
    int16_t NumPlots;                       // plots are numbered 1..NumPlots
    int16_t Gap0;                           // not used by the game
    int32_t PlotTag[kPlotSlots];            // the plot library's own per-plot value
    float StrikePct[kPlotSlots];            // chance 0..1 that one drilled well strikes oil
    int16_t Block[kMapHeight][kMapWidth];   // Block[y][x]: plot number of block (x, y); x varies fastest
    int16_t SurveyState[kPlotSlots];        // SurveyStateCode
    int16_t OwnState[kPlotSlots];           // OwnStateCode
    int16_t Gap1;                           // not used by the game
    int32_t LandValue[kPlotSlots];          // whole dollars; negative while a sale is under way
    int16_t SelectedPlot;                   // the plot shown on the land-plot screen; not saved
    int16_t Gap2;                           // not used by the game
    int32_t Wells[kPlotSlots];              // producing wells
    int32_t CostPerWell[kPlotSlots];        // whole dollars to drill one well
    int32_t PumpingRate[kPlotSlots];        // gallons per well per month
    int32_t InitialReserves[kPlotSlots];    // gallons at the start
    int32_t ReservesRemaining[kPlotSlots];  // gallons left
    int32_t MaxReserves;                    // largest InitialReserves drawn at the new game
    int32_t DrillOrder[kPlotSlots];         // DrillOrderCode
    int16_t SaleState[kPlotSlots];          // SaleStateCode

    // Block (x, y) with x in 0..100 and y in 0..80.
    int16_t& BlockAt(int x, int y) { return Block[y][x]; }
    int16_t BlockAt(int x, int y) const { return Block[y][x]; }
};

static_assert(sizeof(CountyRecord) == 27128);
static_assert(offsetof(CountyRecord, NumPlots) == 0);
static_assert(offsetof(CountyRecord, PlotTag) == 4);
static_assert(offsetof(CountyRecord, StrikePct) == 1028);
static_assert(offsetof(CountyRecord, Block) == 2052);
static_assert(offsetof(CountyRecord, SurveyState) == 18414);
static_assert(offsetof(CountyRecord, OwnState) == 18926);
static_assert(offsetof(CountyRecord, LandValue) == 19440);
static_assert(offsetof(CountyRecord, SelectedPlot) == 20464);
static_assert(offsetof(CountyRecord, Wells) == 20468);
static_assert(offsetof(CountyRecord, CostPerWell) == 21492);
static_assert(offsetof(CountyRecord, PumpingRate) == 22516);
static_assert(offsetof(CountyRecord, InitialReserves) == 23540);
static_assert(offsetof(CountyRecord, ReservesRemaining) == 24564);
static_assert(offsetof(CountyRecord, MaxReserves) == 25588);
static_assert(offsetof(CountyRecord, DrillOrder) == 25592);
static_assert(offsetof(CountyRecord, SaleState) == 26616);

// Plot state value sets. Each is a small namespace of constants so that the 16- and 32-bit fields
// compare with them directly: Counties[c].OwnState[p] == OwnStateCode::Owned.
namespace SurveyStateCode {
inline constexpr int16_t NotSurveyed = 0;
inline constexpr int16_t SurveyMarked = -3;   // chosen on the land-plot screen, not yet confirmed
inline constexpr int16_t SurveyOrdered = -2;  // ordered this month
inline constexpr int16_t Surveyed = -1;
}  // namespace SurveyStateCode

namespace OwnStateCode {
inline constexpr int16_t NotOwned = 0;
inline constexpr int16_t PurchaseMarked = -3;
inline constexpr int16_t PurchaseOrdered = -2;
inline constexpr int16_t Owned = -1;
}  // namespace OwnStateCode

namespace SaleStateCode {
inline constexpr int16_t NotForSale = 0;
inline constexpr int16_t Sold = 1;
inline constexpr int16_t FindingBuyer = 2;
inline constexpr int16_t SaleMarked = 3;
inline constexpr int16_t Selling = 4;
}  // namespace SaleStateCode

namespace DrillOrderCode {
inline constexpr int32_t NoDrillOrder = 0;
inline constexpr int32_t DrillMarked = -1;  // any positive value: wells ordered this month
}  // namespace DrillOrderCode

namespace MapTypeCode {
inline constexpr int16_t CountyMap = 1;
inline constexpr int16_t SurveyMap = 2;
inline constexpr int16_t StrikePercentageMap = 3;
inline constexpr int16_t LandValueMap = 4;
inline constexpr int16_t PumpingRateMap = 5;
}  // namespace MapTypeCode

}  // namespace gusherton
