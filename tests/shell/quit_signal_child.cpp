// A run of the main window on fake services, ended the way the program ends: started, its private
// folder's path written as one line on standard output, then the event loop until something ends it.
// The shut-down tests send it signals.
#include <QApplication>
#include <cstdio>

#include "fakes/fake_shell_services.h"
#include "platform/data_folder.h"
#include "shell/main_window.h"
#include "shell/quit_signals.h"
#include "state/game_state.h"

int main(int argc, char** argv) {
    using namespace gusherton;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gusherton"));
    QApplication::setOrganizationName(QStringLiteral("Gusherton"));
    QApplication::setQuitOnLastWindowClosed(false);
    SetDataFolder(QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));

    FakeShellServices fakes;
    std::unique_ptr<GameState> game = GameState::Create();
    ShellServices services = fakes.Services();
    services.Quit = nullptr;  // the program's own way out: the event loop ends

    MainWindow window(*game, services);
    const auto quitSignals = EndOnQuitSignals(window);
    if (!window.Form_Load() || window.Unloaded()) return 2;
    window.ShowAfterStartUp();
    std::printf("%s\n", window.PrivateFolderPath().toLocal8Bit().constData());
    std::fflush(stdout);
    const int code = QApplication::exec();
    // The signal's way out asked nothing.
    return fakes.Dialogs.Requests().isEmpty() ? code : 3;
}
