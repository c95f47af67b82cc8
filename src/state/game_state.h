#pragma once
// The one game held in memory: every record, table and game-wide value. A GameState lives on the heap
// (it is several megabytes); make one with GameState::Create(). It starts as at program start: all
// zero, empty texts and Empty tagged numbers. Tables are indexed as the game indexes them: months
// 0..120, counties 0..10 (1..6 played), plots 0..255 (1..NumPlots played), products 1..5.
//
// Texts are held as UTF-8 in memory; the save file and the word lists carry them as 8-bit Windows-1252.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "numeric/tagged_number.h"
#include "state/county_record.h"
#include "state/records.h"
#include "state/zero_table.h"

namespace gusherton {

class GameState {
public:
    static std::unique_ptr<GameState> Create();

    GameState(const GameState&) = default;
    GameState& operator=(const GameState&) = default;
    // Takes over the texts and the loan table of `other` and copies the rest; cannot fail.
    GameState& operator=(GameState&&) noexcept = default;

    // --- Calendar ---------------------------------------------------------------------------
    int16_t CurrentMonth = 0;  // the month being played, 1..120
    double StartDate = 0;      // OLE date (days since 30 December 1899) of the new game

    // --- Counties and plots -----------------------------------------------------------------
    CountyRecord Counties[kCountySlots];
    std::string CountyName[kCountySlots];  // not saved
    // CountyHistory[c][m]: megabytes, of which a game touches a month at a time (see zero_table.h).
    ZeroTable<CountyHistoryRecord, kHistoryCountySlots, kMonthSlots> CountyHistory;
    double PlotDepletedValue[kHistoryCountySlots][kPlotSlots];  // bare-land value a sold plot fetches
    double PlotFullValue[kHistoryCountySlots][kPlotSlots];      // value with full reserves
    std::string PlotName[kCountySlots][kPlotSlots + 1];         // plots 0..256
    int16_t MotherlodeCounty = 0;                               // -1 before the pick; not saved
    int16_t MotherlodePlot = 0;                                 // not saved

    // --- Markets, monthly -------------------------------------------------------------------
    CrudeMarketRecord CrudeMarket[kMonthSlots];
    ProductMarketRecord ProductMarket[kMonthSlots];
    FacilityMarketRecord FacilityMarket[kMonthSlots];
    std::string ProductName[kProductCount + 1];  // 1..5; not saved

    // --- The company, monthly ---------------------------------------------------------------
    double Cash[kMonthSlots];
    TaggedNumber CrudeInStock[kMonthSlots];
    int32_t Refineries[kMonthSlots];
    int32_t StorageUnits[kMonthSlots];
    TaggedNumber StorageAvailable[kMonthSlots];  // negative: gallons stored over capacity
    double AvgCrudeCost[kMonthSlots];
    double NetWorth[kMonthSlots];
    double Taxes[kMonthSlots];
    double RentDebt[kMonthSlots];
    int16_t RentOverdueMonths[kMonthSlots];
    double Breakeven[kProductCount + 1][kMonthSlots];               // product by month
    TaggedNumber ProductCostBasis[kProductCount + 1][kMonthSlots];  // not saved
    TaggedNumber SpareMonthly[kMonthSlots];                         // only the save file carries it
    double TaxCarry = 0;                                            // positive: credit; negative: unpaid tax

    // --- The bank ---------------------------------------------------------------------------
    float InterestRate[kMonthSlots];
    int16_t CreditRating[kMonthSlots];  // CreditRatingCode
    double TotalDebt[kMonthSlots];
    int16_t LoanCountHistory[kMonthSlots];
    int16_t LoanCount = 0;
    std::vector<LoanRecord> Loans;     // 0..LoanCount; element 0 is never a loan
    int16_t SelectedLoan = 0;          // none (0) exactly when there are no loans; not saved
    int16_t CreditUpgradeCounter = 0;  // 0..8; not saved: a load replays it from the ratings

    // --- Game-wide values (not saved) ------------------------------------------------------
    int32_t GameStartTick = 0;
    TaggedNumber TotalBorrowed;
    TaggedNumber TotalLoanInterest;
    TaggedNumber TotalGallonsRepossessed;
    int16_t GameEnded = 0;       // flag: -1 once the end-of-game window has opened
    int16_t RestartingGame = 0;  // flag

    // --- Message queues (not saved) ---------------------------------------------------------
    std::string Warnings[kMessageRoom + 1];  // 1..WarningCount
    int16_t WarningCount = 0;
    std::string VoiceMessages[kMessageRoom + 1];  // 1..VoiceMessageCount
    int16_t VoiceMessageCount = 0;
    int16_t CurrentWarning = 0;     // the warning shown on the home screen
    int16_t WarningArrowState = 0;  // WarningArrowCode

    // --- Charts and graph sets --------------------------------------------------------------
    GraphSetRecord GraphSets[kMaxGraphSets + 1];  // 1..GraphSetCount; saved
    int16_t GraphSetCount = 0;                    // saved
    int16_t CurrentGraphSet = 0;                  // "No GraphSet" when 0; not saved
    int16_t CurrentChart[kChartSlots + 1][4];     // slot 1..6 by column 1..3 (a ChartItem per slot); not saved
    int16_t GeneralCharts[5];                     // not saved
    int16_t CrudeCharts[9];                       // not saved
    int16_t ProductCharts[kProductCount + 1][6];  // not saved
    int16_t RefineCharts[9];                      // not saved
    int16_t StorageCharts[6];                     // not saved
    int16_t LandPlotCharts[8][9];                 // county 0..7 (7 all counties) by item; not saved
    int16_t BankCharts[5];                        // not saved
    int16_t ChartProduct = 0;                     // 1..5; not saved
    int16_t ChartCounty = 0;                      // 1..7; not saved
    int16_t ChartSpan = 0;                        // ChartSpanCode; not saved
    int16_t GraphSetBeforeReview = 0;             // the graph set shown before the start-of-turn review; not saved

    // --- Values of the running program (never saved) ---------------------------------------
    std::string SaveFileName;  // path of the current save file
    int16_t VoiceMode = 0;     // VoiceModeCode
    std::string HighScoreBaseUrl;
    int16_t CurrentCounty = 0;  // 1..6, the county on the land-plot screen
    int16_t MapType = 0;        // MapTypeCode of the land-plot screen

    // The product record of product 1..5 in month m.
    ProductMonthRecord& Product(int m, int code) { return ProductMarket[m].Product(code); }
    const ProductMonthRecord& Product(int m, int code) const { return ProductMarket[m].Product(code); }

private:
    GameState() = default;  // value-initialised through Create(), so every table starts at zero
};

}  // namespace gusherton
