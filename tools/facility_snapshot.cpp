// facility_snapshot: takes screenshots of the refineries and storage-units screens on the real main
// window, to look at them.
//
//   facility_snapshot [output folder]
//
// Plays 14 months of a seeded game with fake services, then writes refineries_chart.png (the Buy / Sell
// Refineries screen as it opens, with its chart), refineries_sale.png (the same with a sale of two
// refineries open) and storage_refused.png (the Buy / Sell Storage
// Units screen with a purchase beyond the cash refused, its warning in red). Run it on an X server
// (xvfb-run -a): the pictures are of the whole screen.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "app/program.h"
#include "fakes/fake_shell_services.h"
#include "platform/data_folder.h"
#include "shell/main_menu.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"
#include "state/game_state.h"
#include "state/records.h"

using namespace gusherton;

namespace {

bool Save(const QString& folder, const QString& name) {
    QApplication::processEvents();
    QTest::qWait(200);  // let the window system draw the window before the picture is taken
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString path = QDir(folder).filePath(name);
    if (!shot.save(path)) {
        std::fprintf(stderr, "facility_snapshot: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A click in the middle of a control, sent to the window as the window system would.
void Click(MainWindow& window, const QString& name) {
    auto* button = window.findChild<QPushButton*>(name);
    if (button == nullptr) return;
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->mapTo(&window, button->rect().center()));
}

// Main-menu button `button` pressed as the player presses it, the pointer moved onto it first (the
// menu shown first with the screen's Toggle Main Menu button when the screen hides it).
void PressMenuButton(MainWindow& window, int button) {
    QWidget* menu = window.findChild<QWidget*>(QStringLiteral("pctMainMenu"));
    if (menu->isHidden()) Click(window, QStringLiteral("cmdShowMainMenu(%1)").arg(window.CurrentPlace()));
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
    for (int m = 0; m < 14; ++m) PressMenuButton(window, 8);
    const int m = game->CurrentMonth;
    game->Refineries[m] = 3;

    // The screen as it opens, with its chart; then a sale of two of the three refineries, typed over
    // the number owned.
    PressMenuButton(window, 4);
    if (!Save(folder, QStringLiteral("refineries_chart.png"))) return 1;
    Click(window, QStringLiteral("cmdSelRef"));
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("txtBsrPrompt")), QStringLiteral("2"));
    if (!Save(folder, QStringLiteral("refineries_sale.png"))) return 1;

    // A purchase of more storage units than the cash pays for.
    PressMenuButton(window, 5);
    Click(window, QStringLiteral("cmdBuyStor"));
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("txtBssuPrompt")), QStringLiteral("1000"));
    Click(window, QStringLiteral("cmdBssuOK"));
    if (!Save(folder, QStringLiteral("storage_refused.png"))) return 1;
    return 0;
}
