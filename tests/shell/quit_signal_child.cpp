// A run of the program on fake services, ended the way the program ends: started, its private
// folder's path written as one line on standard output once the window is up (its county pictures
// written), then the event loop until something ends it. The shut-down tests send it signals.
#include <QApplication>
#include <cstdio>

#include "app/program.h"
#include "fakes/fake_shell_services.h"
#include "platform/data_folder.h"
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
    ProgramServices services = fakes.ForProgram();
    services.Shell.Quit = nullptr;  // the program's own way out: the event loop ends
    services.AfterShown = [&fakes] {
        std::printf("%s\n", fakes.Folder.Path().toLocal8Bit().constData());
        std::fflush(stdout);
    };

    // The program with its quit signals; the parts beside the window play no part here.
    const std::unique_ptr<Program> program =
        ComposeProgram(*game, std::move(services), {.Messages = false, .EndOfGame = false});
    if (!program->Start()) return 2;
    const int code = QApplication::exec();
    // The signal's way out asked nothing.
    return fakes.Dialogs.Requests().isEmpty() ? code : 3;
}
