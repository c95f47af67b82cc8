// Gusherton: builds the desktop services and the one game, runs the main window's start-up and then
// the event loop until the player leaves.
#include <QApplication>
#include <QIcon>
#include <QWidget>
#include <memory>

#include "app/program.h"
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
#include "shell/private_folder.h"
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

    // The files the program writes of its own accord, in a folder of this run's own.
    gusherton::PrivateFolder privateFolder;
    std::unique_ptr<gusherton::GameState> game = gusherton::GameState::Create();
    // Paces the help balloons' zoom and the end-of-game bars.
    gusherton::SteadyClock clock;

    gusherton::ProgramServices services;
    services.Shell.Settings = &settings;
    services.Shell.Sound = &sound;
    services.Shell.Speech = &speech;
    services.Shell.Dialog = &dialogs;
    services.Shell.Instance = &instance;
    services.Shell.Screen = &screen;
    services.Shell.Random = &random;
    services.Shell.Plots = &plots;
    services.Shell.Folder = &privateFolder;
    services.Pace = &clock;
    // The one transfer to the high-score server, made before the window, so it outlives it.
    services.Transfer = &transfer;
    services.WindowBuilt = [&dialogs](QWidget& window) { dialogs.SetParent(&window); };
    // The first new game's six counties are laid out on a worker from here on, while the start-up
    // reads the fonts; the new game takes them as it reaches them, exactly as if it made them.
    services.BeforeStartUp = [&plots] { plots.LayOutCountiesAhead(); };
    // The sounds are read ahead once the main window is up (one played before is read when played),
    // which loads the media module if nothing has yet; without it the player is told once.
    services.AfterShown = [&sound, &media, &dialogs] {
        sound.Preload(gusherton::kGameSounds);
        if (media.Module() == nullptr) {
            dialogs.MsgBox(QStringLiteral("Gusherton! will run without sound, speech and the Internet high scores: %1.")
                               .arg(media.Error()),
                           gusherton::MsgBoxButtons::Ok, gusherton::MsgBoxIcon::Exclamation,
                           QStringLiteral("Gusherton!"));
        }
    };

    // The main window with its screens, the quit signals, and once started the turn's messages and
    // help and the end of the game.
    const std::unique_ptr<gusherton::Program> program = gusherton::ComposeProgram(*game, std::move(services));
    if (!program->Start()) return 0;
    return QApplication::exec();
}
