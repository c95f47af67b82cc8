/*
 * Keeps a second copy of the program from running by holding a QLockFile at a per-user path.
 * TryAcquire creates the lock object and keeps it only when the lock is won. Release, which the
 * destructor also calls, unlocks the file and drops the object.
 */
#include "platform/lock_file_instance_guard.h"

#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace gusherton {

QString LockFileInstanceGuard::DefaultLockPath() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime + QStringLiteral("/gusherton.lock");
    // Without a runtime folder, the user's numeric id is put in the name so that each user gets a
    // separate lock.
    return QDir::tempPath() + QStringLiteral("/gusherton-") + QString::number(getuid()) + QStringLiteral(".lock");
}

LockFileInstanceGuard::LockFileInstanceGuard(const QString& lockPath)
    : path_(lockPath.isEmpty() ? DefaultLockPath() : lockPath) {}

LockFileInstanceGuard::~LockFileInstanceGuard() { Release(); }

bool LockFileInstanceGuard::TryAcquire() {
    // Calling again while holding the lock succeeds without touching the file.
    if (lock_ && lock_->isLocked()) return true;
    lock_ = std::make_unique<QLockFile>(path_);
    // Age never makes a lock stale: only a holder that is no longer running does.
    lock_->setStaleLockTime(0);
    // A timeout of 0 means one attempt, with no waiting for a running holder.
    if (lock_->tryLock(0)) return true;
    // Dropping the object means Release never unlocks a lock that another copy holds.
    lock_.reset();
    return false;
}

void LockFileInstanceGuard::Release() {
    if (lock_) {
        lock_->unlock();
        lock_.reset();
    }
}

}  // namespace gusherton
