#pragma once
// Building the one game of a program run: six counties with their maps, pictures and plots, the
// motherlode, plot economics, the starting plot, plot values and names, and the opening markets,
// money and bank values.
//
// The game's random source is drawn in a fixed order: the motherlode county, the motherlode plot
// (again for as long as it comes out 1), the five economics passes of each county 1 to 6 (one draw
// per plot 0..NumPlots each), one plot-value divisor per plot 1..NumPlots of each county, and three
// word choices per plot of each county. The plot library draws from its own source only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/county_record.h"
#include "state/pixel_surface.h"
#include "state/records.h"
#include "state/word_lists.h"

namespace gusherton {

class GameState;
class RandomSource;

// What the new game asks of the plot library.
class PlotLibrary {
public:
    virtual ~PlotLibrary() = default;
    virtual void YoRandomize() = 0;
    virtual void CreateCounty(int16_t county, CountyRecord& record) = 0;
    virtual void DrawDarkGrid(PixelSurface surface, int16_t mapType, int16_t cellSize, const CountyRecord& record) = 0;
    virtual int32_t CalculateArea(int16_t plot, const CountyRecord& record) = 0;
    // The land-plot screen's outlines and its restoring of one plot (a library that draws none may
    // leave them out).
    virtual void CopyPlot(PixelSurface source, PixelSurface destination, int16_t plot, int16_t cellSize,
                          const CountyRecord& record) {
        (void)source, (void)destination, (void)plot, (void)cellSize, (void)record;
    }
    virtual void DrawPlotBorder(PixelSurface surface, int16_t plot, int16_t mapType, int16_t cellSize,
                                const CountyRecord& record) {
        (void)surface, (void)plot, (void)mapType, (void)cellSize, (void)record;
    }
    virtual void DrawGridBorder(PixelSurface surface, int16_t mapType, int16_t cellSize, const CountyRecord& record) {
        (void)surface, (void)mapType, (void)cellSize, (void)record;
    }
};

// The new game's window onto the screen: the splash window, the chart layout and the home screen.
// Every call does nothing unless the shell overrides it.
class NewGameHost {
public:
    virtual ~NewGameHost() = default;
    // Shows the splash window (modeless).
    virtual void ShowSplash() {}
    // Shows the splash's progress bar and progress label and disables its "&Close" button.
    virtual void ShowSplashProgress() {}
    virtual void SetProgressLabel(const std::string& text) { (void)text; }
    // The progress bar counts the counties made, 0 to 6.
    virtual void SetProgressValue(int value) { (void)value; }
    // Lets pending events run, so the splash repaints.
    virtual void LetPendingEventsRun() {}
    // County `county`'s picture (202 x 162 pixels, the county map at cell size 2), as pixels and as
    // the bytes of its BMP file; `file` is where that file was written (empty when none was).
    virtual void CountyPicture(int county, const PixelImage& picture, const std::vector<uint8_t>& bmp,
                               const std::filesystem::path& file) {
        (void)county, (void)picture, (void)bmp, (void)file;
    }
    // Lays out the trend charts (fixed layout rectangle and axis label formats).
    virtual void InitChartLayout() {}
    // Refreshes the home screen from the finished game.
    virtual void UpdateMainScreen() {}
    // Hides the splash's progress bar and label and enables its "&Close" button again.
    virtual void HideSplashProgress() {}
};

// County `county`'s picture: 202 x 162 pixels, its map at cell size 2 as the county map type paints
// it. It depends only on the county's blocks and plot count.
PixelImage DrawCountyPicture(PlotLibrary& library, const CountyRecord& county);

// A new game that cannot be built: a word list is unusable, or the plot library broke its contract.
class NewGameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct NewGameSettings {
    // Where "dat1.dat" .. "dat3.dat" are read (the program's data folder). Not used by the overload
    // that is given the word lists.
    std::filesystem::path DataFolder;
    // The private per-user folder for the files the new game writes of its own accord: the county
    // pictures "Countytemp<n>.bmp" and the map-check note "test.log". Created when missing. When
    // empty, nothing is written: the pictures reach the host in memory only.
    std::filesystem::path PrivateFolder;
    // When false the counties are made without their pictures: no picture is drawn, written or
    // handed to the host, and whoever shows them draws them later from the county records (the map at
    // cell size 2, CountyMap; the same pixels and files).
    bool CountyPictures = true;
    // The system's millisecond tick count, and the current local date and time as an OLE date.
    // Empty functions use the computer's clocks.
    std::function<int32_t()> TickCount;
    std::function<double()> Now;
};

struct NewGameReport {
    // The map check's note: the last bad block's three lines, empty when every block was good.
    std::string MapCheckNote;
    // County pictures or the note that could not be written (the game is built all the same; the
    // pictures still reach the host in memory).
    std::vector<std::string> FileErrors;
};

inline const char* const kCountyNames[7] = {
    "", "Lampassas County", "Mills County", "Bosque County", "Hamilton County", "Coryell County", "McLennan County"};

// Per-county plot economics multipliers and bare-land factors.
struct CountyEconomics {
    float Strike;
    float Reserves;
    float LandValue;
    float Pumping;
    double BareLand;
};
inline constexpr CountyEconomics kCountyEconomics[7] = {
    {0, 0, 0, 0, 0},
    {0.9f, 0.6f, 0.7f, 1.0f, 1.0},
    {0.7f, 0.8f, 0.8f, 0.5f, 0.6},
    {0.5f, 0.7f, 0.5f, 0.9f, 0.8},
    {1.0f, 0.9f, 1.0f, 0.8f, 0.75},
    {0.6f, 0.5f, 0.6f, 0.6f, 0.9},
    {0.8f, 1.0f, 0.9f, 0.7f, 0.95},
};

// The system's millisecond tick count as a 32-bit number that wraps round (about every 49.7 days):
// what GameStartTick is read from when no other tick count is given, and what the time played at
// the end of the game is measured against.
int32_t SystemTickCount();

// Builds the new game in `game`, which should hold the program-start state. Reads the word lists
// first, so a missing or empty list throws WordListError before anything is changed; a plot
// library that gives a county fewer than 2 or more than 255 plots throws NewGameError.
NewGameReport InitializeNewGame(GameState& game, RandomSource& random, PlotLibrary& library, NewGameHost& host,
                                const NewGameSettings& settings);
// The same with word lists already read.
NewGameReport InitializeNewGame(GameState& game, RandomSource& random, PlotLibrary& library, NewGameHost& host,
                                const NewGameSettings& settings, const WordLists& words);

// What a played game starts with beside the new game itself, set once that has been built: the
// window's start-up and a headless game both start theirs so.
struct PlayedGameStart {
    std::string HighScoreBaseUrl;  // the high-score server's scripts ("" for none)
    int16_t VoiceMode = VoiceModeCode::Full;
};
// No file yet, the high-score server's address, the voice mode, the charts over the entire game
// (ChartSpan Entire Time) and no warning arrow lit.
void StartPlayedGame(GameState& game, const PlayedGameStart& start);

// One county's per-plot economics: five passes over plots 0..NumPlots, one draw per plot each.
void GeneratePlotEconomics(CountyRecord& county, float strike, float reserves, float landValue, float pumping,
                           RandomSource& random, PlotLibrary& library);

// The map check: repairs every block outside 0..NumPlots with the plot of the block before it in
// the scan (x outer, y inner; 1 for a county's first block) and returns the note of the last bad
// block ("" when there was none).
std::string CheckCountyMaps(GameState& game);

// The opening money, stocks, markets, bank values and net worth of month 1.
void SetOpeningPosition(GameState& game, RandomSource& random);

}  // namespace gusherton
