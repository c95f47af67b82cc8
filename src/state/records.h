#pragma once
// The game's record types other than the county record, and the value sets they use.

#include <cstdint>
#include <string>

#include "numeric/tagged_number.h"
#include "state/county_record.h"

namespace gusherton {

inline constexpr int kLastMonth = 120;         // the game runs months 1..120
inline constexpr int kMonthSlots = 121;        // monthly tables hold months 0..120
inline constexpr int kCountyCount = 6;         // counties 1..6 are played
inline constexpr int kCountySlots = 11;        // county tables have room for 0..10
inline constexpr int kHistoryCountySlots = 7;  // county history and plot values: 0..6
inline constexpr int kAllCounties = 7;         // "all counties" in charts and crude pumped
inline constexpr int kProductCount = 5;        // products 1..5
inline constexpr int kMessageRoom = 500;       // texts 1..500 in each message queue
inline constexpr int kMaxGraphSets = 20;
inline constexpr int kChartSlots = 6;  // items on the big graph, slots 1..6

// Gallons one storage unit holds, and gallons one refinery refines in a month.
inline constexpr int32_t kGallonsPerStorageUnit = 15000000;
inline constexpr int32_t kGallonsPerRefinery = 25000000;

// Value sets: namespaces of constants that compare directly with the 16-bit fields holding them.
namespace ProductCode {
inline constexpr int16_t Lubricants = 1;
inline constexpr int16_t Gasoline = 2;
inline constexpr int16_t FuelOil = 3;
inline constexpr int16_t OilProducts = 4;
inline constexpr int16_t Kerosene = 5;
}  // namespace ProductCode

namespace CreditRatingCode {
inline constexpr int16_t D = 1;
inline constexpr int16_t C = 2;
inline constexpr int16_t B = 3;
inline constexpr int16_t A = 4;
inline constexpr int16_t AA = 5;
inline constexpr int16_t AAA = 6;
}  // namespace CreditRatingCode

namespace VoiceModeCode {
inline constexpr int16_t Full = 0;
inline constexpr int16_t Partial = 1;
inline constexpr int16_t None = 2;
}  // namespace VoiceModeCode

namespace ChartGroupCode {
inline constexpr int16_t General = 0;
inline constexpr int16_t Crude = 1;
inline constexpr int16_t Products = 2;
inline constexpr int16_t Refining = 3;
inline constexpr int16_t Storage = 4;
inline constexpr int16_t LandPlots = 5;
inline constexpr int16_t Bank = 6;
}  // namespace ChartGroupCode

namespace ChartSpanCode {
inline constexpr int16_t SixMonths = 0;
inline constexpr int16_t OneYear = 1;
inline constexpr int16_t ThreeYears = 2;
inline constexpr int16_t FiveYears = 3;
inline constexpr int16_t EntireTime = 4;
}  // namespace ChartSpanCode

namespace WarningArrowCode {
inline constexpr int16_t NoneLit = 0;
inline constexpr int16_t NextLit = 1;
inline constexpr int16_t PreviousLit = 2;
inline constexpr int16_t BothLit = 3;
}  // namespace WarningArrowCode

namespace PlaceCode {
inline constexpr int16_t Home = 0;
inline constexpr int16_t ImportExport = 1;
inline constexpr int16_t Refine = 2;
inline constexpr int16_t Sell = 3;
inline constexpr int16_t Refineries = 4;
inline constexpr int16_t StorageUnits = 5;
inline constexpr int16_t CountyOverview = 6;
inline constexpr int16_t LandPlotMap = 7;
inline constexpr int16_t Graphs = 8;
inline constexpr int16_t Bank = 9;
}  // namespace PlaceCode

// Flags are 16-bit integers: -1 true, 0 false.
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

// A county's plot fields at the end of one month.
struct CountyHistoryRecord {
    int32_t DrillOrder[kPlotSlots];
    int16_t SaleState[kPlotSlots];
    int16_t SurveyState[kPlotSlots];
    int16_t OwnState[kPlotSlots];
    int32_t LandValue[kPlotSlots];
    int32_t Wells[kPlotSlots];
    double ReservesRemaining[kPlotSlots];
    double MaxReserves;
};

// The crude market of one month.
struct CrudeMarketRecord {
    double ImportPrice = 0;                     // dollars per gallon paid for imported crude
    double ExportPrice = 0;                     // dollars per gallon received; the unit value of crude in net worth
    TaggedNumber CrudeImported;                 // gallons ordered for import (delivered by the next turn)
    TaggedNumber CrudeExported;                 // gallons exported (paid by the next turn)
    TaggedNumber CrudeFromWells[kCountySlots];  // gallons pumped: 1..6 per county, 7 all counties
    TaggedNumber CrudeDemand;                   // gallons of demand; no single export order may exceed it
};

// One product in one month.
struct ProductMonthRecord {
    double RefineCost = 0;   // dollars to refine one gallon
    double MarketPrice = 0;  // dollars per gallon a sale fetches; unit value of the stock in net worth
    TaggedNumber InStock;    // gallons on hand
    TaggedNumber ToRefine;   // gallons ordered for refining this month
    TaggedNumber ToSell;     // gallons sold this month
};

// The five products of one month, in product-code order.
struct ProductMarketRecord {
    ProductMonthRecord Lubricants;
    ProductMonthRecord Gasoline;
    ProductMonthRecord FuelOil;
    ProductMonthRecord OilProducts;
    ProductMonthRecord Kerosene;

    // The product with code 1..5.
    ProductMonthRecord& Product(int code);
    const ProductMonthRecord& Product(int code) const;
};

// The refinery and storage-unit market of one month.
struct FacilityMarketRecord {
    int32_t RefineryCost = 0;
    int32_t StorageUnitCost = 0;
    int32_t RefineryPrice = 0;
    int32_t StorageUnitPrice = 0;
    int32_t RefineriesBought = 0;
    int32_t RefineriesSold = 0;
    int32_t StorageUnitsBought = 0;
    int32_t StorageUnitsSold = 0;
};

// One loan.
struct LoanRecord {
    double Balance = 0;        // dollars still owed
    int16_t VariableRate = 0;  // flag: -1 follows the prime rate, 0 fixed
    float Rate = 0;            // yearly fraction
    double MonthlyInterest = 0;
    TaggedNumber MonthlyPrincipal;
    int16_t MonthTaken = 0;     // game month
    int16_t MaturityMonth = 0;  // game month
    double PaymentDue = 0;
    double ProcessingFee = 0;  // non-zero until the next turn pays the loan out
    TaggedNumber Arrears;      // missed payments accumulated

    bool operator==(const LoanRecord&) const = default;
};

// One item on the big graph.
struct ChartItem {
    int16_t Group = 0;            // ChartGroupCode
    int16_t Item = 0;             // index of the item within its group
    int16_t ProductOrCounty = 0;  // product 1..5 (Products group) or county 1..7 (Land Plots group)
};

// One named graph set. Items[s][1..3] is the ChartItem of slot s (1..6): Group, Item, ProductOrCounty.
struct GraphSetRecord {
    std::string Name;  // up to 16 characters
    int16_t Items[7][4] = {};
    int16_t ShowAtStart = 0;  // flag: show at the start of every turn
    int16_t Count = 0;        // items 0..6

    bool operator==(const GraphSetRecord&) const = default;
};

}  // namespace gusherton
