/*
 * Maps each chart item to its captions and to the value plotted for a month, read straight from
 * the game state. Per-group caption arrays are gathered in kGroups, whose lengths are checked at
 * compile time against the item counts. kAllItems lists every item in visiting order.
 * ChartItemValue checks the item and month once, then sends the call to one reader per group. The
 * Land Plots reader either reads the crude market or walks the chosen counties' plots through
 * FieldsOf, which picks live or snapshot arrays.
 */
#include "charts/chart_series.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "state/game_state.h"
#include "state/shared_rules.h"

namespace gusherton {

namespace {

// Indexed by group number 0..6, so the order must match ChartGroupCode.
constexpr std::array<std::string_view, kChartGroupCount> kGroupCaptions = {
    "General", "Crude", "Products", "Refining", "Storage", "Land Plots", "Bank"};

constexpr std::array<std::string_view, 5> kGeneralCaptions = {"Net Worth", "Cash", "Crude in Stock",
                                                              "Storage Available", "Taxes"};
constexpr std::array<std::string_view, 9> kCrudeCaptions = {
    "Crude In Stock",   "Import Price",       "Export Price",       "Crude Imported",  "Crude Exported",
    "Crude from Wells", "Reserves Remaining", "Average Crude Cost", "Demand for Crude"};
constexpr std::array<std::string_view, 6> kProductCaptions = {"Cost",         "Price",     "Amt. In Stock",
                                                              "Amt. Refined", "Amt. Sold", "Breakeven"};
constexpr std::array<std::string_view, 9> kRefineCaptions = {
    "Lubricants Refined", "Gasoline Refined", "Fuel Oil Refined", "Oil Products Refined", "Kerosene Refined",
    "Total Refined",      "Max Refinable",    "Refinery Cost",    "Refinery Price"};
constexpr std::array<std::string_view, 5> kStorageCaptions = {"Storage Available", "Storage Used", "Storage Rented",
                                                              "Storage Cost", "Storage Price"};
constexpr std::array<std::string_view, 9> kLandPlotCaptions = {
    "Crude from Wells", "Reserves Remaining",   "Owned Plots", "Surveyed Plots", "Available Plots",
    "Sold Plots",       "Total Depletion Rate", "Land Value",  "Wells"};
constexpr std::array<std::string_view, 4> kBankCaptions = {"Credit Rating", "Total Number of Loans",
                                                           "Total Loan Balance", "Interest Rate"};

// A pointer and a count into one caption array, so groups of different lengths fit one table. The
// arrays are constexpr namespace-scope objects, so the pointers stay valid.
struct GroupCaptions {
    const std::string_view* Captions;
    int Count;
};

constexpr std::array<GroupCaptions, kChartGroupCount> kGroups = {{
    {kGeneralCaptions.data(), static_cast<int>(kGeneralCaptions.size())},
    {kCrudeCaptions.data(), static_cast<int>(kCrudeCaptions.size())},
    {kProductCaptions.data(), static_cast<int>(kProductCaptions.size())},
    {kRefineCaptions.data(), static_cast<int>(kRefineCaptions.size())},
    {kStorageCaptions.data(), static_cast<int>(kStorageCaptions.size())},
    {kLandPlotCaptions.data(), static_cast<int>(kLandPlotCaptions.size())},
    {kBankCaptions.data(), static_cast<int>(kBankCaptions.size())},
}};
static_assert(std::ranges::equal(kGroups, kChartGroupItemCounts,
                                 [](const GroupCaptions& g, int items) { return g.Count == items; }),
              "a group's captions and its items differ in number");

// Builds the items in order: 5 General, 9 Crude, 6 for each product 1..5 (30), 9 Refining, 5
// Storage, 9 for each county choice 1..7 (63), then 4 Bank. That makes 5+9+30+9+5+63+4 = 125.
// Because kAllItems is constexpr, a write past the array would fail to compile.
constexpr std::array<ChartItem, kChartItemCount> MakeAllItems() {
    std::array<ChartItem, kChartItemCount> items{};
    int n = 0;
    const auto add = [&](int group, int count, int productOrCounty) {
        for (int i = 0; i < count; ++i) {
            items[n++] =
                ChartItem{static_cast<int16_t>(group), static_cast<int16_t>(i), static_cast<int16_t>(productOrCounty)};
        }
    };
    add(ChartGroupCode::General, 5, 0);
    add(ChartGroupCode::Crude, 9, 0);
    for (int p = 1; p <= kProductCount; ++p) add(ChartGroupCode::Products, 6, p);
    add(ChartGroupCode::Refining, 9, 0);
    add(ChartGroupCode::Storage, 5, 0);
    for (int c = 1; c <= kAllCounties; ++c) add(ChartGroupCode::LandPlots, 9, c);
    add(ChartGroupCode::Bank, 4, 0);
    return items;
}

constexpr std::array<ChartItem, kChartItemCount> kAllItems = MakeAllItems();
// A short fill would leave default {0,0,0} items at the end; requiring Bank item 3 in the last
// slot shows the adds filled the array exactly.
static_assert(kAllItems[kChartItemCount - 1].Group == ChartGroupCode::Bank && kAllItems[kChartItemCount - 1].Item == 3);

// Land Plots items, by their check-box index.
enum LandPlotItem {
    kCrudeFromWells = 0,
    kReservesRemaining = 1,
    kOwnedPlots = 2,
    kSurveyedPlots = 3,
    kAvailablePlots = 4,
    kSoldPlots = 5,
    kTotalDepletionRate = 6,
    kLandValue = 7,
    kWells = 8,
};

// The plot fields of one county in one month: the live record for the month being played, the
// end-of-month snapshot for earlier months. PumpingRate is always live (the snapshot holds none).
struct PlotFields {
    int NumPlots = 0;
    bool Live = true;
    const int16_t* OwnState = nullptr;
    const int16_t* SurveyState = nullptr;
    const int16_t* SaleState = nullptr;
    const int32_t* LandValue = nullptr;
    const int32_t* Wells = nullptr;
    // LiveReserves is set only when Live is true, and SnapshotReserves only when it is false; the
    // other stays null.
    const int32_t* LiveReserves = nullptr;
    const double* SnapshotReserves = nullptr;
    const int32_t* PumpingRate = nullptr;
};

// Callers index every array by plot number 1..NumPlots.
PlotFields FieldsOf(const GameState& game, int county, int month) {
    const CountyRecord& live = game.Counties[county];
    PlotFields f;
    // The plot count is the live one in every month; a count outside 0..255 never reaches past the arrays.
    f.NumPlots = std::clamp<int>(live.NumPlots, 0, kMaxPlots);
    // Only the month being played reads live records; every other month reads the CountyHistory
    // snapshot.
    f.Live = month == game.CurrentMonth;
    f.PumpingRate = live.PumpingRate;
    if (f.Live) {
        f.OwnState = live.OwnState;
        f.SurveyState = live.SurveyState;
        f.SaleState = live.SaleState;
        f.LandValue = live.LandValue;
        f.Wells = live.Wells;
        f.LiveReserves = live.ReservesRemaining;
    } else {
        const CountyHistoryRecord& snapshot = game.CountyHistory[county][month];
        f.OwnState = snapshot.OwnState;
        f.SurveyState = snapshot.SurveyState;
        f.SaleState = snapshot.SaleState;
        f.LandValue = snapshot.LandValue;
        f.Wells = snapshot.Wells;
        f.SnapshotReserves = snapshot.ReservesRemaining;
    }
    return f;
}

// A sum of whole numbers that stays exact in 64 bits and goes on in floating point should it ever pass
// them (wells x pumping rate over 1,530 plots could, in a game nobody plays).
class WideSum {
public:
    // After the first overflow, every value goes into floating_ and whole_ is no longer read.
    void Add(int64_t value) {
        if (overflowed_ || __builtin_add_overflow(whole_, value, &whole_)) {
            if (!overflowed_) {
                overflowed_ = true;
                floating_ = static_cast<double>(whole_) + static_cast<double>(value);
            } else {
                floating_ += static_cast<double>(value);
            }
        }
    }
    double Value() const { return overflowed_ ? floating_ : static_cast<double>(whole_); }

private:
    int64_t whole_ = 0;
    bool overflowed_ = false;
    double floating_ = 0;
};

// Counts or sums one Land Plots item over plots 1..NumPlots of one county, or of counties
// 1..kCountyCount for choice kAllCounties. Example: choice 7 with kOwnedPlots adds 1 for each
// Owned plot in all six counties.
double LandPlotWalk(const GameState& game, int countyChoice, int item, int month) {
    const int first = countyChoice == kAllCounties ? 1 : countyChoice;
    const int last = countyChoice == kAllCounties ? kCountyCount : countyChoice;
    WideSum whole;
    // Snapshot reserves are doubles, so they are summed separately in floating point and returned
    // instead of the whole-number sum for past months.
    double reservesFromSnapshots = 0;
    for (int c = first; c <= last; ++c) {
        const PlotFields f = FieldsOf(game, c, month);
        for (int p = 1; p <= f.NumPlots; ++p) {
            switch (item) {
                case kReservesRemaining:
                    if (f.Live) whole.Add(f.LiveReserves[p]);
                    else reservesFromSnapshots += f.SnapshotReserves[p];
                    break;
                // Only the Owned state counts here; OwnedReservesInMonth also takes the ordered
                // and marked states.
                case kOwnedPlots: whole.Add(f.OwnState[p] == OwnStateCode::Owned ? 1 : 0); break;
                case kSurveyedPlots: whole.Add(f.SurveyState[p] == SurveyStateCode::Surveyed ? 1 : 0); break;
                case kAvailablePlots:
                    // A plot is available only when it is NotOwned and not marked Sold.
                    whole.Add(f.OwnState[p] == OwnStateCode::NotOwned && f.SaleState[p] != SaleStateCode::Sold ? 1 : 0);
                    break;
                case kSoldPlots: whole.Add(f.SaleState[p] == SaleStateCode::Sold ? 1 : 0); break;
                case kTotalDepletionRate:
                    if (f.OwnState[p] == OwnStateCode::Owned) {
                        // Both factors are widened to 64 bits before multiplying, so the product
                        // of two 32-bit values cannot overflow.
                        whole.Add(static_cast<int64_t>(f.Wells[p]) * static_cast<int64_t>(f.PumpingRate[p]));
                    }
                    break;
                case kLandValue: whole.Add(f.LandValue[p]); break;
                case kWells:
                    // Wells on sold plots are left out of the count.
                    if (f.SaleState[p] != SaleStateCode::Sold) whole.Add(f.Wells[p]);
                    break;
                // An unknown item returns 0 at once. Crude from Wells never arrives here, because
                // LandPlotValue answers it first.
                default: return 0;
            }
        }
    }
    // For a past month, reserves come from the snapshot double sum; every other case reads
    // WideSum.
    if (item == kReservesRemaining && month != game.CurrentMonth) return reservesFromSnapshots;
    return whole.Value();
}

double LandPlotValue(const GameState& game, int countyChoice, int item, int month) {
    // Crude from Wells reads the month's per-county-choice entry, so choice 7 reads the same
    // all-counties slot as Crude item 5.
    if (item == kCrudeFromWells) return game.CrudeMarket[month].CrudeFromWells[countyChoice].ToDouble();
    return LandPlotWalk(game, countyChoice, item, month);
}

// The storage units' gallons less the free storage, in tagged arithmetic; the product in 64 bits.
double StorageUsed(const GameState& game, int month) {
    // Widened before multiplying: at 15,000,000 gallons per unit, 144 units already exceed the
    // 32-bit range.
    const int64_t capacity = static_cast<int64_t>(game.StorageUnits[month]) * kGallonsPerStorageUnit;
    // The capacity keeps the Int32 kind while it fits and becomes a double beyond that, before the
    // tagged subtraction.
    const TaggedNumber capacityNumber =
        capacity >= std::numeric_limits<int32_t>::min() && capacity <= std::numeric_limits<int32_t>::max()
            ? TaggedNumber::FromInt32(static_cast<int32_t>(capacity))
            : TaggedNumber(static_cast<double>(capacity));
    return (capacityNumber - game.StorageAvailable[month]).ToDouble();
}

double GeneralValue(const GameState& game, int item, int m) {
    switch (item) {
        case 0: return game.NetWorth[m];
        case 1: return game.Cash[m];
        case 2: return game.CrudeInStock[m].ToDouble();
        case 3: return game.StorageAvailable[m].ToDouble();
        case 4: return game.Taxes[m];
        default: return 0;
    }
}

double CrudeValue(const GameState& game, int item, int m) {
    const CrudeMarketRecord& crude = game.CrudeMarket[m];
    switch (item) {
        case 0: return game.CrudeInStock[m].ToDouble();
        case 1: return crude.ImportPrice;
        case 2: return crude.ExportPrice;
        case 3: return crude.CrudeImported.ToDouble();
        case 4: return crude.CrudeExported.ToDouble();
        // The entry for kAllCounties holds the total from the wells of every county.
        case 5: return crude.CrudeFromWells[kAllCounties].ToDouble();
        // Sums every plot not NotOwned, which differs from the Land Plots count of Owned plots.
        case 6: return OwnedReservesInMonth(game, m).ToDouble();
        case 7: return game.AvgCrudeCost[m];
        case 8: return crude.CrudeDemand.ToDouble();
        default: return 0;
    }
}

double ProductValue(const GameState& game, int product, int item, int m) {
    const ProductMonthRecord& r = game.Product(m, product);
    switch (item) {
        case 0: return r.RefineCost;
        case 1: return r.MarketPrice;
        case 2: return r.InStock.ToDouble();
        case 3: return r.ToRefine.ToDouble();
        case 4: return r.ToSell.ToDouble();
        case 5: return game.Breakeven[product][m];
        default: return 0;
    }
}

double RefiningValue(const GameState& game, int item, int m) {
    // Items 0..4 are the products 1..5 in caption order, so item i reads product i + 1. For
    // example, item 1 (Gasoline Refined) reads product 2.
    if (item >= 0 && item <= 4) return game.Product(m, item + 1).ToRefine.ToDouble();
    switch (item) {
        case 5: return RefiningOrdered(game, m).ToDouble();
        case 6: return static_cast<double>(RefineryCapacity(game, m));
        case 7: return game.FacilityMarket[m].RefineryCost;
        case 8: return game.FacilityMarket[m].RefineryPrice;
        default: return 0;
    }
}

double StorageValue(const GameState& game, int item, int m) {
    const TaggedNumber& available = game.StorageAvailable[m];
    switch (item) {
        case 0: return available.ToDouble();
        case 1: return StorageUsed(game, m);
        // Storage Rented is the shortfall when available storage is negative: −500 available plots
        // as 500, and any value of zero or more plots as 0.
        case 2: return available < 0 ? (-available).ToDouble() : 0.0;
        case 3: return game.FacilityMarket[m].StorageUnitCost;
        case 4: return game.FacilityMarket[m].StorageUnitPrice;
        default: return 0;
    }
}

double BankValue(const GameState& game, int item, int m) {
    switch (item) {
        case 0: return game.CreditRating[m];
        case 1: return game.LoanCountHistory[m];
        case 2: return game.TotalDebt[m];
        case 3: {
            // Single precision throughout: 0.0725f x 100 rounds to exactly 7.25f.
            const float percent = game.InterestRate[m] * 100.0f;
            return static_cast<double>(percent);
        }
        default: return 0;
    }
}

// For "Bosque County", find returns 6 and the result is "Bosque". With no blank, find gives npos
// and substr keeps the whole name.
std::string FirstWord(std::string_view name) { return std::string(name.substr(0, name.find(' '))); }

}  // namespace

std::string_view ChartGroupCaption(int group) {
    // Checked before indexing, so a bad group yields an empty view instead of reading past
    // kGroupCaptions.
    return group >= 0 && group < kChartGroupCount ? kGroupCaptions[group] : std::string_view();
}

std::string_view ChartItemCaption(int group, int item) {
    // kGroups is indexed only after the item passes the group's item count.
    if (item < 0 || item >= ChartGroupItemCount(group)) return {};
    return kGroups[group].Captions[item];
}

const ChartItem* AllChartItems() { return kAllItems.data(); }

std::string CountyChoiceText(const GameState& game, int county) {
    if (county == kAllCounties) return "All Counties";
    // A county outside 1..kCountyCount gives an empty string instead of indexing CountyName.
    if (county < 1 || county > kCountyCount) return {};
    return FirstWord(game.CountyName[county]);
}

std::string ChartLegendText(const GameState& game, const ChartItem& item) {
    if (!IsChartItem(item)) return {};
    const std::string_view caption = ChartItemCaption(item.Group, item.Item);
    if (item.Group == ChartGroupCode::Products) {
        // Products use the product's name as a prefix. For example, "Gasoline" plus "Amt. Sold"
        // gives "Gasoline Amt. Sold".
        return game.ProductName[item.ProductOrCounty] + " " + std::string(caption);
    }
    if (item.Group == ChartGroupCode::LandPlots) {
        if (item.ProductOrCounty == kAllCounties) return "All " + std::string(caption);
        return CountyChoiceText(game, item.ProductOrCounty) + " " + std::string(caption);
    }
    return std::string(caption);
}

double ChartItemValue(const GameState& game, const ChartItem& item, int month) {
    // The item and month are checked once here. The group readers then index by month and item
    // without further checks, and an unknown item inside a group falls to its default of 0.
    if (!IsChartItem(item) || month < 0 || month > kLastMonth) return 0;
    switch (item.Group) {
        case ChartGroupCode::General: return GeneralValue(game, item.Item, month);
        case ChartGroupCode::Crude: return CrudeValue(game, item.Item, month);
        case ChartGroupCode::Products: return ProductValue(game, item.ProductOrCounty, item.Item, month);
        case ChartGroupCode::Refining: return RefiningValue(game, item.Item, month);
        case ChartGroupCode::Storage: return StorageValue(game, item.Item, month);
        case ChartGroupCode::LandPlots: return LandPlotValue(game, item.ProductOrCounty, item.Item, month);
        case ChartGroupCode::Bank: return BankValue(game, item.Item, month);
        default: return 0;
    }
}

TaggedNumber OwnedReservesInMonth(const GameState& game, int month) {
    // The tagged fold Int16 0 + each plot's reserves, without a tagged addition per plot: live reserves
    // are longs (Int32 kind, Float64 once a partial sum leaves the 32-bit range, exact either way), the
    // snapshot's are doubles (Float64 kind, added in the same order).
    if (month < 0 || month > kLastMonth) return TaggedNumber::FromInt16(0);
    // If no plot is owned, added stays false and the result is the Int16 zero the fold starts
    // with.
    bool added = false;
    bool past32Bits = false;
    int64_t liveTotal = 0;
    double snapshotTotal = 0;
    const bool live = month == game.CurrentMonth;
    for (int c = 1; c <= kCountyCount; ++c) {
        const PlotFields f = FieldsOf(game, c, month);
        for (int p = 1; p <= f.NumPlots; ++p) {
            if (f.OwnState[p] == OwnStateCode::NotOwned) continue;
            added = true;
            if (live) {
                liveTotal += f.LiveReserves[p];
                // Once any partial sum leaves the 32-bit range, the result stays Float64 even if
                // later plots bring it back. For example, partial sums of 2,100,000,000 and then
                // 2,200,000,000 set the flag.
                if (liveTotal < std::numeric_limits<int32_t>::min() || liveTotal > std::numeric_limits<int32_t>::max())
                    past32Bits = true;
            } else {
                snapshotTotal += f.SnapshotReserves[p];
            }
        }
    }
    if (!added) return TaggedNumber::FromInt16(0);
    // A snapshot total is always Float64, even when it is a whole number.
    if (!live) return TaggedNumber(snapshotTotal);
    if (past32Bits) return TaggedNumber(static_cast<double>(liveTotal));
    return TaggedNumber::FromInt32(static_cast<int32_t>(liveTotal));
}

}  // namespace gusherton
