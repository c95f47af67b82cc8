// Loads arbitrary bytes as a saved game. A file that is refused must come with a message and leave
// the game as it was; a file that loads must save again to bytes that load back to the same bytes.
// A game that loads then plays one turn (on a copy, with draws seeded by the input's size): the turn
// may refuse a game it cannot play by throwing, but it must not fault, and the game it leaves must
// save and load back to the same bytes.
//
// The games live from one input to the next, and every load parses into one scratch game kept for
// the whole run: making a new several-megabyte game for each input costs fresh pages under the
// sanitizers, which would slow the fuzzer twentyfold. The loader's result never depends on what
// its scratch held before, and the games carried between inputs hold leftovers of earlier inputs,
// which the round trip below would expose if a load let any of them through.
//
// The turn draws once for every well booked, and the loader lets up to kMaxBookedWells through:
// under the sanitizers such a turn takes seconds, and the fuzzer (which learns the bound from the
// loader's comparison) would keep making them. So a game booking more than kFuzzTurnWells is not
// played: drilling more wells runs no code that fewer do not, and the per-input time limit of
// fuzz/run_fuzz.sh is left to find the inputs that are slow for another reason.
//
// A game that loads also takes one order of each kind (on another copy), each at the largest amount
// its prompt would offer, and each land operation on every plot of a county that can take it: the
// maxima, checks and bookings meet whatever figures a file may hold. An order may be refused or end in
// an exception of the game's arithmetic, but then it must have changed none of the figures an order
// books.
//
// The loaded game, and the game after its turn, are then shown as the screens would show them: every
// month's caption, the graph's row labels at every span, every chart item's value in every month,
// every screen's figures and trend charts, the county maps and the end-of-game figures
// (save_uses::ShowEveryFigure, sampled: the rules that repeat over more plots and loans are run on a
// few of them), so whatever a file can reach is reached.
//
// At exit the harness writes the time of the slowest input it ran ("save-file fuzz: slowest input").

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "state/game_state.h"
#include "state/random_source.h"
#include "state/save_file.h"
#include "state/test_save_file_uses.h"
#include "turn/advance_turn.h"

namespace {

constexpr int64_t kFuzzTurnWells = 1'000'000;

double slowestMs = 0;

void ReportSlowest() { std::fprintf(stderr, "save-file fuzz: slowest input %.1f ms\n", slowestMs); }

// Times one input, keeping the slowest.
class InputTimer {
public:
    InputTimer() : start_(std::chrono::steady_clock::now()) {
        static const bool registered = std::atexit(ReportSlowest) == 0;
        (void)registered;
    }
    ~InputTimer() {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
        if (ms > slowestMs) slowestMs = ms;
    }
    InputTimer(const InputTimer&) = delete;
    InputTimer& operator=(const InputTimer&) = delete;

private:
    std::chrono::steady_clock::time_point start_;
};

[[noreturn]] void Fault(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "save-file fuzz fault: %s %s\n", what, detail.c_str());
    std::abort();
}

bool SameTagged(const gusherton::TaggedNumber& a, const gusherton::TaggedNumber& b) {
    return a.Kind() == b.Kind() && a == b;
}

// The figures of the month played that the orders book, and the land and loans they change.
struct BookedFigures {
    explicit BookedFigures(const gusherton::GameState& g) : m(g.CurrentMonth) {
        using namespace gusherton;
        cash = g.Cash[m];
        crude = g.CrudeInStock[m];
        storage = g.StorageAvailable[m];
        totalDebt = g.TotalDebt[m];
        borrowed = g.TotalBorrowed;
        crudeMarket = g.CrudeMarket[m];
        products = g.ProductMarket[m];
        facility = g.FacilityMarket[m];
        refineries = g.Refineries[m];
        storageUnits = g.StorageUnits[m];
        loanCount = g.LoanCount;
        loans = g.Loans.size();
        for (int c = 1; c <= kCountyCount; ++c) {
            for (int p = 1; p <= g.Counties[c].NumPlots; ++p) {
                const CountyRecord& r = g.Counties[c];
                plots.push_back(r.SurveyState[p] * 1000003 + r.OwnState[p] * 1009 + r.SaleState[p] * 7 +
                                r.DrillOrder[p]);
            }
        }
    }
    bool operator==(const BookedFigures& o) const {
        using namespace gusherton;
        bool same = m == o.m && cash == o.cash && SameTagged(crude, o.crude) && SameTagged(storage, o.storage) &&
                    totalDebt == o.totalDebt && SameTagged(borrowed, o.borrowed) &&
                    SameTagged(crudeMarket.CrudeImported, o.crudeMarket.CrudeImported) &&
                    SameTagged(crudeMarket.CrudeExported, o.crudeMarket.CrudeExported) &&
                    std::memcmp(&facility, &o.facility, sizeof facility) == 0 && refineries == o.refineries &&
                    storageUnits == o.storageUnits && loanCount == o.loanCount && loans == o.loans && plots == o.plots;
        for (int p = 1; p <= kProductCount && same; ++p) {
            const ProductMonthRecord& a = products.Product(p);
            const ProductMonthRecord& b = o.products.Product(p);
            same = SameTagged(a.InStock, b.InStock) && SameTagged(a.ToRefine, b.ToRefine) &&
                   SameTagged(a.ToSell, b.ToSell);
        }
        return same;
    }
    int m;
    double cash = 0, totalDebt = 0;
    gusherton::TaggedNumber crude, storage, borrowed;
    gusherton::CrudeMarketRecord crudeMarket{};
    gusherton::ProductMarketRecord products{};
    gusherton::FacilityMarketRecord facility{};
    int32_t refineries = 0, storageUnits = 0;
    int16_t loanCount = 0;
    size_t loans = 0;
    std::vector<int64_t> plots;
};

// Places `order` on `game`; refused or ended by an exception, it must have booked nothing.
template <typename Order>
void PlaceOne(gusherton::GameState& game, const char* what, Order order) {
    const BookedFigures before(game);
    bool placed = false;
    try {
        placed = static_cast<bool>(order());
    } catch (const std::exception&) {}
    if (!placed && !(BookedFigures(game) == before)) Fault("an order that was not placed changed the game:", what);
}

// One order of each kind, each at the largest amount its prompt is filled with, and each land
// operation on every plot of the first county.
void PlaceEveryOrder(gusherton::GameState& game) {
    static const std::vector<gusherton::save_uses::OrderRow> rows =
        gusherton::save_uses::EveryOrder(gusherton::save_uses::Reach::Sampled);
    for (const gusherton::save_uses::OrderRow& row : rows) {
        PlaceOne(game, row.Name.c_str(), [&] { return row.Place(game); });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace gusherton;
    static std::unique_ptr<GameState> game = GameState::Create();
    static std::unique_ptr<GameState> again = GameState::Create();
    static std::unique_ptr<GameState> scratch = GameState::Create();
    const InputTimer timer;
    LoadGameHost host;

    // The game in play is whatever the last accepted input left; a refusal must not touch it.
    const int16_t monthBefore = game->CurrentMonth;
    const int16_t loansBefore = game->LoanCount;
    const int16_t plotsBefore = game->Counties[1].NumPlots;
    const SaveFileResult result = LoadSaveFile(*game, std::span<const uint8_t>(data, size), host, *scratch);
    if (!result.Ok) {
        if (result.Message.empty()) Fault("a refusal without a message");
        if (game->CurrentMonth != monthBefore || game->LoanCount != loansBefore ||
            game->Counties[1].NumPlots != plotsBefore) {
            Fault("a refused file changed the game");
        }
        return 0;
    }

    (void)save_uses::ShowEveryFigure(*game, save_uses::Reach::Sampled);

    const std::vector<uint8_t> first = EncodeSaveFile(*game);
    const SaveFileResult reload = LoadSaveFile(*again, first, host, *scratch);
    if (!reload.Ok) Fault("a saved game was refused:", reload.Message);
    if (EncodeSaveFile(*again) != first) Fault("a saved game did not load back to the same bytes");

    // One order of each kind, on the copy.
    *again = *game;
    PlaceEveryOrder(*again);

    // One turn of the loaded game, on the copy.
    if (BookedWells(*game) > kFuzzTurnWells) return 0;
    *again = *game;
    SeededRandomSource random(size);
    TurnHost turnHost;
    try {
        AdvanceTurn(*again, random, turnHost);
    } catch (const std::exception&) {
        return 0;  // a game the turn refuses (or whose figures overflow) is not played
    }
    (void)save_uses::ShowEveryFigure(*again, save_uses::Reach::Sampled);
    const std::vector<uint8_t> played = EncodeSaveFile(*again);
    const SaveFileResult replayed = LoadSaveFile(*again, played, host, *scratch);
    if (!replayed.Ok) Fault("a game after a turn was refused:", replayed.Message);
    if (EncodeSaveFile(*again) != played) Fault("a game after a turn did not load back to the same bytes");
    return 0;
}
