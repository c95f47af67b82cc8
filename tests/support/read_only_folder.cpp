/*
 * Makes files and folders refuse writes for the calling thread, and puts them back when the
 * objects are destroyed. PermissionsBindTheThread removes CAP_DAC_OVERRIDE from the thread's
 * effective capability set while it lives. ReadOnlyFile and ReadOnlyFolder use it so that a mode
 * without write bits also stops root. ReadOnlyFolder first tries a read-only bind mount in a mount
 * namespace private to the thread and falls back to permissions. Every step records its failure in
 * notes_, which Describe reports. Undo reverses only the steps that succeeded.
 */
#include "support/read_only_folder.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace gusherton::testing {

namespace {

// This reads errno, so it must be called right after the failing call, before anything else can
// change errno.
std::string ErrorText(const char* what) { return std::string(what) + ": " + std::strerror(errno) + "; "; }

// The calling thread's capability sets (header.pid 0 is the calling thread).
bool GetCapabilities(__user_cap_data_struct (&data)[2]) {
    // Version 3 of the interface splits each 64-bit capability set across the two data elements.
    // Capability numbers below 32 live in data[0].
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

PermissionsBindTheThread::PermissionsBindTheThread() {
    __user_cap_data_struct caps[2]{};
    if (!GetCapabilities(caps)) {
        notes_ = ErrorText("capget");
        return;
    }
    // CAP_DAC_OVERRIDE is numbered below 32, so its bit lies in caps[0]. Only the effective set
    // changes; the permitted set keeps the bit, which lets the destructor raise it again.
    constexpr unsigned kOverride = 1u << CAP_DAC_OVERRIDE;
    if ((caps[0].effective & kOverride) != 0) {
        caps[0].effective &= ~kOverride;
        if (!SetCapabilities(caps)) {
            notes_ = ErrorText("capset");
            return;
        }
        dropped_ = true;
    }
    // holds_ is also true when the thread never had the capability, since then there was nothing
    // to drop.
    holds_ = true;
}

PermissionsBindTheThread::~PermissionsBindTheThread() {
    // The capability is given back only if this object removed it, so a thread that lacked it is
    // left as it was.
    if (!dropped_) return;
    __user_cap_data_struct caps[2]{};
    if (GetCapabilities(caps)) {
        caps[0].effective |= 1u << CAP_DAC_OVERRIDE;
        (void)SetCapabilities(caps);
    }
}

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& file) : file_(file) {
    struct stat info {};
    if (::stat(file_.c_str(), &info) != 0) {
        notes_ = ErrorText("stat");
        return;
    }
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits, so chmod can restore the mode exactly.
    originalMode_ = info.st_mode & 07777;
    if (::chmod(file_.c_str(), S_IRUSR | S_IRGRP | S_IROTH) != 0) {
        notes_ = ErrorText("chmod");
        return;
    }
    modeChanged_ = true;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (modeChanged_) (void)::chmod(file_.c_str(), originalMode_);
}

bool ReadOnlyFile::Works() const {
    if (!modeChanged_ || !bound_.Holds()) return false;
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CLOEXEC);
    // Only EACCES counts as success, meaning the permissions refused the write. Any other open
    // error is not accepted as proof.
    if (fd < 0) return errno == EACCES;
    ::close(fd);
    return false;
}

std::string ReadOnlyFile::Describe() const {
    if (!modeChanged_) return "the file's mode could not be changed: " + notes_;
    if (!bound_.Holds()) return "permissions r--, but the thread is not held to them: " + bound_.Notes();
    return bound_.Dropped() ? "permissions r--, with the thread's CAP_DAC_OVERRIDE dropped" : "permissions r--";
}

ReadOnlyFolder::ReadOnlyFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // canonical fails on a missing path and resolves symbolic links, so the bind mount below uses
    // the real path as both source and target.
    folder_ = std::filesystem::canonical(folder, error);
    if (error) {
        notes_ = "the folder " + folder.string() + " is not there; ";
        return;
    }
    if (TryReadOnlyMount()) {
        method_ = Method::ReadOnlyMount;
    } else if (TryPermissions()) {
        method_ = Method::Permissions;
    }
}

ReadOnlyFolder::~ReadOnlyFolder() { Undo(); }

bool ReadOnlyFolder::TryReadOnlyMount() {
    // This handle to the thread's current mount namespace is how Undo returns to the host's
    // mounts.
    originalNamespace_ = ::open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
    if (originalNamespace_ < 0) {
        notes_ += ErrorText("open /proc/thread-self/ns/mnt");
        return false;
    }
    // Joining a namespace again changes the working folder, so the current one is kept open here
    // to restore it later.
    originalWorkingFolder_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (::unshare(CLONE_NEWNS) != 0) {
        notes_ += ErrorText("unshare(CLONE_NEWNS)");
        Undo();
        return false;
    }
    // From here on the thread has mounts of its own. Nothing done to them may reach the host's, so
    // none of them passes changes on; then the folder is bound over itself and made read-only.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        notes_ += ErrorText("mount --make-rprivate /");
        Undo();
        return false;
    }
    if (::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        notes_ += ErrorText("mount --bind");
        Undo();
        return false;
    }
    // This is set before the remount, so Undo also unmounts the bind if making it read-only fails.
    mounted_ = true;
    // A bind mount cannot be read-only on creation, so a second remount call changes only this
    // mount's flags.
    if (::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        notes_ += ErrorText("mount -o remount,bind,ro");
        Undo();
        return false;
    }
    return true;
}

bool ReadOnlyFolder::TryPermissions() {
    struct stat info {};
    if (::stat(folder_.c_str(), &info) != 0) {
        notes_ += ErrorText("stat");
        return false;
    }
    originalMode_ = info.st_mode & 07777;
    // The folder is set to 0555: entries can still be listed and searched, but none can be made.
    if (::chmod(folder_.c_str(), S_IRUSR | S_IXUSR | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH) != 0) {
        notes_ += ErrorText("chmod");
        return false;
    }
    modeChanged_ = true;
    // Root writes into any folder whatever its permissions: the thread gives that up for a while.
    bound_.emplace();
    if (!bound_->Holds()) {
        notes_ += bound_->Notes();
        Undo();
        return false;
    }
    return true;
}

// Each step is guarded by its own flag or handle and then cleared. Undo can therefore run after a
// partial attempt and again from the destructor without repeating anything.
void ReadOnlyFolder::Undo() {
    if (mounted_) {
        (void)::umount2(folder_.c_str(), MNT_DETACH);
        mounted_ = false;
    }
    if (originalNamespace_ >= 0) {
        // Back in the host's mounts (a no-op when unshare failed); the thread's own namespace, which
        // nothing else holds, goes away with its mounts. Entering a namespace moves the working
        // folder to its root: it is put back.
        (void)::setns(originalNamespace_, CLONE_NEWNS);
        ::close(originalNamespace_);
        originalNamespace_ = -1;
        if (originalWorkingFolder_ >= 0) (void)::fchdir(originalWorkingFolder_);
    }
    if (originalWorkingFolder_ >= 0) {
        ::close(originalWorkingFolder_);
        originalWorkingFolder_ = -1;
    }
    bound_.reset();
    if (modeChanged_) {
        (void)::chmod(folder_.c_str(), originalMode_);
        modeChanged_ = false;
    }
}

bool ReadOnlyFolder::Works() const {
    if (method_ == Method::None) return false;
    const std::filesystem::path probe = folder_ / ".read-only-probe";
    // O_EXCL makes an existing file count as a failure to create, not a success. A probe that does
    // get created is removed before returning false.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}

std::string ReadOnlyFolder::Describe() const {
    switch (method_) {
        case Method::ReadOnlyMount: return "a read-only bind mount in the thread's own mount namespace";
        case Method::Permissions:
            return std::string(bound_ && bound_->Dropped()
                                   ? "permissions r-x, with the thread's CAP_DAC_OVERRIDE dropped"
                                   : "permissions r-x") +
                   " (no read-only mount: " + notes_ + ")";
        case Method::None: break;
    }
    return "none could be made: " + notes_;
}

}  // namespace gusherton::testing
