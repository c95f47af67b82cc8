// Whole files on disk as the BMP writer and the save file write and read them: the replacement of a
// file beside itself, its failures in the writer's words, the temporaries of gone writers, and
// reading a file whole within a limit.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "state/bmp_writer.h"
#include "state/file_io.h"
#include "support/gone_process.h"
#include "support/read_only_folder.h"

namespace gusherton {
namespace {

namespace fs = std::filesystem;
using testing::GonePid;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

class FileFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "gusherton-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

// A county picture replaces the one before it whole and, like a save, takes away what writers that
// are gone left beside it; a live writer's temporary stays.
TEST_F(FileFolder, TheBmpWriterReplacesAFileWholeAndRemovesTheTemporariesOfGoneWriters) {
    const std::string gone = ".Countytemp3.bmp." + std::to_string(GonePid()) + ".0.tmp";
    const std::string live = ".Countytemp3.bmp." + std::to_string(::getppid()) + ".0.tmp";
    WriteText(folder_ / "Countytemp3.bmp", std::string(100000, 'x'));
    WriteText(folder_ / gone, "left");
    WriteText(folder_ / live, "writing");
    EXPECT_EQ(WriteFileReplacing(folder_ / "Countytemp3.bmp", Bytes("BM new")), "");
    EXPECT_EQ(ReadText(folder_ / "Countytemp3.bmp"), "BM new");
    EXPECT_EQ(FolderEntries(folder_), (std::vector<std::string>{live, "Countytemp3.bmp"}));
}

TEST_F(FileFolder, TheBmpWriterSaysWhichStepFailed) {
    fs::create_directory(folder_ / "a-folder");
    const fs::path missing = folder_ / "missing" / "test.log";
    const std::string created = WriteFileReplacing(missing, Bytes("note"));
    EXPECT_EQ(created.rfind("cannot create " + (folder_ / "missing" / ".test.log.").string(), 0), 0u) << created;
    EXPECT_EQ(WriteFileReplacing(folder_ / "a-folder", Bytes("note")),
              "cannot replace " + (folder_ / "a-folder").string() + ": it is a folder");
    EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"a-folder"});
    EXPECT_TRUE(fs::is_empty(folder_ / "a-folder"));
}

TEST_F(FileFolder, ReplaceFileSaysTheStepAndTheReason) {
    WriteText(folder_ / "plain-file", "x");
    const struct {
        fs::path Target;
        ReplaceStep Step;
        std::string Reason;
    } cases[] = {
        {folder_ / "plain-file" / "game.sav", ReplaceStep::Create, "Not a directory"},
        {folder_ / "missing" / "game.sav", ReplaceStep::Create, "No such file or directory"},
        {folder_, ReplaceStep::Target, "it is a folder"},
        {folder_ / "", ReplaceStep::Target, "the path names no file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Target.string());
        for (FileSync sync : {FileSync::Synced, FileSync::NotSynced}) {
            const auto failure = ReplaceFile(c.Target, Bytes("new"), sync);
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->Step, c.Step);
            EXPECT_EQ(failure->Reason, c.Reason);
        }
    }
    EXPECT_EQ(ReadText(folder_ / "plain-file"), "x");
    EXPECT_EQ(FolderEntries(folder_), std::vector<std::string>{"plain-file"});
}

// A file its owner has made read-only is not replaced, by its name or through a link to it: nothing
// is written and no temporary file is left. Root, whom no permission stops, replaces it, keeping its
// mode.
TEST_F(FileFolder, AFileTheUserMayNotWriteIsKeptAsItIs) {
    const fs::path kept = folder_ / "kept.sav";
    const fs::path link = folder_ / "link.sav";
    WriteText(kept, "old");
    fs::create_symlink(kept, link);
    {
        const testing::ReadOnlyFile lock(kept);
        ASSERT_TRUE(lock.Works()) << lock.Describe();
        for (const fs::path& target : {kept, link}) {
            SCOPED_TRACE(target.string());
            for (FileSync sync : {FileSync::Synced, FileSync::NotSynced}) {
                const auto failure = ReplaceFile(target, Bytes("new"), sync);
                ASSERT_TRUE(failure.has_value());
                EXPECT_EQ(failure->Step, ReplaceStep::Target);
                EXPECT_EQ(failure->Reason, "Permission denied");
                EXPECT_TRUE(failure->Temporary.empty());
            }
        }
        EXPECT_EQ(WriteFileReplacing(kept, Bytes("BM new")), "cannot replace " + kept.string() + ": Permission denied");
    }
    EXPECT_EQ(ReadText(kept), "old");
    EXPECT_EQ(FolderEntries(folder_), (std::vector<std::string>{"kept.sav", "link.sav"}));

    // Root, with the capability that overrides permissions (a container may run root without it).
    ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
    if (::geteuid() != 0 || ::faccessat(AT_FDCWD, kept.c_str(), W_OK, AT_EACCESS) != 0) return;
    EXPECT_EQ(ReplaceFile(kept, Bytes("new"), FileSync::Synced), std::nullopt);
    EXPECT_EQ(ReadText(kept), "new");
    EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(FileFolder, AFileIsReadWholeUpToItsLimit) {
    WriteText(folder_ / "ten", "0123456789");
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadWholeFile(folder_ / "ten", 10, "too large", bytes), std::nullopt);
    EXPECT_EQ(bytes, Bytes("0123456789"));
    EXPECT_EQ(ReadWholeFile(folder_ / "ten", 9, "too large", bytes), "too large");
    EXPECT_EQ(ReadWholeFile(folder_, 10, "too large", bytes), "it is a folder");
    EXPECT_EQ(ReadWholeFile(folder_ / "none", 10, "too large", bytes), "No such file or directory");
}

TEST(ProcessIsGone, OnlyForAProcessThatHasEnded) {
    EXPECT_TRUE(ProcessIsGone(GonePid()));
    EXPECT_FALSE(ProcessIsGone(::getpid()));
    EXPECT_FALSE(ProcessIsGone(::getppid()));
}

}  // namespace
}  // namespace gusherton
