// Many files committed together: nothing shows before Commit, an abandoned
// batch leaves no trace, and a replaced file keeps what SafeFile keeps.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "fileio/FileBatch.h"
#include "fileio/SystemError.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

// Each test works in its own scratch folder, so a full listing of it shows a leftover working file
// as well as the files meant to be there.
class FileBatchTest : public testing::Test {
  protected:
    std::string Path(const std::string& name) const { return scratch_ / name; }

    ScratchDirectory scratch_;
};

TEST_F(FileBatchTest, FilesShowOnlyOnceCommittedAndLeaveNoFreshFile) {
    // b.PT7 exists and a.PT7 does not, so one batch covers both replacing a file and creating one.
    WriteBytes(Path("b.PT7"), "old b");
    ::chmod(Path("b.PT7").c_str(), 0640);
    // Fixed so that the bits of the new file are known: 0666 without 022 is 0644. The umask
    // belongs to the whole process, hence the restore after Commit.
    const mode_t umask = ::umask(022);
    FileBatch batch(3);
    ASSERT_EQ(batch.Add(Path("a.PT7"), "new a"), std::error_code());
    ASSERT_EQ(batch.Add(Path("b.PT7"), "new b"), std::error_code());
    // Prepare may do its work beside the targets, but the targets themselves must not change
    // before Commit.
    ASSERT_EQ(batch.Prepare(), std::error_code());
    EXPECT_EQ(ReadBytes(Path("b.PT7")), "old b");
    EXPECT_FALSE(fs::exists(Path("a.PT7")));

    ASSERT_EQ(batch.Commit(), std::error_code());
    ::umask(umask);
    EXPECT_EQ(ReadBytes(Path("a.PT7")), "new a");
    EXPECT_EQ(ReadBytes(Path("b.PT7")), "new b");
    // The replaced file keeps the 0640 of the old one rather than taking the 0644 that a new file
    // gets.
    EXPECT_EQ(Permissions(Path("b.PT7")), 0640u);
    EXPECT_EQ(Permissions(Path("a.PT7")), 0644u) << "the umask's";
    EXPECT_EQ(Listing(scratch_.Path()), (Names{"a.PT7", "b.PT7"}));
}

TEST_F(FileBatchTest, LinkIsFollowedToTheFileItNames) {
    WriteBytes(Path("target.PT7"), "old");
    fs::create_symlink("target.PT7", Path("link.PT7"));
    FileBatch batch(1);
    ASSERT_EQ(batch.Add(Path("link.PT7"), "new"), std::error_code());
    // Commit works without a Prepare before it.
    ASSERT_EQ(batch.Commit(), std::error_code());
    EXPECT_TRUE(fs::is_symlink(Path("link.PT7")));
    EXPECT_EQ(ReadBytes(Path("target.PT7")), "new");
}

struct RefusedTarget {
    const char* Name;
    const char* Path;  // in the scratch folder, which holds a folder "dir" and a pipe "pipe"
    int Error;
};

// Each target is added after a good one, to show that a refusal undoes earlier additions too.
class RefusedTargets : public FileBatchTest, public testing::WithParamInterface<RefusedTarget> {};

// The failure comes at Add, naming the file, and abandons what came before.
TEST_P(RefusedTargets, FailAtAddAndAbandonTheBatch) {
    fs::create_directory(Path("dir"));
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    FileBatch batch(2);
    ASSERT_EQ(batch.Add(Path("first.PT7"), "first"), std::error_code());
    EXPECT_EQ(batch.Add(Path(GetParam().Path), "second"), SystemError(GetParam().Error));
    EXPECT_EQ(batch.FailedPath(), Path(GetParam().Path));
    // The error sticks: Commit returns what Add returned and commits nothing.
    EXPECT_EQ(batch.Commit(), SystemError(GetParam().Error));
    // The batch is still alive here, so first.PT7 and its working file must be gone because of the
    // failed Add, not because of the destructor.
    EXPECT_EQ(Listing(scratch_.Path()), (Names{"dir", "pipe"}));
}

INSTANTIATE_TEST_SUITE_P(FileBatch, RefusedTargets,
                         testing::Values(RefusedTarget{"Directory", "dir", EISDIR},
                                         RefusedTarget{"MissingFolder", "none/x.PT7", ENOENT},
                                         RefusedTarget{"Pipe", "pipe", ENOTSUP}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The number given to the constructor is a fixed limit on files. The second Add is refused with
// ENOBUFS instead of the batch growing.
TEST_F(FileBatchTest, MoreFilesThanItsRoomAreRefused) {
    FileBatch batch(1);
    ASSERT_EQ(batch.Add(Path("a"), "a"), std::error_code());
    EXPECT_EQ(batch.Add(Path("b"), "b"), SystemError(ENOBUFS));
}

TEST_F(FileBatchTest, AbandonedBatchLeavesTheOldFiles) {
    WriteBytes(Path("a.PT7"), "old a");
    {
        // The block destroys the batch without a Commit. It is already prepared by then, so the
        // destructor must also clear away finished working files.
        FileBatch batch(2);
        ASSERT_EQ(batch.Add(Path("a.PT7"), "new a"), std::error_code());
        ASSERT_EQ(batch.Add(Path("b.PT7"), "new b"), std::error_code());
        ASSERT_EQ(batch.Prepare(), std::error_code());
    }
    EXPECT_EQ(ReadBytes(Path("a.PT7")), "old a");
    EXPECT_EQ(Listing(scratch_.Path()), (Names{"a.PT7"}));
}

// Renames are one at a time: a folder gone before its turn fails the
// commit there; the files before it are committed, those after abandoned.
TEST_F(FileBatchTest, CommitStoppedHalfWayKeepsWhatWasCommitted) {
    for (const char* folder : {"one", "two", "three"}) fs::create_directory(Path(folder));
    FileBatch batch(3);
    for (const char* folder : {"one", "two", "three"})
        ASSERT_EQ(batch.Add(Path(std::string(folder) + "/x.PT7"), folder), std::error_code());
    // Must come before the rename below, so that the fresh files already lie in their folders when
    // "two" is moved away.
    ASSERT_EQ(batch.Prepare(), std::error_code());
    fs::rename(Path("two"), Path("moved"));

    // Files are committed in the order they were added: one/x.PT7 is in place, two/x.PT7 fails
    // with ENOENT, and three/x.PT7 is not tried.
    EXPECT_EQ(batch.Commit(), SystemError(ENOENT));
    EXPECT_EQ(batch.FailedPath(), Path("two/x.PT7"));
    EXPECT_EQ(ReadBytes(Path("one/x.PT7")), "one");
    EXPECT_EQ(Listing(Path("moved")).size(), 1u) << "its fresh file, moved with it";
    // The fresh file for the third folder is removed as soon as Commit fails, while the batch
    // still exists.
    EXPECT_EQ(Listing(Path("three")), Names{});
}

}  // namespace
