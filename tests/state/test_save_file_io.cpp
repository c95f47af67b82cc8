// Saving to and loading from disk: the atomic write, failed writes, and files that are no saves.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/save_file.h"
#include "state/test_save_file_games.h"
#include "support/gone_process.h"
#include "support/read_only_folder.h"

namespace gusherton {
namespace {

namespace fs = std::filesystem;
using save_samples::BuildSampleGame;
using testing::GonePid;

// Reads the whole file. A missing or unreadable file gives an empty vector, because the stream
// iterators start out equal.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    // Truncates any earlier content, so the file holds exactly the given bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Names come back sorted, so tests can compare a folder's contents without depending on directory
// order.
std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A private folder, removed with everything in it at the end of the test.
class SaveFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place and creates the folder, readable only by its owner.
        std::string pattern = (fs::temp_directory_path() / "gusherton-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // Owner permissions are restored before removal, because a test may leave the folder
        // unwritable and remove_all would then fail. The error_code overloads keep TearDown from
        // throwing.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

// Saves a game to disk and loads it into a game built with a different seed and month count.
// Matching encodings show the load overwrote every saved field.
TEST_F(SaveFolder, SavedGameLoadsBackFromDisk) {
    const auto game = BuildSampleGame(24, 24);
    const fs::path path = folder_ / "game.sav";
    const SaveFileResult saved = SaveGame(*game, path);
    ASSERT_TRUE(saved.Ok) << saved.Message;
    EXPECT_TRUE(saved.Message.empty());
    // The file on disk must hold exactly the bytes EncodeSaveFile produces, and the folder must
    // hold nothing else.
    EXPECT_EQ(ReadBytes(path), EncodeSaveFile(*game));
    EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"game.sav"});

    auto loaded = BuildSampleGame(3, 3);
    LoadGameHost host;
    const SaveFileResult result = LoadGame(*loaded, path, host);
    ASSERT_TRUE(result.Ok) << result.Message;
    // The two games are compared through their encodings, which cover every saved field.
    EXPECT_EQ(EncodeSaveFile(*loaded), EncodeSaveFile(*game));
}

// SetSaveFileName stores the path as a string, and SaveGame and LoadGame called without a path use
// it.
TEST_F(SaveFolder, SaveFileNameNamesTheFileOfBothRoutines) {
    auto game = BuildSampleGame(2, 2);
    SetSaveFileName(*game, folder_ / "named.sav");
    EXPECT_EQ(game->SaveFileName, (folder_ / "named.sav").string());
    ASSERT_TRUE(SaveGame(*game).Ok);
    auto other = BuildSampleGame(5, 5);
    SetSaveFileName(*other, game->SaveFileName);
    LoadGameHost host;
    ASSERT_TRUE(LoadGame(*other, host).Ok);
    // The other game was built with 5 months, so reading 2 here proves the load replaced its
    // state.
    EXPECT_EQ(other->CurrentMonth, 2);
    EXPECT_EQ(other->SaveFileName, game->SaveFileName);
}

TEST_F(SaveFolder, SavingOverALongerFileReplacesItWholeAndKeepsItsPermissions) {
    const fs::path path = folder_ / "game.sav";
    // An old file of 6,000,000 bytes, larger than this save, so any leftover tail would show in
    // the byte comparison.
    WriteBytes(path, std::vector<uint8_t>(6000000, 0xAB));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const auto game = BuildSampleGame(1, 1);
    ASSERT_TRUE(SaveGame(*game, path).Ok);
    EXPECT_EQ(ReadBytes(path), EncodeSaveFile(*game));
    // Mode 0640 survives the save, which means owner read and write plus group read.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"game.sav"});
}

// The link itself stays a link, and the new bytes go to the file it points to.
TEST_F(SaveFolder, SavingThroughALinkReplacesTheFileItPointsTo) {
    const fs::path target = folder_ / "real.sav";
    const fs::path link = folder_ / "link.sav";
    WriteBytes(target, {1, 2, 3});
    fs::create_symlink(target, link);
    const auto game = BuildSampleGame(1, 1);
    ASSERT_TRUE(SaveGame(*game, link).Ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), EncodeSaveFile(*game));
}

// Temporary files are named ".<target>.<pid>.<n>.tmp". Only regular files of this target with a
// numeric counter whose writer process is gone are removed. Files of live processes, of this test
// process, links, folders, other targets and near-miss names are all kept.
TEST_F(SaveFolder, ASaveRemovesOnlyTheTemporaryFilesOfItsTargetWhoseWriterIsGone) {
    const std::string gone = std::to_string(GonePid());
    const std::string live = std::to_string(::getppid());  // the process that started this test
    const std::string self = std::to_string(::getpid());
    enum Kind { File, Link, Folder };
    const struct {
        std::string name;
        Kind kind;
        bool removed;
    } entries[] = {
        {".game.sav." + gone + ".0.tmp", File, true},
        {".game.sav." + gone + ".41.tmp", File, true},
        {".game.sav." + live + ".0.tmp", File, false},  // a save in progress in another process
        {".game.sav." + self + ".9999.tmp", File, false},
        {".game.sav." + gone + ".1.tmp", Link, false},
        {".game.sav." + gone + ".2.tmp", Folder, false},
        {".other.sav." + gone + ".0.tmp", File, false},  // another target's
        {"game.sav." + gone + ".0.tmp", File, false},
        {".game.sav." + gone + ".tmp", File, false},
        {".game.sav." + gone + ".0.tmp.keep", File, false},
        {".game.sav.x" + gone + ".0.tmp", File, false},
        {".game.sav.0.0.tmp", File, false},
    };
    // Target of the planted link. Its content must still be 7 afterwards, showing the link was not
    // followed.
    WriteBytes(folder_ / "elsewhere", {7});
    // The save itself and the link target are always expected to remain.
    std::vector<std::string> kept{"elsewhere", "game.sav"};
    for (const auto& e : entries) {
        const fs::path path = folder_ / e.name;
        if (e.kind == File) WriteBytes(path, {1, 2, 3});
        if (e.kind == Link) fs::create_symlink(folder_ / "elsewhere", path);
        if (e.kind == Folder) fs::create_directory(path);
        if (!e.removed) kept.push_back(e.name);
    }
    std::sort(kept.begin(), kept.end());
    const auto game = BuildSampleGame(1, 1);
    ASSERT_TRUE(SaveGame(*game, folder_ / "game.sav").Ok);
    EXPECT_EQ(FolderEntries(folder_), kept);
    EXPECT_EQ(ReadBytes(folder_ / "elsewhere"), std::vector<uint8_t>{7});
}

// Makes a folder refuse new files while it lives: by its permissions for an ordinary user, or by
// the immutable attribute for root, whom permissions do not stop.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const fs::path& folder) : folder_(folder) {
        // An ordinary user loses write permission on the folder, keeping only owner read and
        // execute.
        if (::geteuid() != 0) {
            fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
            mode_ = true;
            return;
        }
        fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // As root, the immutable flag is set through the folder's descriptor. If either ioctl
        // fails, immutable_ stays false, the folder stays writable, and Works reports false.
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            immutable_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~UnwritableFolder() {
        // Undoes only what the constructor did, so the fixture's TearDown can remove the folder.
        if (mode_) fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace);
        if (immutable_) {
            int flags = 0;
            ::ioctl(fd_, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    // Whether a new file really cannot be made in the folder.
    bool Works() const {
        const fs::path probe = folder_ / "probe";
        // O_EXCL makes the open create a new file or fail.
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        // A failed create means the folder really refuses new files.
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

private:
    fs::path folder_;
    int fd_ = -1;
    // True once the folder's permissions were replaced.
    bool mode_ = false;
    // True once the immutable flag was set, so the destructor clears it.
    bool immutable_ = false;
};

TEST_F(SaveFolder, WriteIntoAFolderThatCannotBeWrittenFailsAndLeavesTheOldFile) {
    const fs::path path = folder_ / "game.sav";
    const auto old = BuildSampleGame(3, 3);
    ASSERT_TRUE(SaveGame(*old, path).Ok);
    const std::vector<uint8_t> oldBytes = ReadBytes(path);
    const auto game = BuildSampleGame(9, 9);
    {
        // The scope releases the lock before the old bytes and folder entries are checked.
        UnwritableFolder lock(folder_);
        // Skips rather than fails when neither way of locking the folder takes effect.
        if (!lock.Works()) GTEST_SKIP() << "this machine cannot make a folder unwritable for this user";
        const SaveFileResult result = SaveGame(*game, path);
        EXPECT_FALSE(result.Ok);
        // The message must name the path and say the earlier file is unchanged.
        EXPECT_NE(result.Message.find(path.string()), std::string::npos) << result.Message;
        EXPECT_NE(result.Message.find("unchanged"), std::string::npos) << result.Message;
    }
    EXPECT_EQ(ReadBytes(path), oldBytes);
    EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"game.sav"});
}

// A saved game its owner has made read-only is refused as a read-only folder refuses it, by its name
// or through a link, and stays byte for byte as it was.
TEST_F(SaveFolder, SavingOverAFileItsOwnerMadeReadOnlyIsRefusedAndLeavesIt) {
    const fs::path path = folder_ / "kept.sav";
    const fs::path link = folder_ / "link.sav";
    const auto old = BuildSampleGame(3, 3);
    ASSERT_TRUE(SaveGame(*old, path).Ok);
    fs::create_symlink(path, link);
    const std::vector<uint8_t> oldBytes = ReadBytes(path);
    const auto game = BuildSampleGame(9, 9);
    {
        // The lock lasts for the block, covering both saves below.
        const testing::ReadOnlyFile lock(path);
        ASSERT_TRUE(lock.Works()) << lock.Describe();
        // Saving through the link must be refused just as saving by the file's own name is.
        for (const fs::path& target : {path, link}) {
            const SaveFileResult result = SaveGame(*game, target);
            EXPECT_FALSE(result.Ok);
            EXPECT_EQ(result.Message, "The game could not be saved to \"" + target.string() +
                                          "\": Permission denied. Any earlier file of that name is unchanged.");
        }
    }
    EXPECT_EQ(ReadBytes(path), oldBytes);
    EXPECT_EQ(FolderEntries(folder_), (std::vector<std::string>{"kept.sav", "link.sav"}));
}

// A 60-month game is saved under a file-size limit, and the save must fail without touching the
// old 3-month file.
TEST_F(SaveFolder, WriteCutShortByAFullDiskFailsAndLeavesTheOldFile) {
    const fs::path path = folder_ / "game.sav";
    const auto old = BuildSampleGame(3, 3);
    ASSERT_TRUE(SaveGame(*old, path).Ok);
    const std::vector<uint8_t> oldBytes = ReadBytes(path);
    const auto game = BuildSampleGame(60, 60);

    // A file-size limit below the new file's size: the write stops part-way, as on a full disk.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // 100,000 bytes, the limit the 60-month file has to exceed for the write to stop part-way.
    limited.rlim_cur = 100000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const SaveFileResult result = SaveGame(*game, path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message.find("too large"), std::string::npos) << result.Message;
    EXPECT_EQ(ReadBytes(path), oldBytes);
    EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"game.sav"});
}

// Each path fails for a different reason: its parent is a file, its parent is missing, it names a
// folder, or it ends in a separator and names no file.
TEST_F(SaveFolder, SavesThatCannotBeMadeReportWhy) {
    const auto game = BuildSampleGame(2, 2);
    WriteBytes(folder_ / "plain-file", {7});
    fs::create_directory(folder_ / "a-folder");
    const struct {
        fs::path path;
        const char* reason;
    } cases[] = {
        {folder_ / "plain-file" / "game.sav", "Not a directory"},
        {folder_ / "missing" / "game.sav", "No such file or directory"},
        {folder_ / "a-folder", "it is a folder"},
        {folder_ / "", "the path names no file"},
    };
    for (const auto& c : cases) {
        const SaveFileResult result = SaveGame(*game, c.path);
        EXPECT_FALSE(result.Ok) << c.path;
        EXPECT_NE(result.Message.find(c.reason), std::string::npos) << result.Message;
    }
    // No failed save may touch or create anything: the plain file keeps its byte and the folder
    // stays empty.
    EXPECT_EQ(ReadBytes(folder_ / "plain-file"), std::vector<uint8_t>{7});
    EXPECT_TRUE(fs::is_empty(folder_ / "a-folder"));
    EXPECT_EQ(FolderEntries(folder_), (std::vector<std::string>{"a-folder", "plain-file"}));
}

// Each break puts one count outside what the writer accepts, on a fresh game. The old two-byte
// file must survive every attempt.
TEST_F(SaveFolder, GameBeyondTheFileLimitsIsNotWritten) {
    const fs::path path = folder_ / "game.sav";
    WriteBytes(path, {9, 9});
    const std::vector<std::function<void(GameState&)>> breaks = {
        [](GameState& g) { g.Counties[4].NumPlots = 256; },
        [](GameState& g) { g.Counties[1].NumPlots = 1; },
        [](GameState& g) { g.CurrentMonth = 121; },
        [](GameState& g) { g.CurrentMonth = 0; },
        [](GameState& g) { g.LoanCount = static_cast<int16_t>(g.Loans.size()); },
        [](GameState& g) { g.LoanCount = -1; },
        [](GameState& g) { g.GraphSetCount = 21; },
        [](GameState& g) { g.GraphSets[1].Count = 7; },
    };
    for (size_t i = 0; i < breaks.size(); ++i) {
        auto game = BuildSampleGame(2, 2);
        breaks[i](*game);
        const SaveFileResult result = SaveGame(*game, path);
        EXPECT_FALSE(result.Ok) << i;
        EXPECT_NE(result.Message.find("could not be saved"), std::string::npos) << result.Message;
        EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{9, 9})) << i;
    }
}

// Each case must fail with a message holding both the file's name and the reason, and must leave
// the game in play unchanged.
TEST_F(SaveFolder, FilesThatAreNoSavedGameAreRefusedWithTheirName) {
    WriteBytes(folder_ / "short.sav", {1, 2, 3});
    fs::create_directory(folder_ / "folder.sav");
    {
        // Sparse, so it takes no room: one byte beyond what a load reads.
        const int fd = ::open((folder_ / "huge.sav").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        // ftruncate makes the file sparse at one byte past kMaxSaveFileBytes, so it takes no disk
        // space.
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxSaveFileBytes) + 1), 0);
        ::close(fd);
    }
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"missing.sav", "No such file or directory"},
        {"folder.sav", "it is a folder"},
        {"huge.sav", "far too large"},
        {"short.sav", "the file ends too early"},
    };
    auto game = BuildSampleGame(4, 4);
    const std::vector<uint8_t> before = EncodeSaveFile(*game);
    for (const auto& c : cases) {
        LoadGameHost host;
        const SaveFileResult result = LoadGame(*game, folder_ / c.name, host);
        EXPECT_FALSE(result.Ok) << c.name;
        EXPECT_NE(result.Message.find(c.name), std::string::npos) << result.Message;
        EXPECT_NE(result.Message.find(c.reason), std::string::npos) << result.Message;
    }
    // The encoding taken before the loads must match the one after, showing no failed load changed
    // the game.
    EXPECT_EQ(EncodeSaveFile(*game), before);
}

TEST_F(SaveFolder, LoadingANamedPipeIsRefusedAtOnceWithoutWaitingForAWriter) {
    const fs::path pipe = folder_ / "pipe.sav";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto game = BuildSampleGame(4, 4);
    const std::vector<uint8_t> before = EncodeSaveFile(*game);
    // The load runs on another thread, so a load that blocks on the pipe cannot hang the test.
    std::future<SaveFileResult> load = std::async(std::launch::async, [&] {
        LoadGameHost host;
        return LoadGame(*game, pipe, host);
    });
    // A load that opens the pipe for reading waits for a writer: only then does the test give it one,
    // so that it ends and the test can fail instead of hanging.
    if (load.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        // O_NONBLOCK keeps this open from waiting in turn. Opening a pipe as a writer releases the
        // blocked reader, which then sees end of file.
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        load.wait();
        FAIL() << "the load waited for a writer to the pipe";
    }
    // The load finished on its own, so the refusal must name the pipe and say it is not a file.
    const SaveFileResult result = load.get();
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message.find("pipe.sav"), std::string::npos) << result.Message;
    EXPECT_NE(result.Message.find("it is not a file"), std::string::npos) << result.Message;
    EXPECT_EQ(EncodeSaveFile(*game), before);
}

}  // namespace
}  // namespace gusherton
