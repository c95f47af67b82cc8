#include "landplot/landplot_library.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace gusherton {

namespace {

inline constexpr int kCountiesAhead = 6;

// The fields CreateCounty writes; no other field of the game's record is touched.
void CopyLayout(const CountyRecord& from, CountyRecord& to) {
    to.NumPlots = from.NumPlots;
    std::copy(std::begin(from.PlotTag), std::end(from.PlotTag), std::begin(to.PlotTag));
    std::copy(&from.Block[0][0], &from.Block[0][0] + kMapHeight * kMapWidth, &to.Block[0][0]);
}

}  // namespace

struct LandplotLibrary::Ahead {
    uint64_t Seed = 0;
    Landplot Library;  // the worker's own; once joined, where it stands after county 6
    std::vector<CountyRecord> Counties = std::vector<CountyRecord>(kCountiesAhead);
    std::jthread Worker;  // joined when the counties are first asked for, or when dropped
    bool Failed = false;  // the worker threw; nothing it made is used
    int Next = 1;         // the county CreateCounty is to hand out next
};

LandplotLibrary::LandplotLibrary(std::optional<uint64_t> seed) : seed_(seed) {}

LandplotLibrary::~LandplotLibrary() = default;

void LandplotLibrary::LayOutCountiesAhead() {
    if (ahead_) return;
    auto ahead = std::make_unique<Ahead>();
    ahead->Seed = seed_ ? *seed_ : ClockSeed();
    ahead->Library.YoRandomize(ahead->Seed);
    Ahead* work = ahead.get();
    try {
        ahead->Worker = std::jthread([work] {
            try {
                for (int c = 1; c <= kCountiesAhead; ++c)
                    work->Library.CreateCounty(static_cast<int16_t>(c), work->Counties[static_cast<size_t>(c - 1)]);
            } catch (...) { work->Failed = true; }
        });
    } catch (const std::exception&) {
        return;  // no thread: the counties are laid out when asked for, as ever
    }
    ahead_ = std::move(ahead);
}

bool LandplotLibrary::Finish(Ahead& ahead) {
    if (ahead.Worker.joinable()) ahead.Worker.join();
    return !ahead.Failed;
}

void LandplotLibrary::YoRandomize() {
    taking_.reset();
    if (ahead_) {
        taking_ = std::move(ahead_);
        library_.YoRandomize(taking_->Seed);
        return;
    }
    if (seed_) library_.YoRandomize(*seed_);
    else library_.YoRandomize();
}

void LandplotLibrary::Replay() {
    const int handedOut = taking_->Next - 1;
    taking_.reset();
    CountyRecord scratch{};
    for (int c = 1; c <= handedOut; ++c) library_.CreateCounty(static_cast<int16_t>(c), scratch);
}

void LandplotLibrary::CreateCounty(int16_t county, CountyRecord& record) {
    if (taking_) {
        if (county == taking_->Next && Finish(*taking_)) {
            CopyLayout(taking_->Counties[static_cast<size_t>(county - 1)], record);
            if (++taking_->Next > kCountiesAhead) {
                library_ = taking_->Library;
                taking_.reset();
            }
            return;
        }
        Replay();
    }
    library_.CreateCounty(county, record);
}

}  // namespace gusherton
