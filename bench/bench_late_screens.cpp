// The screens that are built once the main window is on the screen (ScreenBuilding::AfterShown), on
// fake services, offscreen. Each run starts a fresh window, shows it, and times one thing:
//   BM_AfterShownBuild: the pass that builds every waiting screen right after the first paint (one
//     slice of the event loop in which nothing else runs);
//   BM_FirstMenuPress/<button>/<late>: main-menu button 0..7 pressed through the window the first
//     time after start, until the opened screen has painted and a further round paints nothing more;
//     late 1: before that pass ran, so the press builds its screen itself (the worst case), late 0:
//     a window that built its screens at once, for comparison.
// "frame_budget_pct" is the time as a share of a 16 ms frame.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <memory>

#include "shell/late_screens.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"
#include "window_on_fakes.h"

namespace gusherton {
namespace {

constexpr double kFrameMilliseconds = 16.0;
constexpr uint64_t kSeed = 20010115;

using bench::PaintCounter;

// A started window, shown and painted, its splash closed; the calls waiting for its first paint not
// run (the window system's paint does not set them off here).
std::unique_ptr<bench::WindowOnFakes> ShownWindow(ScreenBuilding building) {
    ProgramParts parts = bench::kWindowAlone;
    parts.Building = building;
    auto rig = std::make_unique<bench::WindowOnFakes>(kSeed, parts);
    MainWindow& window = *rig->window;
    if (!rig->program->Start()) return nullptr;
    if (window.windowHandle() != nullptr) window.windowHandle()->removeEventFilter(&window);
    if (window.Splash() != nullptr) window.Splash()->close();
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    return rig;
}

void Report(benchmark::State& state, std::chrono::steady_clock::duration spent) {
    if (state.iterations() == 0) return;
    const double averageMs =
        std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(state.iterations());
    state.counters["frame_budget_pct"] = 100.0 * averageMs / kFrameMilliseconds;
}

void BM_AfterShownBuild(benchmark::State& state) {
    bench::App("bench_late_screens");
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<bench::WindowOnFakes> rig = ShownWindow(ScreenBuilding::AfterShown);
        if (!rig) {
            state.SkipWithError("the main window did not start");
            break;
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        rig->window->RunAfterShownCalls();
        spent += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        if (rig->window->Late().Waiting(PlaceCode::Bank)) state.SkipWithError("the screens were not built");
        rig.reset();
        state.ResumeTiming();
    }
    Report(state, spent);
}
BENCHMARK(BM_AfterShownBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_FirstMenuPress(benchmark::State& state) {
    bench::App("bench_late_screens");
    const int button = static_cast<int>(state.range(0));
    const ScreenBuilding building = state.range(1) != 0 ? ScreenBuilding::AfterShown : ScreenBuilding::AtOnce;
    PaintCounter paints;
    QApplication::instance()->installEventFilter(&paints);
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<bench::WindowOnFakes> rig = ShownWindow(building);
        if (!rig) {
            state.SkipWithError("the main window did not start");
            break;
        }
        MainWindow& window = *rig->window;
        QTest::mouseMove(&window, QPoint(420, 200));
        QApplication::processEvents();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();

        bench::PressMenuButtonUntilRepainted(window, button, paints);

        spent += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        if (window.CurrentPlace() == PlaceCode::Home) state.SkipWithError("the press opened no screen");
        rig.reset();
        state.ResumeTiming();
    }
    QApplication::instance()->removeEventFilter(&paints);
    Report(state, spent);
}
BENCHMARK(BM_FirstMenuPress)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {1, 0}})
    ->ArgNames({"button", "late"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

}  // namespace
}  // namespace gusherton
