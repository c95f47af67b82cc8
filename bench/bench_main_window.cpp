// One Advance Turn pressed through the real main window with every screen installed, offscreen, on
// fake services: the pointer moves onto the menu's Advance Turn button, presses and releases it, and
// the events run until the home screen has repainted with the new month. The game is a mid-game one (a
// headless game played to month 60), put back before every press. The budget is one frame:
// "frame_budget_pct" is the time as a share of 16 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <chrono>
#include <memory>

#include "headless/headless_game.h"
#include "platform/data_folder.h"
#include "shell/main_menu.h"
#include "shell/main_window.h"
#include "shell/messages_and_help.h"
#include "shell/splash_window.h"
#include "state/game_state.h"
#include "state/random_source.h"
#include "turn/turn_host.h"
#include "window_on_fakes.h"

namespace gusherton {
namespace {

constexpr double kFrameMilliseconds = 16.0;
constexpr int kMidGameMonth = 60;
constexpr uint64_t kSeed = 20010115;
constexpr int kAdvanceTurnButton = 8;

using bench::PaintCounter;

void BM_AdvanceTurnThroughWindow(benchmark::State& state) {
    bench::App("bench_main_window");
    // The window with the turn's messages, its screens built as after its first paint.
    bench::WindowOnFakes rig(kSeed, {.EndOfGame = false, .QuitSignals = false});
    MainWindow& window = *rig.window;
    if (!rig.program->Start()) {
        state.SkipWithError("the main window did not start");
        return;
    }
    window.RunAfterShownCalls();
    if (window.Splash() != nullptr) window.Splash()->close();
    QApplication::processEvents();

    // The mid-game position.
    headless::HeadlessGame played(kSeed);
    TurnHost quiet;
    headless::PlayUntilMonth(played, kMidGameMonth, quiet);
    const std::unique_ptr<GameState> midGame = std::make_unique<GameState>(*played.Game);

    PaintCounter paints;
    QApplication::instance()->installEventFilter(&paints);
    int unpainted = 0;
    std::chrono::steady_clock::duration pressed{};
    int paintEvents = 0;

    for (auto _ : state) {
        state.PauseTiming();
        rig.fakes.Speech.FinishSpeaking();
        *rig.game = *midGame;
        rig.fakes.Random = SeededRandomSource(kSeed);
        window.UpdateMainScreen();
        // The pointer starts off the menu, so that the move onto the button lights it.
        QTest::mouseMove(&window, QPoint(420, 200));
        QApplication::processEvents();
        const int paintsBefore = paints.Paints;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();

        bench::PressMenuButtonUntilRepainted(window, kAdvanceTurnButton, paints);

        pressed += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        if (paints.Paints == paintsBefore) ++unpainted;
        paintEvents += paints.Paints - paintsBefore;
        if (rig.game->CurrentMonth != kMidGameMonth + 1) {
            state.SkipWithError("the press did not advance the month");
            break;
        }
        state.ResumeTiming();
    }
    if (unpainted > 0) state.SkipWithError("the home screen did not repaint");
    if (state.iterations() > 0) {
        const double averageMs =
            std::chrono::duration<double, std::milli>(pressed).count() / static_cast<double>(state.iterations());
        state.counters["frame_budget_pct"] = 100.0 * averageMs / kFrameMilliseconds;
        state.counters["paint_events"] = static_cast<double>(paintEvents) / static_cast<double>(state.iterations());
    }
}
BENCHMARK(BM_AdvanceTurnThroughWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gusherton
