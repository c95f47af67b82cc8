/*
 * Support for turn tests. It provides a host that records each callback it gets, together with how
 * many draws the watched random source had made, a helper that opens a turn, and scripted draws
 * for a quiet turn. It also compares two game states field by field and lists the names of the
 * fields that differ. Differ collects those names: floating-point values compare by bit pattern,
 * tagged numbers by kind and exact value, and an array reports only its first differing index.
 * MonthDifferences covers one month slot, GameWideDifferences the other fields, and AllDifferences
 * joins both over every month slot.
 */
#include "turn/support_turn_harness.h"

#include <algorithm>
#include <cstring>

#include "turn/advance_turn.h"

namespace gusherton::testing {

// Each call is stored with the watched source's draw count at that moment, or 0 when no source is
// watched. A test can then tell which draws were made before each host callback.
void RecordingHost::Record(std::string what) {
    Calls.push_back({std::move(what), watched_ ? watched_->DrawCount() : 0});
}

// The step is logged by its integer value, for example "step 32".
void RecordingHost::StepStarting(TurnStep step) { Record("step " + std::to_string(static_cast<int>(step))); }
void RecordingHost::ClearMainWarning() { Record("clear-warning"); }
void RecordingHost::ShowFirstWarning(const GameState& game, int16_t arrowStateBefore) {
    Record("first-warning");
    ArrowStatesBefore.push_back(arrowStateBefore);
    // Warnings are numbered from 1, so slot 1 is the first warning. With no warnings an empty
    // string is recorded, so FirstWarnings still gets one entry per call.
    FirstWarnings.push_back(game.WarningCount > 0 ? game.Warnings[1] : std::string());
}
void RecordingHost::ShowMotherlodeMessage(std::string_view title, std::string_view text) {
    Record("motherlode");
    MessageBoxes.emplace_back(std::string(title), std::string(text));
}
void RecordingHost::StartGraphSetReview(GameState& game, int markedCount) {
    Record("review");
    ReviewMarkedCounts.push_back(markedCount);
    // Records the graph set that is current at the moment the review starts.
    ReviewGraphSets.push_back(game.CurrentGraphSet);
}
void RecordingHost::UpdateMainScreen(const GameState&) { Record("update-main"); }
void RecordingHost::ShowEndGameWindow(GameState&) { Record("end-game"); }

std::vector<std::string> RecordingHost::Names() const {
    std::vector<std::string> names;
    for (const Call& call : Calls) names.push_back(call.What);
    return names;
}

// Counts exact name matches only, so "step 3" doesn't match "step 32".
int RecordingHost::Count(std::string_view what) const {
    return static_cast<int>(std::count_if(Calls.begin(), Calls.end(), [&](const Call& c) { return c.What == what; }));
}

// The host watches this object's Random, which the turn also draws from. AdvanceMonth runs before
// CarryForward, leaving the game in a new month with its figures carried into it.
OpenTurn::OpenTurn(GameState& game) : Host(&Random), Turn(Random, Host) {
    AdvanceMonth(game, Turn);
    CarryForward(game, Turn);
}

std::vector<std::string> WarningTexts(const GameState& game) {
    // Warnings are stored from slot 1. A count of 2 copies Warnings[1] and Warnings[2], and a
    // count of 0 gives an empty vector.
    return std::vector<std::string>(game.Warnings + 1, game.Warnings + 1 + game.WarningCount);
}

std::vector<std::string> VoiceTexts(const GameState& game) {
    return std::vector<std::string>(game.VoiceMessages + 1, game.VoiceMessages + 1 + game.VoiceMessageCount);
}

// Seventeen pairs of draws, each 0.5 followed by 0.0, make 34 draws in all.
std::vector<float> QuietWalkDraws() {
    std::vector<float> draws;
    for (int walk = 0; walk < 17; ++walk) {
        draws.push_back(0.5f);
        draws.push_back(0.0f);
    }
    return draws;
}

ScriptedRandomSource QuietTurnDraws(const std::vector<float>& drillingDraws) {
    std::vector<float> draws = QuietWalkDraws();
    // Any drilling draws come after the 34 walk draws, in the order given.
    draws.insert(draws.end(), drillingDraws.begin(), drillingDraws.end());
    return ScriptedRandomSource(draws);
}

// Kinds must match first. Decimals compare magnitude, sign and scale separately, so equal values
// written with different scales count as different. Other kinds compare their double values bit
// for bit, so 0.0 and -0.0 differ.
bool SameTagged(const TaggedNumber& a, const TaggedNumber& b) {
    if (a.Kind() != b.Kind()) return false;
    if (a.Kind() == TaggedKind::Decimal) {
        const Decimal& x = a.AsDecimal();
        const Decimal& y = b.AsDecimal();
        return x.Magnitude() == y.Magnitude() && x.IsNegative() == y.IsNegative() && x.Scale() == y.Scale();
    }
    const double x = a.ToDouble();
    const double y = b.ToDouble();
    // memcmp compares the bytes, not the values, so two NaNs with the same bits count as equal.
    return std::memcmp(&x, &y, sizeof x) == 0;
}

namespace {

// Collects the names of differing fields, each with a fixed prefix in front, in the order they
// were checked.
class Differ {
public:
    explicit Differ(std::string prefix) : prefix_(std::move(prefix)) {}

    template <typename T>
    void Same(const char* name, const T& a, const T& b) {
        // The branch is chosen at compile time from the field's type. An array that differs is
        // reported once, at its first differing index, for example "Warnings[4]". A nested array
        // is compared as whole rows, and only the outer index is named.
        if constexpr (std::is_same_v<T, TaggedNumber>) {
            if (!SameTagged(a, b)) Add(name);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (std::memcmp(&a, &b, sizeof a) != 0) Add(name);
        } else if constexpr (std::is_array_v<T>) {
            for (size_t i = 0; i < std::extent_v<T>; ++i) {
                if (!Equal(a[i], b[i])) {
                    Add(name + std::string("[") + std::to_string(i) + "]");
                    return;
                }
            }
        } else {
            if (!(a == b)) Add(name);
        }
    }

    // Moves the list out, so it is meant to be called once, at the end of a comparison.
    std::vector<std::string> Result() { return std::move(found_); }

private:
    template <typename T>
    static bool Equal(const T& a, const T& b) {
        // Uses the same rules as Same, but returns a bool, so the array branch can recurse into
        // elements that are themselves arrays.
        if constexpr (std::is_same_v<T, TaggedNumber>) {
            return SameTagged(a, b);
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

    void Add(const std::string& name) { found_.push_back(prefix_ + name); }

    std::string prefix_;
    std::vector<std::string> found_;
};

// Each field name is the record's name with the field after it, for example
// "Gasoline.MarketPrice".
void SameProduct(Differ& d, const char* name, const ProductMonthRecord& a, const ProductMonthRecord& b) {
    const std::string n = name;
    d.Same((n + ".RefineCost").c_str(), a.RefineCost, b.RefineCost);
    d.Same((n + ".MarketPrice").c_str(), a.MarketPrice, b.MarketPrice);
    d.Same((n + ".InStock").c_str(), a.InStock, b.InStock);
    d.Same((n + ".ToRefine").c_str(), a.ToRefine, b.ToRefine);
    d.Same((n + ".ToSell").c_str(), a.ToSell, b.ToSell);
}

// Names come out as the loan's prefix followed by the field, for example "Loans[0].Balance".
void SameLoan(Differ& d, const std::string& n, const LoanRecord& a, const LoanRecord& b) {
    d.Same((n + ".Balance").c_str(), a.Balance, b.Balance);
    d.Same((n + ".VariableRate").c_str(), a.VariableRate, b.VariableRate);
    d.Same((n + ".Rate").c_str(), a.Rate, b.Rate);
    d.Same((n + ".MonthlyInterest").c_str(), a.MonthlyInterest, b.MonthlyInterest);
    d.Same((n + ".MonthlyPrincipal").c_str(), a.MonthlyPrincipal, b.MonthlyPrincipal);
    d.Same((n + ".MonthTaken").c_str(), a.MonthTaken, b.MonthTaken);
    d.Same((n + ".MaturityMonth").c_str(), a.MaturityMonth, b.MaturityMonth);
    d.Same((n + ".PaymentDue").c_str(), a.PaymentDue, b.PaymentDue);
    d.Same((n + ".ProcessingFee").c_str(), a.ProcessingFee, b.ProcessingFee);
    d.Same((n + ".Arrears").c_str(), a.Arrears, b.Arrears);
}

}  // namespace

// m indexes every per-month array, so it must lie within their month slots. Setting
// skipCountyHistory leaves out the per-county history, which is the costliest part.
std::vector<std::string> MonthDifferences(const GameState& a, const GameState& b, int m, bool skipCountyHistory) {
    Differ d("");
    d.Same("Cash", a.Cash[m], b.Cash[m]);
    d.Same("CrudeInStock", a.CrudeInStock[m], b.CrudeInStock[m]);
    d.Same("Refineries", a.Refineries[m], b.Refineries[m]);
    d.Same("StorageUnits", a.StorageUnits[m], b.StorageUnits[m]);
    d.Same("StorageAvailable", a.StorageAvailable[m], b.StorageAvailable[m]);
    d.Same("AvgCrudeCost", a.AvgCrudeCost[m], b.AvgCrudeCost[m]);
    d.Same("NetWorth", a.NetWorth[m], b.NetWorth[m]);
    d.Same("Taxes", a.Taxes[m], b.Taxes[m]);
    d.Same("RentDebt", a.RentDebt[m], b.RentDebt[m]);
    d.Same("RentOverdueMonths", a.RentOverdueMonths[m], b.RentOverdueMonths[m]);
    d.Same("SpareMonthly", a.SpareMonthly[m], b.SpareMonthly[m]);
    d.Same("InterestRate", a.InterestRate[m], b.InterestRate[m]);
    d.Same("CreditRating", a.CreditRating[m], b.CreditRating[m]);
    d.Same("TotalDebt", a.TotalDebt[m], b.TotalDebt[m]);
    d.Same("LoanCountHistory", a.LoanCountHistory[m], b.LoanCountHistory[m]);
    // The loop includes p == kProductCount itself, so it reads kProductCount + 1 rows of Breakeven
    // and ProductCostBasis.
    for (int p = 0; p <= kProductCount; ++p) {
        d.Same(("Breakeven[" + std::to_string(p) + "]").c_str(), a.Breakeven[p][m], b.Breakeven[p][m]);
        d.Same(("ProductCostBasis[" + std::to_string(p) + "]").c_str(), a.ProductCostBasis[p][m],
               b.ProductCostBasis[p][m]);
    }
    const CrudeMarketRecord& ca = a.CrudeMarket[m];
    const CrudeMarketRecord& cb = b.CrudeMarket[m];
    d.Same("ImportPrice", ca.ImportPrice, cb.ImportPrice);
    d.Same("ExportPrice", ca.ExportPrice, cb.ExportPrice);
    d.Same("CrudeImported", ca.CrudeImported, cb.CrudeImported);
    d.Same("CrudeExported", ca.CrudeExported, cb.CrudeExported);
    d.Same("CrudeFromWells", ca.CrudeFromWells, cb.CrudeFromWells);
    d.Same("CrudeDemand", ca.CrudeDemand, cb.CrudeDemand);
    SameProduct(d, "Lubricants", a.ProductMarket[m].Lubricants, b.ProductMarket[m].Lubricants);
    SameProduct(d, "Gasoline", a.ProductMarket[m].Gasoline, b.ProductMarket[m].Gasoline);
    SameProduct(d, "FuelOil", a.ProductMarket[m].FuelOil, b.ProductMarket[m].FuelOil);
    SameProduct(d, "OilProducts", a.ProductMarket[m].OilProducts, b.ProductMarket[m].OilProducts);
    SameProduct(d, "Kerosene", a.ProductMarket[m].Kerosene, b.ProductMarket[m].Kerosene);
    const FacilityMarketRecord& fa = a.FacilityMarket[m];
    const FacilityMarketRecord& fb = b.FacilityMarket[m];
    d.Same("RefineryCost", fa.RefineryCost, fb.RefineryCost);
    d.Same("StorageUnitCost", fa.StorageUnitCost, fb.StorageUnitCost);
    d.Same("RefineryPrice", fa.RefineryPrice, fb.RefineryPrice);
    d.Same("StorageUnitPrice", fa.StorageUnitPrice, fb.StorageUnitPrice);
    d.Same("RefineriesBought", fa.RefineriesBought, fb.RefineriesBought);
    d.Same("RefineriesSold", fa.RefineriesSold, fb.RefineriesSold);
    d.Same("StorageUnitsBought", fa.StorageUnitsBought, fb.StorageUnitsBought);
    d.Same("StorageUnitsSold", fa.StorageUnitsSold, fb.StorageUnitsSold);
    // Covers kHistoryCountySlots counties, with names like "CountyHistory[2].Wells".
    if (!skipCountyHistory) {
        for (int c = 0; c < kHistoryCountySlots; ++c) {
            const CountyHistoryRecord& ha = a.CountyHistory[c][m];
            const CountyHistoryRecord& hb = b.CountyHistory[c][m];
            const std::string n = "CountyHistory[" + std::to_string(c) + "].";
            d.Same((n + "DrillOrder").c_str(), ha.DrillOrder, hb.DrillOrder);
            d.Same((n + "SaleState").c_str(), ha.SaleState, hb.SaleState);
            d.Same((n + "SurveyState").c_str(), ha.SurveyState, hb.SurveyState);
            d.Same((n + "OwnState").c_str(), ha.OwnState, hb.OwnState);
            d.Same((n + "LandValue").c_str(), ha.LandValue, hb.LandValue);
            d.Same((n + "Wells").c_str(), ha.Wells, hb.Wells);
            d.Same((n + "ReservesRemaining").c_str(), ha.ReservesRemaining, hb.ReservesRemaining);
            d.Same((n + "MaxReserves").c_str(), ha.MaxReserves, hb.MaxReserves);
        }
    }
    return d.Result();
}

std::vector<std::string> GameWideDifferences(const GameState& a, const GameState& b) {
    Differ d("");
    d.Same("CurrentMonth", a.CurrentMonth, b.CurrentMonth);
    d.Same("StartDate", a.StartDate, b.StartDate);
    // Checks every county slot, whether or not it is in use, under names like "Counties[5].Wells".
    for (int c = 0; c < kCountySlots; ++c) {
        const CountyRecord& x = a.Counties[c];
        const CountyRecord& y = b.Counties[c];
        const std::string n = "Counties[" + std::to_string(c) + "].";
        d.Same((n + "NumPlots").c_str(), x.NumPlots, y.NumPlots);
        d.Same((n + "PlotTag").c_str(), x.PlotTag, y.PlotTag);
        d.Same((n + "StrikePct").c_str(), x.StrikePct, y.StrikePct);
        d.Same((n + "Block").c_str(), x.Block, y.Block);
        d.Same((n + "SurveyState").c_str(), x.SurveyState, y.SurveyState);
        d.Same((n + "OwnState").c_str(), x.OwnState, y.OwnState);
        d.Same((n + "LandValue").c_str(), x.LandValue, y.LandValue);
        d.Same((n + "SelectedPlot").c_str(), x.SelectedPlot, y.SelectedPlot);
        d.Same((n + "Wells").c_str(), x.Wells, y.Wells);
        d.Same((n + "CostPerWell").c_str(), x.CostPerWell, y.CostPerWell);
        d.Same((n + "PumpingRate").c_str(), x.PumpingRate, y.PumpingRate);
        d.Same((n + "InitialReserves").c_str(), x.InitialReserves, y.InitialReserves);
        d.Same((n + "ReservesRemaining").c_str(), x.ReservesRemaining, y.ReservesRemaining);
        d.Same((n + "MaxReserves").c_str(), x.MaxReserves, y.MaxReserves);
        d.Same((n + "DrillOrder").c_str(), x.DrillOrder, y.DrillOrder);
        d.Same((n + "SaleState").c_str(), x.SaleState, y.SaleState);
    }
    d.Same("CountyName", a.CountyName, b.CountyName);
    d.Same("PlotDepletedValue", a.PlotDepletedValue, b.PlotDepletedValue);
    d.Same("PlotFullValue", a.PlotFullValue, b.PlotFullValue);
    d.Same("PlotName", a.PlotName, b.PlotName);
    d.Same("MotherlodeCounty", a.MotherlodeCounty, b.MotherlodeCounty);
    d.Same("MotherlodePlot", a.MotherlodePlot, b.MotherlodePlot);
    d.Same("ProductName", a.ProductName, b.ProductName);
    d.Same("TaxCarry", a.TaxCarry, b.TaxCarry);
    d.Same("LoanCount", a.LoanCount, b.LoanCount);
    // When the loan lists differ in length, only "Loans.size" is reported and no loan is compared.
    // Otherwise each loan is compared field by field.
    if (a.Loans.size() != b.Loans.size()) {
        d.Same("Loans.size", a.Loans.size(), b.Loans.size());
    } else {
        for (size_t i = 0; i < a.Loans.size(); ++i)
            SameLoan(d, "Loans[" + std::to_string(i) + "]", a.Loans[i], b.Loans[i]);
    }
    d.Same("SelectedLoan", a.SelectedLoan, b.SelectedLoan);
    d.Same("CreditUpgradeCounter", a.CreditUpgradeCounter, b.CreditUpgradeCounter);
    d.Same("GameStartTick", a.GameStartTick, b.GameStartTick);
    d.Same("TotalBorrowed", a.TotalBorrowed, b.TotalBorrowed);
    d.Same("TotalLoanInterest", a.TotalLoanInterest, b.TotalLoanInterest);
    d.Same("TotalGallonsRepossessed", a.TotalGallonsRepossessed, b.TotalGallonsRepossessed);
    d.Same("GameEnded", a.GameEnded, b.GameEnded);
    d.Same("RestartingGame", a.RestartingGame, b.RestartingGame);
    // Whole arrays are compared here, including slots beyond WarningCount, so stale text in an
    // unused slot is still reported.
    d.Same("Warnings", a.Warnings, b.Warnings);
    d.Same("WarningCount", a.WarningCount, b.WarningCount);
    d.Same("VoiceMessages", a.VoiceMessages, b.VoiceMessages);
    d.Same("VoiceMessageCount", a.VoiceMessageCount, b.VoiceMessageCount);
    d.Same("CurrentWarning", a.CurrentWarning, b.CurrentWarning);
    d.Same("WarningArrowState", a.WarningArrowState, b.WarningArrowState);
    d.Same("GraphSets", a.GraphSets, b.GraphSets);
    d.Same("GraphSetCount", a.GraphSetCount, b.GraphSetCount);
    d.Same("CurrentGraphSet", a.CurrentGraphSet, b.CurrentGraphSet);
    d.Same("CurrentChart", a.CurrentChart, b.CurrentChart);
    d.Same("GeneralCharts", a.GeneralCharts, b.GeneralCharts);
    d.Same("CrudeCharts", a.CrudeCharts, b.CrudeCharts);
    d.Same("ProductCharts", a.ProductCharts, b.ProductCharts);
    d.Same("RefineCharts", a.RefineCharts, b.RefineCharts);
    d.Same("StorageCharts", a.StorageCharts, b.StorageCharts);
    d.Same("LandPlotCharts", a.LandPlotCharts, b.LandPlotCharts);
    d.Same("BankCharts", a.BankCharts, b.BankCharts);
    d.Same("ChartProduct", a.ChartProduct, b.ChartProduct);
    d.Same("ChartCounty", a.ChartCounty, b.ChartCounty);
    d.Same("ChartSpan", a.ChartSpan, b.ChartSpan);
    d.Same("ChartUpdateSuspended", a.ChartUpdateSuspended, b.ChartUpdateSuspended);
    d.Same("SyncingChartChecks", a.SyncingChartChecks, b.SyncingChartChecks);
    d.Same("GraphSetBeforeReview", a.GraphSetBeforeReview, b.GraphSetBeforeReview);
    d.Same("SaveFileName", a.SaveFileName, b.SaveFileName);
    d.Same("VoiceMode", a.VoiceMode, b.VoiceMode);
    d.Same("HighScoreBaseUrl", a.HighScoreBaseUrl, b.HighScoreBaseUrl);
    d.Same("CurrentCounty", a.CurrentCounty, b.CurrentCounty);
    d.Same("MapType", a.MapType, b.MapType);
    return d.Result();
}

// Game-wide names come first. Month names follow in slot order, from 0 to kMonthSlots - 1, for
// example "month 3: Cash".
std::vector<std::string> AllDifferences(const GameState& a, const GameState& b) {
    std::vector<std::string> all = GameWideDifferences(a, b);
    for (int m = 0; m < kMonthSlots; ++m) {
        for (const std::string& field : MonthDifferences(a, b, m))
            all.push_back("month " + std::to_string(m) + ": " + field);
    }
    return all;
}

}  // namespace gusherton::testing
