// A whole new game with the real plot library, word lists and county pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "landplot/landplot_library.h"
#include "state/game_state.h"
#include "state/new_game.h"
#include "state/random_source.h"

namespace gusherton {
namespace {

namespace fs = std::filesystem;

// The number of draws a new game takes from the game's source with these plot counts, when the
// first motherlode plot draw does not come out 1.
size_t DrawsFor(const std::vector<int>& plots) {
    size_t n = 2;
    for (int c = 1; c <= 6; ++c)
        n += 5 * static_cast<size_t>(plots[static_cast<size_t>(c)] + 1) +
             4 * static_cast<size_t>(plots[static_cast<size_t>(c)]);
    return n;
}

std::vector<int> PlotCounts(uint64_t seed) {
    LandplotLibrary library(seed);
    library.YoRandomize();
    std::vector<int> plots(7, 0);
    auto record = std::make_unique<CountyRecord>();
    for (int16_t c = 1; c <= 6; ++c) {
        library.CreateCounty(c, *record);
        plots[static_cast<size_t>(c)] = record->NumPlots;
    }
    return plots;
}

NewGameSettings Settings(const fs::path& privateFolder) {
    NewGameSettings settings;
    settings.DataFolder = fs::path(GUSHERTON_SOURCE_DIR) / "assets";
    settings.PrivateFolder = privateFolder;
    settings.TickCount = [] { return 1; };
    settings.Now = [] { return 40000.5; };
    return settings;
}

TEST(NewGameWithLibrary, TheLibraryNeverDrawsFromTheGamesSource) {
    const uint64_t seed = 77;
    const auto plots = PlotCounts(seed);
    for (float value : {0.37f, 0.81f}) {
        // Exactly the draws the new game lists: any draw by the library would run the script out.
        std::vector<float> draws(DrawsFor(plots), value);
        draws[0] = 0.5f;  // motherlode county 4
        draws[1] = 0.5f;  // a plot other than 1
        ScriptedRandomSource random(draws);
        LandplotLibrary library(seed);
        NewGameHost host;
        auto game = GameState::Create();
        ASSERT_NO_THROW(InitializeNewGame(*game, random, library, host, Settings({})));
        EXPECT_EQ(random.Remaining(), 0u);
        for (int c = 1; c <= 6; ++c) EXPECT_EQ(game->Counties[c].NumPlots, plots[static_cast<size_t>(c)]);
    }
}

TEST(NewGameWithLibrary, BuildsAPlayableGameWithPicturesAndNames) {
    const fs::path folder =
        fs::temp_directory_path() /
        ("gusherton-new-game-library-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(folder);
    SeededRandomSource random(2024);
    LandplotLibrary library(5);
    NewGameHost host;
    auto game = GameState::Create();
    const NewGameReport report = InitializeNewGame(*game, random, library, host, Settings(folder));
    EXPECT_EQ(report.MapCheckNote, "") << "the library's maps need no repair";
    EXPECT_TRUE(report.FileErrors.empty());
    EXPECT_FALSE(fs::exists(folder / "test.log"));
    for (int c = 1; c <= 6; ++c) {
        const fs::path picture = folder / ("Countytemp" + std::to_string(c) + ".bmp");
        ASSERT_TRUE(fs::exists(picture));
        EXPECT_EQ(fs::file_size(picture), 54u + 608u * 162u);
    }
    const WordLists words = LoadWordLists(Settings(folder).DataFolder);
    std::vector<double> prices;
    for (int c = 1; c <= 6; ++c) {
        const CountyRecord& r = game->Counties[c];
        for (int p = 1; p <= r.NumPlots; ++p) {
            const std::string& name = game->PlotName[c][p];
            // One word of each list, in order.
            bool found = false;
            for (const auto& a : words.Lists[0])
                for (const auto& b : words.Lists[1])
                    if (!found && name.rfind(a + b, 0) == 0 &&
                        std::find(words.Lists[2].begin(), words.Lists[2].end(), name.substr(a.size() + b.size())) !=
                            words.Lists[2].end())
                        found = true;
            EXPECT_TRUE(found) << name;
            if (c == 1 && p == 1) continue;
            EXPECT_GE(r.LandValue[p], 1);
            EXPECT_GT(r.InitialReserves[p], 0);
            prices.push_back(r.LandValue[p]);
        }
    }
    // Land at prices the opening cash of 1,000,000 dollars can play with: a typical plot costs a
    // tenth to a half of it, a few of the cheapest cost little, and the dearest are a long-term aim.
    std::sort(prices.begin(), prices.end());
    const double median = prices[prices.size() / 2];
    EXPECT_GT(median, 100000);
    EXPECT_LT(median, 500000);
    EXPECT_LT(prices[prices.size() / 10], 100000);
    EXPECT_GT(prices.back(), 1000000);
    EXPECT_EQ(game->NetWorth[1], 2060000.0);
    fs::remove_all(folder);
}

// The counties laid out ahead on the worker are the ones the library lays out when asked, field for
// field, whatever order the counties are then asked for in and whatever comes after them.
TEST(NewGameWithLibrary, CountiesLaidOutAheadAreTheCountiesAskedFor) {
    struct Case {
        const char* Name;
        std::vector<int> Reseed;    // YoRandomize before the calls at these positions
        std::vector<int> Counties;  // CreateCounty's county numbers, in order
    };
    const std::vector<Case> cases = {
        {"in order, then more", {0}, {1, 2, 3, 4, 5, 6, 2, 9}},
        {"only some", {0}, {1, 2, 3}},
        {"out of order after two", {0}, {1, 2, 5, 3, 4, 6, 1}},
        {"out of order at once", {0}, {3, 1, 2}},
        {"reseeded midway", {0, 3}, {1, 2, 3, 1, 2, 3, 4, 5, 6, 6}},
        {"reseeded after six", {0, 6}, {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        LandplotLibrary plain(31), ahead(31);
        ahead.LayOutCountiesAhead();
        auto expected = std::make_unique<CountyRecord>();
        auto actual = std::make_unique<CountyRecord>();
        for (size_t k = 0; k < test.Counties.size(); ++k) {
            if (std::find(test.Reseed.begin(), test.Reseed.end(), static_cast<int>(k)) != test.Reseed.end()) {
                plain.YoRandomize();
                ahead.YoRandomize();
            }
            // Every other field keeps what it held.
            std::memset(expected.get(), 0x5A, sizeof(CountyRecord));
            std::memset(actual.get(), 0x5A, sizeof(CountyRecord));
            plain.CreateCounty(static_cast<int16_t>(test.Counties[k]), *expected);
            ahead.CreateCounty(static_cast<int16_t>(test.Counties[k]), *actual);
            ASSERT_EQ(std::memcmp(expected.get(), actual.get(), sizeof(CountyRecord)), 0) << "call " << k;
        }
    }
}

TEST(NewGameWithLibrary, CountiesLaidOutAheadTakeTheNextSeedAndMayGoUnused) {
    // A library that never starts a game only waits for its worker when it goes.
    { LandplotLibrary(8).LayOutCountiesAhead(); }
    // Laying out twice before a game lays out once.
    LandplotLibrary plain(8), ahead(8);
    ahead.LayOutCountiesAhead();
    ahead.LayOutCountiesAhead();
    auto expected = std::make_unique<CountyRecord>();
    auto actual = std::make_unique<CountyRecord>();
    for (int game = 0; game < 2; ++game) {
        plain.YoRandomize();
        ahead.YoRandomize();
        for (int16_t c = 1; c <= 6; ++c) {
            plain.CreateCounty(c, *expected);
            ahead.CreateCounty(c, *actual);
            ASSERT_EQ(std::memcmp(expected.get(), actual.get(), sizeof(CountyRecord)), 0) << game << " " << c;
        }
    }
    // Without a seed the clock seeds it, as YoRandomize does: two libraries differ.
    LandplotLibrary first, second;
    first.LayOutCountiesAhead();
    second.LayOutCountiesAhead();
    first.YoRandomize();
    second.YoRandomize();
    first.CreateCounty(1, *expected);
    second.CreateCounty(1, *actual);
    EXPECT_NE(std::memcmp(expected->Block, actual->Block, sizeof(actual->Block)), 0);
}

}  // namespace
}  // namespace gusherton
