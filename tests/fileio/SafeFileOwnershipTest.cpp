// Whose a saved file is and who may read it: the owner, the group and the
// permission bits survive a save, the set-ID bits do not, and a file that
// cannot be replaced without changing its owner, or in a folder that cannot
// be written, is overwritten in place, never at the cost of its content.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "fileio/SafeFile.h"
#include "fileio/SystemError.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"
#include "tests/fixtures/SmallDisk.h"
#include "tests/fixtures/Unprivileged.h"

namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

constexpr uid_t Nobody = 65534;

struct Ownership {
    uid_t Owner;
    gid_t Group;
    mode_t Bits;
    ino_t Inode;
};

Ownership OwnershipOf(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) return {~uid_t{0}, ~gid_t{0}, ~mode_t{0}, 0};
    return {status.st_uid, status.st_gid, status.st_mode & 07777, status.st_ino};
}

class SafeFileOwnershipTest : public testing::Test {
  protected:
    void SetUp() override { fs::permissions(scratch_.Path(), fs::perms::all); }

    ScratchDirectory scratch_;
    const std::string path_ = scratch_ / "week.PT7";
};

TEST_F(SafeFileOwnershipTest, RootSavingAnotherUsersFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    WriteBytes(path_, "old");
    ASSERT_EQ(::chown(path_.c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);

    EXPECT_EQ(WriteFileSafely(path_, "new"), std::error_code());
    EXPECT_EQ(ReadBytes(path_), "new");
    const Ownership after = OwnershipOf(path_);
    EXPECT_EQ(after.Owner, Nobody);
    EXPECT_EQ(after.Group, Nobody);
    EXPECT_EQ(after.Bits, 0640u);
    EXPECT_EQ(Listing(scratch_.Path()), Names{"week.PT7"});
}

struct SetIdCase {
    const char* Name;
    mode_t Before;
    mode_t After;
};

class SafeFileSetIdTest : public SafeFileOwnershipTest,
                          public testing::WithParamInterface<SetIdCase> {};

TEST_P(SafeFileSetIdTest, SetIdBitsAreClearedAndTheOthersKept) {
    WriteBytes(path_, "old");
    ASSERT_EQ(::chmod(path_.c_str(), GetParam().Before), 0);
    EXPECT_EQ(WriteFileSafely(path_, "new"), std::error_code());
    EXPECT_EQ(ReadBytes(path_), "new");
    EXPECT_EQ(OwnershipOf(path_).Bits, GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(Bits, SafeFileSetIdTest,
                         testing::Values(SetIdCase{"SetUserId", 04755, 0755},
                                         SetIdCase{"SetGroupId", 02750, 0750},
                                         SetIdCase{"Both", 06700, 0700}),
                         [](const testing::TestParamInfo<SetIdCase>& info) {
                             return info.param.Name;
                         });

// Every change of permission bits refused, as by a file system that keeps
// none: the fresh file then shows the bits it was created with.
void RefuseModeChanges() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fchmod, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fchmodat, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_chmod, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        ::_exit(2);
    }
}

// The new content of a private file is never readable by others, not even
// for the moment between creating the fresh file and setting its bits.
TEST_F(SafeFileOwnershipTest, FreshFileIsCreatedWithTheFinalBits) {
    WriteBytes(path_, "old");
    ASSERT_EQ(::chmod(path_.c_str(), 0600), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::umask(0);
        RefuseModeChanges();
        ::_exit(!WriteFileSafely(path_, "new") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "cannot install the filter";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(path_), "new");
    EXPECT_EQ(OwnershipOf(path_).Bits, 0600u);
}

struct InPlaceCase {
    const char* Name;
    mode_t FolderBits;  // of a folder owned by root
    uid_t FileOwner;
    mode_t FileBits;
};

class SafeFileInPlaceTest : public SafeFileOwnershipTest,
                            public testing::WithParamInterface<InPlaceCase> {};

// Saved by nobody: the file is the same file afterwards, with the same
// owner and bits, and holds exactly the new content.
TEST_P(SafeFileInPlaceTest, FileThatCannotBeReplacedIsOverwrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up another user's files";
    const InPlaceCase& c = GetParam();
    const fs::path folder = scratch_.Path() / "shared";
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), c.FolderBits), 0);
    const std::string path = (folder / "week.PT7").string();
    WriteBytes(path, "an older content, longer than the new one");
    ASSERT_EQ(::chown(path.c_str(), c.FileOwner, c.FileOwner), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.FileBits), 0);
    const Ownership before = OwnershipOf(path);

    enum { Passed, SaveFailed };
    const int verdict = RunUnprivileged(
        {path}, [&path] { return !WriteFileSafely(path, "new") ? Passed : SaveFailed; });
    ASSERT_NE(verdict, CannotDropRights);
    if (verdict == CannotReach) GTEST_SKIP() << "nobody cannot reach " << path;
    EXPECT_EQ(verdict, Passed);
    EXPECT_EQ(ReadBytes(path), "new");
    const Ownership after = OwnershipOf(path);
    EXPECT_EQ(after.Inode, before.Inode);
    EXPECT_EQ(after.Owner, before.Owner);
    EXPECT_EQ(after.Group, before.Group);
    EXPECT_EQ(after.Bits, before.Bits);
    EXPECT_EQ(Listing(folder), Names{"week.PT7"});
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, SafeFileInPlaceTest,
    testing::Values(InPlaceCase{"FolderCannotBeWritten", 0755, Nobody, 0644},
                    InPlaceCase{"OwnerCannotBeKept", 0777, 0, 0666},
                    InPlaceCase{"OwnerCannotBeKeptInAStickyFolder", 01777, 0, 0666}),
    [](const testing::TestParamInfo<InPlaceCase>& info) { return info.param.Name; });

TEST_F(SafeFileOwnershipTest, SecondSaveInPlaceOfAFileBeingSavedFails) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up another user's files";
    const fs::path folder = scratch_.Path() / "shared";
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    const std::string path = (folder / "week.PT7").string();
    WriteBytes(path, "old");
    ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);

    enum { Passed, SecondNotRefused, FirstFailed };
    const int verdict = RunUnprivileged({path}, [&path] {
        SafeFile first(path);
        if (first.Append("first")) return FirstFailed;
        SafeFile second(path);
        if (second.Error() != SystemError(EWOULDBLOCK)) return SecondNotRefused;
        return !first.Commit() ? Passed : FirstFailed;
    });
    ASSERT_NE(verdict, CannotDropRights);
    if (verdict == CannotReach) GTEST_SKIP() << "nobody cannot reach " << path;
    EXPECT_EQ(verdict, Passed);
    EXPECT_EQ(ReadBytes(path), "first");
}

// In place, the new length is reserved before the old content is touched:
// a disk too full for it fails the save and leaves the old file whole.
TEST_F(SafeFileOwnershipTest, InPlaceSaveOnAFullDiskKeepsTheOldContent) {
    SmallDisk disk(scratch_.Path() / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    const fs::path folder = scratch_.Path() / "disk";
    const std::string path = (folder / "week.PT7").string();
    const std::string old = "quorvel 40.000000 4.500000 ";
    WriteBytes(path, old);
    ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    disk.Fill();

    const std::string large(std::size_t{20} * 1024, 'x');
    enum { Passed, WrongError, Changed };
    int verdict = RunUnprivileged({path}, [&] {
        if (WriteFileSafely(path, large) != SystemError(ENOSPC)) return WrongError;
        return ReadBytes(path) == old ? Passed : Changed;
    });
    ASSERT_NE(verdict, CannotDropRights);
    if (verdict == CannotReach) GTEST_SKIP() << "nobody cannot reach " << path;
    EXPECT_EQ(verdict, Passed);
    EXPECT_EQ(ReadBytes(path), old);

    disk.Free();
    verdict = RunUnprivileged({path},
                              [&] { return !WriteFileSafely(path, large) ? Passed : WrongError; });
    EXPECT_EQ(verdict, Passed);
    EXPECT_EQ(ReadBytes(path), large);
    EXPECT_EQ(Listing(folder), Names{"week.PT7"});
}

}  // namespace
