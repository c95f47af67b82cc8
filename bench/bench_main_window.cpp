// One Advance Turn pressed through the real main window, offscreen, on fake services: the pointer
// moves onto the menu's Advance Turn button, presses and releases it, and the events run until the home
// screen has repainted with the new month. The game is a mid-game one (a headless game played to month
// 60), put back before every press. The budget is one frame: "frame_budget_pct" is the time as a share
// of 16 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "headless/headless_game.h"
#include "landplot/landplot_library.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/fake_services.h"
#include "shell/main_menu.h"
#include "shell/main_window.h"
#include "shell/messages_and_help.h"
#include "shell/splash_window.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "state/random_source.h"
#include "turn/turn_host.h"

namespace gusherton {
namespace {

constexpr double kFrameMilliseconds = 16.0;
constexpr int kMidGameMonth = 60;
constexpr uint64_t kSeed = 20010115;
constexpr int kAdvanceTurnButton = 8;

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_main_window";
    static char* argv[] = {name, nullptr};
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Counts the paint events of every widget.
class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return QObject::eventFilter(watched, event);
    }
};

// The program's window as src/app/main.cpp builds it, on fake services and a seeded game.
struct WindowOnFakes {
    WindowOnFakes() : game(GameState::Create()) {
        ShellServices services;
        services.Settings = &settings;
        services.Sound = &sound;
        services.Speech = &speech;
        services.Dialog = &dialogs;
        services.Instance = &instance;
        services.Screen = &screen;
        services.Random = &random;
        services.Plots = &plots;
        services.Quit = [] {};
        services.TickCount = [] { return 123456; };
        services.Now = [] { return OleDateFromCivil(2001, 1, 15) + 0.5; };
        window = std::make_unique<MainWindow>(*game, services);
    }

    std::unique_ptr<GameState> game;
    FakeSettingsStore settings;
    FakeSoundPlayer sound;
    FakeSpeechEngine speech;
    FakeDialogs dialogs;
    FakeInstanceGuard instance;
    FakeScreenProbe screen;
    SeededRandomSource random{kSeed};
    LandplotLibrary plots{7};
    FakeClock clock;
    std::unique_ptr<MainWindow> window;
};

void BM_AdvanceTurnThroughWindow(benchmark::State& state) {
    App();
    WindowOnFakes rig;
    MainWindow& window = *rig.window;
    if (!window.Form_Load()) {
        state.SkipWithError("the main window did not start");
        return;
    }
    auto* messages = new MessagesAndHelp(window, rig.clock, DataFolder());  // owned by the window
    window.SetMessagePlayer([messages] { messages->PlayMessages(); });
    window.ShowAfterStartUp();
    if (window.Splash() != nullptr) window.Splash()->close();
    QApplication::processEvents();

    // The mid-game position.
    headless::HeadlessGame played(kSeed);
    TurnHost quiet;
    headless::PlayUntilMonth(played, kMidGameMonth, quiet);
    const std::unique_ptr<GameState> midGame = std::make_unique<GameState>(*played.Game);

    QWidget* menu = window.MainMenu();
    PaintCounter paints;
    QApplication::instance()->installEventFilter(&paints);
    const QPoint advance(100, kMenuRowHeight * kAdvanceTurnButton + kMenuRowHeight / 2);
    int unpainted = 0;
    std::chrono::steady_clock::duration pressed{};
    int paintEvents = 0;

    for (auto _ : state) {
        state.PauseTiming();
        rig.speech.FinishSpeaking();
        *rig.game = *midGame;
        rig.random = SeededRandomSource(kSeed);
        window.UpdateMainScreen();
        // The pointer starts off the menu, so that the move onto the button lights it.
        QTest::mouseMove(&window, QPoint(420, 200));
        QApplication::processEvents();
        const int paintsBefore = paints.Paints;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();

        QTest::mouseMove(menu, advance);
        QTest::mousePress(menu, Qt::LeftButton, Qt::NoModifier, advance);
        QTest::mouseRelease(menu, Qt::LeftButton, Qt::NoModifier, advance);
        // The events run until the window has repainted and a further round paints nothing more (the
        // chart draws its new data once the event loop runs, and repaints after the labels).
        for (int round = 0; round < 100; ++round) {
            const int paintsNow = paints.Paints;
            QApplication::processEvents();
            if (paints.Paints == paintsNow && paintsNow != paintsBefore) break;
        }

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
