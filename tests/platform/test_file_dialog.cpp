// The load and save dialogs show a file's name, size, type and date whole, each column as wide as its
// texts, on a screen of 1,024 x 768 pixels, in the program's font and in a larger one; on any screen
// the dialog with its frame stays within the screen's available area. A saved game's type is the
// program's own name for it, not the desktop's guess from the extension. Run offscreen on a desktop of a
// 1,024 x 768 screen and a 640 x 480 one, and on xcb under Xvfb with a window manager, which frames and
// places the dialogs.
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <utility>

#include "platform/qt_dialogs.h"
#include "support/modal_when_shown.h"

using namespace gusherton;

namespace {

const QString kSaveFilter = QStringLiteral("Gusherton! Save Files (*.sav)|*.sav|All Files (*.*)|*.*");
// A saved game of some 463 KiB with a name of some fifty letters, written in the last days of a year.
const QString kSaveName = QStringLiteral("Swallow Lake Farm, the whole game of December 2026.sav");
constexpr qint64 kSaveSize = 474000;
const QString kSaveType = QStringLiteral("Gusherton game");
const QDateTime kWritten(QDate(2026, 12, 28), QTime(22, 58, 58));

QString Geometry(const QRect& r) {
    return QStringLiteral("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

bool OnXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Runs inspect on the file dialog once it is shown (and framed, where a window manager frames it), then
// lets it close. Gives up after 30 s, closing whatever dialog is open.
void WhenDialogShows(std::function<void(QFileDialog&)> inspect) {
    testing::WhenModalShows<QFileDialog>(
        "file dialog",
        [](QFileDialog& dialog) { return (!OnXcb() || dialog.frameGeometry().top() < dialog.geometry().top()); },
        std::move(inspect));
}

void MakeFile(const QString& path, qint64 size) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
    QVERIFY(file.setFileTime(kWritten, QFileDevice::FileModificationTime));
}

// The game's load or save dialog on `folder`, as the File menu asks for it; the file chosen.
std::optional<QString> OpenGameDialog(Dialogs& dialogs, bool save, const QString& folder) {
    FileDialogRequest request;
    request.Title = save ? QStringLiteral("Save Game") : QStringLiteral("Load Game");
    request.Filter = kSaveFilter;
    request.Folder = folder;
    request.FileType = kSaveType;
    return save ? dialogs.ShowSave(request) : dialogs.ShowOpen(request);
}

}  // namespace

class TestFileDialog : public QObject {
    Q_OBJECT

private slots:
    void TheListShowsItsTextsWhole_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("screen");       // the index of the screen the owner stands on
        QTest::addColumn<bool>("room");        // the screen is 1,024 pixels wide or more
        QTest::addColumn<bool>("remembered");  // the toolkit's own dialog was used before and left its columns
        for (const bool save : {false, true}) {
            const char* kind = save ? "save" : "load";
            QTest::addRow("%s, the program's font", kind) << save << 9 << 0 << true << false;
            QTest::addRow("%s, a larger font", kind) << save << 12 << 0 << true << false;
            QTest::addRow("%s, the toolkit's columns remembered", kind) << save << 9 << 0 << true << true;
            QTest::addRow("%s, a small screen", kind) << save << 12 << 1 << false << false;
        }
    }

    void TheListShowsItsTextsWhole() {
        QFETCH(bool, save);
        QFETCH(int, pointSize);
        QFETCH(int, screen);
        QFETCH(bool, room);
        QFETCH(bool, remembered);
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screen >= screens.size()) QSKIP("this desktop has one screen");
        QScreen* on = screens[screen];
        if (room) QVERIFY(on->geometry().width() >= 1024 && on->geometry().height() >= 768);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        MakeFile(folder.filePath(kSaveName), kSaveSize);
        MakeFile(folder.filePath(QStringLiteral("g.sav")), 0);
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Older games")));

        // What the toolkit remembers of the dialogs of earlier cases goes; the toolkit's own dialog,
        // where asked, leaves its columns as it lays them out.
        const QString remembers =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QtProject.conf");
        QFile::remove(remembers);
        const QFont font = QApplication::font();
        QFont shown(QStringLiteral("Liberation Sans"));
        shown.setPointSize(pointSize);
        QApplication::setFont(shown);
        if (remembered) {
            { QFileDialog plain(nullptr, QString(), folder.path()); }
            QVERIFY(QFileInfo::exists(remembers));
        }
        // The game's window at the top left of the screen, as it stands on a small screen.
        QWidget owner;
        owner.setWindowTitle(QStringLiteral("Gusherton!"));
        owner.resize(320, 240);
        owner.move(on->availableGeometry().topLeft());
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QCOMPARE(owner.screen(), on);
        QtDialogs dialogs(&owner);

        bool inspected = false;
        WhenDialogShows([&](QFileDialog& dialog) {
            inspected = true;
            auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(list != nullptr);
            QVERIFY(list->isVisible());
            // The list shows the toolkit's list of the folder through the dialog's proxy.
            auto* folderList = dialog.findChild<QFileSystemModel*>();
            QVERIFY(folderList != nullptr);
            const QAbstractProxyModel* proxy = dialog.proxyModel();
            QVERIFY(proxy != nullptr);
            QCOMPARE(list->model(), proxy);
            const QAbstractItemModel* files = list->model();
            const auto entry = [&](const QString& name, int column) {
                return proxy->mapFromSource(folderList->index(folder.filePath(name), column));
            };
            // The folder's three entries, the saved game's size and date read.
            const QModelIndex big = entry(kSaveName, 1);
            QTRY_COMPARE_WITH_TIMEOUT(files->rowCount(list->rootIndex()), 3, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(big.data().toString(), QLocale::system().formattedDataSize(kSaveSize), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!big.siblingAtColumn(3).data().toString().isEmpty(), 10000);
            // Each saved game is called what the program calls it; a folder is a folder.
            QCOMPARE(entry(kSaveName, 2).data().toString(), kSaveType);
            QCOMPARE(entry(QStringLiteral("g.sav"), 2).data().toString(), kSaveType);
            QCOMPARE(entry(QStringLiteral("Older games"), 2).data().toString(),
                     folderList->index(folder.filePath(QStringLiteral("Older games")), 2).data().toString());
            QVERIFY(entry(QStringLiteral("Older games"), 2).data().toString() != kSaveType);

            const QRect available = dialog.screen()->availableGeometry();
            QTRY_VERIFY2_WITH_TIMEOUT(available.contains(dialog.frameGeometry()),
                                      qPrintable(QStringLiteral("frame %1 on an available area of %2")
                                                     .arg(Geometry(dialog.frameGeometry()), Geometry(available))),
                                      5000);
            QHeaderView* header = list->header();
            qInfo("%s: dialog %s; list %d wide; columns %d, %d, %d, %d", qPrintable(on->name()),
                  qPrintable(Geometry(dialog.frameGeometry())), list->viewport()->width(), header->sectionSize(0),
                  header->sectionSize(1), header->sectionSize(2), header->sectionSize(3));
            if (!room) return;
            // Every column as wide as its texts ask for, as the list measures its rows, and all of them
            // within the list.
            const QAbstractItemView& view = *list;  // where the list's own measure is public
            for (int column = 0; column < 4; ++column) {
                const int needed = view.sizeHintForColumn(column);
                QString texts;
                for (int row = 0; row < files->rowCount(list->rootIndex()); ++row)
                    texts +=
                        QStringLiteral(" \"%1\"").arg(files->index(row, column, list->rootIndex()).data().toString());
                QVERIFY2(needed <= header->sectionSize(column),
                         qPrintable(QStringLiteral("column %1 is %2 wide, its texts%3 need %4")
                                        .arg(column)
                                        .arg(header->sectionSize(column))
                                        .arg(texts)
                                        .arg(needed)));
            }
            QVERIFY2(header->length() <= list->viewport()->width(),
                     qPrintable(QStringLiteral("columns %1 wide in a list %2 wide")
                                    .arg(header->length())
                                    .arg(list->viewport()->width())));
        });
        const std::optional<QString> chosen = OpenGameDialog(dialogs, save, folder.path());
        QApplication::setFont(font);
        QVERIFY(!chosen.has_value());
        QVERIFY(inspected);
    }

    // The player picks a saved game in the list with a double click, in the load dialog and the save
    // dialog alike: the row the list shows under its own type name is the file chosen.
    void ASavedGameIsChosenInTheList_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("load") << false;
        QTest::newRow("save") << true;
    }

    void ASavedGameIsChosenInTheList() {
        QFETCH(bool, save);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        MakeFile(folder.filePath(kSaveName), kSaveSize);
        MakeFile(folder.filePath(QStringLiteral("g.sav")), 0);
        QWidget owner;
        owner.resize(320, 240);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QtDialogs dialogs(&owner);
        bool inspected = false;
        WhenDialogShows([&](QFileDialog& dialog) {
            inspected = true;
            auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* folderList = dialog.findChild<QFileSystemModel*>();
            QVERIFY(list != nullptr && folderList != nullptr && dialog.proxyModel() != nullptr);
            const QModelIndex row =
                dialog.proxyModel()->mapFromSource(folderList->index(folder.filePath(QStringLiteral("g.sav"))));
            QTRY_COMPARE_WITH_TIMEOUT(row.siblingAtColumn(2).data().toString(), kSaveType, 10000);
            list->scrollTo(row);
            const QRect shown = list->visualRect(row);
            QVERIFY(!shown.isEmpty());
            const QPoint at = list->viewport()->mapTo(&dialog, shown.center());
            QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {}, at);
        });
        const std::optional<QString> chosen = OpenGameDialog(dialogs, save, folder.path());
        QVERIFY(inspected);
        QCOMPARE(chosen, std::optional<QString>(folder.filePath(QStringLiteral("g.sav"))));
    }
};

QTEST_MAIN(TestFileDialog)
#include "test_file_dialog.moc"
