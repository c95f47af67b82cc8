// The single-instance guard on a lock file in the per-user runtime folder.
#pragma once

#include <QString>
#include <memory>

#include "platform/instance_guard.h"

class QLockFile;

namespace gusherton {

class LockFileInstanceGuard final : public InstanceGuard {
public:
    // Guards with the lock file at lockPath (by default DefaultLockPath()).
    explicit LockFileInstanceGuard(const QString& lockPath = QString());
    ~LockFileInstanceGuard() override;

    // A lock left behind by a copy that is no longer running (it crashed or was killed) is taken
    // over; a lock is never taken from a running copy, however old it is.
    bool TryAcquire() override;
    void Release() override;

    QString LockPath() const { return path_; }

    // "gusherton.lock" in the user's runtime folder; without one, a name of the temporary folder
    // that holds the user's name, so users of one machine do not shut each other out.
    static QString DefaultLockPath();

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace gusherton
