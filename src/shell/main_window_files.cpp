// File > Load Game and File > Save Game of the main window: the dialogs, where they open, and what a
// refused file leaves.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/dialogs.h"
#include "platform/native_path.h"
#include "shell/main_window.h"
#include "shell/shell_hosts.h"
#include "state/game_state.h"
#include "state/save_file.h"

namespace gusherton {

namespace {

const QString kSaveFilter = QStringLiteral("Gusherton! Save Files (*.sav)|*.sav|All Files (*.*)|*.*");
// What the dialogs' lists call a saved game.
const QString kSaveFileType = QStringLiteral("Gusherton game");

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
    request.FileType = kSaveFileType;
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

// --- Loading and saving -----------------------------------------------------------------------------

void MainWindow::mnuLoad_Click() {
    FileDialogRequest request;
    request.Title = QStringLiteral("Load Game");
    request.Filter = kSaveFilter;
    request.Flags = kFileDialogHideReadOnly | kFileDialogFileMustExist;
    request.DefaultSuffix = QStringLiteral("sav");
    request.Folder = FileDialogFolder(game_);
    request.FileType = kSaveFileType;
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
        result = LoadGame(game_, NativePath(*path), host);
    }
    QCoreApplication::processEvents();
    if (!result) {
        // The game in memory and its file name are as they were.
        services_.Dialog->MsgBox(QString::fromStdString(result.Message), MsgBoxButtons::Ok, MsgBoxIcon::Exclamation,
                                 QStringLiteral("Load Game"));
        return;
    }
    SetSaveFileName(game_, NativePath(*path));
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
            result = SaveGame(game_, NativePath(path));
        }
        if (result) {
            SetSaveFileName(game_, NativePath(path));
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
