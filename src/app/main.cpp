// Gusherton: builds the desktop services and the one game, runs the main window's start-up and then
// the event loop until the player leaves.
#include <QApplication>
#include <QIcon>
#include <memory>

#include "endgame/end_of_game.h"
#include "landplot/landplot_library.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/deferred_icon.h"
#include "platform/deferred_media.h"
#include "platform/font_list_reader.h"
#include "platform/lock_file_instance_guard.h"
#include "platform/media_loader.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_screen_probe.h"
#include "platform/qt_settings_store.h"
#include "platform/raw_picture.h"
#include "program_version.h"
#include "shell/home_screen.h"
#include "shell/install_screens.h"
#include "shell/main_window.h"
#include "shell/messages_and_help.h"
#include "shell/quit_signals.h"
#include "shell/screen_style.h"
#include "shell/splash_window.h"
#include "state/game_state.h"
#include "state/random_source.h"
#ifdef GUSHERTON_STARTUP_PROBE
#include "startup_probe.h"
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
#ifdef GUSHERTON_STARTUP_PROBE
    gusherton::InstallStartupProbe(app);
#endif
    QApplication::setApplicationName(QStringLiteral("Gusherton"));
    QApplication::setOrganizationName(QStringLiteral("Gusherton"));
    QApplication::setApplicationVersion(QString::fromLatin1(gusherton::kProgramVersion));
    // The windows open and close themselves; only shut-down ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // The platform's style, with its standard icons read only when one is drawn.
    QApplication::setStyle(new gusherton::DeferredIconStyle);
    QApplication::setFont(gusherton::ProgramFont());
    const gusherton::FontListReader fontList;
    // The pictures the splash and the home screen show first are read on a worker meanwhile.
    gusherton::RawPicturesAhead pictures(
        {gusherton::DataFilePath(QString::fromLatin1(gusherton::kSplashArtPicture)),
         gusherton::DataFilePath(QString::fromLatin1(gusherton::kSplashBannerPicture)),
         gusherton::DataFilePath(QString::fromLatin1(gusherton::kProgressFramePicture))});
    QApplication::setWindowIcon(gusherton::FileIcon(gusherton::DataFilePath(QStringLiteral("gusherton.bmp"))));

    gusherton::QtSettingsStore settings;
    // Sound, speech and the Internet come from the media module, loaded from beside the program once
    // the main window is up, or by the first sound, text or request asked for before that.
    gusherton::MediaLoader media(gusherton::DataFolder(), gusherton::MediaModulePaths());
    gusherton::DeferredSoundPlayer sound(media);
    gusherton::DeferredSpeechEngine speech(media);
    gusherton::QtDialogs dialogs;
    gusherton::LockFileInstanceGuard instance;
    gusherton::QtScreenProbe screen;
    gusherton::ClockRandomSource random;
    gusherton::LandplotLibrary plots;
    gusherton::DeferredHttpTransfer transfer(media);
    std::unique_ptr<gusherton::GameState> game = gusherton::GameState::Create();

    gusherton::ShellServices services;
    services.Settings = &settings;
    services.Sound = &sound;
    services.Speech = &speech;
    services.Dialog = &dialogs;
    services.Instance = &instance;
    services.Screen = &screen;
    services.Random = &random;
    services.Plots = &plots;

    // Paces the help balloons' zoom and the end-of-game bars.
    gusherton::SteadyClock clock;
    gusherton::MainWindow window(*game, services);
    dialogs.SetParent(&window);
    // The screens, all hidden at start, are built once the main window is on the screen (their charts
    // now, for the new game).
    gusherton::InstallScreens(window, gusherton::ScreenBuilding::AfterShown);
    // SIGTERM, SIGINT and SIGHUP end the program at once, without the private files it wrote.
    const auto quitSignals = gusherton::EndOnQuitSignals(window);
    // The first new game's six counties are laid out on a worker from here on, while the start-up
    // reads the fonts; the new game takes them as it reaches them, exactly as if it made them.
    plots.LayOutCountiesAhead();
    if (!window.Form_Load() || window.Unloaded()) return 0;
    // The turn's messages, speech and sounds, the fading warnings, help balloons and the guide.
    auto* messages = new gusherton::MessagesAndHelp(window, clock, gusherton::DataFolder());  // owned by the window
    // The end-of-game and high-score windows (owned by the window), with the one transfer to the
    // high-score server (made before the window, so it outlives it) and Options > Internet Setup...
    auto* endOfGame = new gusherton::EndOfGame(window, clock);
    endOfGame->EnableInternet(transfer);
    window.AddHooks(messages->Hooks());
    window.AddHooks(endOfGame->Hooks());
    // The sounds are read ahead once the main window is up (one played before is read when played),
    // which loads the media module if nothing has yet; without it the player is told once.
    window.AfterShown([&sound, &media, &dialogs] {
        sound.Preload(gusherton::kGameSounds);
        if (media.Module() == nullptr) {
            dialogs.MsgBox(QStringLiteral("Gusherton! will run without sound, speech and the Internet high scores: %1.")
                               .arg(media.Error()),
                           gusherton::MsgBoxButtons::Ok, gusherton::MsgBoxIcon::Exclamation,
                           QStringLiteral("Gusherton!"));
        }
    });
    window.ShowAfterStartUp();
    return QApplication::exec();
}
