#pragma once
// The plot library as the new game and the land-plot screen reach it.

#include <cstdint>
#include <memory>
#include <optional>

#include "landplot/landplot.h"
#include "state/new_game.h"

namespace gusherton {

class LandplotLibrary : public PlotLibrary {
public:
    // With a seed, YoRandomize seeds the library from it (repeatable counties); without, from the clock.
    explicit LandplotLibrary(std::optional<uint64_t> seed = std::nullopt);
    ~LandplotLibrary() override;
    LandplotLibrary(const LandplotLibrary&) = delete;
    LandplotLibrary& operator=(const LandplotLibrary&) = delete;

    // Starts laying out the next new game's six counties on a worker thread, from the seed its
    // YoRandomize would take now, so that the program's start-up runs beside them. The next
    // YoRandomize takes that seed, and CreateCounty for counties 1 to 6, called in that order, hands
    // out the counties laid out ahead (waiting for the worker if need be): the library then stands
    // exactly where six calls of its own would have left it. Calls in any other order are answered
    // as if nothing had been laid out. Does nothing more than seed later if no thread can start.
    void LayOutCountiesAhead();

    void YoRandomize() override;
    void CreateCounty(int16_t county, CountyRecord& record) override;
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
    struct Ahead;
    // Waits for `ahead`'s worker; false when the worker could not lay out all six.
    static bool Finish(Ahead& ahead);
    // Drops the counties laid out ahead (waiting for the worker), leaving the library seeded as
    // YoRandomize seeded it and moved on by the counties already handed out.
    void Replay();

    std::optional<uint64_t> seed_;
    Landplot library_;
    std::unique_ptr<Ahead> ahead_;   // laid out ahead, waiting for the next YoRandomize
    std::unique_ptr<Ahead> taking_;  // taken by YoRandomize, handed out county by county
    PlotAreas areas_;
};

}  // namespace gusherton
