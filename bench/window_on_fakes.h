// The program's main window as src/app/main.cpp builds it, with every screen installed (at once
// unless asked to build them as the program does), on fake services and a seeded game, for the
// benchmarks that work through the real window. The bundled data (pictures, sounds, help) is read
// from beside the benchmark program, where its build copies it.
#pragma once

#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/clock.h"
#include "shell/fake_shell_services.h"
#include "shell/install_screens.h"
#include "shell/main_window.h"
#include "state/game_state.h"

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
    explicit WindowOnFakes(uint64_t seed, ScreenBuilding building = ScreenBuilding::AtOnce)
        : game(GameState::Create()), fakes(seed) {
        window = std::make_unique<MainWindow>(*game, fakes.Services());
        InstallScreens(*window, building);
    }

    std::unique_ptr<GameState> game;
    FakeShellServices fakes;
    FakeClock clock;
    std::unique_ptr<MainWindow> window;
};

}  // namespace gusherton::bench
