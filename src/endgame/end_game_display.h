#pragma once
// What the end-of-game window shows, worked out without the window: the value labels' texts and the
// arithmetic of the ten percentage bars. The window only writes these texts and draws these columns.
//
// The bars: bars 0..5 are the county bars (plots owned, crude from wells, acreage, initial land value,
// wells, value of wells: the chosen county's share of all counties), bars 6..9 the product bars
// (refined, refined value, sold, sold value: the chosen product's share of all products). One run
// of an animation draws steps 0 to LastBarStep(L), L the largest animated share; at step i bar N's
// 1 x 17 column goes to (BarColumnX(sN, i, L), BarColumnY(N)) and its label reads
// BarPercentText(sN, i, L). The bar with the largest share grows by one column a step, the others in
// proportion, and all finish together; a share of 1 fills the 228 columns 347..574.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "endgame/end_game_statistics.h"

namespace gusherton {

// The bars one display animates.
namespace BarGroupCode {
inline constexpr int16_t AllBars = 0;      // bars 0..9
inline constexpr int16_t CountyBars = 1;   // bars 0..5
inline constexpr int16_t ProductBars = 2;  // bars 6..9
}  // namespace BarGroupCode

inline constexpr int kBarCount = 10;
inline constexpr int kFirstProductBar = 6;
inline constexpr int kBarColumnHeight = 17;
inline constexpr double kSmallestLargestShare = 0.000001;  // L when every animated share is 0

using BarShares = std::array<double, kBarCount>;

// The ten shares for county `statsCounty` (1..7, 7 all counties) and product `statsProduct` (1..6,
// 6 all products). A total of 0 gives the share 0.
BarShares ComputeBarShares(const EndGameStatistics& stats, int16_t statsCounty, int16_t statsProduct);

// Whether group `which` animates bar `bar`.
bool BarAnimated(int16_t which, int bar);

// L: the largest share among the bars `which` animates (a share replaces the running largest only when
// strictly greater), kSmallestLargestShare when that is 0.
double LargestShare(const BarShares& shares, int16_t which);

// The last step of a run, Int(227 x L); the run has steps 0 to it.
int32_t LastBarStep(double largestShare);

// Left edge of bar N's column at step i: 347 + share x i / L to the nearest pixel, halves to even.
int32_t BarColumnX(double share, int32_t step, double largestShare);
// Top edge of bar N's column: 171 + 24N for the county bars, 211 + 24N for the product bars.
int32_t BarColumnY(int bar);
// Bar N's percent label at step i: share x i / (227 x L) as "0.00%", counting up with the bar; the
// last step (LastBarStep(L)) shows the share itself, which the count reaches only when 227 x L is
// whole.
std::string BarPercentText(double share, int32_t step, double largestShare);
// The control name of bar N's percent label: "lblCountyInfoPcts(N)" or "lblProductInfoPcts(N - 6)".
std::string BarPercentLabelName(int bar);

struct BarRgb {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    bool operator==(const BarRgb&) const = default;
};
// The full colour of bar N.
BarRgb BarFullColour(int bar);
// Row 0..16 of bar N's source column: white at the top, in eight even steps to the full colour in
// row 8 (the ninth from the bottom), then in eight even steps to black in row 16.
BarRgb BarShade(int bar, int row);

// The selector names after an arrow: "All Counties" for 7, else the county's name; "All Products"
// for 6, else the product's name. (Before any arrow the window shows its own "Lampassas" and
// "Lubricants".)
std::string StatsCountyName(const GameState& game, int16_t statsCounty);
std::string StatsProductName(const GameState& game, int16_t statsProduct);
// The arrows step through 1..7 and 1..6 with wrap-around.
int16_t NextStatsCounty(int16_t statsCounty);
int16_t PreviousStatsCounty(int16_t statsCounty);
int16_t NextStatsProduct(int16_t statsProduct);
int16_t PreviousStatsProduct(int16_t statsProduct);

// "1 hour, 1 minute", "0 hours, 0 minutes", "2 hours, 30 minutes".
std::string TimePlayedText(int32_t hours, int32_t minutes);

struct LabelText {
    std::string Name;  // control name, as the window's objectName: "lblGenInfo(0)"
    std::string Text;
    bool operator==(const LabelText&) const = default;
};
// Every value label of the window for county `statsCounty` and product `statsProduct`, whatever the
// bars animate: lblGenInfo(0..4), lblBankInfo(0..3), lblCountyInfo(0..5), lblProductInfo(0..3), in
// that order. Dollars as "$###,##0.00", other figures as "###,##0" with their unit text.
std::vector<LabelText> EndGameLabelTexts(const EndGameStatistics& stats, int16_t statsCounty, int16_t statsProduct);

}  // namespace gusherton
