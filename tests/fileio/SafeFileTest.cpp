// The safe writer: the old content survives everything but a commit, and
// links, permissions, devices and pipes are treated as a user expects.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "fileio/FileDescriptor.h"
#include "fileio/SafeFile.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"
#include "tests/fixtures/SmallDisk.h"

namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

class SafeFileTest : public testing::Test {
  protected:
    ScratchDirectory scratch_;
    const std::string path_ = scratch_ / "week.PT7";
};

TEST_F(SafeFileTest, AppendsBecomeTheWholeContentOnlyAtCommit) {
    WriteBytes(path_, "an older, longer file that must not leave a tail behind");
    const std::string large(200000, 'x');
    SafeFile file(path_);
    ASSERT_EQ(file.Error(), 0);

    EXPECT_EQ(file.Append("quorvel"), 0);
    EXPECT_EQ(file.Append(""), 0);
    EXPECT_EQ(file.Append(" 1.500000 "), 0);
    EXPECT_EQ(file.Append(large), 0);
    EXPECT_EQ(ReadBytes(path_), "an older, longer file that must not leave a tail behind");

    EXPECT_EQ(file.Commit(), 0);
    EXPECT_EQ(ReadBytes(path_), "quorvel 1.500000 " + large);
    EXPECT_EQ(Listing(scratch_.Path()), Names{"week.PT7"});
    EXPECT_EQ(file.Append("more"), EBADF);
    EXPECT_EQ(ReadBytes(path_), "quorvel 1.500000 " + large);
}

TEST_F(SafeFileTest, OneCallWritesAWholeContent) {
    EXPECT_EQ(WriteFileSafely(path_, "quorvel 1.500000 "), 0);
    EXPECT_EQ(ReadBytes(path_), "quorvel 1.500000 ");
    EXPECT_EQ(Listing(scratch_.Path()), Names{"week.PT7"});
}

struct AbandonCase {
    const char* Name;
    bool Explicitly;  // Abandon() rather than the end of the object's life
    bool OldFile;
};

class SafeFileAbandonTest : public SafeFileTest, public testing::WithParamInterface<AbandonCase> {};

TEST_P(SafeFileAbandonTest, LeavesTheOldFileWholeAndNoStray) {
    if (GetParam().OldFile) WriteBytes(path_, "old");
    {
        SafeFile file(path_);
        ASSERT_EQ(file.Append("quorvel 1.500000 "), 0);
        if (GetParam().Explicitly) {
            file.Abandon();
            EXPECT_EQ(file.Commit(), EBADF);
        }
    }
    if (GetParam().OldFile) {
        EXPECT_EQ(ReadBytes(path_), "old");
        EXPECT_EQ(Listing(scratch_.Path()), Names{"week.PT7"});
    } else {
        EXPECT_EQ(Listing(scratch_.Path()), Names{});
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, SafeFileAbandonTest,
                         testing::Values(AbandonCase{"AbandonedOverAnOldFile", true, true},
                                         AbandonCase{"AbandonedNewFile", true, false},
                                         AbandonCase{"DroppedOverAnOldFile", false, true},
                                         AbandonCase{"DroppedNewFile", false, false}),
                         [](const testing::TestParamInfo<AbandonCase>& info) {
                             return info.param.Name;
                         });

TEST_F(SafeFileTest, StreamThatOutgrowsTheDiskFailsAndKeepsTheOldFile) {
    SmallDisk disk(scratch_.Path() / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    const std::string path = scratch_ / "disk/week.PT7";
    WriteBytes(path, "old");

    SafeFile file(path);
    ASSERT_EQ(file.Error(), 0);
    const std::string piece(std::size_t{16} * 1024, 'x');
    int appendError = 0;
    for (int count = 0; count < 8 && appendError == 0; ++count) appendError = file.Append(piece);
    EXPECT_EQ(appendError, ENOSPC);
    EXPECT_EQ(file.Append("after the failure"), ENOSPC);

    EXPECT_EQ(file.Commit(), ENOSPC);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(Listing(scratch_.Path() / "disk"), Names{"week.PT7"});
}

struct RefusalCase {
    const char* Name;
    std::string Path;  // under the scratch directory, which holds a file "file"
    int Error;
};

class SafeFileRefusalTest : public SafeFileTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(SafeFileRefusalTest, FailsBeforeAnyByteAndChangesNothing) {
    WriteBytes(scratch_ / "file", "old");
    fs::create_directory(scratch_ / "folder");
    fs::create_symlink("loop-b", scratch_ / "loop-a");
    fs::create_symlink("loop-a", scratch_ / "loop-b");
    const Names before = Listing(scratch_.Path());
    const std::string path = GetParam().Path.empty() ? "" : scratch_ / GetParam().Path;

    SafeFile file(path);
    EXPECT_EQ(file.Error(), GetParam().Error);
    EXPECT_EQ(file.Append("quorvel"), GetParam().Error);
    EXPECT_EQ(file.Commit(), GetParam().Error);

    EXPECT_EQ(Listing(scratch_.Path()), before);
    EXPECT_EQ(ReadBytes(scratch_ / "file"), "old");
    EXPECT_TRUE(Listing(scratch_.Path() / "folder").empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, SafeFileRefusalTest,
                         testing::Values(RefusalCase{"EmptyPath", "", ENOENT},
                                         RefusalCase{"Directory", "folder", EISDIR},
                                         RefusalCase{"DirectoryWithSlash", "folder/", EISDIR},
                                         RefusalCase{"MissingFolder", "missing/week.PT7", ENOENT},
                                         RefusalCase{"MissingNameWithSlash", "week.PT7/", EISDIR},
                                         RefusalCase{"FileAsFolder", "file/week.PT7", ENOTDIR},
                                         RefusalCase{"FileWithSlash", "file/", ENOTDIR},
                                         RefusalCase{"LinkLoop", "loop-a", ELOOP}),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             return info.param.Name;
                         });

struct PermissionCase {
    const char* Name;
    mode_t Existing;  // the replaced file's bits
};

class SafeFilePermissionTest : public SafeFileTest,
                               public testing::WithParamInterface<PermissionCase> {};

TEST_P(SafeFilePermissionTest, ReplacedFileKeepsItsPermissionsAndNewFileFollowsTheUmask) {
    const std::string existing = scratch_ / "existing.PT7";
    WriteBytes(existing, "old");
    fs::permissions(existing, static_cast<fs::perms>(GetParam().Existing));
    const mode_t previousMask = ::umask(027);

    const int replaced = WriteFileSafely(existing, "new");
    const int created = WriteFileSafely(scratch_ / "new.PT7", "new");
    ::umask(previousMask);

    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(ReadBytes(existing), "new");
    EXPECT_EQ(Permissions(existing), GetParam().Existing);
    EXPECT_EQ(Permissions(scratch_ / "new.PT7"), 0640u);
    EXPECT_EQ(Listing(scratch_.Path()), (Names{"existing.PT7", "new.PT7"}));
}

INSTANTIATE_TEST_SUITE_P(Bits, SafeFilePermissionTest,
                         testing::Values(PermissionCase{"AsTheUmaskGives", 0640},
                                         PermissionCase{"NarrowerThanTheUmask", 0600},
                                         PermissionCase{"OtherThanTheUmask", 0604}),
                         [](const testing::TestParamInfo<PermissionCase>& info) {
                             return info.param.Name;
                         });

TEST_F(SafeFileTest, WritingThroughALinkReplacesTheFileItPointsTo) {
    fs::create_directory(scratch_ / "real");
    WriteBytes(scratch_ / "real/week.PT7", "old");
    fs::create_symlink("real/week.PT7", scratch_ / "link.PT7");
    fs::create_symlink("link.PT7", scratch_ / "link-to-link.PT7");
    fs::create_symlink("real/new.PT7", scratch_ / "dangling.PT7");

    EXPECT_EQ(WriteFileSafely(scratch_ / "link-to-link.PT7", "replaced"), 0);
    EXPECT_EQ(WriteFileSafely(scratch_ / "dangling.PT7", "created"), 0);

    EXPECT_TRUE(fs::is_symlink(scratch_ / "link.PT7"));
    EXPECT_TRUE(fs::is_symlink(scratch_ / "link-to-link.PT7"));
    EXPECT_TRUE(fs::is_symlink(scratch_ / "dangling.PT7"));
    EXPECT_EQ(ReadBytes(scratch_ / "real/week.PT7"), "replaced");
    EXPECT_EQ(ReadBytes(scratch_ / "real/new.PT7"), "created");
    EXPECT_EQ(Listing(scratch_.Path() / "real"), (Names{"new.PT7", "week.PT7"}));
}

// A pipe has no content to protect: it is written in place, never renamed
// over, and one that nobody reads fails at once instead of hanging.
TEST_F(SafeFileTest, PipeIsWrittenInPlace) {
    const std::string pipe = scratch_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(SafeFile(pipe).Error(), ENXIO);

    FileDescriptor reader(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
    ASSERT_TRUE(reader.IsOpen());
    SafeFile file(pipe);
    EXPECT_EQ(file.Append("through "), 0);
    EXPECT_EQ(file.Append("the pipe"), 0);
    EXPECT_EQ(file.Commit(), 0);

    char received[64] = {};
    EXPECT_EQ(::read(reader.Get(), received, sizeof received), 16);
    EXPECT_STREQ(received, "through the pipe");
    struct stat status;
    ASSERT_EQ(::lstat(pipe.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(Listing(scratch_.Path()), Names{"pipe"});
}

}  // namespace
