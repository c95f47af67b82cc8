// The new game with a fake plot library and scripted draws: the order and number of the draws, the
// map check, the plot economics, the starting plot, plot values and names, and the opening position.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/new_game.h"
#include "state/random_source.h"

namespace gusherton {
namespace {

namespace fs = std::filesystem;

// County c of the fake library has 2 + c plots laid out as vertical strips; plot p measures
// 10 * p acres. Blocks can be spoiled to exercise the map check.
class FakePlotLibrary : public PlotLibrary {
public:
    // Holds a reference to a log vector that the recording host also writes into, so a single list
    // shows library and host calls interleaved in the order they happened. The log must outlive
    // the library.
    explicit FakePlotLibrary(std::vector<std::string>& log) : log_(log) {}

    // Only logged. The order test expects it directly after the random source's Randomize and
    // before the splash progress is shown.
    void YoRandomize() override { log_.push_back("YoRandomize"); }
    // Sets NumPlots to 2 + county and fills every block with its plot, so plots form vertical
    // strips numbered from 1 at the left edge to NumPlots at the right. Spoiled blocks are then
    // written over that layout, and a broken plot count is set last, after the blocks are laid out
    // for the true count.
    void CreateCounty(int16_t county, CountyRecord& record) override {
        log_.push_back("CreateCounty " + std::to_string(county));
        record.NumPlots = PlotsIn(county);
        // The integer division keeps each block within 1..NumPlots as long as x stays below
        // kMapWidth, since x * NumPlots / kMapWidth is then below NumPlots.
        for (int y = 0; y < kMapHeight; ++y)
            for (int x = 0; x < kMapWidth; ++x)
                record.BlockAt(x, y) = static_cast<int16_t>(1 + x * record.NumPlots / kMapWidth);
        // Spoiling comes after the strip fill, so each listed block replaces a valid value. That
        // gives the map check something to find and repair.
        for (const auto& [where, value] : spoiled[county]) record.BlockAt(where.first, where.second) = value;
        // brokenCounty starts at 0, and the runs here only create counties 1 to 6, so no count is
        // broken unless a test sets it.
        if (county == brokenCounty) record.NumPlots = brokenPlotCount;
    }
    // Logs the map type and cell size (the order test expects 1 and 2). It paints each pixel so
    // its low bits hold NumPlots * 1000 + x, which lets the bitmap test tell the county and the
    // column from the written bytes.
    void DrawDarkGrid(PixelSurface surface, int16_t mapType, int16_t cellSize, const CountyRecord& record) override {
        log_.push_back("DrawDarkGrid " + std::to_string(mapType) + " " + std::to_string(cellSize));
        for (int y = 0; y < surface.Height; ++y)
            for (int x = 0; x < surface.Width; ++x)
                surface.At(x, y) = 0xFF000000u | static_cast<uint32_t>(record.NumPlots * 1000 + x);
    }
    // Counts every call so the draws test can check that areas are asked for exactly twice per
    // plot. Plot 0 has no land and plot p has 10 * p acres.
    int32_t CalculateArea(int16_t plot, const CountyRecord& record) override {
        ++areaCalls;
        (void)record;
        return plot == 0 ? 0 : 10 * plot;
    }

    // Static so that FullScript and the tests can size loops without a library instance. County 1
    // has 3 plots and county 6 has 8.
    static int16_t PlotsIn(int county) { return static_cast<int16_t>(2 + county); }

    // For each county, a list of ((x, y), value) blocks that CreateCounty writes over the
    // generated map.
    std::map<int, std::vector<std::pair<std::pair<int, int>, int16_t>>> spoiled;
    int brokenCounty = 0;
    int16_t brokenPlotCount = 0;
    // Incremented by CalculateArea only. It is never reset, so each run needs a fresh library.
    int areaCalls = 0;

private:
    // Shared with the host; see the constructor.
    std::vector<std::string>& log_;
};

// Stands in for the user interface. Each step is appended to the shared log, and the picture data
// and file path handed over for each county are kept so tests can compare them with what landed on
// disk.
class RecordingHost : public NewGameHost {
public:
    // game may be null. UpdateMainScreen then only logs and namedWhenRefreshed stays false.
    explicit RecordingHost(std::vector<std::string>& log, const GameState* game = nullptr) : log_(log), game_(game) {}
    void ShowSplash() override { log_.push_back("ShowSplash"); }
    void ShowSplashProgress() override { log_.push_back("ShowSplashProgress"); }
    void SetProgressLabel(const std::string& text) override { log_.push_back("Label " + text); }
    void SetProgressValue(int value) override { log_.push_back("Progress " + std::to_string(value)); }
    void LetPendingEventsRun() override { log_.push_back("Events"); }
    // Keyed by county, so a second picture for the same county replaces the first bytes and path.
    // The sizes, by contrast, accumulate in call order.
    void CountyPicture(int county, const PixelImage& picture, const std::vector<uint8_t>& bmp,
                       const fs::path& file) override {
        log_.push_back("Picture " + std::to_string(county));
        pictureSizes.push_back({picture.Width(), picture.Height()});
        bmps[county] = bmp;
        files[county] = file;
    }
    void InitChartLayout() override { log_.push_back("InitChartLayout"); }
    // Checks at refresh time that county 6's last plot already has a name and the game is not
    // marked ended. County 6 is named last in the script, so a non-empty name there means naming
    // finished before the screen refresh.
    void UpdateMainScreen() override {
        log_.push_back("UpdateMainScreen");
        if (game_)
            namedWhenRefreshed = !game_->PlotName[6][game_->Counties[6].NumPlots].empty() && game_->GameEnded == 0;
    }
    void HideSplashProgress() override { log_.push_back("HideSplashProgress"); }

    // One (width, height) pair per picture call; the order test expects each to be 202 by 162.
    std::vector<std::pair<int, int>> pictureSizes;
    std::map<int, std::vector<uint8_t>> bmps;
    std::map<int, fs::path> files;
    // Set only by UpdateMainScreen when a game pointer was given.
    bool namedWhenRefreshed = false;

private:
    std::vector<std::string>& log_;
    const GameState* game_;
};

// A scripted source that also notes when it is asked to reseed.
class LoggingScript : public ScriptedRandomSource {
public:
    // Passes the draws to the scripted base class and keeps the shared log.
    LoggingScript(std::vector<float> draws, std::vector<std::string>& log)
        : ScriptedRandomSource(std::move(draws)), log_(log) {}
    // Replaces the base Randomize with a log entry only, without calling the base version. This
    // lets the order test see when reseeding is requested.
    void Randomize() override { log_.push_back("Randomize"); }

private:
    std::vector<std::string>& log_;
};

// A draw whose Int(draw * n) is k.
float Pick(int k, int n) { return (static_cast<float>(k) + 0.5f) / static_cast<float>(n); }

// Builds three lists of ten words, "L1w1-" to "L3w10". The first two lists end each word in "-",
// so a name such as "L1w3-L2w4-L3w5" shows which word of which list was picked. For example, k = 0
// and i = 3 give "L1w3-".
WordLists TestWords() {
    WordLists words;
    for (int k = 0; k < 3; ++k)
        for (int i = 1; i <= 10; ++i)
            words.Lists[static_cast<size_t>(k)].push_back(
                std::string("L").append(std::to_string(k + 1)).append("w").append(std::to_string(i)) +
                (k < 2 ? "-" : ""));
    return words;
}

// The whole script of a new game with the fake library. Every draw carries where it belongs, so
// a draw taken out of order shows in the values it produces:
// - strike: Int(draw x 7000) = 100 c + p; land: Int(draw x 4500) = 100 c + p; reserves:
//   Int(draw x 95000) = 1000 c + p; well cost: Int(draw x 400) = 50 c + p; pumping:
//   Int(draw x 2000) = 100 c + p; divisor 7 + (c + p) mod 10; words: word (c + p + k) mod 10 + 1.
struct Script {
    // Every draw the new game consumes, in the order it consumes them.
    std::vector<float> Draws;
    // How many leading draws belong to the motherlode choice; set from the size of the motherlode
    // vector.
    int MotherlodeDraws = 0;
};

// The default motherlode draws are expected to give county 4 and plot 4: Pick(3, 6) gives county
// Int(3.5) + 1, 0.0 and 0.1 both land on plot 1 and are redrawn, and the final Pick(3, 6) gives
// plot 4 of county 4's six plots. Then each county takes five passes over plots 0..n, each pass
// covering one quantity for all its plots before the next begins.
Script FullScript(std::vector<float> motherlode = {Pick(3, 6), 0.0f, 0.1f, Pick(3, 6)}) {
    Script s;
    s.Draws = motherlode;
    s.MotherlodeDraws = static_cast<int>(motherlode.size());
    for (int c = 1; c <= 6; ++c) {
        const int n = FakePlotLibrary::PlotsIn(c);
        for (int p = 0; p <= n; ++p) s.Draws.push_back(Pick(100 * c + p, 7000));
        for (int p = 0; p <= n; ++p) s.Draws.push_back(Pick(100 * c + p, 4500));
        // The same midpoint as Pick, with the reserves value 1000 c + p, but worked out in double
        // before narrowing to float.
        for (int p = 0; p <= n; ++p) s.Draws.push_back(static_cast<float>((1000.0 * c + p + 0.5) / 95000.0));
        for (int p = 0; p <= n; ++p) s.Draws.push_back(Pick(50 * c + p, 400));
        for (int p = 0; p <= n; ++p) s.Draws.push_back(Pick(100 * c + p, 2000));
    }
    // After all counties have their economics, one draw per plot 1..n picks the value divisor. For
    // example, county 1 plot 1 gets Pick(2, 10) = 0.25, so Int(2.5) = 2 and the divisor is 9. Plot
    // 0 gets no divisor draw and no name draws.
    for (int c = 1; c <= 6; ++c)
        for (int p = 1; p <= FakePlotLibrary::PlotsIn(c); ++p) s.Draws.push_back(Pick((c + p) % 10, 10));
    // Three word draws per plot, one per list. Pick(j, 10) selects word j + 1 of the ten, so
    // county 1 plot 1 gets words 3, 4 and 5.
    for (int c = 1; c <= 6; ++c)
        for (int p = 1; p <= FakePlotLibrary::PlotsIn(c); ++p)
            for (int k = 0; k < 3; ++k) s.Draws.push_back(Pick((c + p + k) % 10, 10));
    return s;
}

// Fixes the tick count and start time so the opening position can be checked exactly. An empty
// private folder by default means no files are written, which the in-memory test relies on.
NewGameSettings FixedClock(const fs::path& privateFolder = {}) {
    NewGameSettings settings;
    settings.PrivateFolder = privateFolder;
    settings.TickCount = [] { return 123456; };
    settings.Now = [] { return 37000.75; };  // 19 April 2001, 18:00
    return settings;
}

// A scratch directory unique to each instance: the gtest random seed, the object's address and a
// running serial together keep concurrent or repeated tests apart. Leftovers from an earlier run
// are removed before the directory is created.
class TempFolder {
public:
    TempFolder() {
        static int serial = 0;
        path_ = fs::temp_directory_path() /
                ("gusherton-new-game-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" + std::to_string(serial++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // Uses the error_code overload so a failed removal does not throw out of a destructor.
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Reads the whole file as bytes. A missing file inserts nothing, so the result is an empty string
// rather than an exception.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Members are initialized in declaration order. Log must precede Library and Host, which bind
// references to it, and Game must precede Host, which keeps Game.get().
struct NewGameRun {
    std::unique_ptr<GameState> Game = GameState::Create();
    std::vector<std::string> Log;
    FakePlotLibrary Library{Log};
    RecordingHost Host{Log, Game.get()};
    NewGameReport Report;
    // Draws left unused after Start; zero means the script matched the game's draw count exactly.
    size_t Remaining = 0;

    // The random source lives only inside Start, so its remaining count is copied out before it is
    // destroyed. Every run made here uses TestWords rather than reading word files.
    void Start(const Script& script, const NewGameSettings& settings = FixedClock()) {
        LoggingScript random(script.Draws, Log);
        Report = InitializeNewGame(*Game, random, Library, Host, settings, TestWords());
        Remaining = random.Remaining();
    }
};

// Each stored value is recomputed from the formula that its encoded draw implies, so a draw
// consumed by the wrong quantity, plot or county shows up as a mismatch.
TEST(NewGame, DrawsExactlyTheListedNumberInTheListedOrder) {
    NewGameRun run;
    const Script script = FullScript();
    ASSERT_NO_THROW(run.Start(script));
    EXPECT_EQ(run.Remaining, 0u) << "draws left over";
    const GameState& g = *run.Game;

    // Motherlode: county Int(0.58 x 6) + 1 = 4, plot 1 twice redrawn, then 4.
    EXPECT_EQ(g.MotherlodeCounty, 4);
    EXPECT_EQ(g.MotherlodePlot, 4);

    // Plot 0 is included in the economics checks but excluded from the value and name checks,
    // which start at plot 1.
    for (int c = 1; c <= 6; ++c) {
        const CountyRecord& r = g.Counties[c];
        const CountyEconomics& e = kCountyEconomics[c];
        for (int p = 0; p <= r.NumPlots; ++p) {
            SCOPED_TRACE(testing::Message() << "county " << c << " plot " << p);
            if (c == 1 && p == 1) continue;  // the starting plot's values are fixed
            // Matches the fake library's areas: 0 for plot 0 and 10 acres per plot otherwise.
            const double acres = p == 0 ? 0 : 10.0 * p;
            // The strike draw's integer plus 2500, scaled by the county multiplier and divided by
            // 10000. For example, county 1 plot 0 uses 100 * Strike + 2500.
            EXPECT_FLOAT_EQ(r.StrikePct[p], (static_cast<float>(100 * c + p) * e.Strike + 2500.0f) / 10000.0f);
            // Whole dollars and gallons by halves to even.
            EXPECT_EQ(r.LandValue[p], std::nearbyint((100.0 * c + p + 500) * acres * e.LandValue));
            EXPECT_EQ(r.InitialReserves[p], std::nearbyint((1000.0 * c + p + 5000) * acres * e.Reserves));
            // Each step of the cost draw adds 100 to a 40000 base. For example, county 1 plot 0
            // draws 50 and costs 45000.
            EXPECT_EQ(r.CostPerWell[p], (50 * c + p) * 100 + 40000);
            // The pumping multiplier is (80000 / cost)^6 rounded to a whole number. For 45000 that
            // is about 31.6, so 32.
            const double k = std::nearbyint(std::pow(80000.0 / r.CostPerWell[p], 6));
            EXPECT_EQ(r.PumpingRate[p], std::nearbyint((100.0 * c + p + 15000) * k * e.Pumping));
        }
        for (int p = 1; p <= r.NumPlots; ++p) {
            SCOPED_TRACE(testing::Message() << "county " << c << " plot " << p);
            // The depleted value divides the land value by the plot's divisor draw, then scales it
            // by the county's BareLand factor.
            EXPECT_DOUBLE_EQ(g.PlotDepletedValue[c][p],
                             r.LandValue[p] / static_cast<double>(7 + (c + p) % 10) * e.BareLand);
            EXPECT_EQ(g.PlotFullValue[c][p], r.LandValue[p]);
            const std::string expected = "L1w" + std::to_string((c + p) % 10 + 1) + "-" + "L2w" +
                                         std::to_string((c + p + 1) % 10 + 1) + "-" + "L3w" +
                                         std::to_string((c + p + 2) % 10 + 1);
            EXPECT_EQ(g.PlotName[c][p], expected);
        }
        // The slot just past the last plot stays unnamed, showing that naming stops at NumPlots.
        EXPECT_TRUE(g.PlotName[c][r.NumPlots + 1].empty());
    }
    // CalculateArea is asked twice per plot 0..NumPlots, for land value and reserves.
    int expectedAreaCalls = 0;
    // Two area calls for each plot 0..NumPlots: one for land value and one for reserves.
    for (int c = 1; c <= 6; ++c) expectedAreaCalls += 2 * (FakePlotLibrary::PlotsIn(c) + 1);
    EXPECT_EQ(run.Library.areaCalls, expectedAreaCalls);
}

// Dropping the final draw must make the run fail on the last word draw, which the test expects as
// std::logic_error from the exhausted source.
TEST(NewGame, RunsOutOfDrawsExactlyAtTheEnd) {
    Script script = FullScript();
    script.Draws.pop_back();  // one draw short: the last plot's last word cannot be chosen
    NewGameRun run;
    EXPECT_THROW(run.Start(script), std::logic_error);
}

// For every county, the plot draws 0.0, 0.0 and 0.05 all give plot 1 (0.05 times at most 8 plots
// is still below 1), so each is redrawn. 0.99999994, the largest float below 1, then gives
// Int(0.99999994 * n) + 1 = n, the county's last plot.
TEST(NewGame, TheMotherlodeIsNeverPlotOneAndMayLieInAnyCounty) {
    for (int county = 1; county <= 6; ++county) {
        // Plot draws that come out 1 several times, then the last plot.
        const std::vector<float> motherlode = {Pick(county - 1, 6), 0.0f, 0.0f, 0.05f, 0.99999994f};
        NewGameRun run;
        run.Start(FullScript(motherlode));
        EXPECT_EQ(run.Remaining, 0u);
        EXPECT_EQ(run.Game->MotherlodeCounty, county);
        EXPECT_EQ(run.Game->MotherlodePlot, FakePlotLibrary::PlotsIn(county));
    }
}

// Expected sequence: splash, reseeding of the source and then the library, progress 0, and then
// per county a label, a chance for pending events, creation, the dark grid, the picture and
// progress c. The run closes with the variables label, events, chart layout, screen refresh and
// hiding of the progress.
TEST(NewGame, TheStepsReachTheHostAndTheLibraryInOrder) {
    NewGameRun run;
    run.Start(FullScript());
    std::vector<std::string> expected = {"ShowSplash", "Randomize", "YoRandomize", "ShowSplashProgress", "Progress 0"};
    for (int c = 1; c <= 6; ++c) {
        const std::string name = kCountyNames[c];
        for (const std::string& step :
             {"Label Creating " + name + "...", std::string("Events"), "CreateCounty " + std::to_string(c),
              std::string("DrawDarkGrid 1 2"), "Picture " + std::to_string(c), "Progress " + std::to_string(c)})
            expected.push_back(step);
    }
    for (const char* step :
         {"Label Initializing variables...", "Events", "InitChartLayout", "UpdateMainScreen", "HideSplashProgress"})
        expected.push_back(step);
    EXPECT_EQ(run.Log, expected);
    EXPECT_TRUE(run.Host.namedWhenRefreshed) << "the home screen must be refreshed from the finished game";
    // Every county picture handed to the host is 202 by 162 pixels.
    for (const auto& size : run.Host.pictureSizes) EXPECT_EQ(size, (std::pair<int, int>{202, 162}));
}

// County 1 plot 1 starts owned and surveyed with fixed values that replace whatever its draws
// produced.
TEST(NewGame, TheStartingPlotOverridesTheDrawsButNotMaxReserves) {
    NewGameRun run;
    run.Start(FullScript());
    const CountyRecord& r = run.Game->Counties[1];
    EXPECT_EQ(r.SurveyState[1], SurveyStateCode::Surveyed);
    EXPECT_EQ(r.OwnState[1], OwnStateCode::Owned);
    EXPECT_FLOAT_EQ(r.StrikePct[1], 0.85f);
    EXPECT_EQ(r.Wells[1], 1);
    EXPECT_EQ(r.LandValue[1], 200000);
    EXPECT_EQ(r.InitialReserves[1], 39200000);
    EXPECT_EQ(r.ReservesRemaining[1], 39200000);
    EXPECT_EQ(r.CostPerWell[1], 45000);
    EXPECT_EQ(r.PumpingRate[1], 196000);
    EXPECT_EQ(r.SaleState[1], SaleStateCode::NotForSale);
    EXPECT_EQ(r.DrillOrder[1], DrillOrderCode::NoDrillOrder);
    // The largest drawn reserves of county 1 (plot 3: (1000 + 3 + 5000) x 30 acres x 0.6).
    EXPECT_EQ(r.MaxReserves, std::lround(6003.0 * 30 * 0.6f));
    // For the other counties, MaxReserves is the largest drawn reserves over plots 0..NumPlots,
    // and plot 1 is not owned.
    for (int c = 2; c <= 6; ++c) {
        const CountyRecord& other = run.Game->Counties[c];
        int32_t largest = 0;
        for (int p = 0; p <= other.NumPlots; ++p) largest = std::max(largest, other.InitialReserves[p]);
        EXPECT_EQ(other.MaxReserves, largest);
        EXPECT_EQ(other.OwnState[1], OwnStateCode::NotOwned);
    }
    // Both plot values use the overridden land value.
    EXPECT_DOUBLE_EQ(run.Game->PlotDepletedValue[1][1], 200000.0 / 9 * 1.0);  // divisor 7 + (1 + 1) mod 10
    EXPECT_EQ(run.Game->PlotFullValue[1][1], 200000);
}

// Hand-worked values of one county's economics.
TEST(GeneratePlotEconomics, MatchesHandWorkedValues) {
    // One county of a single plot: the county multipliers, the plot's area, the five draws for
    // plot 1 and the values expected from them.
    struct Case {
        const char* What;
        float Strike, Reserves, Land, Pumping;  // multipliers
        int32_t Acres;
        float DrawStrike, DrawLand, DrawReserves, DrawCost, DrawPumping;
        float StrikePct;
        int32_t LandValue, InitialReserves, CostPerWell, PumpingRate;
    };
    // Worked check of the Hamilton case: a cost draw of 0 gives 40000 and k = 2^6 = 64, and
    // pumping gives Int(0.99999994 * 2000) = 1999, so (1999 + 15000) * 64 * 0.8 = 870348.8, which
    // rounds to 870349. Strike 6999 + 2500 gives 0.9499. The k cases straddle rounding: (80000 /
    // 68700)^6 is about 2.49, giving 2, while 68600 gives about 2.52, giving 3.
    const Case cases[] = {
        // 3500 x 0.9 + 2500 = 5650; (1125 + 500) x 100 x 0.7 = 113,750; (71250 + 5000) x 100 x 0.6 =
        // 4,575,000; 200 x 100 + 40000; k = (4/3)^6 = 5.62 -> 6: 16000 x 6.
        {"Lampassas", 0.9f, 0.6f, 0.7f, 1.0f, 100, 0.5f, 0.25f, 0.75f, 0.5f, 0.5f, 0.565f, 113750, 4575000, 60000,
         96000},
        // The cheapest well pumps 64 times as much; the largest draws stay below the next whole number.
        {"Hamilton", 1.0f, 0.9f, 1.0f, 0.8f, 7, 0.99999994f, 0.99999994f, 0.99999994f, 0.0f, 0.99999994f, 0.9499f,
         34993, 629994, 40000, 870349},
        // k = 2 from a well cost of 68,700, 3 just below; 1 from 74,800, 2 just below.
        {"k 68700", 1.0f, 1.0f, 1.0f, 1.0f, 1, 0.0f, 0.0f, 0.0f, 287.5f / 400, 0.0f, 0.25f, 500, 5000, 68700, 30000},
        {"k 68600", 1.0f, 1.0f, 1.0f, 1.0f, 1, 0.0f, 0.0f, 0.0f, 286.5f / 400, 0.0f, 0.25f, 500, 5000, 68600, 45000},
        {"k 74800", 1.0f, 1.0f, 1.0f, 1.0f, 1, 0.0f, 0.0f, 0.0f, 348.5f / 400, 0.0f, 0.25f, 500, 5000, 74800, 15000},
        {"k 74700", 1.0f, 1.0f, 1.0f, 1.0f, 1, 0.0f, 0.0f, 0.0f, 347.5f / 400, 0.0f, 0.25f, 500, 5000, 74700, 30000},
        // Halves go to the even dollar: 501 x 0.5 = 250.5 -> 250; 5001 x 0.5 = 2500.5 -> 2500;
        // 15001 x 1 x 0.5 = 7500.5 -> 7500 (k = 1 at 79,900).
        {"halves", 0.5f, 0.5f, 0.5f, 0.5f, 1, 0.0f, 1.5f / 4500, 1.5f / 95000, 399.5f / 400, 1.5f / 2000, 0.25f, 250,
         2500, 79900, 7500},
        // 503 x 0.5 = 251.5 -> 252.
        {"halves up", 0.5f, 0.5f, 0.5f, 0.5f, 1, 0.0f, 3.5f / 4500, 3.5f / 95000, 399.5f / 400, 3.5f / 2000, 0.25f, 252,
         2502, 79900, 7502},
    };
    // A library whose plot 1 has the case's area (plot 0 none).
    class OnePlot : public PlotLibrary {
    public:
        // The area CalculateArea returns for plot 1.
        int32_t Acres = 0;
        void YoRandomize() override {}
        void CreateCounty(int16_t, CountyRecord&) override {}
        void DrawDarkGrid(PixelSurface, int16_t, int16_t, const CountyRecord&) override {}
        // Plot 0, and any other plot, has no land.
        int32_t CalculateArea(int16_t plot, const CountyRecord&) override { return plot == 1 ? Acres : 0; }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        auto county = std::make_unique<CountyRecord>();
        county->NumPlots = 1;
        OnePlot library;
        library.Acres = c.Acres;
        // Each pass draws for plot 0, then plot 1.
        ScriptedRandomSource random(
            {0.0f, c.DrawStrike, 0.0f, c.DrawLand, 0.0f, c.DrawReserves, 0.0f, c.DrawCost, 0.0f, c.DrawPumping});
        // The draws alternate 0.0 for plot 0 with the case's draw for plot 1 in each of the five
        // passes, so ten draws in all, with Remaining checked to be zero afterwards.
        GeneratePlotEconomics(*county, c.Strike, c.Reserves, c.Land, c.Pumping, random, library);
        EXPECT_EQ(random.Remaining(), 0u);
        EXPECT_FLOAT_EQ(county->StrikePct[1], c.StrikePct);
        EXPECT_EQ(county->LandValue[1], c.LandValue);
        EXPECT_EQ(county->InitialReserves[1], c.InitialReserves);
        EXPECT_EQ(county->ReservesRemaining[1], c.InitialReserves);
        EXPECT_EQ(county->CostPerWell[1], c.CostPerWell);
        EXPECT_EQ(county->PumpingRate[1], c.PumpingRate);
        // MaxReserves equals plot 1's reserves because plot 0 has none.
        EXPECT_EQ(county->MaxReserves, c.InitialReserves);
        // Plot 0 gets economics too, on no land.
        EXPECT_EQ(county->LandValue[0], 0);
        EXPECT_EQ(county->InitialReserves[0], 0);
        EXPECT_EQ(county->CostPerWell[0], 40000);
        // Plot 0's zero cost draw gives the 40000 base, so k = 64 and its pumping rate is 15000 *
        // 64 times the multiplier.
        EXPECT_EQ(county->PumpingRate[0], std::lround(15000.0 * 64 * c.Pumping));
    }
}

// Starts MaxReserves far above anything the draws can produce. All ten draws of 0.5 on 5 acres
// give plot 1 about (47500 + 5000) * 5 = 262,500, so the stored maximum must stay as it was.
TEST(GeneratePlotEconomics, MaxReservesOnlyRisesFromWhatItHeld) {
    auto county = std::make_unique<CountyRecord>();
    county->NumPlots = 1;
    county->MaxReserves = 999999999;
    class Flat : public PlotLibrary {
        void YoRandomize() override {}
        void CreateCounty(int16_t, CountyRecord&) override {}
        void DrawDarkGrid(PixelSurface, int16_t, int16_t, const CountyRecord&) override {}
        int32_t CalculateArea(int16_t, const CountyRecord&) override { return 5; }
    } library;
    ScriptedRandomSource random(std::vector<float>(10, 0.5f));
    GeneratePlotEconomics(*county, 1, 1, 1, 1, random, library);
    EXPECT_EQ(county->MaxReserves, 999999999);
}

// Bad blocks are plot numbers outside 1..NumPlots, such as 9, 5, -300 or 32767 in county 2's four
// plots and 8 in county 5's seven.
TEST(MapCheck, RepairsBadBlocksFromTheBlockBeforeAndKeepsTheLastNote) {
    TempFolder folder;
    NewGameRun run;
    // County 2 (4 plots): its first block, then a run of three bad blocks down column 10 (the scan
    // runs y fastest), then one in column 90. County 5 (7 plots): one bad block last in the scan.
    run.Library.spoiled[2] = {{{0, 0}, -1}, {{10, 5}, 9}, {{10, 6}, -300}, {{10, 7}, 5}, {{90, 80}, 32767}};
    run.Library.spoiled[5] = {{{100, 80}, 8}};
    run.Start(FullScript(), FixedClock(folder.Path()));
    const CountyRecord& c2 = run.Game->Counties[2];
    // The corner block has nothing before it in the scan, yet the test expects plot 1.
    EXPECT_EQ(c2.BlockAt(0, 0), 1);
    // The three consecutive bad blocks in column 10 all end up equal to (10, 4). Each is repaired
    // from the block before it after that block has itself been repaired, so the value carries
    // down the run.
    const int16_t before = c2.BlockAt(10, 4);
    EXPECT_EQ(c2.BlockAt(10, 5), before);
    EXPECT_EQ(c2.BlockAt(10, 6), before);
    EXPECT_EQ(c2.BlockAt(10, 7), before);
    EXPECT_EQ(c2.BlockAt(90, 80), c2.BlockAt(90, 79));
    EXPECT_EQ(run.Game->Counties[5].BlockAt(100, 80), run.Game->Counties[5].BlockAt(100, 79));
    // Only the note for the last bad block remains, with lines ending in CR LF.
    const std::string last = "Found bad block in county 5\r\nValue = 8\r\nBlock 100, 80 set to plot #7\r\n";
    EXPECT_EQ(run.Report.MapCheckNote, last);
    // The same note is written to test.log in the private folder.
    EXPECT_EQ(ReadFile(folder.Path() / "test.log"), last);
    EXPECT_TRUE(run.Report.FileErrors.empty());
    // The check runs before the economics, so no draw is affected.
    EXPECT_EQ(run.Remaining, 0u);
}

// Every block is plot 2 of three plots, so only the blocks set here are bad.
TEST(MapCheck, TheNoteTellsTheRepairAndTwoBadBlocksLeaveOnlyTheSecond) {
    auto game = GameState::Create();
    for (int c = 1; c <= 6; ++c) {
        game->Counties[c].NumPlots = 3;
        for (int y = 0; y < kMapHeight; ++y)
            for (int x = 0; x < kMapWidth; ++x) game->Counties[c].BlockAt(x, y) = 2;
    }
    game->Counties[3].BlockAt(0, 0) = 4;
    // With nothing before (0, 0), the repair uses plot 1.
    EXPECT_EQ(CheckCountyMaps(*game), "Found bad block in county 3\r\nValue = 4\r\nBlock 0, 0 set to plot #1\r\n");
    game->Counties[3].BlockAt(7, 0) = -2;
    game->Counties[3].BlockAt(8, 3) = 12;
    // Of two bad blocks in one check, only the second is noted. The first is still repaired, from
    // the valid block before it in the scan.
    EXPECT_EQ(CheckCountyMaps(*game), "Found bad block in county 3\r\nValue = 12\r\nBlock 8, 3 set to plot #2\r\n");
    EXPECT_EQ(game->Counties[3].BlockAt(7, 0), 2);
    // After the repairs a further check finds nothing and returns an empty note.
    EXPECT_EQ(CheckCountyMaps(*game), "");
}

// A stale test.log from before must keep its contents when the check finds nothing.
TEST(MapCheck, WithoutBadBlocksTheNoteIsNeitherWrittenNorRemoved) {
    TempFolder folder;
    {
        std::ofstream old(folder.Path() / "test.log");
        old << "from before";
    }
    NewGameRun run;
    run.Start(FullScript(), FixedClock(folder.Path()));
    EXPECT_EQ(run.Report.MapCheckNote, "");
    EXPECT_EQ(ReadFile(folder.Path() / "test.log"), "from before");
}

TEST(NewGame, CountyPicturesGoToThePrivateFolderAsBitmaps) {
    TempFolder folder;
    {
        std::ofstream old(folder.Path() / "Countytemp3.bmp");
        old << std::string(100000, 'x');  // a longer file from before is replaced whole
    }
    NewGameRun run;
    // The private folder is a cache subfolder that does not exist yet; the test expects it created
    // and the six bitmaps written into it.
    run.Start(FullScript(), FixedClock(folder.Path() / "cache"));
    for (int c = 1; c <= 6; ++c) {
        const fs::path file = folder.Path() / "cache" / ("Countytemp" + std::to_string(c) + ".bmp");
        EXPECT_EQ(run.Host.files[c], file);
        const std::string bytes = ReadFile(file);
        // The bytes on disk must match, byte for byte, the bytes handed to the host for the same
        // county.
        ASSERT_EQ(bytes.size(), run.Host.bmps[c].size());
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), run.Host.bmps[c].begin(),
                               [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        // 202 x 162 pixels, 24 bits, rows padded to 608 bytes.
        auto u32 = [&](size_t at) {
            // Reads a little-endian 32-bit value at the given offset. Offsets 18 and 22 are the
            // width and height fields of the bitmap info header.
            return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8 |
                                         static_cast<uint8_t>(bytes[at + 2]) << 16 |
                                         static_cast<uint8_t>(bytes[at + 3]) << 24);
        };
        EXPECT_EQ(u32(18), 202u);
        EXPECT_EQ(u32(22), 162u);
        // A 54-byte header, then 162 rows of 202 pixels at 3 bytes, with each 606-byte row rounded
        // up to a multiple of 4.
        EXPECT_EQ(bytes.size(), 54u + 608u * 162u);
        // The fake paints pixel x with blue x + NumPlots * 1000 (low byte); bottom row first.
        EXPECT_EQ(static_cast<uint8_t>(bytes[54]), static_cast<uint8_t>((2 + c) * 1000));
        // The sixth pixel of the bottom row starts 15 bytes after the first, at 3 bytes per pixel.
        EXPECT_EQ(static_cast<uint8_t>(bytes[54 + 3 * 5]), static_cast<uint8_t>((2 + c) * 1000 + 5));
    }
    // No staging file is left beside an existing bitmap, and no temporary file is left in the
    // cache.
    EXPECT_FALSE(fs::exists(folder.Path() / "Countytemp3.bmp.part"));
    for (const auto& entry : fs::directory_iterator(folder.Path() / "cache")) {
        EXPECT_NE(entry.path().extension(), ".tmp") << "no temporary file is left: " << entry.path();
    }
    // Countytemp3.bmp in the parent folder keeps its 100,000 bytes, since the run writes only into
    // the cache subfolder.
    EXPECT_EQ(ReadFile(folder.Path() / "Countytemp3.bmp").size(), 100000u)
        << "outside the private folder nothing is touched";
}

// Left for whoever shows them, the pictures are neither drawn, written nor handed over; every other
// step, draw and county is as with them.
TEST(NewGame, WithoutCountyPicturesOnlyThePicturesAreLeftOut) {
    // Separate folders keep the two runs' bitmaps from being mistaken for each other.
    TempFolder with;
    TempFolder without;
    NewGameRun drawn;
    drawn.Start(FullScript(), FixedClock(with.Path()));
    NewGameSettings settings = FixedClock(without.Path());
    settings.CountyPictures = false;
    NewGameRun left;
    left.Start(FullScript(), settings);

    std::vector<std::string> expected;
    // The expected log is the drawn run's log without the entries starting with DrawDarkGrid or
    // Picture; rfind with position 0 tests for a prefix.
    for (const std::string& step : drawn.Log) {
        if (step.rfind("DrawDarkGrid", 0) != 0 && step.rfind("Picture", 0) != 0) expected.push_back(step);
    }
    EXPECT_EQ(left.Log, expected);
    EXPECT_TRUE(left.Host.bmps.empty());
    EXPECT_TRUE(left.Report.FileErrors.empty());
    // Both runs consume the same number of draws, so leaving the pictures out skips no draw.
    EXPECT_EQ(left.Remaining, drawn.Remaining);
    for (int c = 1; c <= 6; ++c) {
        EXPECT_FALSE(fs::exists(without.Path() / ("Countytemp" + std::to_string(c) + ".bmp")));
        EXPECT_TRUE(fs::exists(with.Path() / ("Countytemp" + std::to_string(c) + ".bmp")));
        const CountyRecord& a = left.Game->Counties[c];
        const CountyRecord& b = drawn.Game->Counties[c];
        EXPECT_EQ(a.NumPlots, b.NumPlots);
        // The full block maps of the two runs are compared as one flat array of kMapWidth *
        // kMapHeight values.
        EXPECT_TRUE(std::equal(&a.Block[0][0], &a.Block[0][0] + kMapWidth * kMapHeight, &b.Block[0][0]));
        for (int p = 1; p <= a.NumPlots; ++p) EXPECT_EQ(left.Game->PlotName[c][p], drawn.Game->PlotName[c][p]);
    }
}

// With no private folder, the host still receives picture bytes but an empty file path for every
// county.
TEST(NewGame, WithoutAPrivateFolderNothingIsWrittenAndAFailedWriteIsReported) {
    NewGameRun inMemory;
    inMemory.Start(FullScript());
    for (int c = 1; c <= 6; ++c) {
        EXPECT_TRUE(inMemory.Host.files[c].empty());
        EXPECT_FALSE(inMemory.Host.bmps[c].empty());
    }
    TempFolder folder;
    // A regular file stands where the private folder should be, so the folder cannot be created.
    const fs::path blocked = folder.Path() / "file-not-folder";
    { std::ofstream(blocked) << "x"; }
    NewGameRun failing;
    failing.Start(FullScript(), FixedClock(blocked));
    // One file error per county, while the run still finishes and still hands the bitmaps to the
    // host.
    EXPECT_EQ(failing.Report.FileErrors.size(), 6u);
    EXPECT_EQ(failing.Remaining, 0u) << "the game is built all the same";
    EXPECT_FALSE(failing.Host.bmps[6].empty());
}

TEST(NewGame, ALibraryGivingTooFewOrTooManyPlotsIsAClearError) {
    // Plot counts of 1, 0 and -3 are expected to be too few and 256 too many. Each is set for
    // county 3 after its map is laid out, and each must raise NewGameError naming that county.
    for (int16_t plots : {int16_t{1}, int16_t{0}, int16_t{-3}, int16_t{256}}) {
        NewGameRun run;
        run.Library.brokenCounty = 3;
        run.Library.brokenPlotCount = plots;
        try {
            run.Start(FullScript());
            ADD_FAILURE() << plots << " plots accepted";
        } catch (const NewGameError& e) {
            EXPECT_NE(std::string(e.what()).find("Bosque County"), std::string::npos) << e.what();
        }
    }
}

// The call without a lists argument reads dat1 to dat3 from DataFolder. The first call finds none,
// and the second finds dat3 declaring zero words. The random source holds no draws at all, since
// the error must come before any draw.
TEST(NewGame, AMissingOrEmptyWordListStopsBeforeAnythingChanges) {
    TempFolder folder;
    auto game = GameState::Create();
    std::vector<std::string> log;
    FakePlotLibrary library(log);
    RecordingHost host(log);
    ScriptedRandomSource random;
    NewGameSettings settings = FixedClock();
    settings.DataFolder = folder.Path();
    EXPECT_THROW(InitializeNewGame(*game, random, library, host, settings), WordListError);
    { std::ofstream(folder.Path() / "dat1.dat") << "1\nOak\n"; }
    { std::ofstream(folder.Path() / "dat2.dat") << "1\n Hill\n"; }
    { std::ofstream(folder.Path() / "dat3.dat") << "0\n"; }
    try {
        InitializeNewGame(*game, random, library, host, settings);
        ADD_FAILURE() << "an empty list accepted";
    } catch (const WordListError& e) {
        EXPECT_NE(std::string(e.what()).find("dat3.dat"), std::string::npos) << e.what();
    }
    // Neither the host nor the library is called, and the game keeps its motherlode and county
    // names unset.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(game->MotherlodeCounty, 0);
    EXPECT_TRUE(game->CountyName[1].empty());

    WordLists lists = TestWords();
    lists.Lists[1].clear();
    // Lists passed in directly are checked as well: an empty second list is rejected the same way.
    EXPECT_THROW(InitializeNewGame(*game, random, library, host, FixedClock(), lists), WordListError);
    EXPECT_TRUE(log.empty());
}

TEST(NewGame, ReadsTheWordListsOfTheDataFolder) {
    TempFolder folder;
    { std::ofstream(folder.Path() / "dat1.dat") << "2\r\nOak\r\nElm\r\n"; }
    { std::ofstream(folder.Path() / "dat2.dat") << "1\n Hill\nunused\n"; }
    { std::ofstream(folder.Path() / "dat3.dat") << "1\n Ranch"; }
    // Start always passes TestWords, so this test calls InitializeNewGame itself without lists,
    // making it read the folder's files. Each file gives a count and then that many words, with CR
    // LF or LF line ends. The leading space of " Hill" becomes part of the name, and lines past
    // the count are ignored.
    NewGameRun run;
    LoggingScript random(FullScript().Draws, run.Log);
    NewGameSettings settings = FixedClock();
    settings.DataFolder = folder.Path();
    InitializeNewGame(*run.Game, random, run.Library, run.Host, settings);
    // County 1, plot 1: dat1 word Int(0.25 x 2) + 1 = 1; county 2, plot 4: Int(0.65 x 2) + 1 = 2.
    EXPECT_EQ(run.Game->PlotName[1][1], "Oak Hill Ranch");
    EXPECT_EQ(run.Game->PlotName[2][4], "Elm Hill Ranch");
}

// Checks the month 1 values and which TaggedNumber kind each holds. Slots that are not set, such
// as index 0 or month 2, stay Empty.
TEST(OpeningPosition, ValuesAndKindsOfMonthOne) {
    NewGameRun run;
    run.Start(FullScript());
    const GameState& g = *run.Game;
    EXPECT_EQ(g.CurrentMonth, 1);
    EXPECT_EQ(g.GameStartTick, 123456);
    EXPECT_EQ(g.StartDate, 37000.75);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(g.CountyName[c], kCountyNames[c]);
    EXPECT_EQ(g.Cash[0], 1000000.0);
    EXPECT_EQ(g.Cash[1], 1000000.0);
    // Checks both the stored kind and the value.
    auto kindAndValue = [](const TaggedNumber& t, TaggedKind kind, double value) {
        EXPECT_EQ(t.Kind(), kind);
        EXPECT_EQ(t.ToDouble(), value);
    };
    kindAndValue(g.CrudeInStock[1], TaggedKind::Int32, 1000000);
    EXPECT_EQ(g.CrudeInStock[0].Kind(), TaggedKind::Empty);
    EXPECT_EQ(g.Refineries[0], 1);
    EXPECT_EQ(g.Refineries[1], 1);
    EXPECT_EQ(g.StorageUnits[0], 1);
    EXPECT_EQ(g.StorageUnits[1], 1);
    kindAndValue(g.StorageAvailable[1], TaggedKind::Int32, 14000000);

    const CrudeMarketRecord& crude = g.CrudeMarket[1];
    EXPECT_EQ(crude.ImportPrice, 0.25);
    EXPECT_EQ(crude.ExportPrice, 0.08);
    kindAndValue(crude.CrudeDemand, TaggedKind::Int32, 50000000);
    EXPECT_EQ(g.CrudeMarket[2].CrudeDemand.Kind(), TaggedKind::Empty);
    // Every month 1..120 records zero crude imported and exported as Int16, while month 0 stays
    // Empty.
    for (int m = 1; m <= 120; ++m) {
        kindAndValue(g.CrudeMarket[m].CrudeImported, TaggedKind::Int16, 0);
        kindAndValue(g.CrudeMarket[m].CrudeExported, TaggedKind::Int16, 0);
    }
    EXPECT_EQ(g.CrudeMarket[0].CrudeImported.Kind(), TaggedKind::Empty);

    struct Product {
        int Code;
        double RefineCost, MarketPrice;
        const char* Name;
    };
    const Product products[] = {{1, 1.97, 2.40, "Lubricants"},
                                {2, 0.90, 1.20, "Gasoline"},
                                {3, 0.825, 1.00, "Fuel Oil"},
                                {4, 2.25, 2.60, "Oil Products"},
                                {5, 0.77, 0.85, "Kerosene"}};
    for (const auto& p : products) {
        EXPECT_EQ(g.Product(1, p.Code).RefineCost, p.RefineCost) << p.Name;
        EXPECT_EQ(g.Product(1, p.Code).MarketPrice, p.MarketPrice) << p.Name;
        EXPECT_EQ(g.ProductName[p.Code], p.Name);
        // Stock is set to an Int16 zero for every month 0..120, not just month 1.
        for (int m = 0; m <= 120; ++m) kindAndValue(g.Product(m, p.Code).InStock, TaggedKind::Int16, 0);
        EXPECT_EQ(g.Product(1, p.Code).ToRefine.Kind(), TaggedKind::Empty);
        EXPECT_EQ(g.Product(1, p.Code).ToSell.Kind(), TaggedKind::Empty);
        EXPECT_EQ(g.Breakeven[p.Code][1], 0);
        EXPECT_EQ(g.ProductCostBasis[p.Code][1].Kind(), TaggedKind::Empty);
    }
    EXPECT_EQ(g.FacilityMarket[1].RefineryCost, 850000);
    EXPECT_EQ(g.FacilityMarket[1].RefineryPrice, 500000);
    EXPECT_EQ(g.FacilityMarket[1].StorageUnitCost, 575000);
    EXPECT_EQ(g.FacilityMarket[1].StorageUnitPrice, 280000);

    EXPECT_EQ(g.InterestRate[0], 0.12f);
    // The month 1 rate is compared within a tolerance, while month 0 is compared exactly as a
    // float.
    EXPECT_NEAR(g.InterestRate[1], 0.12495, 0.000005);
    EXPECT_EQ(g.LoanCount, 0);
    EXPECT_EQ(g.Loans.size(), 1u);
    EXPECT_EQ(g.CreditRating[1], 6);
    EXPECT_EQ(g.SelectedLoan, 0);
    EXPECT_EQ(g.TotalDebt[1], 0);
    EXPECT_EQ(g.NetWorth[1], 2060000.0);
    EXPECT_EQ(g.AvgCrudeCost[1], 0.12);
    EXPECT_EQ(g.SpareMonthly[1].Kind(), TaggedKind::Empty);
    EXPECT_EQ(g.TaxCarry, 0);
    EXPECT_EQ(g.Taxes[1], 0);

    kindAndValue(g.TotalBorrowed, TaggedKind::Int16, 0);
    kindAndValue(g.TotalLoanInterest, TaggedKind::Int16, 0);
    kindAndValue(g.TotalGallonsRepossessed, TaggedKind::Int16, 0);
    EXPECT_EQ(g.GameEnded, 0);
}

// What the window's start-up and a headless game set beside the new game, whatever the game held.
TEST(StartPlayedGame, NoFileTheServerTheVoicesTheEntireTimeAndNoArrowLit) {
    auto game = GameState::Create();
    game->SaveFileName = "/somewhere/old.sav";
    game->HighScoreBaseUrl = "http://old.example/";
    game->VoiceMode = VoiceModeCode::Full;
    game->ChartSpan = ChartSpanCode::OneYear;
    game->WarningArrowState = WarningArrowCode::BothLit;
    StartPlayedGame(*game, PlayedGameStart{.HighScoreBaseUrl = "http://scores.example/cgi-bin/",
                                           .VoiceMode = VoiceModeCode::Partial});
    EXPECT_EQ(game->SaveFileName, "");
    EXPECT_EQ(game->HighScoreBaseUrl, "http://scores.example/cgi-bin/");
    EXPECT_EQ(game->VoiceMode, VoiceModeCode::Partial);
    EXPECT_EQ(game->ChartSpan, ChartSpanCode::EntireTime);
    EXPECT_EQ(game->WarningArrowState, WarningArrowCode::NoneLit);
}

// A county of two plots with only the starting plot's land value set. The net worth must count
// that plot, and SetOpeningPosition must not take a single draw.
TEST(OpeningPosition, NetWorthCountsTheStartingPlotAndTheMarketsDrawNothing) {
    auto game = GameState::Create();
    game->Counties[1].NumPlots = 2;
    game->Counties[1].OwnState[1] = OwnStateCode::Owned;
    game->Counties[1].LandValue[1] = 200000;
    ScriptedRandomSource random;  // no draws at all
    SetOpeningPosition(*game, random);
    EXPECT_EQ(random.DrawCount(), 0u);
    EXPECT_EQ(game->NetWorth[1], 2060000.0);
}

}  // namespace
}  // namespace gusherton
