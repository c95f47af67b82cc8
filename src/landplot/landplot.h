#pragma once
// The plot library: lays out each county's plots on its 101 x 81 block map, measures plots in acres
// and draws county maps into a PixelSurface.
//
// Drawing contract (what the county overview and the land-plot screen rely on):
// - A cell size s draws block (x, y) as the s x s pixel square at (s*x, s*y): the whole map covers
//   exactly 202 x 162 pixels at s = 2 and 404 x 324 at s = 4; nothing outside is touched.
// - DrawDarkGrid paints every block in the colour of its plot for the map type. The paint depends
//   only on the map and on the plot fields the map type shows, never on the selection or the marks,
//   so a back buffer painted once stays valid while the player selects and marks plots.
// - A plot's outline lies on its own blocks' inner edge pixels, so drawing or restoring one plot
//   never touches a neighbour. DrawGridBorder is DrawPlotBorder over every plot.
// - DrawPlotBorder shows whether the plot is the record's SelectedPlot (a white ring) and each mark
//   it carries (survey, purchase, drill, sale: coloured dashes, several marks alternating).
// - CopyPlot copies exactly plot p's blocks between surfaces, removing any outline drawn on them.
// - Maps read from outside (plots in pieces, unused plot numbers, blocks of 0 or of numbers beyond
//   NumPlots, NumPlots itself out of range) draw without fault; blocks that belong to no plot of the
//   county are painted as empty land and get no outline.

#include <array>
#include <cstdint>

#include "state/county_record.h"
#include "state/pixel_surface.h"
#include "state/random_source.h"

namespace gusherton {

// Acres of land in one block of the county map.
inline constexpr double kAcresPerBlock = 2.5;

// The largest area CalculateArea gives: kMaxPlotAcres (state/county_record.h).

// Map pixel size of a whole county at a cell size.
inline constexpr int MapPixelWidth(int cellSize) { return kMapWidth * cellSize; }
inline constexpr int MapPixelHeight(int cellSize) { return kMapHeight * cellSize; }

// Colours of the outlines (0xAARRGGBB).
inline constexpr uint32_t kPlainOutline = 0xFF15110Cu;
inline constexpr uint32_t kSelectedOutline = 0xFFFFFFFFu;
inline constexpr uint32_t kSurveyMarkColour = 0xFF27D7F5u;
inline constexpr uint32_t kPurchaseMarkColour = 0xFFFFD21Eu;
inline constexpr uint32_t kDrillMarkColour = 0xFFFF3EC8u;
inline constexpr uint32_t kSaleMarkColour = 0xFFFF6A1Au;

// The library's own random source (xoshiro256+ family), independent of the game's draws.
class PlotRandom {
public:
    explicit PlotRandom(uint64_t seed = 0x5EEDu) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    double Uniform();  // [0, 1)
    double Uniform(double low, double high);
    int Below(int n);   // 0..n-1 (0 when n <= 1)
    double Gaussian();  // standard normal

private:
    Xoshiro256 bits_;
};

// The library's state: its random source. One instance serves a whole program run.
class Landplot {
public:
    Landplot() = default;

    // Seeds the library's random source from the clock.
    void YoRandomize();
    // Seeds it from a given seed: the same seed gives the same six counties.
    void YoRandomize(uint64_t seed);

    // Lays out county `county` (1..6 choose the county's character; any other number gets a plain
    // one): NumPlots (60..200 in practice, always 2..255), every Block 1..NumPlots, each plot one
    // 4-connected piece, PlotTag 0. Touches no other field.
    void CreateCounty(int16_t county, CountyRecord& record);

private:
    PlotRandom random_;
};

// Whole acres of plot `plot`, from its blocks alone: at least 1 for plots 1..NumPlots (even one
// without blocks), at most kMaxPlotAcres, and 0 for plot 0 or any number outside 1..NumPlots.
int32_t CalculateArea(int16_t plot, const CountyRecord& record);

// CalculateArea for one plot after another of the same map: the first call counts the blocks of
// every plot in one pass, and later calls answer from those counts while the map and NumPlots stay
// as they were (each call compares them with the ones counted).
class PlotAreas {
public:
    int32_t CalculateArea(int16_t plot, const CountyRecord& record);

private:
    bool counted_ = false;
    int16_t numPlots_ = 0;
    int16_t blocks_[kMapHeight][kMapWidth] = {};
    std::array<int32_t, kPlotSlots> counts_{};
};

// Paints the whole county map in map type `mapType` (MapTypeCode 1..5; any other value paints the
// county map) at cell size `cellSize` (2 or 4; any positive size works, others draw nothing).
void DrawDarkGrid(PixelSurface surface, int16_t mapType, int16_t cellSize, const CountyRecord& record);

// Draws the outlines of all plots over a painted map.
void DrawGridBorder(PixelSurface surface, int16_t mapType, int16_t cellSize, const CountyRecord& record);

// Draws one plot's outline showing its selection and marks.
void DrawPlotBorder(PixelSurface surface, int16_t plot, int16_t mapType, int16_t cellSize, const CountyRecord& record);

// The colour plot `plot` is painted in on map type `mapType` before its texture is applied (the
// paint of "no plot" for a number outside 1..NumPlots). For legends and tests.
uint32_t PlotFillColour(int16_t mapType, int16_t plot, const CountyRecord& record);

// Copies the pixels of plot `plot`'s blocks from `source` to `destination` (clipped to both).
void CopyPlot(PixelSurface source, PixelSurface destination, int16_t plot, int16_t cellSize,
              const CountyRecord& record);

}  // namespace gusherton
