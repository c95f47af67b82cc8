// Folders and files that refuse changes while the object lives, for the thread that made them,
// whoever runs the test: root, whom permissions do not stop, included.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace gusherton::testing {

// The calling thread held to files' and folders' permissions as an ordinary user is while the object
// lives: root's capability that overrides them (CAP_DAC_OVERRIDE) is dropped from the thread's
// effective set, and given back at the end. Nothing changes for other threads or processes, nor for a
// thread without the capability.
class PermissionsBindTheThread {
public:
    PermissionsBindTheThread();
    ~PermissionsBindTheThread();
    PermissionsBindTheThread(const PermissionsBindTheThread&) = delete;
    PermissionsBindTheThread& operator=(const PermissionsBindTheThread&) = delete;

    // False when the capability was held and could not be dropped; Notes() says why.
    bool Holds() const { return holds_; }
    // Whether the capability was dropped (the thread had it), for the test's log.
    bool Dropped() const { return dropped_; }
    const std::string& Notes() const { return notes_; }

private:
    bool holds_ = false;
    bool dropped_ = false;
    std::string notes_;
};

// A file its owner has made read-only (r--r--r--) while the object lives, as the calling thread sees
// it whoever runs the test (PermissionsBindTheThread); its mode before is put back at the end.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& file);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // True when the file really cannot be opened for writing.
    bool Works() const;
    // How the file was made read-only, or why it could not be, for the test's log.
    std::string Describe() const;

private:
    std::filesystem::path file_;
    bool modeChanged_ = false;
    unsigned originalMode_ = 0;
    std::string notes_;
    PermissionsBindTheThread bound_;
};

class ReadOnlyFolder {
public:
    enum class Method {
        None,
        // The folder bound read-only over itself in a mount namespace of the calling thread's own:
        // every write fails with EROFS, for root too; the host's mounts are untouched, and the
        // namespace goes with the thread (or the process) however the test ends.
        ReadOnlyMount,
        // The folder's permissions without write (r-x), with the calling thread's capabilities that
        // override permissions (root's) dropped while the object lives: EACCES.
        Permissions,
    };

    // Makes `folder`, an existing folder, read-only: by a read-only mount when the thread may
    // mount, otherwise by its permissions.
    explicit ReadOnlyFolder(const std::filesystem::path& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    Method Used() const { return method_; }
    // True when a new file really cannot be made in the folder (a file is tried).
    bool Works() const;
    // How the folder was made read-only, or why it could not be, for the test's log.
    std::string Describe() const;

private:
    bool TryReadOnlyMount();
    bool TryPermissions();
    void Undo();

    std::filesystem::path folder_;
    Method method_ = Method::None;
    std::string notes_;
    // ReadOnlyMount: the thread's mount namespace and working folder before, to go back to.
    int originalNamespace_ = -1;
    int originalWorkingFolder_ = -1;
    bool mounted_ = false;
    // Permissions: the folder's mode before, and root's override of permissions given up meanwhile.
    unsigned originalMode_ = 0;
    bool modeChanged_ = false;
    std::optional<PermissionsBindTheThread> bound_;
};

}  // namespace gusherton::testing
