// Leaving the program (the exit question's answers, the files removed on every way out) and the
// File menu's Save and Load with the file dialogs, a damaged file and a read-only folder included.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "shell/home_screen.h"
#include "state/save_file.h"
#include "support/read_only_folder.h"
#include "support/shell_rig.h"

using namespace gusherton;

namespace {

const QString kFilter = QStringLiteral("Gusherton! Save Files (*.sav)|*.sav|All Files (*.*)|*.*");

bool CountyPicturesExist(const QString& folder) {
    for (int n = 1; n <= 6; ++n) {
        if (!QFileInfo::exists(folder + QStringLiteral("/Countytemp%1.bmp").arg(n))) return false;
    }
    return true;
}

QList<FakeDialogs::Request> OfKind(const FakeDialogs& dialogs, FakeDialogs::Kind kind) {
    QList<FakeDialogs::Request> found;
    for (const FakeDialogs::Request& request : dialogs.Requests())
        if (request.What == kind) found.append(request);
    return found;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Bytes(const std::vector<uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// An entry of the File menu chosen with the keys, as a player does: Alt+F opens the menu and the
// entry's letter picks it.
void ChooseFromFileMenu(MainWindow& window, Qt::Key letter) {
    QWindow* handle = window.windowHandle();
    QTest::keyClick(handle, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuFile"));
    QTest::keyClick(handle, letter);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

}  // namespace

class TestExitAndFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ExitQuestion_data();
    void ExitQuestion();
    void EndingAtOnceAsksNothing();
    void TheGameEndsWithoutAnEndOfGameWindow();
    void SaveAsksForANameOnce();
    void SaveCancelledOrFailedKeepsNoName();
    void SaveRefusedByAReadOnlyFolderOrFileOffersAnotherFile_data();
    void SaveRefusedByAReadOnlyFolderOrFileOffersAnotherFile();
    void LoadReplacesTheGameAndReturnsHome();
    void LoadCancelledChangesNothing();
    void DamagedFileIsRefused();
    void FileDialogsOpenInTheGamesFolderOrHome_data();
    void FileDialogsOpenInTheGamesFolderOrHome();

private:
    // The user's cache folder, which no case has made before it starts.
    QString CacheHome() const { return files_.filePath(QStringLiteral("cache")); }

    std::unique_ptr<ShellRig> rig_;
    QTemporaryDir files_;
    QByteArray home_ = qgetenv("HOME");
    QByteArray cacheHome_ = qgetenv("XDG_CACHE_HOME");
};

void TestExitAndFiles::init() {
    QVERIFY(files_.isValid());
    // A home and a cache folder of each case's own, so that what a run leaves there shows.
    QVERIFY(QDir().mkpath(files_.filePath(QStringLiteral("home"))));
    qputenv("HOME", QFile::encodeName(files_.filePath(QStringLiteral("home"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(CacheHome()));
    rig_ = std::make_unique<ShellRig>();
    QVERIFY2(rig_->Start(), qPrintable(rig_->Describe()));
    rig_->InstallLoggingScreens();
    rig_->Log.clear();
}

void TestExitAndFiles::cleanup() {
    rig_.reset();
    QDir(CacheHome()).removeRecursively();
    qputenv("HOME", home_);
    qputenv("XDG_CACHE_HOME", cacheHome_);
    // What the file dialog cases made.
    QFile::remove(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/user-dirs.dirs"));
    QDir(files_.filePath(QStringLiteral("documents"))).removeRecursively();
    QDir(files_.filePath(QStringLiteral("games"))).removeRecursively();
    QDir(files_.filePath(QStringLiteral("locked"))).removeRecursively();
    QDir(files_.filePath(QStringLiteral("elsewhere"))).removeRecursively();
}

void TestExitAndFiles::ExitQuestion_data() {
    QTest::addColumn<int>("answer");        // MsgBoxResult
    QTest::addColumn<QString>("savePath");  // "-" no dialog, "" cancelled, else a file name or a bad path
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("saved");
    QTest::newRow("No") << int(MsgBoxResult::No) << "-" << true << false;
    QTest::newRow("Cancel") << int(MsgBoxResult::Cancel) << "-" << false << false;
    QTest::newRow("Yes, saved") << int(MsgBoxResult::Yes) << "game.sav" << true << true;
    QTest::newRow("Yes, save cancelled") << int(MsgBoxResult::Yes) << "" << false << false;
    QTest::newRow("Yes, save failed") << int(MsgBoxResult::Yes) << "missing/folder/game.sav" << false << false;
}

void TestExitAndFiles::ExitQuestion() {
    QFETCH(int, answer);
    QFETCH(QString, savePath);
    QFETCH(bool, ends);
    QFETCH(bool, saved);
    MainWindow& window = rig_->Window();
    const QString folder = rig_->Folder.Path();
    QVERIFY(CountyPicturesExist(folder));
    const std::vector<uint8_t> before = EncodeSaveFile(rig_->Game());
    rig_->Dialogs.AnswerMsgBox(static_cast<MsgBoxResult>(answer));
    const QString file = files_.filePath(savePath);
    if (savePath == QLatin1String("")) rig_->Dialogs.AnswerFileDialog(std::nullopt);
    else if (savePath != QLatin1String("-")) rig_->Dialogs.AnswerFileDialog(file);
    // A failed write offers another file: declined.
    if (savePath.startsWith(QLatin1String("missing"))) rig_->Dialogs.AnswerMsgBox(MsgBoxResult::No);

    MenuEntry(window, QStringLiteral("mnuExit"))->trigger();

    const FakeDialogs::Request& question = rig_->Dialogs.Requests().front();
    QCOMPARE(question.Text, QStringLiteral("Would you like to save your game before you exit?"));
    QCOMPARE(question.Title, QStringLiteral("Save Game"));
    QCOMPARE(question.Buttons, MsgBoxButtons::YesNoCancel);
    QCOMPARE(question.Icon, MsgBoxIcon::Question);
    QCOMPARE(rig_->QuitCount, ends ? 1 : 0);
    QCOMPARE(window.isVisible(), !ends);
    QCOMPARE(window.Unloaded(), ends);
    // Every way out removes the county pictures and the private folder, and the folders made for it;
    // staying keeps them.
    QVERIFY(folder.startsWith(CacheHome() + QLatin1Char('/')));
    QCOMPARE(QDir(folder).exists(), !ends);
    QCOMPARE(QFileInfo::exists(CacheHome()), !ends);
    QCOMPARE(CountyPicturesExist(folder), !ends);
    QCOMPARE(rig_->Log.contains(QStringLiteral("sound silence.wav Async")), ends);
    if (saved) {
        QVERIFY(QFileInfo::exists(file));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QCOMPARE(std::vector<uint8_t>(bytes.begin(), bytes.end()), before);
    }
    if (savePath.startsWith(QLatin1String("missing"))) {
        // The failed write is reported, and the game goes on with nothing lost.
        const FakeDialogs::Request& report = rig_->Dialogs.Requests().last();
        QCOMPARE(report.What, FakeDialogs::Kind::MsgBox);
        QCOMPARE(report.Title, QStringLiteral("Save Game"));
        QCOMPARE(report.Buttons, MsgBoxButtons::YesNo);
        QVERIFY(!report.Text.isEmpty());
        QCOMPARE(OfKind(rig_->Dialogs, FakeDialogs::Kind::Save).size(), 1);
        QCOMPARE(QString::fromStdString(rig_->Game().SaveFileName), QString());
    }
    QCOMPARE(EncodeSaveFile(rig_->Game()), before);
}

void TestExitAndFiles::EndingAtOnceAsksNothing() {
    MainWindow& window = rig_->Window();
    const QString folder = rig_->Folder.Path();
    window.EndProgramAtOnce();
    QVERIFY(rig_->Dialogs.Requests().isEmpty());
    QCOMPARE(rig_->QuitCount, 1);
    QVERIFY(!QDir(folder).exists());
    QVERIFY(!QFileInfo::exists(CacheHome()));
    QVERIFY(!rig_->Instance.Held());
    // Once is enough.
    window.EndProgramAtOnce();
    window.close();
    QCOMPARE(rig_->QuitCount, 1);
}

void TestExitAndFiles::TheGameEndsWithoutAnEndOfGameWindow() {
    MainWindow& window = rig_->Window();
    const QString folder = rig_->Folder.Path();
    rig_->Game().CurrentMonth = 120;
    PressMainMenuButton(window, 8);
    QVERIFY(window.isHidden());
    QCOMPARE(rig_->QuitCount, 1);
    QVERIFY(!QDir(folder).exists());
    QVERIFY(!QFileInfo::exists(CacheHome()));
}

void TestExitAndFiles::SaveAsksForANameOnce() {
    MainWindow& window = rig_->Window();
    const QString file = files_.filePath(QStringLiteral("first.sav"));
    rig_->Dialogs.AnswerFileDialog(file);
    MenuEntry(window, QStringLiteral("mnuSave"))->trigger();
    QList<FakeDialogs::Request> dialogs = OfKind(rig_->Dialogs, FakeDialogs::Kind::Save);
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.front().Title, QStringLiteral("Save Game"));
    QCOMPARE(dialogs.front().File.Filter, kFilter);
    // The list calls a saved game by the game's own name.
    QCOMPARE(dialogs.front().File.FileType, QStringLiteral("Gusherton game"));
    QVERIFY(dialogs.front().File.Flags & kFileDialogHideReadOnly);
    QCOMPARE(QString::fromStdString(rig_->Game().SaveFileName), file);
    const qint64 monthOne = QFileInfo(file).size();

    // A second save writes to the same file without asking.
    PressMainMenuButton(window, 8);
    QCOMPARE(rig_->Game().CurrentMonth, int16_t(2));
    MenuEntry(window, QStringLiteral("mnuSave"))->trigger();
    QCOMPARE(OfKind(rig_->Dialogs, FakeDialogs::Kind::Save).size(), 1);
    QVERIFY(QFileInfo(file).size() > monthOne);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QCOMPARE(std::vector<uint8_t>(bytes.begin(), bytes.end()), EncodeSaveFile(rig_->Game()));
}

void TestExitAndFiles::SaveCancelledOrFailedKeepsNoName() {
    MainWindow& window = rig_->Window();
    rig_->Dialogs.AnswerFileDialog(std::nullopt);
    MenuEntry(window, QStringLiteral("mnuSave"))->trigger();
    QCOMPARE(QString::fromStdString(rig_->Game().SaveFileName), QString());
    QCOMPARE(OfKind(rig_->Dialogs, FakeDialogs::Kind::MsgBox).size(), 0);  // a cancel is no failure

    rig_->Dialogs.AnswerFileDialog(files_.filePath(QStringLiteral("no/such/folder/game.sav")));
    rig_->Dialogs.AnswerMsgBox(MsgBoxResult::No);  // no other file
    MenuEntry(window, QStringLiteral("mnuSave"))->trigger();
    QCOMPARE(QString::fromStdString(rig_->Game().SaveFileName), QString());
    QCOMPARE(OfKind(rig_->Dialogs, FakeDialogs::Kind::MsgBox).size(), 1);
    // So the next save asks again.
    rig_->Dialogs.AnswerFileDialog(std::nullopt);
    MenuEntry(window, QStringLiteral("mnuSave"))->trigger();
    QCOMPARE(OfKind(rig_->Dialogs, FakeDialogs::Kind::Save).size(), 3);
}

void TestExitAndFiles::SaveRefusedByAReadOnlyFolderOrFileOffersAnotherFile_data() {
    // "folder": the folder of the game's file is read-only; "file": the game's file and the other file
    // in its folder are read-only, made so by their owner, in a folder the player may write.
    QTest::addColumn<QString>("protectedBy");
    QTest::addColumn<bool>("atExit");  // Save through the exit question's Yes, else File > Save
    // What the player answers to each refusal, in order: "no" (no other file), "cancel" (yes, and the
    // save dialog cancelled), else yes and the file named in the save dialog (under the test's folder).
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("savedTo");  // "" when nothing is saved
    const QString other = QStringLiteral("elsewhere/game.sav");
    const QString lockedToo = QStringLiteral("locked/other.sav");
    for (const QString& protectedBy : {QStringLiteral("folder"), QStringLiteral("file")}) {
        for (const bool atExit : {false, true}) {
            const QByteArray how = (protectedBy + (atExit ? QLatin1String(" exit") : QLatin1String(" save"))).toUtf8();
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", how.constData(), name) << protectedBy;
            };
            row("another folder") << atExit << QStringList{other} << other;
            row("no other file") << atExit << QStringList{"no"} << "";
            row("dialog cancelled") << atExit << QStringList{"cancel"} << "";
            row("the same folder, then another") << atExit << QStringList{lockedToo, other} << other;
            row("the same folder, then no") << atExit << QStringList{lockedToo, "no"} << "";
        }
    }
}

void TestExitAndFiles::SaveRefusedByAReadOnlyFolderOrFileOffersAnotherFile() {
    QFETCH(QString, protectedBy);
    QFETCH(bool, atExit);
    QFETCH(QStringList, answers);
    QFETCH(QString, savedTo);
    MainWindow& window = rig_->Window();
    GameState& game = rig_->Game();
    const QString locked = files_.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    QVERIFY(QDir().mkpath(files_.filePath(QStringLiteral("elsewhere"))));
    const QString file = locked + QStringLiteral("/game.sav");
    const QString otherFile = locked + QStringLiteral("/other.sav");
    const bool fileProtected = protectedBy == QLatin1String("file");

    // The player saves the game into the folder and plays a month; then the folder, or the files in
    // it, become read-only.
    rig_->Dialogs.AnswerFileDialog(file);
    ChooseFromFileMenu(window, Qt::Key_S);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(QString::fromStdString(game.SaveFileName), file);
    PressMainMenuButton(window, 8);
    QCOMPARE(game.CurrentMonth, int16_t(2));
    const QByteArray onDisk = ReadAll(file);
    const QByteArray inMemory = Bytes(EncodeSaveFile(game));
    QVERIFY(!onDisk.isEmpty() && onDisk != inMemory);
    const QByteArray otherOnDisk("another game");
    QStringList inTheFolder{QStringLiteral("game.sav")};
    std::optional<testing::ReadOnlyFolder> folderLock;
    std::optional<testing::ReadOnlyFile> fileLock;
    std::optional<testing::ReadOnlyFile> otherLock;
    if (fileProtected) {
        QFile other(otherFile);
        QVERIFY(other.open(QIODevice::WriteOnly) && other.write(otherOnDisk) == otherOnDisk.size());
        other.close();
        inTheFolder.append(QStringLiteral("other.sav"));
        fileLock.emplace(QFile::encodeName(file).toStdString());
        otherLock.emplace(QFile::encodeName(otherFile).toStdString());
        qInfo("The files are read-only by %s.", fileLock->Describe().c_str());
        QVERIFY2(fileLock->Works() && otherLock->Works(), fileLock->Describe().c_str());
    } else {
        folderLock.emplace(QFile::encodeName(locked).toStdString());
        qInfo("The folder is read-only by %s.", folderLock->Describe().c_str());
        QVERIFY2(folderLock->Works(), folderLock->Describe().c_str());
    }
    rig_->Dialogs.ClearRequests();

    if (atExit) rig_->Dialogs.AnswerMsgBox(MsgBoxResult::Yes);
    QStringList refused{file};  // the files the saves try, in order
    qsizetype dialogs = 0;
    for (const QString& answer : answers) {
        if (answer == QLatin1String("no")) {
            rig_->Dialogs.AnswerMsgBox(MsgBoxResult::No);
            continue;
        }
        rig_->Dialogs.AnswerMsgBox(MsgBoxResult::Yes);
        ++dialogs;
        if (answer == QLatin1String("cancel")) {
            rig_->Dialogs.AnswerFileDialog(std::nullopt);
        } else {
            rig_->Dialogs.AnswerFileDialog(files_.filePath(answer));
            if (answer != savedTo) refused.append(files_.filePath(answer));
        }
    }
    ChooseFromFileMenu(window, atExit ? Qt::Key_X : Qt::Key_S);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(rig_->Dialogs.UnscriptedCount(), 0);
    QCOMPARE(rig_->Dialogs.AnswersLeft(), std::size_t(0));

    // Every refusal names the file and why it failed, and offers another file.
    QList<FakeDialogs::Request> boxes = OfKind(rig_->Dialogs, FakeDialogs::Kind::MsgBox);
    if (atExit) QCOMPARE(boxes.takeFirst().Text, QStringLiteral("Would you like to save your game before you exit?"));
    QCOMPARE(boxes.size(), refused.size());
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const FakeDialogs::Request& box = boxes[i];
        QCOMPARE(box.Title, QStringLiteral("Save Game"));
        QCOMPARE(box.Buttons, MsgBoxButtons::YesNo);
        QCOMPARE(box.Icon, MsgBoxIcon::Exclamation);
        QVERIFY2(box.Text.startsWith(QStringLiteral("The game could not be saved to \"%1\": ").arg(refused[i])),
                 qPrintable(box.Text));
        QVERIFY2(box.Text.contains(QLatin1String(". Any earlier file of that name is unchanged.\n\n")),
                 qPrintable(box.Text));
        // A read-only file is refused for the reason the system gives this user.
        if (fileProtected) {
            QVERIFY2(box.Text.contains(QLatin1String("\": Permission denied. Any earlier")), qPrintable(box.Text));
        }
        QVERIFY(box.Text.endsWith(QLatin1String("\n\nWould you like to save your game to another file?")));
    }
    const QList<FakeDialogs::Request> saveDialogs = OfKind(rig_->Dialogs, FakeDialogs::Kind::Save);
    QCOMPARE(saveDialogs.size(), dialogs);
    // Each opens where the player can write: the home folder, not the folder that refused.
    for (const FakeDialogs::Request& dialog : saveDialogs) {
        QCOMPARE(dialog.Title, QStringLiteral("Save Game"));
        QCOMPARE(dialog.File.Folder, QDir::homePath());
    }

    // The folder holds its files as they were and nothing else; the game in memory is unchanged.
    QCOMPARE(ReadAll(file), onDisk);
    if (fileProtected) QCOMPARE(ReadAll(otherFile), otherOnDisk);
    QCOMPARE(QDir(locked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), inTheFolder);
    QCOMPARE(Bytes(EncodeSaveFile(game)), inMemory);
    // The game saved elsewhere becomes the game's file; else it keeps its file. Leaving ends the
    // program only once the game is saved.
    const bool saved = !savedTo.isEmpty();
    QCOMPARE(QString::fromStdString(game.SaveFileName), saved ? files_.filePath(savedTo) : file);
    if (saved) QCOMPARE(ReadAll(files_.filePath(savedTo)), inMemory);
    QCOMPARE(rig_->QuitCount, atExit && saved ? 1 : 0);
    QCOMPARE(window.Unloaded(), atExit && saved);
    if (window.Unloaded()) return;
    QVERIFY(window.isVisible());

    // The next Save writes to the game's file without asking; refused again, it offers another again.
    rig_->Dialogs.ClearRequests();
    if (!saved) rig_->Dialogs.AnswerMsgBox(MsgBoxResult::No);
    ChooseFromFileMenu(window, Qt::Key_S);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(rig_->Dialogs.Requests().size(), saved ? 0 : 1);
    if (!saved) QCOMPARE(rig_->Dialogs.Requests().front().Buttons, MsgBoxButtons::YesNo);
    QCOMPARE(ReadAll(file), onDisk);
}

void TestExitAndFiles::LoadReplacesTheGameAndReturnsHome() {
    MainWindow& window = rig_->Window();
    GameState& game = rig_->Game();
    const QString file = files_.filePath(QStringLiteral("month1.sav"));
    QVERIFY(SaveGame(game, QFile::encodeName(file).toStdString()));
    const std::vector<uint8_t> saved = EncodeSaveFile(game);
    // Play on, and stand on the refineries screen with an operation open.
    PressMainMenuButton(window, 8);
    PressMainMenuButton(window, 4);
    QCOMPARE(game.CurrentMonth, int16_t(2));
    QCOMPARE(window.CurrentPlace(), PlaceCode::Refineries);
    const QString folder = rig_->Folder.Path();
    QFile::remove(folder + QStringLiteral("/Countytemp3.bmp"));
    rig_->Log.clear();

    rig_->Dialogs.AnswerFileDialog(file);
    MenuEntry(window, QStringLiteral("mnuLoad"))->trigger();
    const QList<FakeDialogs::Request> dialogs = OfKind(rig_->Dialogs, FakeDialogs::Kind::Open);
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.front().Title, QStringLiteral("Load Game"));
    QCOMPARE(dialogs.front().File.Filter, kFilter);
    // The list calls a saved game by the game's own name.
    QCOMPARE(dialogs.front().File.FileType, QStringLiteral("Gusherton game"));
    QCOMPARE(dialogs.front().File.Flags, kFileDialogHideReadOnly | kFileDialogFileMustExist);
    QCOMPARE(game.CurrentMonth, int16_t(1));
    QCOMPARE(EncodeSaveFile(game), saved);
    QCOMPARE(QString::fromStdString(game.SaveFileName), file);
    // The screen left is cancelled, the home screen shows the loaded month.
    QCOMPARE(rig_->Log, (QStringList{"cancel 4", "sound silence.wav Async"}));
    QCOMPARE(window.CurrentPlace(), PlaceCode::Home);
    QVERIFY(!window.Home()->isHidden());
    QVERIFY(window.Place(PlaceCode::Refineries)->isHidden());
    QCOMPARE(window.Home()->Value(22)->text(), QStringLiteral("January 2001 (1)"));
    // The county pictures are drawn again from the loaded maps.
    QVERIFY(CountyPicturesExist(folder));
    for (int n = 1; n <= 6; ++n) {
        QCOMPARE(window.CountyPicture(n - 1).convertToFormat(QImage::Format_RGB32),
                 QImage(folder + QStringLiteral("/Countytemp%1.bmp").arg(n)).convertToFormat(QImage::Format_RGB32));
    }
    // Save after a load writes to the loaded file without asking.
    MenuEntry(window, QStringLiteral("mnuSave"))->trigger();
    QCOMPARE(OfKind(rig_->Dialogs, FakeDialogs::Kind::Save).size(), 0);
    QCOMPARE(ReadAll(file), Bytes(EncodeSaveFile(game)));
}

void TestExitAndFiles::LoadCancelledChangesNothing() {
    MainWindow& window = rig_->Window();
    PressMainMenuButton(window, 6);
    rig_->Log.clear();
    const std::vector<uint8_t> before = EncodeSaveFile(rig_->Game());
    rig_->Dialogs.AnswerFileDialog(std::nullopt);
    MenuEntry(window, QStringLiteral("mnuLoad"))->trigger();
    QCOMPARE(window.CurrentPlace(), PlaceCode::Bank);
    QVERIFY(!window.Place(PlaceCode::Bank)->isHidden());
    QVERIFY(rig_->Log.isEmpty());
    QCOMPARE(EncodeSaveFile(rig_->Game()), before);
    QCOMPARE(OfKind(rig_->Dialogs, FakeDialogs::Kind::MsgBox).size(), 0);
}

void TestExitAndFiles::DamagedFileIsRefused() {
    MainWindow& window = rig_->Window();
    GameState& game = rig_->Game();
    const QString good = files_.filePath(QStringLiteral("good.sav"));
    rig_->Dialogs.AnswerFileDialog(good);
    MenuEntry(window, QStringLiteral("mnuSave"))->trigger();
    QCOMPARE(QString::fromStdString(game.SaveFileName), good);
    PressMainMenuButton(window, 8);
    PressMainMenuButton(window, 2);
    rig_->Log.clear();
    const std::vector<uint8_t> before = EncodeSaveFile(game);
    const QImage picture = window.CountyPicture(0);

    // A save file cut short, and a file that is no save file at all.
    QFile goodFile(good);
    QVERIFY(goodFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = goodFile.readAll();
    const QString cut = files_.filePath(QStringLiteral("cut.sav"));
    const QString text = files_.filePath(QStringLiteral("notes.sav"));
    for (const auto& [path, content] :
         {std::pair{cut, bytes.left(bytes.size() / 2)}, std::pair{text, QByteArray("A letter, not a saved game.\n")}}) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    for (const QString& path : {cut, text}) {
        rig_->Dialogs.ClearRequests();
        rig_->Dialogs.AnswerFileDialog(path);
        MenuEntry(window, QStringLiteral("mnuLoad"))->trigger();
        const QList<FakeDialogs::Request> boxes = OfKind(rig_->Dialogs, FakeDialogs::Kind::MsgBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().Title, QStringLiteral("Load Game"));
        QCOMPARE(boxes.front().Icon, MsgBoxIcon::Exclamation);
        QVERIFY(!boxes.front().Text.isEmpty());
        // The game, its file name and the screen are as they were.
        QCOMPARE(EncodeSaveFile(game), before);
        QCOMPARE(QString::fromStdString(game.SaveFileName), good);
        QCOMPARE(window.CurrentPlace(), PlaceCode::Sell);
        QVERIFY(!window.Place(PlaceCode::Sell)->isHidden());
        QVERIFY(rig_->Log.isEmpty());
        QCOMPARE(window.CountyPicture(0), picture);
    }
}

void TestExitAndFiles::FileDialogsOpenInTheGamesFolderOrHome_data() {
    QTest::addColumn<QString>("gamesFile");  // how the game got its file in "games": "", "saved" or "loaded"
    QTest::addColumn<bool>("folderGone");    // "games" removed afterwards
    QTest::addColumn<QString>("opensIn");    // "games" or "home"
    QTest::newRow("no file yet") << "" << false << "home";
    QTest::newRow("saved") << "saved" << false << "games";
    QTest::newRow("loaded") << "loaded" << false << "games";
    QTest::newRow("saved, the folder gone") << "saved" << true << "home";
    QTest::newRow("loaded, the folder gone") << "loaded" << true << "home";
}

void TestExitAndFiles::FileDialogsOpenInTheGamesFolderOrHome() {
    QFETCH(QString, gamesFile);
    QFETCH(bool, folderGone);
    QFETCH(QString, opensIn);
    MainWindow& window = rig_->Window();
    // The desktop names a documents folder too; the dialogs keep to the game's folder and home.
    const QString documents = files_.filePath(QStringLiteral("documents"));
    QVERIFY(QDir().mkpath(documents));
    const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    QVERIFY(!config.isEmpty());
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(documents).toLocal8Bit());
    dirs.close();
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
    const QString games = files_.filePath(QStringLiteral("games"));
    QVERIFY(QDir().mkpath(games));
    const QString file = games + QStringLiteral("/mine.sav");

    // The game gets its file as the player gives it one: File > Save, or File > Load.
    if (gamesFile == QLatin1String("saved")) {
        rig_->Dialogs.AnswerFileDialog(file);
        ChooseFromFileMenu(window, Qt::Key_S);
    } else if (gamesFile == QLatin1String("loaded")) {
        QVERIFY(SaveGame(rig_->Game(), QFile::encodeName(file).toStdString()));
        rig_->Dialogs.AnswerFileDialog(file);
        ChooseFromFileMenu(window, Qt::Key_L);
    }
    if (QTest::currentTestFailed()) return;
    QCOMPARE(QString::fromStdString(rig_->Game().SaveFileName), gamesFile.isEmpty() ? QString() : file);
    if (folderGone) QVERIFY(QDir(games).removeRecursively());
    rig_->Dialogs.ClearRequests();

    const QString expected = opensIn == QLatin1String("games") ? games : QDir::homePath();
    rig_->Dialogs.AnswerFileDialog(std::nullopt);
    ChooseFromFileMenu(window, Qt::Key_L);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(OfKind(rig_->Dialogs, FakeDialogs::Kind::Open).size(), 1);
    QCOMPARE(OfKind(rig_->Dialogs, FakeDialogs::Kind::Open).front().File.Folder, expected);
    if (gamesFile.isEmpty()) {  // a game with a file saves without a dialog
        rig_->Dialogs.AnswerFileDialog(std::nullopt);
        ChooseFromFileMenu(window, Qt::Key_S);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(OfKind(rig_->Dialogs, FakeDialogs::Kind::Save).size(), 1);
        QCOMPARE(OfKind(rig_->Dialogs, FakeDialogs::Kind::Save).front().File.Folder, expected);
    }
}

QTEST_MAIN(TestExitAndFiles)
#include "test_exit_and_files.moc"
