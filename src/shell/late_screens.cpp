#include "shell/late_screens.h"

#include <QWidget>
#include <utility>

#include "platform/chart/chart_lazy.h"

namespace gusherton {

namespace {

// Place 0 is the home screen, which the window builds at once, so it never waits.
bool IsLatePlace(int16_t place) { return place >= 1 && place < kPlaceCount; }

}  // namespace

LateScreens::LateScreens(Window window) : window_(std::move(window)) {}

void LateScreens::Wait(std::initializer_list<int16_t> places, std::function<void()> build) {
    if (!build) return;
    // A single shared builder for all its places lets Build find and clear every place it fills by
    // comparing pointers.
    const auto builder = std::make_shared<std::function<void()>>(std::move(build));
    for (const int16_t place : places) {
        if (!IsLatePlace(place)) continue;
        window_.PutPage(place, new QWidget);
        waiting_[static_cast<std::size_t>(place)] = builder;
    }
}

bool LateScreens::Waiting(int16_t place) const {
    return IsLatePlace(place) && waiting_[static_cast<std::size_t>(place)] != nullptr;
}

void LateScreens::Build(int16_t place) {
    if (!Waiting(place)) return;
    // This copy keeps the builder alive after every slot holding it has been reset below.
    const std::shared_ptr<std::function<void()>> builder = waiting_[static_cast<std::size_t>(place)];
    for (auto& waiting : waiting_) {
        if (waiting == builder) waiting.reset();
    }
    (*builder)();
}

void LateScreens::BuildAll() {
    for (int16_t place = 1; place < kPlaceCount; ++place) Build(place);
}

void LateScreens::Installed(int16_t place) {
    if (IsLatePlace(place)) waiting_[static_cast<std::size_t>(place)].reset();
}

void LateScreens::MakeChartAhead(int16_t place, int number, LazyChartControl* chart) {
    // Numbers outside 1..8 are dropped, as charts_ has nine slots and slot 0 is never used.
    if (chart == nullptr || number < 1 || number >= static_cast<int>(charts_.size())) return;
    if (Waiting(place)) chart->setParent(window_.PageAt(place));
    charts_[static_cast<std::size_t>(number)] = chart;
    window_.RegisterChart(number, chart);
}

LazyChartControl* LateScreens::TakeChart(int number) {
    // Taking empties the slot, so a second TakeChart for the same number gives null.
    if (number < 1 || number >= static_cast<int>(charts_.size())) return nullptr;
    LazyChartControl* chart = charts_[static_cast<std::size_t>(number)];
    charts_[static_cast<std::size_t>(number)] = nullptr;
    return chart;
}

}  // namespace gusherton
