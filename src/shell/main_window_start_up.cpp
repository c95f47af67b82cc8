// Start-up, shut-down and the File menu of the main window.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QWindow>

#include "platform/data_folder.h"
#include "platform/dialogs.h"
#include "platform/instance_guard.h"
#include "platform/screen_probe.h"
#include "platform/settings_store.h"
#include "platform/speech_engine.h"
#include "shell/ambient_sounds.h"
#include "shell/center_form.h"
#include "shell/home_screen.h"
#include "shell/main_window.h"
#include "shell/private_folder.h"
#include "shell/shell_hosts.h"
#include "shell/splash_window.h"
#include "shell/start_up_settings.h"
#include "shell/window_front.h"
#include "state/game_state.h"
#include "state/new_game.h"
#include "state/save_file.h"
#include "state/word_lists.h"

namespace gusherton {

namespace {

const QString kSaveFilter = QStringLiteral("Gusherton! Save Files (*.sav)|*.sav|All Files (*.*)|*.*");

std::filesystem::path ToPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Where the load and save dialogs open: the folder of the game's file (the last one saved or loaded)
// once it has one and that folder is there, else the home folder. Never the working folder, which may
// be the program's own or a source checkout.
QString FileDialogFolder(const GameState& game) {
    if (!game.SaveFileName.empty()) {
        const QFileInfo file(QString::fromStdString(game.SaveFileName));
        if (file.isAbsolute() && file.absoluteDir().exists()) return file.absolutePath();
    }
    return QDir::homePath();
}

// The save dialog, opened in `folder`: the file the player names, or nullopt when the dialog is
// cancelled.
std::optional<QString> AskForSaveFile(Dialogs& dialogs, const QString& folder) {
    FileDialogRequest request;
    request.Title = QStringLiteral("Save Game");
    request.Filter = kSaveFilter;
    request.Flags = kFileDialogHideReadOnly | kFileDialogOverwritePrompt;
    request.DefaultSuffix = QStringLiteral("sav");
    request.Folder = folder;
    std::optional<QString> chosen = dialogs.ShowSave(request);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    return chosen;
}

// Shows the hourglass pointer while a file is read or written.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// --- Start-up ---------------------------------------------------------------------------------------

bool MainWindow::Form_Load() {
    Dialogs& dialogs = *services_.Dialog;
    // The fixed layout needs the normal font size.
    if (services_.Screen->GetFontSize() == kLargeFonts) {
        dialogs.MsgBox(QStringLiteral("Gusherton! cannot run when large fonts is set.  Please change your font size "
                                      "to small in the Desktop Control Panel."),
                       MsgBoxButtons::Ok, MsgBoxIcon::None, QStringLiteral("Gusherton"));
        return false;
    }
    // One copy at a time.
    if (services_.Instance != nullptr && !services_.Instance->TryAcquire()) {
        dialogs.MsgBox(QStringLiteral("You are already running Gusherton!"), MsgBoxButtons::Ok, MsgBoxIcon::None,
                       QStringLiteral("Gusherton!"));
        return false;
    }
    // The Sound tick from its setting.
    mnuSound_->setChecked(SoundOnFromSetting(services_.Settings->GetSetting(kSoundKey, kSoundDefault)));
    // Voices: the ticks by the setting's exact text, the mode by its number.
    const VoicesSetting voices = VoicesFromSetting(services_.Settings->GetSetting(kVoicesKey, kVoicesDefault));
    mnuVoicesFull_->setChecked(voices.Full);
    mnuVoicesPartial_->setChecked(voices.Partial);
    mnuVoicesNone_->setChecked(voices.None);
    // Place the window: maximised on a 640-pixel screen, centred on any other.
    if (services_.Screen->ScreenWidth() == 640) {
        setWindowState(Qt::WindowMaximized);
    } else {
        setWindowState(Qt::WindowNoState);
        adjustSize();
        CenterForm(*this, *services_.Screen);
    }
    // The new game under the splash window, and the county pictures it drew (left for the
    // county overview when the screens are built late: DrawCountyPicturesLater).
    if (!RunNewGame()) return false;
    // The played game's start: no file yet, the high-score server's address, the voice mode by its
    // setting's number, the charts over the entire game, no warning arrow lit. The home screen shown.
    StartPlayedGame(game_,
                    PlayedGameStart{.HighScoreBaseUrl = kHighScoreBaseUrl.toStdString(), .VoiceMode = voices.Mode});
    currentPlace_ = PlaceCode::Home;
    // (The window's height follows from the fixed client area and the menu bar.) The speech engine: set up once the
    // window is on the screen (ShowAfterStartUp).
    speechSetUpPending_ = true;
    return true;
}

bool MainWindow::RunNewGame() {
    // Without a private folder the game runs all the same; the county pictures then come from memory.
    if (services_.Folder != nullptr) services_.Folder->Create();
    ShellNewGameHost host(*this);
    NewGameSettings settings;
    settings.DataFolder = ToPath(DataFolder());
    if (services_.Folder != nullptr && services_.Folder->Exists()) {
        settings.PrivateFolder = ToPath(services_.Folder->Path());
    }
    settings.TickCount = services_.TickCount;
    settings.Now = services_.Now;
    settings.CountyPictures = !countyPicturesLate_;
    try {
        InitializeNewGame(game_, *services_.Random, *services_.Plots, host, settings);
    } catch (const std::exception& error) {
        if (splash_) {
            splash_->HideProgress();
            delete splash_.data();
        }
        services_.Dialog->MsgBox(
            QStringLiteral("Gusherton! cannot start a new game: %1").arg(QString::fromStdString(error.what())),
            MsgBoxButtons::Ok, MsgBoxIcon::Critical, QStringLiteral("Gusherton!"));
        RemovePrivateFiles();
        return false;
    }
    if (countyPicturesLate_) {
        countyPicturesPending_ = true;
    } else {
        SetCountyPictures(host.Pictures());
    }
    return true;
}

void MainWindow::SetUpSpeech() {
    if (!speechSetUpPending_) return;
    speechSetUpPending_ = false;
    SpeechEngine* speech = services_.Speech;
    bool working = speech != nullptr;
    if (working) {
        const int mode = speech->FindMode(QStringLiteral("ModeName=Mary"));
        working = mode >= 0 && speech->SelectMode(mode) && speech->SetVolume(32767, 32767);
    }
    if (!working) SwitchVoicesOff();
}

void MainWindow::ShowAfterStartUp() {
    // The speech engine reads its voices after the window is up rather than keep the player waiting.
    AfterShown([this] { SetUpSpeech(); });
    show();
    if (windowHandle() != nullptr) windowHandle()->installEventFilter(this);
    if (splash_) { BringToFront(*splash_); }
}

void MainWindow::AfterShown(std::function<void()> call) { afterShown_.push_back(std::move(call)); }

void MainWindow::RunAfterShownCalls() {
    afterShownRun_ = true;
    std::vector<std::function<void()>> calls;
    calls.swap(afterShown_);
    for (const std::function<void()>& call : calls) call();
}

void MainWindow::TellMissingPicture(const QString& path) {
    // Told once the window is up, as the rest of start-up's news is; the game goes on without it.
    if (!afterShownRun_) {
        AfterShown([this, path] { TellMissingPicture(path); });
        return;
    }
    services_.Dialog->MsgBox(QStringLiteral("Gusherton! cannot show the picture %1: the file is missing or holds no "
                                            "picture (%2). The game goes on without it.")
                                 .arg(QFileInfo(path).fileName(), path),
                             MsgBoxButtons::Ok, MsgBoxIcon::Exclamation, QStringLiteral("Gusherton!"));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        // The window paints while it handles this event; the waiting calls run after that.
        windowHandle()->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [this] { RunAfterShownCalls(); }, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Shut-down --------------------------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

bool MainWindow::Form_QueryUnload() {
    const MsgBoxResult answer =
        services_.Dialog->MsgBox(QStringLiteral("Would you like to save your game before you exit?"),
                                 MsgBoxButtons::YesNoCancel, MsgBoxIcon::Question, QStringLiteral("Save Game"));
    switch (answer) {
        case MsgBoxResult::Yes:
            // A save that was cancelled or failed keeps the program running, so the game is not lost.
            return mnuSave_Click();
        case MsgBoxResult::No: return true;
        default: return false;
    }
}

void MainWindow::Form_Unload() { EndProgram(); }

void MainWindow::EndProgramAtOnce() { EndProgram(); }

void MainWindow::EndProgram() {
    if (unloaded_) return;
    unloaded_ = true;
    PlaySoundIfQuiet(kSilenceSound, SoundMode::Async);
    // Every event loop ends now, the nested ones of open message boxes, prompts and modal windows
    // too, and none starts again: no window can refuse it, and nothing the player could still answer
    // runs.
    Quit();
    // The private files and the lock that keeps a second copy out go last, as the program ends: when
    // an event loop runs, the code it was running goes on to its end first, and the window's
    // destructor releases them once main() returns; outside any loop (start-up) the end is now.
    if (QThread::currentThread()->loopLevel() == 0) ReleaseAtEnd();
}

void MainWindow::ReleaseAtEnd() {
    RemovePrivateFiles();
    if (services_.Instance != nullptr) services_.Instance->Release();
}

void MainWindow::mnuExit_Click() { close(); }

// --- Loading and saving -----------------------------------------------------------------------------

void MainWindow::mnuLoad_Click() {
    FileDialogRequest request;
    request.Title = QStringLiteral("Load Game");
    request.Filter = kSaveFilter;
    request.Flags = kFileDialogHideReadOnly | kFileDialogFileMustExist;
    request.DefaultSuffix = QStringLiteral("sav");
    request.Folder = FileDialogFolder(game_);
    const std::optional<QString> path = services_.Dialog->ShowOpen(request);
    if (!path || path->isEmpty()) return;

    SaveFileResult result;
    {
        WaitCursor wait;
        // The loaded game reaches every screen (the graph screen rereads its graph sets): each as a
        // window built at once has it.
        BuildLateScreens();
        QCoreApplication::processEvents();
        ShellLoadHost host(*this);
        result = LoadGame(game_, ToPath(*path), host);
    }
    QCoreApplication::processEvents();
    if (!result) {
        // The game in memory and its file name are as they were.
        services_.Dialog->MsgBox(QString::fromStdString(result.Message), MsgBoxButtons::Ok, MsgBoxIcon::Exclamation,
                                 QStringLiteral("Load Game"));
        return;
    }
    SetSaveFileName(game_, ToPath(*path));
    emit GameLoaded();
    cmdClose_Click(0);
}

bool MainWindow::mnuSave_Click() {
    // The game's own file once it has one; until then the player names one.
    QString path = QString::fromStdString(game_.SaveFileName);
    if (path.isEmpty()) {
        const std::optional<QString> chosen = AskForSaveFile(*services_.Dialog, FileDialogFolder(game_));
        if (!chosen) return false;
        path = *chosen;
    }
    for (;;) {
        SaveFileResult result;
        {
            WaitCursor wait;
            QCoreApplication::processEvents();
            // The program was ended while the wait cursor showed: nothing is written on its way out.
            if (unloaded_) return false;
            result = SaveGame(game_, ToPath(path));
        }
        if (result) {
            SetSaveFileName(game_, ToPath(path));
            return true;
        }
        // Nothing was written: the game in memory, its file name and any file of that name are as they
        // were. A file that cannot be written to (its folder read-only, its disk full or gone) would
        // refuse every later save too, so the player is offered another file at once.
        const MsgBoxResult answer =
            services_.Dialog->MsgBox(QString::fromStdString(result.Message) +
                                         QStringLiteral("\n\nWould you like to save your game to another file?"),
                                     MsgBoxButtons::YesNo, MsgBoxIcon::Exclamation, QStringLiteral("Save Game"));
        if (answer != MsgBoxResult::Yes || unloaded_) return false;
        // The other file is looked for where the player can write, not in the folder that refused.
        const std::optional<QString> chosen = AskForSaveFile(*services_.Dialog, QDir::homePath());
        if (!chosen) return false;
        path = *chosen;
    }
}

}  // namespace gusherton
