// The single-instance guard: one holder per lock path, given up on release, never taken from a
// running copy, and taken over from a copy that died without giving it up.
#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "fakes/fake_services.h"
#include "platform/lock_file_instance_guard.h"

using namespace gusherton;

namespace {

// Starts this test program as another copy holding the guard on path. With "exit" it then dies
// at once without giving the lock up; with "wait" it holds it until its input is closed.
bool StartHolder(QProcess& process, const QString& path, const QString& how) {
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), path, how});
    if (!process.waitForStarted(10000)) return false;
    if (!process.waitForReadyRead(10000)) return false;
    return process.readAll().startsWith("locked");
}

}  // namespace

class TestInstanceGuard : public QObject {
    Q_OBJECT

private slots:
    void TwoGuardsOnOneLockPath() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("gusherton.lock"));
        LockFileInstanceGuard first(path);
        LockFileInstanceGuard second(path);
        QVERIFY(first.TryAcquire());
        QVERIFY(first.TryAcquire());  // holding it already
        QVERIFY(!second.TryAcquire());
        first.Release();
        QVERIFY(second.TryAcquire());
        QVERIFY(!first.TryAcquire());
        {
            LockFileInstanceGuard third(path);
            QVERIFY(!third.TryAcquire());
        }
        QVERIFY(second.TryAcquire());  // a refused guard going away does not drop the holder's lock
    }

    void DestroyedGuardGivesTheLockUp() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("gusherton.lock"));
        {
            LockFileInstanceGuard guard(path);
            QVERIFY(guard.TryAcquire());
        }
        LockFileInstanceGuard next(path);
        QVERIFY(next.TryAcquire());
    }

    void RunningCopyKeepsItHoweverOld() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("gusherton.lock"));
        QProcess holder;
        QVERIFY(StartHolder(holder, path, QStringLiteral("wait")));
        // Make the lock look an hour old: age alone never makes it stale.
        QFile lockFile(path);
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        lockFile.close();
        LockFileInstanceGuard guard(path);
        QVERIFY(!guard.TryAcquire());
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(holder.exitCode(), 0);
        QVERIFY(guard.TryAcquire());
    }

    void StaleLockOfADeadCopyIsReclaimed() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("gusherton.lock"));
        QProcess holder;
        QVERIFY(StartHolder(holder, path, QStringLiteral("exit")));
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(QFile::exists(path));  // left behind
        LockFileInstanceGuard guard(path);
        QVERIFY(guard.TryAcquire());
        LockFileInstanceGuard other(path);
        QVERIFY(!other.TryAcquire());
    }

    void DefaultLockLivesInTheUsersRuntimeFolder() {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        QVERIFY(!runtime.isEmpty());
        QCOMPARE(LockFileInstanceGuard::DefaultLockPath(), runtime + QStringLiteral("/gusherton.lock"));
        LockFileInstanceGuard guard;
        QVERIFY(guard.TryAcquire());
        QVERIFY(QFile::exists(runtime + QStringLiteral("/gusherton.lock")));
        guard.Release();
        QVERIFY(!QFile::exists(runtime + QStringLiteral("/gusherton.lock")));
    }

    void FakeGuard() {
        FakeInstanceGuard guard;
        guard.SetOtherCopyRunning(true);
        QVERIFY(!guard.TryAcquire());
        guard.SetOtherCopyRunning(false);
        QVERIFY(guard.TryAcquire());
        QVERIFY(guard.Held());
        guard.Release();
        QVERIFY(!guard.Held());
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--hold-lock") {
        QCoreApplication app(argc, argv);
        QLockFile lock(QString::fromLocal8Bit(argv[2]));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) return 2;
        std::cout << "locked" << std::endl;
        if (std::string(argv[3]) == "exit") std::_Exit(0);  // dies holding the lock
        std::string line;
        while (std::getline(std::cin, line)) {}
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestInstanceGuard test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_instance_guard.moc"
