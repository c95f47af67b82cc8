// The county the land screens' tests play on, and what they read off the land-plot screen's map.
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>

#include "land/land_plot_screen.h"
#include "landplot/landplot.h"
#include "state/game_state.h"

namespace gusherton::testing {

// County 1 as four quarters: plot 1 top left (x 0..49, y 0..39), 2 top right, 3 bottom left, 4 bottom
// right, 5,000 / 5,100 / 5,122.5 -> 5,122 / 5,227.5 -> 5,228 acres. Block (100, 80) belongs to plot 4; block
// (0, 80) belongs to no plot. Every plot for sale, not surveyed, with 100,000 dollars of land value a
// plot number, 10,000 dollars a well, half its 2,000 gallons of reserves left, a bare-land value of
// 1,000 and a full value of 3,000.
inline void FourQuarters(GameState& game) {
    CountyRecord& r = game.Counties[1];
    r.NumPlots = 4;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) r.BlockAt(x, y) = static_cast<int16_t>((y < 40 ? 1 : 3) + (x < 50 ? 0 : 1));
    r.BlockAt(0, 80) = 0;
    for (int p = 1; p <= 4; ++p) {
        r.SurveyState[p] = SurveyStateCode::NotSurveyed;
        r.OwnState[p] = OwnStateCode::NotOwned;
        r.SaleState[p] = SaleStateCode::NotForSale;
        r.DrillOrder[p] = 0;
        r.Wells[p] = 0;
        r.LandValue[p] = 100000 * p;
        r.CostPerWell[p] = 10000;
        r.PumpingRate[p] = 500;
        r.ReservesRemaining[p] = 1000;
        r.InitialReserves[p] = 2000;
        game.PlotDepletedValue[1][p] = 1000;
        game.PlotFullValue[1][p] = 3000;
    }
}

// A point on plot p of FourQuarters, in the map's pixels.
inline QPoint On(int plot) { return QPoint(plot % 2 == 1 ? 100 : 300, plot <= 2 ? 80 : 240); }

// Whether the map shows `colour` on the outline of plot p.
inline bool OutlineShows(const LandPlotScreen& screen, const CountyRecord& county, int plot, uint32_t colour) {
    const QImage& front = screen.FrontImage();
    for (int y = 0; y < front.height(); ++y)
        for (int x = 0; x < front.width(); ++x)
            if (x / 4 <= 100 && y / 4 <= 80 && county.BlockAt(x / 4, y / 4) == plot &&
                (front.pixel(x, y) | 0xFF000000u) == colour)
                return true;
    return false;
}

// What the map shows equals the whole map painted again: the back buffer and every outline.
inline bool ShowsThePaint(const LandPlotScreen& screen, const GameState& game, const CountyRecord& county) {
    QImage fresh = screen.BackBuffer().copy(0, 0, 408, 328);
    PixelSurface s{fresh.width(), fresh.height(), static_cast<int>(fresh.bytesPerLine() / 4),
                   reinterpret_cast<uint32_t*>(fresh.bits())};
    DrawGridBorder(s, game.MapType, 4, county);
    return fresh == screen.FrontImage();
}

}  // namespace gusherton::testing
