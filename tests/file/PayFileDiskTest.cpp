// How a save treats the disk: the old file survives every failure, links,
// permissions, devices, long and non-ASCII names.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "engine/ValueTable.h"
#include "file/PayFile.h"
#include "tests/file/TestSupport.h"

namespace {

class PayFileDiskTest : public testing::Test {
  protected:
    void SetUp() override {
        // CallFile is given no table, so saves and opens go through V; a single known value in
        // each slot makes the saved text predictable.
        std::fill(std::begin(V), std::end(V), 1.5);
        // The file is a leading word, then each value with a blank before it and six decimals,
        // then one closing blank.
        saved_ = "quorvel";
        for (int i = 0; i < ValueCount; ++i) saved_ += " 1.500000";
        saved_ += ' ';
    }

    ScratchDirectory scratch_;
    std::string saved_;  // the file a save of the table above writes
};

mode_t Permissions(const std::string& path) {
    struct stat status;
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    // The mask drops the file type bits and keeps the permission bits along with set-user-ID,
    // set-group-ID and sticky.
    return status.st_mode & 07777;
}

TEST_F(PayFileDiskTest, SavesAndOpensUnderALongNestedPath) {
    fs::path directory = scratch_.Path();
    // Twelve names of 30 characters, each with a separator, add 372 characters to the path, while
    // each single name stays short enough for common file systems.
    for (int level = 0; level < 12; ++level) directory /= std::string(30, 'a' + level);
    fs::create_directories(directory);
    const std::string path = (directory / "week.PT7").string();
    ASSERT_GT(path.size(), 300u);
    ScriptedAnswers answers;

    CallFile(2, path);
    EXPECT_EQ(ReadBytes(path), saved_);
    // Changed so that the 1.5 checked below can only come from the file.
    V[0] = 0;
    CallFile(0, path);
    EXPECT_EQ(V[0], 1.5);
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

TEST_F(PayFileDiskTest, SavesAndOpensUnderANonAsciiName) {
    fs::create_directory(scratch_ / "Löhne");
    const std::string path = scratch_ / "Löhne/Woche 7 €.PT7";
    ScriptedAnswers answers;

    CallFile(1, path);
    EXPECT_EQ(ReadBytes(path), saved_);
    V[0] = 0;
    CallFile(0, path);
    EXPECT_EQ(V[0], 1.5);
    EXPECT_TRUE(answers.AskedSoFar().empty());
}

TEST_F(PayFileDiskTest, ReplacedFileKeepsItsPermissionsAndNewFileFollowsTheUmask) {
    const std::string existing = scratch_ / "existing.PT7";
    WriteBytes(existing, "old");
    fs::permissions(existing, static_cast<fs::perms>(0640));
    // A file created with mode 0666 under this mask ends up as 0640. The mask holds for the whole
    // process, so it is restored before the checks.
    const mode_t previousMask = ::umask(027);
    ScriptedAnswers answers;

    CallFile(1, existing);
    CallFile(1, scratch_ / "new.PT7");
    ::umask(previousMask);

    EXPECT_EQ(ReadBytes(existing), saved_);
    EXPECT_EQ(Permissions(existing), 0640u);
    EXPECT_EQ(Permissions(scratch_ / "new.PT7"), 0640u);
    // The listing also shows that the save leaves no helper file behind.
    EXPECT_EQ(Listing(scratch_.Path()), (std::vector<std::string>{"existing.PT7", "new.PT7"}));
}

TEST_F(PayFileDiskTest, SaveThroughALinkReplacesTheFileItPointsTo) {
    fs::create_directory(scratch_ / "real");
    WriteBytes(scratch_ / "real/week.PT7", "old");
    // Relative targets are resolved from the directory of the link, so both "real/..." links lead
    // into the subdirectory.
    fs::create_symlink("real/week.PT7", scratch_ / "link.PT7");
    fs::create_symlink("link.PT7", scratch_ / "link-to-link.PT7");
    fs::create_symlink("real/new.PT7", scratch_ / "dangling.PT7");
    // One answer is enough: option 2 asks before it replaces the existing week.PT7, and the
    // dangling link leads to a file that does not exist yet.
    ScriptedAnswers answers{{IDOK}};

    CallFile(2, scratch_ / "link-to-link.PT7");
    CallFile(1, scratch_ / "dangling.PT7");

    EXPECT_EQ(answers.AskedSoFar(), std::vector<Asked>{OverwriteQuestion});
    // is_symlink looks at the link itself; a save that replaced the link by a regular file would
    // fail here.
    EXPECT_TRUE(fs::is_symlink(scratch_ / "link.PT7"));
    EXPECT_TRUE(fs::is_symlink(scratch_ / "link-to-link.PT7"));
    EXPECT_TRUE(fs::is_symlink(scratch_ / "dangling.PT7"));
    EXPECT_EQ(ReadBytes(scratch_ / "real/week.PT7"), saved_);
    EXPECT_EQ(ReadBytes(scratch_ / "real/new.PT7"), saved_);
    EXPECT_EQ(Listing(scratch_.Path() / "real"), (std::vector<std::string>{"new.PT7", "week.PT7"}));
}

TEST_F(PayFileDiskTest, LinkLoopIsASaveError) {
    fs::create_symlink("b.PT7", scratch_ / "a.PT7");
    fs::create_symlink("a.PT7", scratch_ / "b.PT7");
    ScriptedAnswers answers;
    // The two links point at each other, so there is no final file to write, and the links must be
    // left as they are.
    CallFile(1, scratch_ / "a.PT7");
    EXPECT_EQ(answers.AskedSoFar(), std::vector<Asked>{SaveError});
    EXPECT_EQ(Listing(scratch_.Path()), (std::vector<std::string>{"a.PT7", "b.PT7"}));
}

// A device is written in place: its write failure must reach the user, and
// the device itself must stay what it is.
TEST_F(PayFileDiskTest, WriteFailureOnADeviceIsASaveError) {
    struct stat before;
    // On Linux this device can be opened for writing, but each write fails as if the disk were
    // full.
    if (::stat("/dev/full", &before) != 0 || !S_ISCHR(before.st_mode)) {
        GTEST_SKIP() << "no /dev/full here";
    }
    for (int option : {1, 2}) {
        // IDOK tries the save again and IDCANCEL gives up, so a lasting failure is reported twice.
        ScriptedAnswers answers{{IDOK}, {IDCANCEL}};
        CallFile(option, "/dev/full");
        EXPECT_EQ(answers.AskedSoFar(), (std::vector<Asked>{SaveError, SaveError}));
    }
    struct stat after;
    ASSERT_EQ(::stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    // The same device number and inode show that no other file was put in its place.
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(PayFileDiskTest, DeviceIsOpenedAsNoPayFile) {
    ScriptedAnswers answers;
    // Reading this device ends at once, so the leading word of a pay file is not found.
    CallFile(0, "/dev/null");
    EXPECT_EQ(answers.AskedSoFar(), std::vector<Asked>{NotPayFile});
}

// A small file system of its own, filled up to the last byte.
class FullDisk {
  public:
    explicit FullDisk(const fs::path& mountPoint) : mountPoint_(mountPoint) {
        fs::create_directory(mountPoint_);
        // Mounting needs root and can fail even then; the result is kept so that the test can skip
        // and the destructor unmounts only what was mounted.
        mounted_ =
            ::geteuid() == 0 && ::mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~FullDisk() {
        if (mounted_) ::umount(mountPoint_.c_str());
    }
    bool Mounted() const { return mounted_; }

    // One mebibyte is far more than the 64 KiB of the file system, so the write stops when no
    // space is left.
    void Fill() { WriteBytes((mountPoint_ / "filler").string(), std::string(1 << 20, 'x')); }
    void Free() { fs::remove(mountPoint_ / "filler"); }

  private:
    fs::path mountPoint_;
    bool mounted_ = false;
};

TEST_F(PayFileDiskTest, FullDiskIsASaveErrorAndKeepsTheOldFile) {
    // Declared after the fixture's scratch directory exists and destroyed before it, so the mount
    // is gone when the directory's own lifetime ends.
    FullDisk disk(scratch_.Path() / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    const std::string path = scratch_ / "disk/week.PT7";
    const std::string old = "quorvel 40.000000 4.500000 ";
    WriteBytes(path, old);
    // Must come after the old file is written, which needs space of its own.
    disk.Fill();

    {
        ScriptedAnswers answers{{IDOK}, {IDCANCEL}};
        CallFile(1, path);
        EXPECT_EQ(answers.AskedSoFar(), (std::vector<Asked>{SaveError, SaveError}));
        EXPECT_EQ(ReadBytes(path), old);
        EXPECT_EQ(Listing(scratch_.Path() / "disk"),
                  (std::vector<std::string>{"filler", "week.PT7"}));
    }
    // The disk is freed while the question is being answered, so the retry within the same
    // CallFile succeeds and no second error appears.
    ScriptedAnswers answers{{IDOK, [&disk] { disk.Free(); }}};
    CallFile(1, path);
    EXPECT_EQ(answers.AskedSoFar(), std::vector<Asked>{SaveError});
    EXPECT_EQ(ReadBytes(path), saved_);
}

// Root may write any file, so the check runs in a child that has become the
// unprivileged user "nobody"; the exit status carries the verdict.
enum ChildVerdict { Passed = 0, CannotDropRights = 10, WrongMessages, FileChanged };

TEST_F(PayFileDiskTest, ReadOnlyFileIsASaveErrorAndStaysAsItWas) {
    // Anyone may create and replace files in the directory, so only the mode of the file itself
    // can stop the save.
    fs::permissions(scratch_.Path(), fs::perms::all);
    const std::string path = scratch_ / "read-only.PT7";
    WriteBytes(path, "old");
    fs::permissions(path, static_cast<fs::perms>(0444));
    const auto check = [&path] {
        ScriptedAnswers answers{{IDOK}, {IDCANCEL}};
        CallFile(1, path);
        if (answers.AskedSoFar() != std::vector<Asked>{SaveError, SaveError}) return WrongMessages;
        return ReadBytes(path) == "old" && Permissions(path) == 0444 ? Passed : FileChanged;
    };

    if (::geteuid() != 0) {
        EXPECT_EQ(check(), Passed);
    } else {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group goes first, since after setuid the process no longer has the right to
            // change it. _exit ends the child without running the destructors and exit handlers
            // that belong to the parent's test run.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(CannotDropRights);
            ::_exit(check());
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child killed by a signal has no exit status to read, so that must be ruled out first.
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == CannotDropRights) GTEST_SKIP() << "cannot become nobody";
        EXPECT_EQ(WEXITSTATUS(status), Passed);
    }
    EXPECT_EQ(Listing(scratch_.Path()), std::vector<std::string>{"read-only.PT7"});
}

}  // namespace
