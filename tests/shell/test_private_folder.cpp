// The private folder of a run: a folder left by a run that is gone is removed at the next start,
// while a live run's folder and anything that is not a private folder stay; the folders made on the
// way to a run's folder go with it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/private_folder.h"
#include "support/gone_process.h"

using namespace gusherton;
using testing::GonePid;

namespace {

void MakeFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Everything under `root`, as paths relative to it, in order.
QStringList Listing(const QString& root) {
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found.append(QDir(root).relativeFilePath(it.next()));
    found.sort();
    return found;
}

}  // namespace

class TestPrivateFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The names the cache folder is made of.
        QCoreApplication::setOrganizationName(QStringLiteral("Gusherton"));
        QCoreApplication::setApplicationName(QStringLiteral("Gusherton"));
    }

    void FoldersOfGoneRunsAreRemoved_data() {
        QTest::addColumn<QString>("entry");   // its name, with %1 for a process id
        QTest::addColumn<QString>("kind");    // folder, locked, unlocked, file, link
        QTest::addColumn<bool>("ownerGone");  // %1 is a gone process, else this one
        QTest::addColumn<bool>("removed");
        const QString run = QStringLiteral("run-%1-a1B2c3");
        QTest::newRow("gone run, its lock free") << run << "unlocked" << true << true;
        QTest::newRow("gone run before it made its lock") << run << "folder" << true << true;
        // A lock decides over the id, which the system may have given to another process since.
        QTest::newRow("lock free, id in use again") << run << "unlocked" << false << true;
        QTest::newRow("live run, its lock held") << run << "locked" << false << false;
        QTest::newRow("lock held, id gone") << run << "locked" << true << false;
        QTest::newRow("live run before it made its lock") << run << "folder" << false << false;
        QTest::newRow("a file of that name") << run << "file" << true << false;
        QTest::newRow("a link of that name") << run << "link" << true << false;
        QTest::newRow("no process id") << QStringLiteral("run-a1B2c3") << "folder" << true << false;
        QTest::newRow("another name") << QStringLiteral("keep-%1-a1B2c3") << "unlocked" << true << false;
        QTest::newRow("more after the name") << QStringLiteral("run-%1-a1B2c3.old") << "unlocked" << true << false;
    }

    void FoldersOfGoneRunsAreRemoved() {
        QFETCH(QString, entry);
        QFETCH(QString, kind);
        QFETCH(bool, ownerGone);
        QFETCH(bool, removed);
        QTemporaryDir parent;
        QVERIFY(parent.isValid());
        QTemporaryDir elsewhere;  // what a link points to
        QVERIFY(elsewhere.isValid());
        MakeFile(elsewhere.filePath(QStringLiteral("keep")));

        const pid_t owner = ownerGone ? GonePid() : ::getpid();
        const QString path = parent.filePath(entry.arg(owner));
        int held = -1;
        if (kind == QLatin1String("file")) {
            MakeFile(path);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(elsewhere.path(), path));
        } else {
            QVERIFY(QDir().mkpath(path));
            MakeFile(path + QStringLiteral("/Countytemp1.bmp"));
            if (kind != QLatin1String("folder")) {
                const QByteArray lock = QFile::encodeName(path + QStringLiteral("/owner.lock"));
                held = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
                QVERIFY(held >= 0);
                if (kind == QLatin1String("locked")) {
                    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
                } else {
                    ::close(held);
                    held = -1;
                }
            }
        }

        QCOMPARE(PrivateFolder::RemoveStaleFolders(parent.path()), removed ? 1 : 0);
        QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
        QVERIFY(QFileInfo::exists(elsewhere.filePath(QStringLiteral("keep"))));
        if (held >= 0) ::close(held);
    }

    void ALiveFolderIsKeptAndItsOwnerRemovesIt() {
        QTemporaryDir parent;
        QVERIFY(parent.isValid());
        PrivateFolder live;
        QVERIFY(live.CreateIn(parent.path()));
        QVERIFY(live.Exists());
        QVERIFY(QFileInfo(live.Path()).fileName().startsWith(QStringLiteral("run-%1-").arg(::getpid())));
        MakeFile(live.CountyPicturePath(1));
        QCOMPARE(PrivateFolder::RemoveStaleFolders(parent.path()), 0);
        QVERIFY(live.Exists());
        QVERIFY(QFileInfo::exists(live.CountyPicturePath(1)));
        const QString path = live.Path();
        live.Remove();
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(QDir(parent.path()).isEmpty());
    }

    // The folder in the user's cache folder ("cache/Gusherton/Gusherton/run-..."): the folders made on
    // the way to it go with it, those that were there before stay, and so does one that holds anything
    // else by then.
    void TheFoldersMadeForItGoWithIt_data() {
        QTest::addColumn<QStringList>("before");  // the folders there before, under a home of the case's own
        QTest::addColumn<QString>("putThere");    // a file another program puts there meanwhile ("" none)
        const QString cache = QStringLiteral("cache");
        const QString program = QStringLiteral("cache/Gusherton");
        const QString own = QStringLiteral("cache/Gusherton/Gusherton");
        QTest::newRow("no cache folder") << QStringList{} << "";
        QTest::newRow("a cache folder") << QStringList{cache} << "";
        QTest::newRow("the program's folder there") << QStringList{cache, program} << "";
        QTest::newRow("all there") << QStringList{cache, program, own} << "";
        QTest::newRow("something put in a folder it made") << QStringList{cache} << "cache/Gusherton/notes.txt";
        QTest::newRow("something put beside it") << QStringList{} << "cache/Gusherton/Gusherton/other.bin";
    }

    void TheFoldersMadeForItGoWithIt() {
        QFETCH(QStringList, before);
        QFETCH(QString, putThere);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        for (const QString& folder : before) QVERIFY(QDir(home.path()).mkpath(folder));
        const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
        PrivateFolder folder;
        const bool created = folder.Create();
        qputenv("XDG_CACHE_HOME", cacheHome);
        QVERIFY(created);
        QCOMPARE(QFileInfo(folder.Path()).path(), home.filePath(QStringLiteral("cache/Gusherton/Gusherton")));
        MakeFile(folder.CountyPicturePath(1));
        if (!putThere.isEmpty()) MakeFile(home.filePath(putThere));

        folder.Remove();
        QStringList left = before;
        if (!putThere.isEmpty()) {
            // The file and the folders round it.
            for (QString path = putThere; path != QLatin1String("."); path = QFileInfo(path).path()) {
                if (!left.contains(path)) left.append(path);
            }
        }
        left.sort();
        QCOMPARE(Listing(home.path()), left);
    }
};

QTEST_MAIN(TestPrivateFolder)
#include "test_private_folder.moc"
