// A folder that refuses new files and changes while the object lives, for the thread that made it,
// whoever runs the test: root, whom a folder's permissions do not stop, included.
#pragma once

#include <filesystem>
#include <string>

namespace gusherton::testing {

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
    // Permissions: the folder's mode before, and whether capabilities were dropped.
    unsigned originalMode_ = 0;
    bool modeChanged_ = false;
    bool capabilitiesDropped_ = false;
    unsigned droppedCapabilities_ = 0;
};

}  // namespace gusherton::testing
