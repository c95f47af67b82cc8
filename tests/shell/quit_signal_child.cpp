// A run of the main window on fake services, ended the way the program ends: started, its private
// folder's path written as one line on standard output, then the event loop until something ends it.
// The shut-down tests send it signals.
#include <QApplication>
#include <cstdio>

#include "landplot/landplot_library.h"
#include "platform/data_folder.h"
#include "platform/fake_services.h"
#include "shell/main_window.h"
#include "shell/quit_signals.h"
#include "state/calendar.h"
#include "state/game_state.h"
#include "state/random_source.h"

int main(int argc, char** argv) {
    using namespace gusherton;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gusherton"));
    QApplication::setOrganizationName(QStringLiteral("Gusherton"));
    QApplication::setQuitOnLastWindowClosed(false);
    SetDataFolder(QStringLiteral(GUSHERTON_SOURCE_DIR "/assets"));

    FakeSettingsStore settings;
    FakeSoundPlayer sound;
    FakeSpeechEngine speech;
    FakeDialogs dialogs;
    FakeInstanceGuard instance;
    FakeScreenProbe screen;
    SeededRandomSource random{20010115};
    LandplotLibrary plots{7};
    std::unique_ptr<GameState> game = GameState::Create();
    ShellServices services;
    services.Settings = &settings;
    services.Sound = &sound;
    services.Speech = &speech;
    services.Dialog = &dialogs;
    services.Instance = &instance;
    services.Screen = &screen;
    services.Random = &random;
    services.Plots = &plots;
    services.TickCount = [] { return 123456; };
    services.Now = [] { return OleDateFromCivil(2001, 1, 15) + 0.5; };

    MainWindow window(*game, services);
    const auto quitSignals = EndOnQuitSignals(window);
    if (!window.Form_Load() || window.Unloaded()) return 2;
    window.ShowAfterStartUp();
    std::printf("%s\n", window.PrivateFolderPath().toLocal8Bit().constData());
    std::fflush(stdout);
    const int code = QApplication::exec();
    // The signal's way out asked nothing.
    return dialogs.Requests().isEmpty() ? code : 3;
}
