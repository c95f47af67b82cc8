// The program's main window as src/app/main.cpp builds it, with every screen installed, on fake
// services and a seeded game, for the benchmarks that work through the real window. The bundled data
// (pictures, sounds, help) is read from beside the benchmark program, where its build copies it.
#pragma once

#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "landplot/landplot_library.h"
#include "platform/clock.h"
#include "platform/fake_services.h"
#include "shell/install_screens.h"
#include "shell/main_window.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "state/random_source.h"

namespace gusherton::bench {

// The one application object of a benchmark program, offscreen unless a platform is asked for.
inline QApplication& App(const char* program) {
    static int argc = 1;
    static char name[64] = {};
    static char* argv[] = {name, nullptr};
    if (name[0] == '\0') {
        for (int i = 0; i < 63 && program[i] != '\0'; ++i) name[i] = program[i];
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

struct WindowOnFakes {
    explicit WindowOnFakes(uint64_t seed) : game(GameState::Create()), random(seed) {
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
        InstallScreens(*window);
    }

    std::unique_ptr<GameState> game;
    FakeSettingsStore settings;
    FakeSoundPlayer sound;
    FakeSpeechEngine speech;
    FakeDialogs dialogs;
    FakeInstanceGuard instance;
    FakeScreenProbe screen;
    SeededRandomSource random;
    LandplotLibrary plots{7};
    FakeClock clock;
    std::unique_ptr<MainWindow> window;
};

}  // namespace gusherton::bench
