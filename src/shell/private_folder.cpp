#include "shell/private_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <climits>

#include "platform/native_path.h"
#include "state/file_io.h"
#include "state/records.h"

namespace gusherton {

namespace {

const QString kLockFileName = QStringLiteral("owner.lock");

// "run-<process id>-" and the six characters QTemporaryDir puts in place of "XXXXXX".
const QRegularExpression& FolderName() {
    static const QRegularExpression name(QStringLiteral("^run-([1-9][0-9]{0,9})-[A-Za-z0-9]{6}$"));
    return name;
}

// Whether the folder `path` of process `pid` was left by a run that is gone. Its lock is taken
// while the answer is used, so that two runs cleaning up at once cannot both act on it; -1 when no
// lock was taken.
bool OwnerIsGone(const std::string& path, pid_t pid, int& lockFd) {
    lockFd = -1;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
    const std::string lock = path + "/" + NativePath(kLockFileName).string();
    const int fd = ::open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A folder that its owner has only just made has no lock file yet: the process decides.
        return errno == ENOENT && ProcessIsGone(pid);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    lockFd = fd;
    return true;
}

}  // namespace

PrivateFolder::PrivateFolder() = default;

PrivateFolder::~PrivateFolder() { Remove(); }

bool PrivateFolder::Create() {
    Remove();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty()) {
        // The folders on the way to the cache folder that are not there yet are made here, and go
        // again with the private folder, so that a run leaves none of them behind.
        QStringList missing;
        for (QString path = QDir::cleanPath(cache); !QFileInfo::exists(path) && !QDir(path).isRoot();
             path = QFileInfo(path).path()) {
            missing.append(path);
        }
        if (QDir().mkpath(cache)) {
            RemoveStaleFolders(cache);
            if (CreateIn(cache)) {
                madeParents_ = missing;
                return true;
            }
        }
        RemoveEmptyFolders(missing);
    }
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid()) return false;
    dir_ = std::move(dir);
    return true;
}

bool PrivateFolder::CreateIn(const QString& parent) {
    Remove();
    auto dir =
        std::make_unique<QTemporaryDir>(parent + QStringLiteral("/run-") +
                                        QString::number(static_cast<qint64>(::getpid())) + QStringLiteral("-XXXXXX"));
    if (!dir->isValid()) return false;
    const std::string lock = NativePath(dir->filePath(kLockFileName)).string();
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;  // the folder goes with `dir`
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    dir_ = std::move(dir);
    lockFd_ = fd;
    return true;
}

bool PrivateFolder::Exists() const { return dir_ && dir_->isValid() && QDir(dir_->path()).exists(); }

QString PrivateFolder::Path() const { return dir_ ? dir_->path() : QString(); }

QString PrivateFolder::CountyPicturePath(int county) const {
    if (!dir_) return {};
    return dir_->path() + QStringLiteral("/Countytemp") + QString::number(county) + QStringLiteral(".bmp");
}

void PrivateFolder::RemoveCountyPictures() {
    if (!dir_) return;
    for (int n = 1; n <= kCountyCount; ++n) QFile::remove(CountyPicturePath(n));
}

void PrivateFolder::Remove() {
    if (dir_) {
        dir_->remove();
        dir_.reset();
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
    RemoveEmptyFolders(madeParents_);
    madeParents_.clear();
}

void PrivateFolder::RemoveEmptyFolders(const QStringList& innermostFirst) {
    // A folder that holds anything, whoever put it there, stays, and so do the ones round it.
    for (const QString& path : innermostFirst) {
        if (!QDir().rmdir(path)) break;
    }
}

int PrivateFolder::RemoveStaleFolders(const QString& parent) {
    if (parent.isEmpty()) return 0;
    const QDir folder(parent);
    int removed = 0;
    const QStringList names = folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = FolderName().match(name);
        if (!match.hasMatch()) continue;
        const qint64 pid = match.captured(1).toLongLong();
        if (pid <= 0 || pid > INT_MAX) continue;
        const QString path = folder.filePath(name);
        int lockFd = -1;
        if (!OwnerIsGone(NativePath(path).string(), static_cast<pid_t>(pid), lockFd)) continue;
        if (QDir(path).removeRecursively()) ++removed;
        if (lockFd >= 0) ::close(lockFd);
    }
    return removed;
}

}  // namespace gusherton
