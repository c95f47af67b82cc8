/*
 * Works out the arithmetic and text behind the end-of-game window without touching any widget: the
 * chosen county's or product's share of the all-counties or all-products total, each bar's column
 * position and percent label at every step, the bars' shaded colours, and the formatted value
 * labels. Selected indices are clamped before any array is read, so an out-of-range county or
 * product number maps to the nearest valid one. The window calls ComputeBarShares and LargestShare
 * once per display, then BarColumnX, BarColumnY and BarPercentText at each step from 0 to
 * LastBarStep.
 */
#include "endgame/end_game_display.h"

#include <algorithm>
#include <cmath>

#include "numeric/number_format.h"
#include "numeric/whole_number.h"
#include "state/game_state.h"

namespace gusherton {

namespace {

constexpr int32_t kBarLeft = 347;
constexpr double kBarSpan = 227;  // columns beyond the first of a full bar

constexpr BarRgb kFullColours[kBarCount] = {{255, 0, 0},   {255, 127, 1}, {255, 255, 0}, {161, 233, 23},
                                            {0, 255, 0},   {3, 253, 144}, {0, 255, 255}, {0, 0, 255},
                                            {255, 1, 252}, {243, 13, 143}};

const char* const kDollars = "$###,##0.00";
const char* const kWhole = "###,##0";

double Share(const TaggedNumber& part, const TaggedNumber& total) {
    // A zero total gives 0 instead of dividing; otherwise the division is done in tagged
    // arithmetic and only the quotient becomes a double.
    if (total == 0) return 0.0;
    return (part / total).ToDouble();
}

// Values below 1 become 1 and those above last become last, so element 0, which is not used, is
// never read.
int16_t ClampIndex(int16_t value, int16_t last) { return std::clamp<int16_t>(value, 1, last); }

// Linear interpolation rounded to nearest, halves away from zero: from 255 to 0 at step 4 of 8
// gives 127.5, which becomes 128.
uint8_t Blend(int from, int to, int step, int steps) {
    return static_cast<uint8_t>(std::lround(from + static_cast<double>(to - from) * step / steps));
}

}  // namespace

BarShares ComputeBarShares(const EndGameStatistics& s, int16_t statsCounty, int16_t statsProduct) {
    // Index 7 is the all-counties slot itself, so choosing it compares each total with itself and
    // gives a share of 1 wherever the total is nonzero.
    const int k = ClampIndex(statsCounty, kAllCounties);
    const int j = ClampIndex(statsProduct, kAllProducts);
    constexpr int all = kAllCounties;
    constexpr int every = kAllProducts;
    return BarShares{Share(s.CountyPlotsOwned[k], s.CountyPlotsOwned[all]),
                     Share(s.CountyCrudeFromWells[k], s.CountyCrudeFromWells[all]),
                     Share(s.CountyAcreage[k], s.CountyAcreage[all]),
                     Share(s.CountyInitialLandValue[k], s.CountyInitialLandValue[all]),
                     Share(s.CountyWells[k], s.CountyWells[all]),
                     Share(s.CountyWellsValue[k], s.CountyWellsValue[all]),
                     Share(s.ProductRefined[j], s.ProductRefined[every]),
                     Share(s.ProductRefinedValue[j], s.ProductRefinedValue[every]),
                     Share(s.ProductSold[j], s.ProductSold[every]),
                     Share(s.ProductSoldValue[j], s.ProductSoldValue[every])};
}

bool BarAnimated(int16_t which, int bar) {
    if (bar < 0 || bar >= kBarCount) return false;
    // County bars animate unless only the product group is chosen, and product bars unless only
    // the county group is; AllBars and any unknown code animate all ten.
    if (bar < kFirstProductBar) return which != BarGroupCode::ProductBars;
    return which != BarGroupCode::CountyBars;
}

double LargestShare(const BarShares& shares, int16_t which) {
    double largest = 0;
    for (int bar = 0; bar < kBarCount; ++bar) {
        if (BarAnimated(which, bar) && shares[bar] > largest) largest = shares[bar];
    }
    // The tiny floor keeps BarColumnX and BarPercentText from dividing by zero when every animated
    // share is 0.
    return largest == 0 ? kSmallestLargestShare : largest;
}

// Example: L = 0.5 gives 227 x 0.5 = 113.5, so the run's last step is 113.
int32_t LastBarStep(double largestShare) { return static_cast<int32_t>(Int(kBarSpan * largestShare)); }

int32_t BarColumnX(double share, int32_t step, double largestShare) {
    // Example: share 0.25, L 0.5, step 100 gives 347 + 50 = 397; the largest bar has share / L =
    // 1, so it moves exactly one pixel a step.
    return static_cast<int32_t>(RoundHalfEven(kBarLeft + share * step / largestShare));
}

// Product bars sit 40 pixels lower than the county spacing alone would place them: bar 6 lands at
// 211 + 144 = 355, where a seventh county bar would be at 315.
int32_t BarColumnY(int bar) { return bar < kFirstProductBar ? 171 + 24 * bar : 211 + 24 * bar; }

std::string BarPercentText(double share, int32_t step, double largestShare) {
    // The last step's column stops short of 227 x L when that is not whole; its label is the share.
    if (step >= LastBarStep(largestShare)) return FormatNumber(share, "0.00%");
    // Example: share 0.25, L 0.5, step 56 gives 0.25 x 56 / 113.5, about 0.1233, shown as 12.33%.
    return FormatNumber(share * step / (kBarSpan * largestShare), "0.00%");
}

std::string BarPercentLabelName(int bar) {
    if (bar < kFirstProductBar) return "lblCountyInfoPcts(" + std::to_string(bar) + ")";
    // Product labels are numbered from 0, so bar 6 is lblProductInfoPcts(0).
    return "lblProductInfoPcts(" + std::to_string(bar - kFirstProductBar) + ")";
}

BarRgb BarFullColour(int bar) { return kFullColours[std::clamp(bar, 0, kBarCount - 1)]; }

BarRgb BarShade(int bar, int row) {
    const BarRgb full = BarFullColour(bar);
    const int r = std::clamp(row, 0, kBarColumnHeight - 1);
    // With 17 rows, half is 8, so the ramp has eight steps up and eight down.
    constexpr int half = (kBarColumnHeight - 1) / 2;  // 8 steps each way
    // Row 8 falls in the first half at step 8 of 8 and so gets the full colour exactly; rows 9..16
    // then darken from it until row 16 is black.
    if (r <= half)
        return BarRgb{Blend(255, full.Red, r, half), Blend(255, full.Green, r, half), Blend(255, full.Blue, r, half)};
    return BarRgb{Blend(full.Red, 0, r - half, half), Blend(full.Green, 0, r - half, half),
                  Blend(full.Blue, 0, r - half, half)};
}

std::string StatsCountyName(const GameState& game, int16_t statsCounty) {
    if (statsCounty == kAllCounties) return "All Counties";
    // Only 7 reads as all counties; any other value is clamped into the county range, so 0 names
    // county 1.
    return game.CountyName[ClampIndex(statsCounty, kCountyCount)];
}

std::string StatsProductName(const GameState& game, int16_t statsProduct) {
    if (statsProduct == kAllProducts) return "All Products";
    return game.ProductName[ClampIndex(statsProduct, kProductCount)];
}

// Wrap-around: 7 goes to 1 and 1 goes back to 7, and values already out of range land inside too
// (9 goes to 1, 0 goes to 7).
int16_t NextStatsCounty(int16_t k) { return k >= kAllCounties ? 1 : static_cast<int16_t>(k + 1); }
int16_t PreviousStatsCounty(int16_t k) { return k <= 1 ? kAllCounties : static_cast<int16_t>(k - 1); }
int16_t NextStatsProduct(int16_t j) { return j >= kAllProducts ? 1 : static_cast<int16_t>(j + 1); }
int16_t PreviousStatsProduct(int16_t j) { return j <= 1 ? kAllProducts : static_cast<int16_t>(j - 1); }

std::string TimePlayedText(int32_t hours, int32_t minutes) {
    // The singular is used only for exactly 1; 0 and negative counts take the plural.
    return std::to_string(hours) + (hours == 1 ? " hour, " : " hours, ") + std::to_string(minutes) +
           (minutes == 1 ? " minute" : " minutes");
}

std::vector<LabelText> EndGameLabelTexts(const EndGameStatistics& s, int16_t statsCounty, int16_t statsProduct) {
    // Clamped the same way as in ComputeBarShares, so the labels and the bars always describe the
    // same county and product.
    const int k = ClampIndex(statsCounty, kAllCounties);
    const int j = ClampIndex(statsProduct, kAllProducts);
    const auto dollars = [](const TaggedNumber& v) { return FormatNumber(v, kDollars); };
    // The unit is appended straight after the number, so each unit text carries its own leading
    // space; plots owned pass an empty unit.
    const auto whole = [](const TaggedNumber& v, const char* unit) { return FormatNumber(v, kWhole) + unit; };
    return {
        {"lblGenInfo(0)", dollars(s.FinalNetWorth)},
        {"lblGenInfo(1)", dollars(s.FinalCash)},
        {"lblGenInfo(2)", whole(s.TotalCrudeImported, " gals.")},
        {"lblGenInfo(3)", whole(s.TotalCrudeExported, " gals.")},
        {"lblGenInfo(4)", TimePlayedText(s.HoursPlayed, s.MinutesPlayed)},
        {"lblBankInfo(0)", dollars(s.TotalBorrowed)},
        {"lblBankInfo(1)", dollars(s.TotalLoanInterest)},
        {"lblBankInfo(2)", whole(s.TotalGallonsRepossessed, " gals.")},
        {"lblBankInfo(3)", dollars(s.TotalTaxesPaid)},
        {"lblCountyInfo(0)", whole(s.CountyPlotsOwned[k], "")},
        {"lblCountyInfo(1)", whole(s.CountyCrudeFromWells[k], " gals.")},
        {"lblCountyInfo(2)", whole(s.CountyAcreage[k], " acres")},
        {"lblCountyInfo(3)", dollars(s.CountyInitialLandValue[k])},
        {"lblCountyInfo(4)", whole(s.CountyWells[k], " wells")},
        {"lblCountyInfo(5)", dollars(s.CountyWellsValue[k])},
        {"lblProductInfo(0)", whole(s.ProductRefined[j], " gals.")},
        {"lblProductInfo(1)", dollars(s.ProductRefinedValue[j])},
        {"lblProductInfo(2)", whole(s.ProductSold[j], " gals.")},
        {"lblProductInfo(3)", dollars(s.ProductSoldValue[j])},
    };
}

}  // namespace gusherton
