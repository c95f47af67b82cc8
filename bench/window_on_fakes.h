// The program as src/app/main.cpp composes it (ComposeProgram), with every screen installed as the
// program installs them unless asked otherwise, on fake services and a seeded game, for the
// benchmarks that work through the real window; the parts beside the window only when asked for.
// The bundled data (pictures, sounds, help) is read from beside the benchmark program, where its
// build copies it.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QPoint>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "app/program.h"
#include "fakes/fake_shell_services.h"
#include "platform/clock.h"
#include "shell/main_menu.h"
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
    // Made once and never destroyed: a static application object would be destroyed at exit after
    // Qt's own globals (the input devices) it still refers to, and the program would crash there.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The main window and its screens alone, as the program builds them.
inline constexpr ProgramParts kWindowAlone{.Messages = false, .EndOfGame = false, .QuitSignals = false};

struct WindowOnFakes {
    explicit WindowOnFakes(uint64_t seed, ProgramParts parts = kWindowAlone)
        : game(GameState::Create()),
          fakes(seed),
          program(ComposeProgram(*game, fakes.ForProgram(), parts)),
          window(&program->Window()) {}

    std::unique_ptr<GameState> game;
    FakeShellServices fakes;
    FakeClock& clock = fakes.Clock;
    std::unique_ptr<Program> program;
    MainWindow* window;
};

// Counts the paint events of every widget (installed on the application).
class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return QObject::eventFilter(watched, event);
    }
};

// Main-menu button `button` pressed as the player presses it (the pointer moves onto it first,
// lighting it); then the events run until the window has repainted and a further round paints
// nothing more (a chart draws its new data once the event loop runs, and repaints after the labels).
// The pointer should stand off the menu before, so that the move onto the button lights it.
inline void PressMenuButtonUntilRepainted(MainWindow& window, int button, const PaintCounter& paints) {
    QWidget* menu = window.findChild<QWidget*>(QStringLiteral("pctMainMenu"));
    const QPoint at(100, kMenuRowHeight * button + kMenuRowHeight / 2);
    const int paintsBefore = paints.Paints;
    QTest::mouseMove(menu, at);
    QTest::mousePress(menu, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(menu, Qt::LeftButton, Qt::NoModifier, at);
    for (int round = 0; round < 100; ++round) {
        const int paintsNow = paints.Paints;
        QApplication::processEvents();
        if (paints.Paints == paintsNow && paintsNow != paintsBefore) break;
    }
}

}  // namespace gusherton::bench
