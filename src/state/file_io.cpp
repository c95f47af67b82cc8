#include "state/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

namespace gusherton {

namespace fs = std::filesystem;

std::string ErrnoText(int error) { return std::generic_category().message(error); }

bool ProcessIsGone(long long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

namespace {

// Writes all of `bytes` to `fd`; false with errno set on failure.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// The temporary file beside `target` that a replacement by this process makes:
// ".<name>.<process>.<count>.tmp".
std::string TemporaryName(const fs::path& target, long long pid, unsigned count) {
    std::string name(1, '.');
    name.append(target.filename().string());
    name.append(1, '.').append(std::to_string(pid));
    name.append(1, '.').append(std::to_string(count));
    name.append(".tmp");
    return name;
}

bool AllDigits(std::string_view text, size_t longest) {
    return !text.empty() && text.size() <= longest &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process id when `entry` is the name of a temporary file of a replacement of `target`,
// else 0.
long long TemporaryWriter(std::string_view entry, const std::string& targetName) {
    const std::string prefix = "." + targetName + ".";
    constexpr std::string_view kSuffix = ".tmp";
    if (entry.size() <= prefix.size() + kSuffix.size() || !entry.starts_with(prefix) || !entry.ends_with(kSuffix)) {
        return 0;
    }
    const std::string_view middle = entry.substr(prefix.size(), entry.size() - prefix.size() - kSuffix.size());
    const size_t dot = middle.find('.');
    if (dot == std::string_view::npos) return 0;
    const std::string_view pid = middle.substr(0, dot);
    if (!AllDigits(pid, 9) || !AllDigits(middle.substr(dot + 1), 10)) return 0;
    return std::stoll(std::string(pid));
}

// Removes the temporary files that replacements of `target` left beside it when their process died
// before it could remove them (a crash, a kill, a power cut). Only files of exactly that name, the
// user's own, not links, and only when their writer is gone: another process's replacement in
// progress keeps its file, and so does every replacement by this process.
void RemoveStaleTemporaries(const fs::path& folder, const fs::path& target) {
    const std::string targetName = target.filename().string();
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const long long self = ::getpid();
    while (const dirent* entry = ::readdir(dir)) {
        const long long pid = TemporaryWriter(entry->d_name, targetName);
        if (pid <= 0 || pid == self) continue;
        if (!ProcessIsGone(pid)) continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
        (void)::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

ReplaceFailure Failed(ReplaceStep step, std::string reason, const fs::path& temporary = {}) {
    return ReplaceFailure{step, std::move(reason), temporary};
}

}  // namespace

std::optional<ReplaceFailure> ReplaceFile(const fs::path& requested, std::span<const uint8_t> bytes, FileSync sync) {
    std::error_code ec;
    fs::path target = requested;
    if (fs::is_symlink(target, ec)) {
        // Replace the file the link points to, not the link.
        fs::path resolved = fs::canonical(target, ec);
        if (!ec) target = resolved;
    }
    if (!target.has_filename()) return Failed(ReplaceStep::Target, "the path names no file");
    ec.clear();
    if (fs::is_directory(target, ec)) return Failed(ReplaceStep::Target, "it is a folder");

    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    // Keep the permissions of the file being replaced.
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // A file the user may not write stays as it is, as it would against any other writer: the rename
    // below needs only the folder. The system answers for this process's effective user and groups,
    // so root, who may write any file, is not refused. Only its answer that the file may not be
    // written refuses; a question it cannot answer (a file gone in between, a call a sandbox forbids)
    // leaves the replacement to go ahead as before.
    if (replacing && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        const int error = errno;
        if (error == EACCES || error == EROFS) return Failed(ReplaceStep::Target, ErrnoText(error));
    }

    // What writers that died left here would otherwise stay for ever (and may be what fills the disk).
    RemoveStaleTemporaries(folder, target);

    static std::atomic<unsigned> counter{0};
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // A hidden name beside the target that says which process writes it.
        temp = folder / TemporaryName(target, ::getpid(), counter.fetch_add(1));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return Failed(ReplaceStep::Create, ErrnoText(errno), temp);
    }
    if (fd < 0) return Failed(ReplaceStep::Create, "no temporary file could be made beside it", temp);

    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        return Failed(ReplaceStep::Write, ErrnoText(error), temp);
    };
    if (!WriteAll(fd, bytes.data(), bytes.size())) return abandon(errno);
    if (replacing) (void)::fchmod(fd, old.st_mode & 07777);
    if (sync == FileSync::Synced && ::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return Failed(ReplaceStep::Write, ErrnoText(error), temp);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return Failed(ReplaceStep::Rename, ErrnoText(error), temp);
    }
    if (sync == FileSync::Synced) {
        // Make the rename itself durable; a folder that cannot be synced still holds the new file.
        const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd >= 0) {
            (void)::fsync(folderFd);
            ::close(folderFd);
        }
    }
    return std::nullopt;
}

// The file is opened without blocking, so that a named pipe or a device cannot hold the caller until
// someone writes to it; what was opened is then checked, so nothing can be swapped in between a check
// and the open. A regular file reads the same either way; blocking reads are restored for it all the same.
std::optional<std::string> ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes, const std::string& tooLarge,
                                         std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return ErrnoText(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return ErrnoText(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::string(S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a file");
    }
    if (const int flags = ::fcntl(fd, F_GETFL); flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        const int error = errno;
        ::close(fd);
        return ErrnoText(error);
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return tooLarge;
    }
    // One byte of room beyond the measured size, so the end of the file is seen without growing.
    bytes.resize(static_cast<size_t>(info.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file may have grown since it was measured: read on, within the limit.
            if (bytes.size() >= maxBytes) {
                uint8_t probe;
                const ssize_t more = ::read(fd, &probe, 1);
                ::close(fd);
                if (more > 0) return tooLarge;
                return std::nullopt;
            }
            bytes.resize(std::min<size_t>(bytes.size() + 65536, maxBytes));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return ErrnoText(error);
        }
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    ::close(fd);
    bytes.resize(filled);
    return std::nullopt;
}

}  // namespace gusherton
