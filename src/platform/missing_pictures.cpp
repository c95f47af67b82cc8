/*
 * Keeps one process-wide list, guarded by a mutex, of the picture paths reported since the
 * listener was last set. Only the first new path reaches the listener, and the call is made
 * outside the lock.
 */
#include "platform/missing_pictures.h"

#include <QMutex>
#include <QMutexLocker>
#include <utility>

namespace gusherton {

namespace {

struct Registry {
    QMutex Mutex;
    QStringList Missing;
    std::function<void(const QString&)> Listener;
    bool Told = false;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void ReportMissingPicture(const QString& path) {
    Registry& r = TheRegistry();
    std::function<void(const QString&)> tell;
    {
        QMutexLocker lock(&r.Mutex);
        // A duplicate path returns here, so it neither grows the list nor reaches the listener
        // again.
        if (r.Missing.contains(path)) return;
        r.Missing.append(path);
        if (r.Told || !r.Listener) return;
        r.Told = true;
        tell = r.Listener;
    }
    // Outside the lock: the listener may read pictures itself.
    tell(path);
}

void ListenForMissingPictures(std::function<void(const QString& path)> listener) {
    Registry& r = TheRegistry();
    QMutexLocker lock(&r.Mutex);
    r.Listener = std::move(listener);
    r.Missing.clear();
    r.Told = false;
}

QStringList MissingPictures() {
    Registry& r = TheRegistry();
    QMutexLocker lock(&r.Mutex);
    return r.Missing;
}

}  // namespace gusherton
