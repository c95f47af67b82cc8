// Writes the six county maps of one new game, in all five map types, to PNG files for a visual check:
//   map_snapshot <output folder> [seed] [data folder with the word lists]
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
#include "landplot/landplot_library.h"
#include "png_writer.h"
#include "state/game_state.h"
#include "state/new_game.h"
#include "state/random_source.h"

using namespace gusherton;

namespace {

// Play states on top of a new game: surveys, a few purchases, a sold and a depleted plot, a struck
// motherlode, and the selection and marks the land-plot screen leaves during an operation.
void AddPlayStates(CountyRecord& r, PlotRandom& random, int county, const GameState& game) {
    for (int p = 2; p <= r.NumPlots; ++p)
        if (random.Uniform() < 0.45) r.SurveyState[p] = SurveyStateCode::Surveyed;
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
    if (county == game.MotherlodeCounty) {
        const int p = game.MotherlodePlot;
        r.SurveyState[p] = SurveyStateCode::Surveyed;
        r.OwnState[p] = OwnStateCode::Owned;
        r.InitialReserves[p] = r.ReservesRemaining[p] = 1000000000;
        r.PumpingRate[p] = 10000000;
        r.StrikePct[p] = 1.0f;
    }
    r.SelectedPlot = static_cast<int16_t>(std::min<int>(5, r.NumPlots));
    if (r.NumPlots > 14) {
        r.SurveyState[12] = SurveyStateCode::SurveyMarked;
        r.SurveyState[13] = SurveyStateCode::Surveyed;
        r.OwnState[13] = OwnStateCode::PurchaseMarked;
        r.SurveyState[14] = SurveyStateCode::Surveyed;
        r.OwnState[14] = OwnStateCode::Owned;
        r.DrillOrder[14] = DrillOrderCode::DrillMarked;
        r.SaleState[14] = SaleStateCode::SaleMarked;
    }
}

// Copies the top-left w x h pixels of `image` into the sheet at (left, top).
void Paste(std::vector<uint32_t>& sheet, int sheetWidth, const PixelImage& image, int left, int top, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sheet[static_cast<size_t>(top + y) * static_cast<size_t>(sheetWidth) + static_cast<size_t>(left + x)] =
                image.At(x, y);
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

    auto game = GameState::Create();
    SeededRandomSource random(seed);
    LandplotLibrary library(seed);
    NewGameHost host;
    NewGameSettings settings;
    settings.DataFolder =
        argc > 3 ? std::filesystem::path(argv[3]) : std::filesystem::path(GUSHERTON_SOURCE_DIR) / "assets";
    try {
        InitializeNewGame(*game, random, library, host, settings);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    PlotRandom play(seed + 99);
    std::vector<CountyRecord> counties(7);
    for (int c = 1; c <= 6; ++c) {
        counties[static_cast<size_t>(c)] = game->Counties[c];
        AddPlayStates(counties[static_cast<size_t>(c)], play, c, *game);
        std::printf("county %d: %d plots, e.g. %s\n", c, counties[static_cast<size_t>(c)].NumPlots,
                    game->PlotName[c][2].c_str());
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
        tools::WritePng((folder / ("county" + std::to_string(c) + "_picture.png")).string(), image.Width(),
                        image.Height(), image.Pixels());
        Paste(pictures, picW, image, gap + ((c - 1) % 3) * (MapPixelWidth(small) + gap),
              gap + ((c - 1) / 3) * (MapPixelHeight(small) + gap), image.Width(), image.Height());
    }
    tools::WritePng((folder / "sheet_pictures.png").string(), picW, picH, pictures);
    return 0;
}
