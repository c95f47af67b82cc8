// The private folder of a run: a folder left by a run that is gone is removed at the next start,
// while a live run's folder and anything that is not a private folder stay.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/private_folder.h"

using namespace gusherton;

namespace {

// The id of a process that has ended and been reaped.
pid_t GonePid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

void MakeFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

}  // namespace

class TestPrivateFolder : public QObject {
    Q_OBJECT

private slots:
    void foldersOfGoneRunsAreRemoved_data() {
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

    void foldersOfGoneRunsAreRemoved() {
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

    void aLiveFolderIsKeptAndItsOwnerRemovesIt() {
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
};

QTEST_MAIN(TestPrivateFolder)
#include "test_private_folder.moc"
