// Start-up and shut-down of the main window, File > Exit among them.
#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QThread>
#include <QWindow>

#include "platform/data_folder.h"
#include "platform/dialogs.h"
#include "platform/instance_guard.h"
#include "platform/native_path.h"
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
#include "state/word_lists.h"

namespace gusherton {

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
    settings.DataFolder = NativePath(DataFolder());
    if (services_.Folder != nullptr && services_.Folder->Exists()) {
        settings.PrivateFolder = NativePath(services_.Folder->Path());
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

}  // namespace gusherton
