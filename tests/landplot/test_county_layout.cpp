// County layout and plot areas: the properties every county must have, over many seeds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "landplot/landplot.h"

namespace gusherton {
namespace {

// Tests that Landplot's county generator splits the whole map into numbered, connected plots, and
// that CalculateArea and a PlotAreas object give matching acres. The Shapes helper flood-fills the
// BlockAt grid itself to find each plot's block count, 4-connected pieces and bounding box, so the
// generator is checked against an independent measurement. Seeded tests call YoRandomize on a
// Landplot before CreateCounty, and a later CreateCounty on the same Landplot is expected to give
// a new map. Area tests build records by hand to pin rounding and plot numbers out of range.
struct PlotShape {
    int Blocks = 0;
    int Pieces = 0;  // 4-connected pieces
    int MinX = kMapWidth, MinY = kMapHeight, MaxX = -1, MaxY = -1;
    bool IsRectangle() const { return Blocks == (MaxX - MinX + 1) * (MaxY - MinY + 1); }
};

// The blocks, pieces and bounding box of every plot number 0..NumPlots (other numbers are skipped).
std::vector<PlotShape> Shapes(const CountyRecord& r) {
    constexpr int kCells = kMapWidth * kMapHeight;
    // One entry per number 0..NumPlots, so index 0 collects blocks marked 0; a negative NumPlots
    // clamps to a single entry.
    std::vector<PlotShape> shapes(static_cast<size_t>(std::max<int>(r.NumPlots, 0)) + 1);
    std::vector<char> seen(kCells, 0);
    std::vector<int> queue(kCells);
    for (int start = 0; start < kCells; ++start) {
        const int p = r.BlockAt(start % kMapWidth, start / kMapWidth);
        // Numbers outside 0..NumPlots are skipped, so they count nowhere; the caller detects them
        // because the plot block totals then fall short of the map.
        if (p < 0 || p > r.NumPlots) continue;
        auto& s = shapes[static_cast<size_t>(p)];
        const int x = start % kMapWidth, y = start / kMapWidth;
        ++s.Blocks;
        s.MinX = std::min(s.MinX, x), s.MaxX = std::max(s.MaxX, x);
        s.MinY = std::min(s.MinY, y), s.MaxY = std::max(s.MaxY, y);
        // Block and bounding-box counts come first so every cell counts once; a cell already
        // reached by an earlier flood belongs to a counted piece, and only an unseen cell starts a
        // new one.
        if (seen[static_cast<size_t>(start)]) continue;
        ++s.Pieces;
        int tail = 0;
        // Cells are marked seen when queued, so each is queued at most once and a queue the size
        // of the map cannot overflow.
        queue[static_cast<size_t>(tail++)] = start;
        seen[static_cast<size_t>(start)] = 1;
        for (int head = 0; head < tail; ++head) {
            const int i = queue[static_cast<size_t>(head)];
            const int cx = i % kMapWidth, cy = i / kMapWidth;
            const int nx[4] = {cx - 1, cx + 1, cx, cx}, ny[4] = {cy, cy, cy - 1, cy + 1};
            for (int k = 0; k < 4; ++k) {
                // Neighbours off the map are dropped rather than wrapped, so a plot touching both
                // the left and right edges is not joined across them.
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= kMapWidth || ny[k] >= kMapHeight) continue;
                const int j = ny[k] * kMapWidth + nx[k];
                if (!seen[static_cast<size_t>(j)] && r.BlockAt(nx[k], ny[k]) == p)
                    seen[static_cast<size_t>(j)] = 1, queue[static_cast<size_t>(tail++)] = j;
            }
        }
    }
    return shapes;
}

// The thousand seeds run in ten shards so that the test runner can spread them.
class EveryCountyOfAThousandSeeds : public testing::TestWithParam<int> {};

TEST_P(EveryCountyOfAThousandSeeds, IsAValidVariedPartition) {
    auto record = std::make_unique<CountyRecord>();
    const int shard = GetParam();
    // Each shard covers 100 seeds, e.g. shard 3 runs seeds 300 to 399.
    for (uint64_t seed = static_cast<uint64_t>(shard) * 100; seed < static_cast<uint64_t>(shard + 1) * 100; ++seed) {
        Landplot library;
        library.YoRandomize(seed);
        for (int16_t county = 1; county <= 6; ++county) {
            // Filling with 0x5A makes fields the generator leaves alone visible below and keeps
            // the checks from passing on a zeroed record.
            std::memset(record.get(), 0x5A, sizeof(CountyRecord));  // whatever the record held before
            library.CreateCounty(county, *record);
            const CountyRecord& r = *record;
            SCOPED_TRACE(testing::Message() << "seed " << seed << " county " << county);
            ASSERT_GE(r.NumPlots, 60);
            ASSERT_LE(r.NumPlots, 200);
            const auto shapes = Shapes(r);
            int blocksInPlots = 0;
            for (int p = 1; p <= r.NumPlots; ++p) blocksInPlots += shapes[static_cast<size_t>(p)].Blocks;
            // Because Shapes skips numbers above NumPlots and plot 0 is excluded from this sum, it
            // only reaches the full map when every block holds 1..NumPlots.
            ASSERT_EQ(blocksInPlots, kMapWidth * kMapHeight) << "a block outside 1..NumPlots";
            ASSERT_EQ(shapes[0].Blocks, 0);

            int rectangles = 0, smallest = kMapWidth * kMapHeight, largest = 0;
            double sum = 0, sumSquares = 0;
            for (int p = 1; p <= r.NumPlots; ++p) {
                const auto& s = shapes[static_cast<size_t>(p)];
                ASSERT_GT(s.Blocks, 0) << "plot " << p << " is empty";
                ASSERT_EQ(s.Pieces, 1) << "plot " << p << " is in pieces";
                const int32_t acres = CalculateArea(static_cast<int16_t>(p), r);
                // Acres must equal blocks times kAcresPerBlock rounded by nearbyint, which under
                // the default rounding mode sends halves to even.
                ASSERT_EQ(acres, static_cast<int32_t>(std::nearbyint(s.Blocks * kAcresPerBlock)));
                ASSERT_GE(acres, 10);
                ASSERT_LE(acres, 2500);
                rectangles += s.IsRectangle() ? 1 : 0;
                smallest = std::min(smallest, s.Blocks), largest = std::max(largest, s.Blocks);
                sum += s.Blocks, sumSquares += static_cast<double>(s.Blocks) * s.Blocks;
            }
            ASSERT_EQ(CalculateArea(0, r), 0);
            for (int32_t tag : r.PlotTag) ASSERT_EQ(tag, 0);
            // Clearly varied: sizes spread widely and most plots are not plain rectangles.
            const double mean = sum / r.NumPlots;
            // Population standard deviation over the mean: sizes 10 and 30 give mean 20, deviation
            // 10 and spread 0.5, which passes.
            const double spread = std::sqrt(sumSquares / r.NumPlots - mean * mean) / mean;
            EXPECT_GT(spread, 0.4);
            EXPECT_GE(largest, 6 * smallest);
            // Integer arithmetic: with 150 plots the limit is 105, so at most 104 plots may be
            // exact rectangles.
            EXPECT_LT(rectangles, r.NumPlots * 7 / 10);
            // Only the layout fields are written.
            EXPECT_EQ(r.SelectedPlot, 0x5A5A);
            EXPECT_EQ(r.MaxReserves, 0x5A5A5A5A);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryCountyOfAThousandSeeds, testing::Range(0, 10));

TEST(CountyLayout, TheSameSeedGivesTheSameCounties) {
    // The seeds include the largest 64-bit value.
    for (uint64_t seed : {0ull, 7ull, 123456789ull, ~0ull}) {
        Landplot a, b;
        a.YoRandomize(seed);
        b.YoRandomize(seed);
        for (int16_t county = 1; county <= 6; ++county) {
            auto ra = std::make_unique<CountyRecord>(), rb = std::make_unique<CountyRecord>();
            a.CreateCounty(county, *ra);
            b.CreateCounty(county, *rb);
            ASSERT_EQ(std::memcmp(ra.get(), rb.get(), sizeof(CountyRecord)), 0)
                << "seed " << seed << " county " << county;
        }
    }
}

TEST(CountyLayout, DifferentSeedsAndCountiesGiveDifferentMaps) {
    Landplot a, b;
    a.YoRandomize(1);
    b.YoRandomize(2);
    auto r1 = std::make_unique<CountyRecord>(), r2 = std::make_unique<CountyRecord>(),
         r3 = std::make_unique<CountyRecord>();
    a.CreateCounty(1, *r1);
    b.CreateCounty(1, *r2);
    // This second call on the same Landplot must give a map unlike the first.
    a.CreateCounty(1, *r3);  // the next county from the same source
    EXPECT_NE(std::memcmp(r1->Block, r2->Block, sizeof r1->Block), 0);
    EXPECT_NE(std::memcmp(r1->Block, r3->Block, sizeof r1->Block), 0);
}

// Two Landplots seeded without an argument one right after the other are expected to give
// different maps.
TEST(CountyLayout, ClockSeedingGivesDifferentMapsEachTime) {
    Landplot a, b;
    a.YoRandomize();
    b.YoRandomize();
    auto ra = std::make_unique<CountyRecord>(), rb = std::make_unique<CountyRecord>();
    a.CreateCounty(1, *ra);
    b.CreateCounty(1, *rb);
    EXPECT_NE(std::memcmp(ra->Block, rb->Block, sizeof ra->Block), 0);
}

TEST(CountyLayout, ACountyNumberOutsideOneToSixStillLaysOut) {
    Landplot library;
    library.YoRandomize(5);
    for (int16_t county : {int16_t{0}, int16_t{7}, int16_t{-1}, int16_t{32767}}) {
        auto r = std::make_unique<CountyRecord>();
        library.CreateCounty(county, *r);
        ASSERT_GE(r->NumPlots, 2);
        ASSERT_LE(r->NumPlots, 255);
        for (int y = 0; y < kMapHeight; ++y)
            for (int x = 0; x < kMapWidth; ++x) ASSERT_TRUE(r->BlockAt(x, y) >= 1 && r->BlockAt(x, y) <= r->NumPlots);
    }
}

TEST(PlotArea, AcresFollowFromTheBlocksAlone) {
    auto r = std::make_unique<CountyRecord>();
    r->NumPlots = 5;
    // Plot 1 fills the map except for: plot 2 in two pieces of 3 and 4 blocks, plot 3 one block,
    // plot 4 no block at all, plot 5 two blocks, and one block of 0 (no plot).
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) r->BlockAt(x, y) = 1;
    for (int x = 0; x < 3; ++x) r->BlockAt(x, 0) = 2;
    for (int x = 10; x < 14; ++x) r->BlockAt(x, 40) = 2;
    r->BlockAt(50, 50) = 3;
    r->BlockAt(60, 60) = 5;
    r->BlockAt(61, 60) = 5;
    r->BlockAt(100, 80) = 0;
    // Removes the 7 blocks of plot 2, 1 of plot 3, 2 of plot 5 and the single 0 block.
    const int plot1Blocks = kMapWidth * kMapHeight - 7 - 1 - 2 - 1;
    struct Case {
        int16_t Plot;
        int32_t Acres;
    };
    // From 7 blocks giving 17.5 acres, one block is 2.5 acres; plot 5's 2 blocks give exactly 5.
    const Case cases[] = {
        {1, static_cast<int32_t>(std::nearbyint(plot1Blocks * kAcresPerBlock))},
        {2, 18},  // 7 blocks: 17.5 acres, the half to the even acre
        {3, 2},   // 2.5 acres
        {4, 1},   // no block: still at least one acre
        {5, 5},
        {0, 0},  // no plot
        {6, 0},  // beyond NumPlots
        {-1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CalculateArea(c.Plot, *r), c.Acres) << "plot " << c.Plot;
}

TEST(PlotArea, AWholeMapPlotStaysWithinTheLongLimitAndABadPlotCountGivesNoArea) {
    auto r = std::make_unique<CountyRecord>();
    r->NumPlots = 2;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) r->BlockAt(x, y) = 1;
    // The whole map is 8181 blocks; 8181 times 2.5 is 20452.5, rounded to the even 20452.
    EXPECT_EQ(CalculateArea(1, *r), 20452);  // 8181 blocks: 20452.5 acres, to the even acre
    // The largest possible area times 99999 must still fit in a signed 32-bit value.
    EXPECT_LE(CalculateArea(1, *r) * 99999LL, 2147483647LL);
    r->NumPlots = -3;
    EXPECT_EQ(CalculateArea(1, *r), 0);
    // A plot count above 255 is treated as 255, so plot 1 measures and plot 256 gives 0.
    r->NumPlots = 300;  // more plots than a county can hold: plots 1..255 still measure
    EXPECT_EQ(CalculateArea(1, *r), 20452);
    EXPECT_EQ(CalculateArea(256, *r), 0);
}

TEST(PlotArea, CountedAreasFollowTheMapAndThePlotCountAsTheyChange) {
    auto first = std::make_unique<CountyRecord>();
    auto second = std::make_unique<CountyRecord>();
    Landplot library;
    library.YoRandomize(11);
    library.CreateCounty(3, *first);
    library.CreateCounty(5, *second);
    PlotAreas areas;
    // The same areas object is reused across every step, so any result it keeps must follow later
    // edits to the blocks and to NumPlots; plots -1..257 cover both sides of every limit.
    auto agree = [&](const CountyRecord& r, const char* step) {
        for (int p = -1; p <= 257; ++p) {
            const auto plot = static_cast<int16_t>(p);
            ASSERT_EQ(areas.CalculateArea(plot, r), CalculateArea(plot, r)) << step << ", plot " << p;
        }
    };
    agree(*first, "first county");
    agree(*second, "another county");
    agree(*first, "the first again");
    const int16_t taken = first->BlockAt(40, 40);
    // Moves block (40,40) to the plot at (0,0), or to the plot at (100,80) when (0,0) already has
    // the same number.
    first->BlockAt(40, 40) = first->BlockAt(0, 0) == taken ? first->BlockAt(100, 80) : first->BlockAt(0, 0);
    agree(*first, "one block moved to another plot");
    // Neither -4 nor 300 is a plot number, so these blocks must be ignored by both counts.
    first->BlockAt(0, 0) = -4;
    first->BlockAt(1, 0) = 300;
    agree(*first, "numbers of no plot");
    // Halving NumPlots turns the upper plots into numbers of no plot, which must then give 0.
    first->NumPlots = static_cast<int16_t>(first->NumPlots / 2);
    agree(*first, "fewer plots");
    first->NumPlots = 300;
    agree(*first, "more plots than a county holds");
    first->NumPlots = 0;
    agree(*first, "no plots");
}

}  // namespace
}  // namespace gusherton
