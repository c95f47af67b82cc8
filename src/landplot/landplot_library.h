#pragma once
// The plot library as the new game and the land-plot screen reach it.

#include <cstdint>
#include <optional>

#include "landplot/landplot.h"
#include "state/new_game.h"

namespace gusherton {

class LandplotLibrary : public PlotLibrary {
public:
    // With a seed, YoRandomize seeds the library from it (repeatable counties); without, from the clock.
    explicit LandplotLibrary(std::optional<uint64_t> seed = std::nullopt) : seed_(seed) {}

    void YoRandomize() override {
        if (seed_) library_.YoRandomize(*seed_);
        else library_.YoRandomize();
    }
    void CreateCounty(int16_t county, CountyRecord& record) override { library_.CreateCounty(county, record); }
    void DrawDarkGrid(PixelSurface surface, int16_t mapType, int16_t cellSize, const CountyRecord& record) override {
        gusherton::DrawDarkGrid(surface, mapType, cellSize, record);
    }
    int32_t CalculateArea(int16_t plot, const CountyRecord& record) override {
        return areas_.CalculateArea(plot, record);
    }
    void CopyPlot(PixelSurface source, PixelSurface destination, int16_t plot, int16_t cellSize,
                  const CountyRecord& record) override {
        gusherton::CopyPlot(source, destination, plot, cellSize, record);
    }
    void DrawPlotBorder(PixelSurface surface, int16_t plot, int16_t mapType, int16_t cellSize,
                        const CountyRecord& record) override {
        gusherton::DrawPlotBorder(surface, plot, mapType, cellSize, record);
    }
    void DrawGridBorder(PixelSurface surface, int16_t mapType, int16_t cellSize, const CountyRecord& record) override {
        gusherton::DrawGridBorder(surface, mapType, cellSize, record);
    }

private:
    std::optional<uint64_t> seed_;
    Landplot library_;
    PlotAreas areas_;
};

}  // namespace gusherton
