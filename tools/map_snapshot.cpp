// Writes the six county maps of one new game, in all five map types, to PNG files for a visual check:
//   map_snapshot <output folder> [seed]
// Files: county<c>_type<t>.png (cell size 4, outlines drawn, some plots surveyed, owned, selected
// and marked the way play leaves them), county<c>_picture.png (the small county picture), and the
// contact sheets sheet_type<t>.png (all six counties side by side) and sheet_pictures.png.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "landplot/landplot.h"
#include "png_writer.h"

using namespace gusherton;

namespace {

// Plot economics roughly as a new game deals them, so the value maps have something to show.
void FillEconomics(CountyRecord& r, PlotRandom& random, int county) {
    for (int p = 0; p <= r.NumPlots; ++p) {
        const auto i = static_cast<size_t>(p);
        const int acres = CalculateArea(static_cast<int16_t>(p), r);
        r.StrikePct[i] = static_cast<float>((random.Below(7000) * 0.8 + 2500) / 10000);
        r.LandValue[i] = static_cast<int32_t>((random.Below(4500) + 500) * acres * 0.8);
        r.InitialReserves[i] = static_cast<int32_t>((random.Below(95000) + 5000) * static_cast<double>(acres) * 0.8);
        r.ReservesRemaining[i] = r.InitialReserves[i];
        r.CostPerWell[i] = random.Below(400) * 100 + 40000;
        const double k = std::nearbyint(std::pow(80000.0 / r.CostPerWell[i], 6));
        r.PumpingRate[i] = static_cast<int32_t>((random.Below(2000) + 15000) * k);
        r.SurveyState[i] = random.Uniform() < 0.45 ? SurveyStateCode::Surveyed : SurveyStateCode::NotSurveyed;
    }
    if (county == 1) {
        r.SurveyState[1] = SurveyStateCode::Surveyed;
        r.OwnState[1] = OwnStateCode::Owned;
        r.LandValue[1] = 200000;
        r.InitialReserves[1] = r.ReservesRemaining[1] = 39200000;
        r.PumpingRate[1] = 196000;
        r.Wells[1] = 1;
    }
    // A few owned plots, one sold, one depleted, and a struck motherlode in county 3.
    for (int p = 3; p <= r.NumPlots; p += 17) {
        r.SurveyState[p] = SurveyStateCode::Surveyed;
        r.OwnState[p] = OwnStateCode::Owned;
    }
    if (r.NumPlots > 10) {
        r.SurveyState[10] = SurveyStateCode::Surveyed;
        r.SaleState[10] = SaleStateCode::Sold;
        r.SurveyState[9] = SurveyStateCode::Surveyed;
        r.ReservesRemaining[9] = 0;
    }
    if (county == 3 && r.NumPlots > 20) {
        r.SurveyState[20] = SurveyStateCode::Surveyed;
        r.InitialReserves[20] = r.ReservesRemaining[20] = 1000000000;
        r.PumpingRate[20] = 10000000;
        r.StrikePct[20] = 1.0f;
    }
    // Selection and marks as the land-plot screen leaves them during an operation.
    r.SelectedPlot = static_cast<int16_t>(std::min<int>(5, r.NumPlots));
    if (r.NumPlots > 14) {
        r.SurveyState[12] = SurveyStateCode::SurveyMarked;
        r.SurveyState[13] = SurveyStateCode::Surveyed;
        r.OwnState[13] = OwnStateCode::PurchaseMarked;
        r.SurveyState[14] = SurveyStateCode::SurveyMarked;
        r.OwnState[14] = OwnStateCode::PurchaseMarked;
        r.DrillOrder[14] = DrillOrderCode::DrillMarked;
        r.SaleState[14] = SaleStateCode::SaleMarked;
    }
}

// Copies the top-left w x h pixels of `image` into the sheet at (left, top).
void Paste(std::vector<uint32_t>& sheet, int sheetWidth, const PixelImage& image, int left, int top, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sheet[static_cast<size_t>(top + y) * static_cast<size_t>(sheetWidth) + static_cast<size_t>(left + x)] = image.At(x, y);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [seed]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::filesystem::create_directories(folder);

    Landplot library;
    library.YoRandomize(seed);
    PlotRandom economics(seed + 99);
    std::vector<CountyRecord> counties(7);
    for (int c = 1; c <= 6; ++c) {
        counties[static_cast<size_t>(c)] = CountyRecord{};
        library.CreateCounty(static_cast<int16_t>(c), counties[static_cast<size_t>(c)]);
        FillEconomics(counties[static_cast<size_t>(c)], economics, c);
        std::printf("county %d: %d plots\n", c, counties[static_cast<size_t>(c)].NumPlots);
    }

    const int gap = 8;
    const int big = 4;
    const int sheetW = 3 * MapPixelWidth(big) + 4 * gap;
    const int sheetH = 2 * MapPixelHeight(big) + 3 * gap;
    for (int16_t type = 1; type <= 5; ++type) {
        std::vector<uint32_t> sheet(static_cast<size_t>(sheetW) * static_cast<size_t>(sheetH), 0xFF202020u);
        for (int c = 1; c <= 6; ++c) {
            const CountyRecord& r = counties[static_cast<size_t>(c)];
            PixelImage image(408, 328, 0xFF808080u);
            DrawDarkGrid(image.Surface(), type, big, r);
            DrawGridBorder(image.Surface(), type, big, r);
            const std::string name = "county" + std::to_string(c) + "_type" + std::to_string(type) + ".png";
            tools::WritePng((folder / name).string(), image.Width(), image.Height(), image.Pixels());
            Paste(sheet, sheetW, image, gap + ((c - 1) % 3) * (MapPixelWidth(big) + gap),
                  gap + ((c - 1) / 3) * (MapPixelHeight(big) + gap), MapPixelWidth(big), MapPixelHeight(big));
        }
        tools::WritePng((folder / ("sheet_type" + std::to_string(type) + ".png")).string(), sheetW, sheetH, sheet);
    }

    const int small = 2;
    const int picW = 3 * MapPixelWidth(small) + 4 * gap;
    const int picH = 2 * MapPixelHeight(small) + 3 * gap;
    std::vector<uint32_t> pictures(static_cast<size_t>(picW) * static_cast<size_t>(picH), 0xFFE0E0E0u);
    for (int c = 1; c <= 6; ++c) {
        PixelImage image(MapPixelWidth(small), MapPixelHeight(small));
        DrawDarkGrid(image.Surface(), MapTypeCode::CountyMap, small, counties[static_cast<size_t>(c)]);
        tools::WritePng((folder / ("county" + std::to_string(c) + "_picture.png")).string(), image.Width(), image.Height(), image.Pixels());
        Paste(pictures, picW, image, gap + ((c - 1) % 3) * (MapPixelWidth(small) + gap), gap + ((c - 1) / 3) * (MapPixelHeight(small) + gap),
              image.Width(), image.Height());
    }
    tools::WritePng((folder / "sheet_pictures.png").string(), picW, picH, pictures);
    return 0;
}
