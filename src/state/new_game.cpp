/*
 * Builds a new game in a GameState. InitializeNewGame checks the word lists, reseeds both random
 * sources and dates the game. It then runs its steps in a fixed order: counties from the plot
 * library, with optional BMP pictures; the motherlode; a repair pass over the county maps; each
 * county's plot economics; the fixed starting plot; plot values; the opening month; and plot
 * names. The steps share one RandomSource, so reordering them changes which draw each value takes.
 * The host is given progress, pictures and screen updates, and file problems are gathered in the
 * report rather than stopping the start.
 */
#include "state/new_game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

#include "numeric/tagged_number.h"
#include "numeric/whole_number.h"
#include "state/bmp_writer.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "state/random_source.h"
#include "state/shared_rules.h"

namespace gusherton {
namespace {

// Each map block becomes a 2-by-2 pixel square, so the picture is twice the map's width and
// height.
constexpr int kPictureCellSize = 2;

// Int of a single: the largest whole number not above it, still a single.
float IntF(float v) { return std::floor(v); }

// Int(draw x n) + 1 for a whole number n >= 1, kept within 1..n.
int PickOneTo(float draw, int n) {
    // Example: draw 0.5 with n 6 gives Int(3) + 1 = 4. The clamp catches a single-precision
    // product that rounds up to n, which would otherwise give n + 1.
    const int pick = static_cast<int>(IntF(draw * static_cast<float>(n))) + 1;
    return std::clamp(pick, 1, n);
}

// The plots of a county the rules may index: 0..NumPlots within the record's room.
int LastPlot(const CountyRecord& county) { return std::clamp<int>(county.NumPlots, 0, kMaxPlots); }

// The library's area, kept within what a plot can measure.
double AreaOf(PlotLibrary& library, int plot, const CountyRecord& county) {
    // A negative or oversized area would otherwise carry into land values and reserves.
    return std::clamp<int32_t>(library.CalculateArea(static_cast<int16_t>(plot), county), 0, kMaxPlotAcres);
}

void CreateCounties(GameState& game, PlotLibrary& library, NewGameHost& host, const NewGameSettings& settings,
                    NewGameReport& report) {
    for (int c = 1; c <= 6; ++c) {
        host.SetProgressLabel("Creating " + game.CountyName[c] + "...");
        host.LetPendingEventsRun();
        CountyRecord& county = game.Counties[c];
        library.CreateCounty(static_cast<int16_t>(c), county);
        // This is checked at once because later steps index plots up to NumPlots. PickMotherlode
        // also needs some plot other than 1.
        if (county.NumPlots < 2 || county.NumPlots > kMaxPlots) {
            throw NewGameError("The plot library gave " + game.CountyName[c] + " " + std::to_string(county.NumPlots) +
                               " plots; a county needs 2 to 255.");
        }
        if (settings.CountyPictures) {
            const PixelImage picture = DrawCountyPicture(library, county);
            const std::vector<uint8_t> bmp = EncodeBmp(picture);
            std::filesystem::path file;
            // Without a private folder, or after a failed write that is put in the report, the
            // host gets the picture with an empty path.
            if (!settings.PrivateFolder.empty()) {
                file = settings.PrivateFolder / ("Countytemp" + std::to_string(c) + ".bmp");
                const std::string error = WriteFileReplacing(file, bmp);
                if (!error.empty()) {
                    report.FileErrors.push_back("County picture " + std::to_string(c) + ": " + error);
                    file.clear();
                }
            }
            host.CountyPicture(c, picture, bmp, file);
        }
        host.SetProgressValue(c);
    }
}

void PickMotherlode(GameState& game, RandomSource& random) {
    // Plot 1 is redrawn in whichever county is picked, not only in the county holding the player's
    // starting plot.
    game.MotherlodeCounty = static_cast<int16_t>(PickOneTo(random.Draw(), 6));
    const int plots = game.Counties[game.MotherlodeCounty].NumPlots;
    int plot;
    do { plot = PickOneTo(random.Draw(), plots); } while (plot == 1);
    game.MotherlodePlot = static_cast<int16_t>(plot);
}

// Overwrites plot 1's random economics. It runs before SetPlotValues, which then reads this
// LandValue of 200,000.
void SetStartingPlot(CountyRecord& county) {
    county.SurveyState[1] = SurveyStateCode::Surveyed;
    county.OwnState[1] = OwnStateCode::Owned;
    county.StrikePct[1] = 0.85f;
    county.Wells[1] = 1;
    county.LandValue[1] = 200000;
    county.InitialReserves[1] = 39200000;
    county.ReservesRemaining[1] = 39200000;
    county.CostPerWell[1] = 45000;
    county.PumpingRate[1] = 196000;
}

void SetPlotValues(GameState& game, RandomSource& random) {
    for (int c = 1; c <= 6; ++c) {
        for (int p = 1; p <= LastPlot(game.Counties[c]); ++p) {
            // Example: draw 0.4 gives Int(11) = 11, so a plot worth 220,000 sells bare for 20,000
            // times the county's BareLand factor.
            const float divisor = IntF(random.Draw() * 10.0f + 7.0f);  // a whole number 7..16
            game.PlotDepletedValue[c][p] =
                static_cast<double>(game.Counties[c].LandValue[p]) / divisor * kCountyEconomics[c].BareLand;
        }
    }
    for (int c = 1; c <= 6; ++c)
        for (int p = 1; p <= LastPlot(game.Counties[c]); ++p) game.PlotFullValue[c][p] = game.Counties[c].LandValue[p];
}

void NamePlots(GameState& game, RandomSource& random, const WordLists& words) {
    for (int c = 1; c <= 6; ++c) {
        for (int p = 1; p <= LastPlot(game.Counties[c]); ++p) {
            std::string name;
            // Takes one word from each list, in list order, joined without spaces.
            // InitializeNewGame has refused empty lists, so PickOneTo always gets n >= 1.
            for (const WordList& list : words.Lists)
                name += list[static_cast<size_t>(PickOneTo(random.Draw(), static_cast<int>(list.size())) - 1)];
            game.PlotName[c][p] = std::move(name);
        }
    }
}

}  // namespace

PixelImage DrawCountyPicture(PlotLibrary& library, const CountyRecord& county) {
    PixelImage picture(kMapWidth * kPictureCellSize, kMapHeight * kPictureCellSize);
    library.DrawDarkGrid(picture.Surface(), MapTypeCode::CountyMap, kPictureCellSize, county);
    return picture;
}

int32_t SystemTickCount() {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    // Milliseconds are cut to their low 32 bits and read as signed, so the value wraps about every
    // 49.7 days.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));  // wraps like a 32-bit tick count
}

void GeneratePlotEconomics(CountyRecord& county, float strike, float reserves, float landValue, float pumping,
                           RandomSource& random, PlotLibrary& library) {
    const int last = LastPlot(county);
    // Strike chances: whole hundredths of a percent, in singles throughout.
    for (int p = 0; p <= last; ++p) {
        const float whole = IntF(random.Draw() * 7000.0f);
        // The whole number runs 0..6999. With a factor of 1, a 3500 gives (3500 + 2500) / 10000 =
        // 0.6, and chances span 0.25 to 0.9499.
        county.StrikePct[p] = (whole * strike + 2500.0f) / 10000.0f;
    }
    // Land values: 500 to 4,999 dollars an acre.
    for (int p = 0; p <= last; ++p) {
        const float perAcre = IntF(random.Draw() * 4500.0f) + 500.0f;
        const double acres = AreaOf(library, p, county);
        // Example: 1,000 dollars an acre on 40 acres with a factor of 1 gives 40,000.
        county.LandValue[p] = CLng(static_cast<double>(perAcre) * acres * static_cast<double>(landValue));
    }
    // Reserves: 5,000 to 99,999 gallons an acre (the long 95000 makes this product a double).
    for (int p = 0; p <= last; ++p) {
        const double perAcre = std::floor(static_cast<double>(random.Draw()) * 95000.0) + 5000.0;
        const double acres = AreaOf(library, p, county);
        county.InitialReserves[p] = CLng(perAcre * acres * static_cast<double>(reserves));
        county.ReservesRemaining[p] = county.InitialReserves[p];
        // MaxReserves is only raised here, never reset, so it keeps whatever larger value it held
        // before the call.
        if (county.InitialReserves[p] > county.MaxReserves) county.MaxReserves = county.InitialReserves[p];
    }
    // Well costs: whole hundreds from 40,000 to 79,900 dollars.
    for (int p = 0; p <= last; ++p)
        county.CostPerWell[p] = CLng(static_cast<double>(IntF(random.Draw() * 400.0f) * 100.0f) + 40000.0);
    // Pumping rates: cheaper wells pump far more, by (80000 / cost) to the sixth, to a whole number.
    for (int p = 0; p <= last; ++p) {
        // Examples: a 40,000 well gives 2^6 = 64, one costing 60,000 gives about 5.62, rounded to
        // 6, and one costing 79,900 gives 1.
        const double k = std::nearbyint(std::pow(80000.0 / county.CostPerWell[p], 6.0));
        const float base = IntF(random.Draw() * 2000.0f) + 15000.0f;
        county.PumpingRate[p] = CLng(static_cast<double>(base) * k * static_cast<double>(pumping));
    }
}

// Reads each map with x outer and y inner. A block outside 0..NumPlots becomes the block read just
// before it, or plot 1 at a county's start. The note is replaced at each bad block, not added to.
std::string CheckCountyMaps(GameState& game) {
    std::string note;
    for (int c = 1; c <= 6; ++c) {
        CountyRecord& county = game.Counties[c];
        int last = 1;
        for (int x = 0; x < kMapWidth; ++x) {
            for (int y = 0; y < kMapHeight; ++y) {
                int16_t& block = county.BlockAt(x, y);
                if (block < 0 || block > county.NumPlots) {
                    note = "Found bad block in county " + std::to_string(c) + "\r\n" +
                           "Value = " + std::to_string(block) + "\r\n" + "Block " + std::to_string(x) + ", " +
                           std::to_string(y) + " set to plot #" + std::to_string(last) + "\r\n";
                    block = static_cast<int16_t>(last);
                }
                // The repaired value also becomes `last`, so a run of bad blocks all turn into the
                // same plot.
                last = block;
            }
        }
    }
    return note;
}

void SetOpeningPosition(GameState& game, RandomSource& random) {
    // Cash, refineries and storage units are set for both month 0 and month 1; stock and free
    // capacity are set for month 1 only.
    game.Cash[0] = game.Cash[1] = 1000000.0;
    game.CurrentMonth = 1;
    game.CrudeInStock[1] = TaggedNumber::FromInt32(1000000);
    game.Refineries[0] = game.Refineries[1] = 1;
    game.StorageUnits[0] = game.StorageUnits[1] = 1;
    game.StorageAvailable[1] = TaggedNumber::FromInt32(14000000);

    // InitCrudeMarket
    CrudeMarketRecord& crude = game.CrudeMarket[1];
    crude.ImportPrice = 0.25;
    crude.ExportPrice = 0.08;
    crude.CrudeImported = TaggedNumber::FromInt16(0);
    crude.CrudeExported = TaggedNumber::FromInt16(0);
    crude.CrudeDemand = TaggedNumber::FromInt32(50000000);
    // Every month gets real zeros for imports and exports in place of the Empty tag it starts
    // with.
    for (int m = 1; m <= kLastMonth; ++m) {
        game.CrudeMarket[m].CrudeExported = TaggedNumber::FromInt16(0);
        game.CrudeMarket[m].CrudeImported = TaggedNumber::FromInt16(0);
    }

    // InitProductMarket
    struct Opening {
        double RefineCost;
        double MarketPrice;
    };
    constexpr Opening kProducts[6] = {{0, 0}, {1.97, 2.40}, {0.90, 1.20}, {0.825, 1.00}, {2.25, 2.60}, {0.77, 0.85}};
    for (int product = 1; product <= kProductCount; ++product) {
        game.Product(1, product).RefineCost = kProducts[product].RefineCost;
        game.Product(1, product).MarketPrice = kProducts[product].MarketPrice;
    }

    // InitFacilityMarket
    game.FacilityMarket[1].RefineryCost = 850000;
    game.FacilityMarket[1].RefineryPrice = 500000;
    game.FacilityMarket[1].StorageUnitCost = 575000;
    game.FacilityMarket[1].StorageUnitPrice = 280000;

    // Month 0 is included, so every month's product stock starts at zero.
    for (int m = 0; m <= kLastMonth; ++m)
        for (int product = 1; product <= kProductCount; ++product)
            game.Product(m, product).InStock = TaggedNumber::FromInt16(0);

    const char* const names[6] = {"", "Lubricants", "Gasoline", "Fuel Oil", "Oil Products", "Kerosene"};
    for (int product = 1; product <= kProductCount; ++product) game.ProductName[product] = names[product];

    game.InterestRate[0] = 0.12f;
    game.InterestRate[1] = CalculateInterestRate(game, random).ToFloat();

    game.LoanCount = 0;
    // Only element 0 is kept, the slot that is never a loan, which matches LoanCount 0.
    game.Loans.assign(1, LoanRecord{});
    game.CreditRating[1] = CreditRatingCode::AAA;
    game.SelectedLoan = 0;
    game.TotalDebt[1] = 0;

    game.NetWorth[1] = CalculateNetWorth(game, 1).ToDouble();
    game.AvgCrudeCost[1] = 0.12;
    for (int product = 1; product <= kProductCount; ++product) game.Breakeven[product][1] = 0;
}

NewGameReport InitializeNewGame(GameState& game, RandomSource& random, PlotLibrary& library, NewGameHost& host,
                                const NewGameSettings& settings) {
    // The lists are read before anything else, so an unusable list stops the start cleanly.
    const WordLists words = LoadWordLists(settings.DataFolder);
    return InitializeNewGame(game, random, library, host, settings, words);
}

NewGameReport InitializeNewGame(GameState& game, RandomSource& random, PlotLibrary& library, NewGameHost& host,
                                const NewGameSettings& settings, const WordLists& words) {
    // Each list must hold a word because NamePlots picks from every one. An empty list stops the
    // start before the game is touched, naming its file from k + 1.
    for (size_t k = 0; k < words.Lists.size(); ++k) {
        if (words.Lists[k].empty())
            throw WordListError("The word list dat" + std::to_string(k + 1) + ".dat holds no words.");
    }
    if (!settings.PrivateFolder.empty()) {
        // A folder that cannot be made is passed over here; the writes into it later report their
        // own errors.
        std::error_code ignored;
        std::filesystem::create_directories(settings.PrivateFolder, ignored);
    }
    NewGameReport report;

    // -1 marks that no motherlode has been picked yet.
    game.MotherlodePlot = -1;
    game.MotherlodeCounty = -1;
    host.ShowSplash();
    // A TickCount or Now function given in the settings is used in place of the system clock.
    game.GameStartTick = settings.TickCount ? settings.TickCount() : SystemTickCount();
    random.Randomize();
    library.YoRandomize();
    // A clock set beyond the calendar's years still dates the game on a day its 120 months fit after.
    game.StartDate = NearestGameStartDate(settings.Now ? settings.Now() : OleDateNow());
    host.ShowSplashProgress();
    host.SetProgressValue(0);
    // The names are set first because CreateCounties uses them in its progress labels and errors.
    for (int c = 1; c <= 6; ++c) game.CountyName[c] = kCountyNames[c];

    CreateCounties(game, library, host, settings, report);
    PickMotherlode(game, random);
    host.SetProgressLabel("Initializing variables...");
    host.LetPendingEventsRun();

    report.MapCheckNote = CheckCountyMaps(game);
    // The file is written only when some block was bad and a private folder is set.
    if (!report.MapCheckNote.empty() && !settings.PrivateFolder.empty()) {
        // Only the last bad block's note is kept, as if the file were emptied at each one.
        const std::string& note = report.MapCheckNote;
        const std::string error =
            WriteFileReplacing(settings.PrivateFolder / "test.log", std::vector<uint8_t>(note.begin(), note.end()));
        if (!error.empty()) report.FileErrors.push_back("Map-check note: " + error);
    }

    for (int c = 1; c <= 6; ++c) {
        const CountyEconomics& e = kCountyEconomics[c];
        GeneratePlotEconomics(game.Counties[c], e.Strike, e.Reserves, e.LandValue, e.Pumping, random, library);
    }
    // Only county 1 gets the starting plot. It comes after that county's random economics and
    // before SetPlotValues.
    SetStartingPlot(game.Counties[1]);
    SetPlotValues(game, random);
    SetOpeningPosition(game, random);
    host.InitChartLayout();
    // Names are drawn last, after every random draw for the economics and the opening month.
    NamePlots(game, random, words);

    // The game-wide totals become real zeros in place of Empty.
    game.TotalBorrowed = TaggedNumber::FromInt16(0);
    game.TotalLoanInterest = TaggedNumber::FromInt16(0);
    game.TotalGallonsRepossessed = TaggedNumber::FromInt16(0);
    game.GameEnded = 0;
    host.UpdateMainScreen();
    host.HideSplashProgress();
    return report;
}

void StartPlayedGame(GameState& game, const PlayedGameStart& start) {
    // An empty SaveFileName leaves the new game without a save file.
    game.SaveFileName.clear();
    game.HighScoreBaseUrl = start.HighScoreBaseUrl;
    game.VoiceMode = start.VoiceMode;
    game.ChartSpan = ChartSpanCode::EntireTime;
    game.WarningArrowState = WarningArrowCode::NoneLit;
}

}  // namespace gusherton
