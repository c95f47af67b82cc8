// graph_snapshot: takes screenshots of the graph screen on the real main window, to look at it.
//
//   graph_snapshot [output folder]
//
// Puts a seeded game played to month 40 by the headless player into the real window (fake services),
// advances one month through the window, then writes graph_screen.png (the graph screen with six items:
// Net Worth, Cash, Crude in Stock, Crude Exported, the "All Counties" Total Depletion Rate, which walks
// every plot, and Total Loan Balance) and graph_review.png (the next month's start-of-turn review of a
// set of the first four, with the legend window over the enlarged graph). Run it on an X server
// (xvfb-run -a) to see the legend window too: the pictures are of the whole screen.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "app/program.h"
#include "charts/graph_screen.h"
#include "fakes/fake_shell_services.h"
#include "headless/headless_game.h"
#include "platform/data_folder.h"
#include "shell/main_menu.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"
#include "state/game_state.h"
#include "turn/turn_host.h"

using namespace gusherton;

namespace {

bool Save(const QString& folder, const QString& name) {
    QApplication::processEvents();
    QTest::qWait(200);  // let the window system draw the windows before the picture is taken
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString path = QDir(folder).filePath(name);
    if (!shot.save(path)) {
        std::fprintf(stderr, "graph_snapshot: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Main-menu button `button` pressed as the player presses it, the pointer moved onto it first (the
// menu shown first with the screen's Toggle Main Menu button when the screen hides it).
void PressMenuButton(MainWindow& window, int button) {
    QWidget* menu = window.findChild<QWidget*>(QStringLiteral("pctMainMenu"));
    if (menu->isHidden()) {
        auto* toggle = window.findChild<QWidget*>(QStringLiteral("cmdShowMainMenu(%1)").arg(window.CurrentPlace()));
        if (toggle != nullptr) {
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                              toggle->mapTo(&window, toggle->rect().center()));
        }
    }
    const QPoint at = menu->mapTo(&window, QPoint(100, kMenuRowHeight * button + kMenuRowHeight / 2));
    QTest::mouseMove(window.windowHandle(), at + QPoint(1, 1));
    QTest::mouseMove(window.windowHandle(), at);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gusherton"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    SetDataFolder(QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));
    std::unique_ptr<GameState> game = GameState::Create();
    FakeShellServices fakes;
    // The program on the fakes, without the parts beside the window and the quit signals.
    const std::unique_ptr<Program> program =
        ComposeProgram(*game, fakes.ForProgram(), {.Messages = false, .EndOfGame = false, .QuitSignals = false});
    if (!program->Start()) return 1;
    MainWindow& window = program->Window();
    if (window.Splash() != nullptr) window.Splash()->close();
    window.move(40, 40);
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    // Forty months of the headless player's game, then one more turn through the window.
    headless::HeadlessGame played(20010115);
    TurnHost quiet;
    headless::PlayUntilMonth(played, 40, quiet);
    *game = *played.Game;
    game->ChartSpan = ChartSpanCode::EntireTime;  // as the window's start-up leaves it
    PressMenuButton(window, 8);
    PressMenuButton(window, 7);
    auto* graphs = qobject_cast<GraphScreen*>(window.Place(PlaceCode::Graphs));
    graphs->GroupOption(ChartGroupCode::LandPlots)->click();
    graphs->AddChart(ChartGroupCode::General, 0, 0);
    graphs->AddChart(ChartGroupCode::General, 1, 0);
    graphs->AddChart(ChartGroupCode::General, 2, 0);
    graphs->AddChart(ChartGroupCode::Crude, 4, 0);
    graphs->AddChart(ChartGroupCode::LandPlots, 6, 7);
    graphs->AddChart(ChartGroupCode::Bank, 2, 0);
    graphs->imgChangeProd_MouseUp(false);          // the chooser on "All Counties"
    graphs->Legend_MouseUp(1, kMouseLeft, false);  // Cash highlighted
    if (!Save(folder, QStringLiteral("graph_screen.png"))) return 1;

    // A set of four of them, marked for the review, and the next month.
    game->GraphSetCount = 1;
    GraphSetRecord& set = game->GraphSets[1];
    set.Name = "Money and crude";
    set.ShowAtStart = kTrue;
    set.Count = 4;
    for (int k = 1; k <= 4; ++k) {
        for (int c = 1; c <= 3; ++c) set.Items[k][c] = game->CurrentChart[k][c];
    }
    PressMenuButton(window, 8);
    if (!Save(folder, QStringLiteral("graph_review.png"))) return 1;
    return 0;
}
