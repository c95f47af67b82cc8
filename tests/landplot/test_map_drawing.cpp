// Map drawing: what the county overview and the land-plot screen rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include "landplot/landplot.h"

namespace gusherton {

// Lets a failing image comparison print a short description instead of the image's bytes.
void PrintTo(const PixelImage& image, std::ostream* out) {
    *out << image.Width() << " x " << image.Height() << " image";
}

namespace {

// Every image that starts out filled with this value shows which pixels a draw touched: any pixel
// that no longer equals it was written.
constexpr uint32_t kUntouched = 0x00ABCDEFu;  // alpha 0: no colour the library ever draws
// The five map types the tests sweep; the redraw test also picks one by seed % 5.
const int16_t kMapTypes[] = {MapTypeCode::CountyMap, MapTypeCode::SurveyMap, MapTypeCode::StrikePercentageMap,
                             MapTypeCode::LandValueMap, MapTypeCode::PumpingRateMap};

// A county as a new game deals it, with some plots surveyed and owned.
std::unique_ptr<CountyRecord> DealtCounty(uint64_t seed, int16_t county = 1) {
    // The record is heap-allocated and handed back by unique_ptr, and the tests copy it with
    // make_unique<CountyRecord>(*r) to make variants.
    auto r = std::make_unique<CountyRecord>();
    Landplot library;
    // Seeding comes before CreateCounty so that the county's layout comes from seed.
    library.YoRandomize(seed);
    library.CreateCounty(county, *r);
    // Plot values come from their own PlotRandom, not from the library, seeded from seed * 31 + 7;
    // for example, seed 3 gives 100.
    PlotRandom draws(seed * 31 + 7);
    // The loop runs from 0 to NumPlots inclusive, so entry 0 is filled too, and every per-plot
    // array needs at least NumPlots + 1 entries.
    for (int p = 0; p <= r->NumPlots; ++p) {
        const auto i = static_cast<size_t>(p);
        const int32_t acres = CalculateArea(static_cast<int16_t>(p), *r);
        // A draw of 0 gives (0 + 2500) / 10000 = 0.25, and a draw of 6999 gives (6299.1 + 2500) /
        // 10000, about 0.88.
        r->StrikePct[i] = static_cast<float>((draws.Below(7000) * 0.9 + 2500) / 10000);
        // This is a price per acre times the plot's area from CalculateArea; a draw of 0 gives 500
        // per acre.
        r->LandValue[i] = (draws.Below(4500) + 500) * acres;
        // The chained assignment starts each plot with its remaining reserves equal to its initial
        // reserves.
        r->InitialReserves[i] = r->ReservesRemaining[i] = (draws.Below(95000) + 5000) * acres;
        // A draw of 0 gives 40000, and a draw of 399 gives 79900.
        r->CostPerWell[i] = draws.Below(400) * 100 + 40000;
        // A base rate times a factor of 1 plus a second draw; two draws of 0 give 15000 * 1 =
        // 15000.
        r->PumpingRate[i] = (draws.Below(2000) + 15000) * (1 + draws.Below(8));
        // Plots 0, 3, 6, 9 and so on are left unsurveyed; later tests rely on plots 3 and 6 being
        // unsurveyed.
        r->SurveyState[i] = p % 3 == 0 ? SurveyStateCode::NotSurveyed : SurveyStateCode::Surveyed;
        // A plot is owned only if it is surveyed and p % 4 == 1, so plots 1, 5, 13, 17 and 25 are
        // owned but 9 and 21 are not.
        r->OwnState[i] = p % 3 != 0 && p % 4 == 1 ? OwnStateCode::Owned : OwnStateCode::NotOwned;
    }
    // Plot 1 starts selected, so tests that want a plot shown unselected use any other plot.
    r->SelectedPlot = 1;
    return r;
}

// The pixels of plot p's blocks at a cell size.
std::vector<char> PlotPixels(const CountyRecord& r, int p, int size, int width, int height) {
    // The mask is laid out like the image's pixel vector, one byte per pixel, row by row with
    // width pixels to a row.
    std::vector<char> mask(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    // Each map block (x, y) becomes a size by size square starting at pixel (x * size, y * size),
    // clipped to the mask's width and height.
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            if (r.BlockAt(x, y) == p)
                for (int v = 0; v < size; ++v)
                    for (int u = 0; u < size; ++u)
                        if (x * size + u < width && y * size + v < height)
                            mask[static_cast<size_t>(y * size + v) * static_cast<size_t>(width) +
                                 static_cast<size_t>(x * size + u)] = 1;
    // A 1 marks a pixel that lies under one of plot p's blocks.
    return mask;
}

// Relative luminance of a pixel from 0 (black) to 1 (white), with the alpha byte ignored; the
// tests use it for contrast and spread checks.
double Luminance(uint32_t c) {
    // Undoes the sRGB transfer curve: a channel byte becomes a linear intensity in 0 to 1.
    auto lin = [](uint32_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The red, green and blue bytes are taken from bits 16, 8 and 0 and weighted by their share of
    // perceived brightness.
    return 0.2126 * lin((c >> 16) & 0xFF) + 0.7152 * lin((c >> 8) & 0xFF) + 0.0722 * lin(c & 0xFF);
}

// The test assumes a map of 101 by 81 blocks. Together the three draws must change every pixel of
// the map's area and none outside it; the 480 by 360 canvas leaves a margin to check.
TEST(MapDrawing, ACellSizeCoversExactlyTheMapsPixels) {
    const auto r = DealtCounty(3);
    for (int size : {2, 4}) {
        for (int16_t type : kMapTypes) {
            PixelImage image(480, 360, kUntouched);
            // The dark grid, the grid border and every plot's border are drawn in turn, and only
            // their combined pixels are tested.
            DrawDarkGrid(image.Surface(), type, static_cast<int16_t>(size), *r);
            DrawGridBorder(image.Surface(), type, static_cast<int16_t>(size), *r);
            for (int p = 1; p <= r->NumPlots; ++p)
                DrawPlotBorder(image.Surface(), static_cast<int16_t>(p), type, static_cast<int16_t>(size), *r);
            for (int y = 0; y < image.Height(); ++y) {
                for (int x = 0; x < image.Width(); ++x) {
                    // With size 4, pixel (403, 323) is inside and (404, 0) is outside.
                    const bool inside = x < 101 * size && y < 81 * size;
                    ASSERT_EQ(image.At(x, y) != kUntouched, inside)
                        << "size " << size << " type " << type << " at " << x << ", " << y;
                }
            }
        }
    }
    // The pixel size of the map is the block count times the cell size: 101 * 2 = 202 and 81 * 4 =
    // 324.
    EXPECT_EQ(MapPixelWidth(2), 202);
    EXPECT_EQ(MapPixelHeight(2), 162);
    EXPECT_EQ(MapPixelWidth(4), 404);
    EXPECT_EQ(MapPixelHeight(4), 324);
}

// The fill drawn by DrawDarkGrid must depend only on the county's data and not on the selection or
// on any of the four marks; only outlines may show those.
TEST(MapDrawing, PaintingIsRepeatableAndIgnoresSelectionAndMarks) {
    auto r = DealtCounty(4);
    for (int16_t type : kMapTypes) {
        // Both images start with the same default pixels, so any difference comes from the draws.
        PixelImage first(404, 324), second(404, 324);
        DrawDarkGrid(first.Surface(), type, 4, *r);
        // These changes come between the two paints, so only the second paint sees them.
        r->SelectedPlot = 9;
        r->SurveyState[3] = SurveyStateCode::SurveyMarked;
        r->OwnState[4] = OwnStateCode::PurchaseMarked;
        r->DrillOrder[7] = DrillOrderCode::DrillMarked;
        r->SaleState[8] = SaleStateCode::SaleMarked;
        DrawDarkGrid(second.Surface(), type, 4, *r);
        EXPECT_EQ(first, second) << "type " << type;
        // Putting the state back means each map type's first paint sees the dealt county again.
        r->SelectedPlot = 1;
        r->SurveyState[3] = SurveyStateCode::NotSurveyed;
        r->OwnState[4] = OwnStateCode::NotOwned;
        r->DrillOrder[7] = DrillOrderCode::NoDrillOrder;
        r->SaleState[8] = SaleStateCode::NotForSale;
    }
}

// Plot 6 carries a survey mark and a sale mark and is also selected, so its outline draws in all
// those styles while the test checks that it stays on its own blocks.
TEST(MapDrawing, OutlinesAndCopiesStayOnTheirOwnPlotsPixels) {
    auto r = DealtCounty(5);
    r->SurveyState[6] = SurveyStateCode::SurveyMarked;
    r->SaleState[6] = SaleStateCode::SaleMarked;
    r->SelectedPlot = 6;
    for (int16_t type : {MapTypeCode::CountyMap, MapTypeCode::SurveyMap}) {
        // The image is 408 by 328, four pixels wider and taller than the map at size 4, so pixels
        // past the map's edge are checked as well.
        PixelImage back(408, 328, kUntouched);
        DrawDarkGrid(back.Surface(), type, 4, *r);
        // The test covers the first plot, the marked and selected plot, and the last plot.
        for (int p : {1, 6, static_cast<int>(r->NumPlots)}) {
            const auto mine = PlotPixels(*r, p, 4, 408, 328);
            // The outline changes only plot p's own pixels.
            PixelImage shown = back;
            DrawPlotBorder(shown.Surface(), static_cast<int16_t>(p), type, 4, *r);
            int changed = 0;
            for (size_t i = 0; i < mine.size(); ++i) {
                // Any changed pixel must lie in the plot's mask. The changed count shows the
                // outline drew at least one pixel.
                if (shown.Pixels()[i] != back.Pixels()[i]) {
                    ASSERT_TRUE(mine[i]) << "plot " << p << " drew outside its blocks";
                    ++changed;
                }
            }
            EXPECT_GT(changed, 0);
            // CopyPlot puts exactly plot p's pixels back and nothing else.
            PixelImage other(408, 328, 0xFF000000u);
            CopyPlot(shown.Surface(), other.Surface(), static_cast<int16_t>(p), 4, *r);
            for (size_t i = 0; i < mine.size(); ++i)
                ASSERT_EQ(other.Pixels()[i], mine[i] ? shown.Pixels()[i] : 0xFF000000u);
            // Copying the plot back from the plain painting must restore the whole image, because
            // the outline only changed that plot's pixels.
            CopyPlot(back.Surface(), shown.Surface(), static_cast<int16_t>(p), 4, *r);
            EXPECT_EQ(shown, back) << "restoring plot " << p;
        }
    }
}

// DrawGridBorder must give exactly what drawing every plot's border one by one gives, even with a
// selection, a purchase mark and a drill mark present.
TEST(MapDrawing, GridBorderIsEveryPlotsBorder) {
    auto r = DealtCounty(6, 4);
    r->SelectedPlot = 12;
    r->OwnState[12] = OwnStateCode::PurchaseMarked;
    r->DrillOrder[20] = DrillOrderCode::DrillMarked;
    for (int size : {2, 4}) {
        PixelImage grid(404, 324), plots(404, 324);
        DrawDarkGrid(grid.Surface(), MapTypeCode::LandValueMap, static_cast<int16_t>(size), *r);
        // The copy is taken before the grid border is drawn, so both images start from the same
        // painted fill.
        plots = grid;
        DrawGridBorder(grid.Surface(), MapTypeCode::LandValueMap, static_cast<int16_t>(size), *r);
        // The plots are drawn in reverse order, so the match cannot come from drawing order.
        for (int p = r->NumPlots; p >= 1; --p)
            DrawPlotBorder(plots.Surface(), static_cast<int16_t>(p), MapTypeCode::LandValueMap,
                           static_cast<int16_t>(size), *r);
        EXPECT_EQ(grid, plots) << "size " << size;
    }
}

// The land-plot screen's way of working: one painted back buffer, then on each change restore the
// plots concerned and redraw their outlines. After any sequence it must equal a fresh full draw.
TEST(MapDrawing, PlotByPlotRedrawsAfterSelectionsAndMarksMatchAFullRedraw) {
    // Seeds 11, 12 and 13 give counties 6, 1 and 2 (seed % 6 + 1) and map types kMapTypes[1], [2]
    // and [3] (seed % 5).
    for (uint64_t seed : {11ull, 12ull, 13ull}) {
        auto r = DealtCounty(seed, static_cast<int16_t>(seed % 6 + 1));
        PlotRandom moves(seed);
        const int16_t type = kMapTypes[seed % 5];
        PixelImage back(408, 328);
        DrawDarkGrid(back.Surface(), type, 4, *r);
        // The back buffer keeps the fill with no outlines; shown is the screen image, which gets
        // its outlines once here.
        PixelImage shown = back;
        DrawGridBorder(shown.Surface(), type, 4, *r);
        // Restoring the plot's fill before redrawing its outline clears whatever outline style it
        // had before.
        auto redraw = [&](int p) {
            CopyPlot(back.Surface(), shown.Surface(), static_cast<int16_t>(p), 4, *r);
            DrawPlotBorder(shown.Surface(), static_cast<int16_t>(p), type, 4, *r);
        };
        for (int step = 0; step < 300; ++step) {
            // The plot to act on is 1 plus a draw below NumPlots.
            const int p = 1 + moves.Below(r->NumPlots);
            const auto i = static_cast<size_t>(p);
            switch (moves.Below(5)) {
                // Selecting a new plot redraws the old one so its highlight goes. The new plot is
                // redrawn by the common redraw(p) after the switch; when p equals old it is simply
                // redrawn twice.
                case 0: {
                    const int old = r->SelectedPlot;
                    r->SelectedPlot = static_cast<int16_t>(p);
                    redraw(old);
                    break;
                }
                // Marks go where the land-plot screen puts them: surveys on unsurveyed plots,
                // purchases on surveyed plots not owned, drilling and sales on owned plots.
                case 1:
                    if (r->SurveyState[i] == SurveyStateCode::NotSurveyed)
                        r->SurveyState[i] = SurveyStateCode::SurveyMarked;
                    else if (r->SurveyState[i] == SurveyStateCode::SurveyMarked)
                        r->SurveyState[i] = SurveyStateCode::NotSurveyed;
                    break;
                case 2:
                    // A purchase mark is toggled only on a surveyed plot.
                    if (r->SurveyState[i] != SurveyStateCode::Surveyed) break;
                    if (r->OwnState[i] == OwnStateCode::NotOwned) r->OwnState[i] = OwnStateCode::PurchaseMarked;
                    else if (r->OwnState[i] == OwnStateCode::PurchaseMarked) r->OwnState[i] = OwnStateCode::NotOwned;
                    break;
                case 3:
                    if (r->OwnState[i] != OwnStateCode::Owned) break;
                    // Drill and sale marks are toggled only on owned plots, switching between the
                    // marked and unmarked codes.
                    r->DrillOrder[i] = r->DrillOrder[i] == DrillOrderCode::DrillMarked ? DrillOrderCode::NoDrillOrder
                                                                                       : DrillOrderCode::DrillMarked;
                    break;
                default:
                    if (r->OwnState[i] != OwnStateCode::Owned) break;
                    r->SaleState[i] = r->SaleState[i] == SaleStateCode::SaleMarked ? SaleStateCode::NotForSale
                                                                                   : SaleStateCode::SaleMarked;
                    break;
            }
            // Plot p is redrawn even when its case changed nothing, which must leave the image as
            // it was.
            redraw(p);
        }
        // A full redraw of the final state is the reference that the incrementally kept image must
        // match.
        PixelImage fresh(408, 328);
        DrawDarkGrid(fresh.Surface(), type, 4, *r);
        DrawGridBorder(fresh.Surface(), type, 4, *r);
        EXPECT_EQ(shown, fresh) << "seed " << seed;
    }
}

// The colours on plot p's outline in one state.
std::set<uint32_t> OutlineColours(CountyRecord& r, int p) {
    // Only pixels the border changes are collected, so an outline pixel drawn in the same colour
    // as the fill would not be counted.
    PixelImage image(404, 324);
    DrawDarkGrid(image.Surface(), MapTypeCode::CountyMap, 4, r);
    // A copy taken before the outline is drawn is what each pixel is compared against.
    const PixelImage painted = image;
    DrawPlotBorder(image.Surface(), static_cast<int16_t>(p), MapTypeCode::CountyMap, 4, r);
    std::set<uint32_t> colours;
    for (size_t i = 0; i < image.Pixels().size(); ++i)
        if (image.Pixels()[i] != painted.Pixels()[i]) colours.insert(image.Pixels()[i]);
    return colours;
}

// Plot 5 of the county dealt with seed 8 is surveyed and owned.
TEST(MapDrawing, SelectionAndEveryMarkShowAndMarksCanStandTogether) {
    auto r = DealtCounty(8);
    const int p = 5;
    const auto i = static_cast<size_t>(p);
    r->SelectedPlot = 1;
    // With no selection and no marks, the outline must use only kPlainOutline.
    const auto plain = OutlineColours(*r, p);
    EXPECT_EQ(plain, std::set<uint32_t>{kPlainOutline});

    r->SelectedPlot = p;
    EXPECT_TRUE(OutlineColours(*r, p).count(kSelectedOutline));
    r->SelectedPlot = 1;

    // The name labels an assertion failure.
    struct Mark {
        const char* Name;
        uint32_t Colour;
    };
    const Mark marks[] = {{"survey", kSurveyMarkColour},
                          {"purchase", kPurchaseMarkColour},
                          {"drill", kDrillMarkColour},
                          {"sale", kSaleMarkColour}};
    // Switches one of the four marks on plot p between its marked code and its unmarked code.
    auto set = [&](int mark, bool on) {
        switch (mark) {
            case 0: r->SurveyState[i] = on ? SurveyStateCode::SurveyMarked : SurveyStateCode::NotSurveyed; break;
            case 1: r->OwnState[i] = on ? OwnStateCode::PurchaseMarked : OwnStateCode::NotOwned; break;
            case 2: r->DrillOrder[i] = on ? DrillOrderCode::DrillMarked : DrillOrderCode::NoDrillOrder; break;
            default: r->SaleState[i] = on ? SaleStateCode::SaleMarked : SaleStateCode::NotForSale; break;
        }
    };
    // One mark at a time: its colour must appear, and the colour set must differ from the plain
    // outline's.
    for (int m = 0; m < 4; ++m) {
        set(m, true);
        const auto colours = OutlineColours(*r, p);
        EXPECT_TRUE(colours.count(marks[m].Colour)) << marks[m].Name;
        EXPECT_NE(colours, plain) << marks[m].Name;
        set(m, false);
    }
    // All four marks on a selected plot: every mark and the selection show at once.
    for (int m = 0; m < 4; ++m) set(m, true);
    r->SelectedPlot = p;
    const auto all = OutlineColours(*r, p);
    for (const auto& m : marks) EXPECT_TRUE(all.count(m.Colour)) << m.Name;
    EXPECT_TRUE(all.count(kSelectedOutline));
    // Distinct colours for distinct meanings.
    const std::set<uint32_t> meanings{kPlainOutline,       kSelectedOutline, kSurveyMarkColour,
                                      kPurchaseMarkColour, kDrillMarkColour, kSaleMarkColour};
    // A set drops duplicates, so six entries means the six constants are all different.
    EXPECT_EQ(meanings.size(), 6u);
}

// The CIE 1976 colour difference of two pixels (0xAARRGGBB), in the CIE L*a*b* space.
double ColourDifference(uint32_t a, uint32_t b) {
    // The pixel becomes CIE L*a*b*: sRGB is linearised, converted to XYZ and divided by the D65
    // white point, then passed through f.
    const auto lab = [](uint32_t c) {
        auto lin = [](uint32_t v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        const double r = lin((c >> 16) & 0xFF), g = lin((c >> 8) & 0xFF), bl = lin(c & 0xFF);
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047;
        const double y = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
        const double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
        // f is the cube root above 0.008856 and a straight line below it, which keeps very dark
        // colours finite.
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const auto p = lab(a), q = lab(b);
    // The colour difference is the straight-line distance between the two L*a*b* triples; alpha
    // plays no part.
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

// A mark, and the selection, drawn on any plot of any map type differs clearly from the plot's fill:
// a gold purchase mark on a gold plot of the pumping-rate map (where the map type cannot be changed
// while the purchase is open) would not show.
TEST(MapDrawing, MarksAndTheSelectionStandOutOnEveryMapType) {
    // The threshold is measured in the same L*a*b* units that ColourDifference returns.
    constexpr double kClearlyDifferent = 30;
    struct Outline {
        const char* Name;
        uint32_t Colour;
    };
    const Outline outlines[] = {{"survey", kSurveyMarkColour},
                                {"purchase", kPurchaseMarkColour},
                                {"drill", kDrillMarkColour},
                                {"sale", kSaleMarkColour},
                                {"selection", kSelectedOutline}};
    // The test checks 3 seeds, 6 counties, 5 map types, every plot and 5 outline colours, each
    // against the plot's own fill.
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        for (int16_t county = 1; county <= 6; ++county) {
            auto r = DealtCounty(seed, county);
            for (int16_t type : kMapTypes) {
                for (int p = 1; p <= r->NumPlots; ++p) {
                    const uint32_t fill = PlotFillColour(type, static_cast<int16_t>(p), *r);
                    for (const Outline& o : outlines) {
                        // ASSERT stops at the first clash, and the message gives the fill in hex.
                        ASSERT_GE(ColourDifference(o.Colour, fill), kClearlyDifferent)
                            << o.Name << " on map type " << type << ", plot " << p << " filled " << std::hex << fill;
                    }
                }
            }
        }
    }
}

TEST(MapDrawing, TheCountyMapIsDarkEnoughForWhiteTextAndNeighboursDiffer) {
    Landplot library;
    // One library lays out all six counties in turn after a single seeding.
    library.YoRandomize(21);
    for (int16_t county = 1; county <= 6; ++county) {
        auto r = std::make_unique<CountyRecord>();
        library.CreateCounty(county, *r);
        // At size 2 the image is exactly the map's pixel size, 202 by 162, so every pixel is map
        // fill.
        PixelImage picture(202, 162);
        DrawDarkGrid(picture.Surface(), MapTypeCode::CountyMap, 2, *r);
        // Each distinct colour only needs checking once.
        const std::set<uint32_t> colours(picture.Pixels().begin(), picture.Pixels().end());
        // White has luminance 1, so (1 + 0.05) / (L + 0.05) is white's contrast ratio against
        // colour c.
        for (uint32_t c : colours) {
            // Contrast with white of at least 4.5 : 1.
            ASSERT_GE(1.05 / (Luminance(c) + 0.05), 4.5) << std::hex << c;
        }
        // The fills are indexed by plot number, and entry 0 stays unused.
        std::vector<uint32_t> fill(static_cast<size_t>(r->NumPlots) + 1);
        for (int p = 1; p <= r->NumPlots; ++p)
            fill[static_cast<size_t>(p)] = PlotFillColour(MapTypeCode::CountyMap, static_cast<int16_t>(p), *r);
        // The loops stop one block short of the right and bottom edges, so x + 1 and y + 1 stay on
        // the map.
        for (int y = 0; y + 1 < kMapHeight; ++y) {
            for (int x = 0; x + 1 < kMapWidth; ++x) {
                const int a = r->BlockAt(x, y), right = r->BlockAt(x + 1, y), below = r->BlockAt(x, y + 1);
                // Blocks of two different plots that touch sideways or vertically must have
                // different fills.
                if (a != right) { ASSERT_NE(fill[static_cast<size_t>(a)], fill[static_cast<size_t>(right)]); }
                if (a != below) { ASSERT_NE(fill[static_cast<size_t>(a)], fill[static_cast<size_t>(below)]); }
            }
        }
    }
}

TEST(MapDrawing, MapsThatWouldRevealASurveyShowUnsurveyedPlotsNeutral) {
    auto r = DealtCounty(9);
    const int p = 3;  // not surveyed
    // Plot 3 is unsurveyed because DealtCounty leaves every third plot unsurveyed.
    ASSERT_EQ(r->SurveyState[p], SurveyStateCode::NotSurveyed);
    // The copy differs only in plot 3's survey-revealing values.
    auto other = std::make_unique<CountyRecord>(*r);
    other->StrikePct[p] = 0.95f;
    other->ReservesRemaining[p] = other->InitialReserves[p] = 99;
    other->PumpingRate[p] = 1;
    other->CostPerWell[p] = 40000;
    for (int16_t type : {MapTypeCode::SurveyMap, MapTypeCode::StrikePercentageMap, MapTypeCode::PumpingRateMap}) {
        // Only the plot's own pixels could differ; the county's scale is unchanged by its value too.
        EXPECT_EQ(PlotFillColour(type, p, *r), PlotFillColour(type, p, *other)) << "type " << type;
        // Two unsurveyed plots must get the same neutral fill.
        EXPECT_EQ(PlotFillColour(type, p, *r), PlotFillColour(type, 6, *r))
            << "type " << type << ": plot 6 is unsurveyed too";
    }
    // What a plot costs is known before a survey.
    other->LandValue[p] = r->LandValue[p] * 40;
    EXPECT_NE(PlotFillColour(MapTypeCode::LandValueMap, p, *r), PlotFillColour(MapTypeCode::LandValueMap, p, *other));
}

TEST(MapDrawing, ALandValueUnderSaleShowsItsSize) {
    auto r = DealtCounty(10);
    auto selling = std::make_unique<CountyRecord>(*r);
    // A negated land value must give the same colour as the positive value, so only its size
    // counts.
    selling->LandValue[4] = -r->LandValue[4];
    EXPECT_EQ(PlotFillColour(MapTypeCode::LandValueMap, 4, *r), PlotFillColour(MapTypeCode::LandValueMap, 4, *selling));
    // Negating INT32_MIN overflows a 32-bit int; the paint below has no assertion, so the test
    // passes unless drawing faults.
    selling->LandValue[4] = INT32_MIN;  // no fault on the extreme value
    PixelImage image(404, 324);
    DrawDarkGrid(image.Surface(), MapTypeCode::LandValueMap, 4, *selling);
}

TEST(MapDrawing, OneHugePlotDoesNotWashOutTheScale) {
    auto r = DealtCounty(14, 3);
    // Every plot is surveyed so that all fills show values rather than the neutral colour.
    for (int p = 1; p <= r->NumPlots; ++p) r->SurveyState[p] = SurveyStateCode::Surveyed;
    auto spreadOf = [&](int16_t type) {
        std::vector<double> l;
        // Plots 1 and 2, which are changed below, are left out, so only the rest of the county's
        // spread is measured.
        for (int p = 3; p <= r->NumPlots; ++p)
            l.push_back(Luminance(PlotFillColour(type, static_cast<int16_t>(p), *r)));
        std::sort(l.begin(), l.end());
        // This is the gap between the lower and upper quartile luminances; with 100 plots it is
        // l[75] - l[25].
        return l[l.size() * 3 / 4] - l[l.size() / 4];  // spread of the middle half of the plots
    };
    struct Case {
        int16_t Type;
        double Before;
    };
    std::vector<Case> before;
    for (int16_t type : {MapTypeCode::SurveyMap, MapTypeCode::LandValueMap, MapTypeCode::PumpingRateMap})
        before.push_back({type, spreadOf(type)});
    // The starting plot and a struck motherlode.
    r->LandValue[1] = 200000;
    // Plots 1 and 2 get values far above the dealt range, and plot 2's land value of 2000000000 is
    // close to the int32 maximum.
    r->InitialReserves[1] = r->ReservesRemaining[1] = 39200000;
    r->PumpingRate[1] = 196000;
    r->InitialReserves[2] = r->ReservesRemaining[2] = 1000000000;
    r->PumpingRate[2] = 10000000;
    r->LandValue[2] = 2000000000;
    for (const auto& c : before) {
        const double after = spreadOf(c.Type);
        // The county must show real variety to begin with, and must keep at least 80% of it after
        // the outliers appear.
        EXPECT_GT(c.Before, 0.02) << "type " << c.Type;
        EXPECT_GT(after, c.Before * 0.8) << "type " << c.Type;
    }
}

// Nothing in the loops is asserted: the calls only have to return without fault on malformed
// records, sizes and surfaces.
TEST(MapDrawing, ForeignMapsDrawWithoutFault) {
    auto r = DealtCounty(15);
    // Plots in pieces, unused numbers, blocks of 0 and numbers out of range.
    for (int x = 0; x < kMapWidth; ++x) r->BlockAt(x, 40) = 2;
    r->BlockAt(0, 0) = 0;
    r->BlockAt(1, 0) = -7;
    r->BlockAt(2, 0) = static_cast<int16_t>(r->NumPlots + 1);
    r->BlockAt(3, 0) = 300;
    r->BlockAt(4, 0) = 32767;
    r->BlockAt(5, 0) = -32768;
    // A 10 by 10 patch of blocks, x and y from 60 to 69, belongs to no plot.
    for (int y = 60; y < 70; ++y)
        for (int x = 60; x < 70; ++x) r->BlockAt(x, y) = 0;
    r->SelectedPlot = -5;
    // Each plot count is tried on its own copy of the broken record, from 0 and negative counts up
    // to 32767.
    const int16_t plotCounts[] = {r->NumPlots, 0, -4, 1, 255, 256, 32767};
    const int16_t plots[] = {0, 1, 2, -1, 255, 256, 32767, -32768};
    for (int16_t numPlots : plotCounts) {
        auto f = std::make_unique<CountyRecord>(*r);
        f->NumPlots = numPlots;
        for (int16_t type : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{5}, int16_t{-1}}) {
            // Cell sizes include negative, zero and 32767, which overflows any pixel position this
            // map could use.
            for (int16_t size : {int16_t{-4}, int16_t{0}, int16_t{1}, int16_t{4}, int16_t{32767}}) {
                // The 3 by 2 surface is far smaller than the map, and CopyPlot goes both ways
                // between it and the full-size one.
                PixelImage a(408, 328), tiny(3, 2);
                DrawDarkGrid(a.Surface(), type, size, *f);
                DrawDarkGrid(tiny.Surface(), type, size, *f);
                DrawGridBorder(a.Surface(), type, size, *f);
                for (int16_t p : plots) {
                    DrawPlotBorder(a.Surface(), p, type, size, *f);
                    CopyPlot(a.Surface(), tiny.Surface(), p, size, *f);
                    CopyPlot(tiny.Surface(), a.Surface(), p, size, *f);
                    (void)CalculateArea(p, *f);
                    (void)PlotFillColour(type, p, *f);
                }
            }
        }
        // A default-constructed surface takes every drawing call once per plot count.
        PixelSurface none;
        DrawDarkGrid(none, 1, 4, *f);
        DrawGridBorder(none, 1, 4, *f);
        DrawPlotBorder(none, 1, 1, 4, *f);
        CopyPlot(none, none, 1, 4, *f);
    }
    // Blocks that belong to no plot get no outline, and a plot in pieces is outlined piece by piece.
    PixelImage painted(404, 324);
    DrawDarkGrid(painted.Surface(), MapTypeCode::CountyMap, 4, *r);
    PixelImage outlined = painted;
    DrawGridBorder(outlined.Surface(), MapTypeCode::CountyMap, 4, *r);
    // Only the interior blocks 61 to 68 of the patch are checked, and they must keep the painted
    // fill exactly.
    for (int y = 61 * 4; y < 69 * 4; ++y)
        for (int x = 61 * 4; x < 69 * 4; ++x) ASSERT_EQ(outlined.At(x, y), painted.At(x, y));
    // Pixel (200, 160) is the corner of block (50, 40) on plot 2's new strip. Plot 2 is neither
    // selected nor marked, so it shows the plain outline.
    EXPECT_EQ(outlined.At(50 * 4, 40 * 4), kPlainOutline);  // plot 2's strip across the map
}

TEST(MapDrawing, StridesAndOffsetSurfacesAreHonoured) {
    const auto r = DealtCounty(16);
    PixelImage plain(404, 324);
    DrawDarkGrid(plain.Surface(), MapTypeCode::SurveyMap, 4, *r);
    // The same map into a wider buffer seen through a stride: identical pixels, the margin untouched.
    std::vector<uint32_t> wide(static_cast<size_t>(500) * 324, kUntouched);
    // The surface is 404 by 324 visible pixels with rows 500 pixels apart, over the wide buffer.
    PixelSurface s{404, 324, 500, wide.data()};
    DrawDarkGrid(s, MapTypeCode::SurveyMap, 4, *r);
    for (int y = 0; y < 324; ++y) {
        for (int x = 0; x < 500; ++x) {
            const uint32_t got = wide[static_cast<size_t>(y) * 500 + static_cast<size_t>(x)];
            // Columns 404 to 499 of each row must keep kUntouched, showing the draw moved by the
            // stride and stayed within its width.
            if (x < 404) ASSERT_EQ(got, plain.At(x, y));
            else ASSERT_EQ(got, kUntouched);
        }
    }
}

}  // namespace
}  // namespace gusherton
