// The safe writer: the old content survives everything but a commit, and
// links, permissions, devices and pipes are treated as a user expects.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "fileio/FileDescriptor.h"
#include "fileio/SafeFile.h"
#include "fileio/SystemError.h"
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
    ASSERT_EQ(file.Error(), std::error_code());

    EXPECT_EQ(file.Append("quorvel"), std::error_code());
    EXPECT_EQ(file.Append(""), std::error_code());
    EXPECT_EQ(file.Append(" 1.500000 "), std::error_code());
    EXPECT_EQ(file.Append(large), std::error_code());
    EXPECT_EQ(ReadBytes(path_), "an older, longer file that must not leave a tail behind");

    EXPECT_EQ(file.Commit(), std::error_code());
    EXPECT_EQ(ReadBytes(path_), "quorvel 1.500000 " + large);
    EXPECT_EQ(Listing(scratch_.Path()), Names{"week.PT7"});
    EXPECT_EQ(file.Append("more"), SystemError(EBADF));
    EXPECT_EQ(ReadBytes(path_), "quorvel 1.500000 " + large);
}

// Long enough to be flushed while it is written: abandoned, it still
// leaves the old file whole; committed, it is the whole content.
TEST_F(SafeFileTest, LongContentFlushedAsItIsWrittenIsStillAllOrNothing) {
    WriteBytes(path_, "old");
    const std::string piece(std::size_t{1} << 16, 'x');
    constexpr int Pieces = 200;  // 12.5 MiB
    {
        SafeFile abandoned(path_);
        for (int count = 0; count < Pieces; ++count)
            ASSERT_EQ(abandoned.Append(piece), std::error_code());
    }
    EXPECT_EQ(ReadBytes(path_), "old");
    EXPECT_EQ(Listing(scratch_.Path()), Names{"week.PT7"});

    SafeFile file(path_);
    for (int count = 0; count < Pieces; ++count) ASSERT_EQ(file.Append(piece), std::error_code());
    EXPECT_EQ(file.Commit(), std::error_code());
    EXPECT_EQ(fs::file_size(path_), piece.size() * Pieces);
    EXPECT_EQ(Listing(scratch_.Path()), Names{"week.PT7"});
}

TEST_F(SafeFileTest, OneCallWritesAWholeContent) {
    EXPECT_EQ(WriteFileSafely(path_, "quorvel 1.500000 "), std::error_code());
    EXPECT_EQ(ReadBytes(path_), "quorvel 1.500000 ");
    EXPECT_EQ(Listing(scratch_.Path()), Names{"week.PT7"});
}

// A prepared content is complete: a byte appended after it is refused, and
// the old file stays until a commit that succeeds.
TEST_F(SafeFileTest, PrepareLeavesTheOldFileUntilTheCommit) {
    WriteBytes(path_, "old");
    SafeFile file(path_);
    ASSERT_EQ(file.Append("new"), std::error_code());
    EXPECT_EQ(file.Prepare(), std::error_code());
    EXPECT_EQ(file.Append("more"), SystemError(EBADF));
    EXPECT_EQ(ReadBytes(path_), "old");
    EXPECT_EQ(file.Commit(), SystemError(EBADF));
    EXPECT_EQ(ReadBytes(path_), "old");
    EXPECT_EQ(Listing(scratch_.Path()), Names{"week.PT7"});
}

TEST_F(SafeFileTest, PreparedTwiceStillCommits) {
    WriteBytes(path_, "old");
    SafeFile file(path_);
    ASSERT_EQ(file.Append("new"), std::error_code());
    EXPECT_EQ(file.Prepare(), std::error_code());
    EXPECT_EQ(file.Prepare(), std::error_code());
    EXPECT_EQ(file.Commit(), std::error_code());
    EXPECT_EQ(ReadBytes(path_), "new");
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
        ASSERT_EQ(file.Append("quorvel 1.500000 "), std::error_code());
        if (GetParam().Explicitly) {
            file.Abandon();
            EXPECT_EQ(file.Commit(), SystemError(EBADF));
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
    ASSERT_EQ(file.Error(), std::error_code());
    const std::string piece(std::size_t{16} * 1024, 'x');
    std::error_code appendError;
    for (int count = 0; count < 8 && !appendError; ++count) appendError = file.Append(piece);
    EXPECT_EQ(appendError, SystemError(ENOSPC));
    EXPECT_EQ(file.Append("after the failure"), SystemError(ENOSPC));

    EXPECT_EQ(file.Commit(), SystemError(ENOSPC));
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
    EXPECT_EQ(file.Error(), SystemError(GetParam().Error));
    EXPECT_EQ(file.Append("quorvel"), SystemError(GetParam().Error));
    EXPECT_EQ(file.Commit(), SystemError(GetParam().Error));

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

    const std::error_code replaced = WriteFileSafely(existing, "new");
    const std::error_code created = WriteFileSafely(scratch_ / "new.PT7", "new");
    ::umask(previousMask);

    EXPECT_EQ(replaced, std::error_code());
    EXPECT_EQ(created, std::error_code());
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

// A file only its owner may read stays so whatever the file it replaces,
// and a wider umask cannot open it.
TEST_F(SafeFileTest, FixedModeHoldsOverAnyReplacedFilesBits) {
    const mode_t previousMask = ::umask(0);
    for (const mode_t existing : {0644, 0666, 0604, 0600}) {
        const std::string path = scratch_ / ("bank-" + std::to_string(existing));
        WriteBytes(path, "old");
        fs::permissions(path, static_cast<fs::perms>(existing));
        EXPECT_EQ(WriteFileSafely(path, "new", 0600), std::error_code()) << existing;
        EXPECT_EQ(ReadBytes(path), "new");
        EXPECT_EQ(Permissions(path), 0600u) << existing;
    }
    EXPECT_EQ(WriteFileSafely(scratch_ / "fresh", "new", 0600), std::error_code());
    ::umask(previousMask);
    EXPECT_EQ(Permissions(scratch_ / "fresh"), 0600u);
}

TEST_F(SafeFileTest, WritingThroughALinkReplacesTheFileItPointsTo) {
    fs::create_directory(scratch_ / "real");
    WriteBytes(scratch_ / "real/week.PT7", "old");
    fs::create_symlink("real/week.PT7", scratch_ / "link.PT7");
    fs::create_symlink("link.PT7", scratch_ / "link-to-link.PT7");
    fs::create_symlink("real/new.PT7", scratch_ / "dangling.PT7");

    EXPECT_EQ(WriteFileSafely(scratch_ / "link-to-link.PT7", "replaced"), std::error_code());
    EXPECT_EQ(WriteFileSafely(scratch_ / "dangling.PT7", "created"), std::error_code());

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
    EXPECT_EQ(SafeFile(pipe).Error(), SystemError(ENXIO));

    FileDescriptor reader(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
    ASSERT_TRUE(reader.IsOpen());
    SafeFile file(pipe);
    EXPECT_EQ(file.Append("through "), std::error_code());
    EXPECT_EQ(file.Append("the pipe"), std::error_code());
    EXPECT_EQ(file.Commit(), std::error_code());

    char received[64] = {};
    EXPECT_EQ(::read(reader.Get(), received, sizeof received), 16);
    EXPECT_STREQ(received, "through the pipe");
    struct stat status;
    ASSERT_EQ(::lstat(pipe.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(Listing(scratch_.Path()), Names{"pipe"});
}

// A save killed before its commit leaves its fresh file behind; all such
// saves of one file share one name, which the next save takes over.
TEST_F(SafeFileTest, KilledSavesLeaveOneStrayAtMostWhichTheNextSaveTakesOver) {
    WriteBytes(path_, "old");
    for (int kill = 0; kill < 3; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SafeFile file(path_);
            file.Append("half of a new content");
            ::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    EXPECT_EQ(Listing(scratch_.Path()), (Names{".week.PT7.quorvel-new", "week.PT7"}));
    EXPECT_EQ(ReadBytes(path_), "old");
    EXPECT_EQ(Permissions(scratch_ / ".week.PT7.quorvel-new"), Permissions(path_));

    EXPECT_EQ(WriteFileSafely(path_, "new"), std::error_code());
    EXPECT_EQ(ReadBytes(path_), "new");
    EXPECT_EQ(Listing(scratch_.Path()), Names{"week.PT7"});
}

// A second save of a file that is being saved fails at once, before it
// writes anything; the first completes as if alone.
TEST_F(SafeFileTest, SecondSaveOfAFileBeingSavedFailsAndTheFirstCompletes) {
    WriteBytes(path_, "old");
    SafeFile first(path_);
    ASSERT_EQ(first.Append("first"), std::error_code());
    SafeFile second(path_);
    EXPECT_EQ(second.Error(), SystemError(EWOULDBLOCK));
    EXPECT_EQ(second.Append("second"), SystemError(EWOULDBLOCK));
    EXPECT_EQ(second.Commit(), SystemError(EWOULDBLOCK));
    EXPECT_EQ(first.Commit(), std::error_code());
    EXPECT_EQ(ReadBytes(path_), "first");
    EXPECT_EQ(Listing(scratch_.Path()), Names{"week.PT7"});
    EXPECT_EQ(WriteFileSafely(path_, "third"), std::error_code());
    EXPECT_EQ(ReadBytes(path_), "third");
}

// Two processes saving one file over and over: every save either completes
// or fails at once, and the file is always one whole content.
TEST_F(SafeFileTest, RacingSavesOfOneFileNeverMixTheirContents) {
    const std::string a(3000, 'a');
    const std::string b(3000, 'b');
    WriteBytes(path_, a);
    constexpr int Saves = 200;
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = ::fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            int unexpected = 0;
            for (int save = 0; save < Saves; ++save) {
                const std::error_code error = WriteFileSafely(path_, i == 0 ? a : b);
                if (error && error != SystemError(EWOULDBLOCK)) ++unexpected;
            }
            ::_exit(unexpected == 0 ? 0 : 1);
        }
    }
    int mixed = 0;
    for (int running = 2; running > 0;) {
        const std::string seen = ReadBytes(path_);
        if (seen != a && seen != b) ++mixed;
        int status = 0;
        for (const pid_t child : children) {
            if (child > 0 && ::waitpid(child, &status, WNOHANG) == child) {
                --running;
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
        }
    }
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(Listing(scratch_.Path()), Names{"week.PT7"});
}

TEST_F(SafeFileTest, NameTooLongForTheFreshFilesPatternStillSaves) {
    const std::string path = scratch_ / std::string(250, 'w');
    EXPECT_EQ(WriteFileSafely(path, "new"), std::error_code());
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(Listing(scratch_.Path()), Names{std::string(250, 'w')});
}

// Whatever stands at the fresh file's name and is no file of a save is
// neither followed nor removed.
TEST_F(SafeFileTest, LinkAtTheFreshFilesNameIsNeverWrittenThrough) {
    WriteBytes(path_, "old");
    WriteBytes(scratch_ / "other", "other");
    fs::create_symlink("other", scratch_ / ".week.PT7.quorvel-new");
    EXPECT_EQ(WriteFileSafely(path_, "new"), SystemError(EEXIST));
    EXPECT_EQ(ReadBytes(path_), "old");
    EXPECT_EQ(ReadBytes(scratch_ / "other"), "other");
    EXPECT_TRUE(fs::is_symlink(scratch_ / ".week.PT7.quorvel-new"));
}

struct DescriptorCase {
    const char* Name;
    std::string Pattern;  // the path, with N for the descriptor's number
};

class SafeFileDescriptorTest : public SafeFileTest,
                               public testing::WithParamInterface<DescriptorCase> {
  protected:
    std::string PathOf(int fd) const {
        std::string path = GetParam().Pattern;
        const auto n = path.find('N');
        if (n != std::string::npos) path.replace(n, 1, std::to_string(fd));
        return path;
    }
};

// The file behind a descriptor keeps what was written there, the C
// library's buffered bytes included, and gets the new bytes after them.
TEST_P(SafeFileDescriptorTest, WritesThroughTheDescriptorAfterWhatItHolds) {
    FileDescriptor fd(::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_TRUE(fd.IsOpen());
    ASSERT_EQ(::write(fd.Get(), "form\n", 5), 5);
    std::FILE* const buffered = ::fdopen(::dup(fd.Get()), "w");
    ASSERT_NE(buffered, nullptr);
    std::fputs("more form\n", buffered);
    struct stat before;
    ASSERT_EQ(::stat(path_.c_str(), &before), 0);

    if (GetParam().Pattern == "/dev/stdout") {
        std::fflush(stdout);
        const FileDescriptor saved(::dup(STDOUT_FILENO));
        ::dup2(fd.Get(), STDOUT_FILENO);
        const std::error_code error = WriteFileSafely("/dev/stdout", "pay file");
        ::dup2(saved.Get(), STDOUT_FILENO);
        EXPECT_EQ(error, std::error_code());
    } else {
        EXPECT_EQ(WriteFileSafely(PathOf(::fileno(buffered)), "pay file"), std::error_code());
    }
    std::fclose(buffered);

    EXPECT_EQ(ReadBytes(path_), "form\nmore form\npay file");
    struct stat after;
    ASSERT_EQ(::stat(path_.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Listing(scratch_.Path()), Names{"week.PT7"});
}

// A pipe reached through a descriptor's name has no path of its own.
TEST_P(SafeFileDescriptorTest, WritesIntoAPipe) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    FileDescriptor reader(ends[0]);
    FileDescriptor writer(ends[1]);
    if (GetParam().Pattern == "/dev/stdout") {
        std::fflush(stdout);
        const FileDescriptor saved(::dup(STDOUT_FILENO));
        ::dup2(writer.Get(), STDOUT_FILENO);
        const std::error_code error = WriteFileSafely("/dev/stdout", "pay file");
        ::dup2(saved.Get(), STDOUT_FILENO);
        EXPECT_EQ(error, std::error_code());
    } else {
        EXPECT_EQ(WriteFileSafely(PathOf(writer.Get()), "pay file"), std::error_code());
    }
    writer.Close();
    char received[64] = {};
    EXPECT_EQ(::read(reader.Get(), received, sizeof received), 8);
    EXPECT_STREQ(received, "pay file");
}

INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileDescriptorTest,
    testing::Values(DescriptorCase{"DevFd", "/dev/fd/N"},
                    DescriptorCase{"ProcSelfFd", "/proc/self/fd/N"},
                    DescriptorCase{"ProcSelfFdByAnotherSpelling", "/proc/self/../self/fd/N"},
                    DescriptorCase{"StandardOutput", "/dev/stdout"}),
    [](const testing::TestParamInfo<DescriptorCase>& info) { return info.param.Name; });

TEST_F(SafeFileTest, DescriptorThatIsNotOpenForWritingIsRefused) {
    WriteBytes(path_, "old");
    const FileDescriptor readOnly(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(readOnly.IsOpen());
    EXPECT_EQ(WriteFileSafely("/dev/fd/" + std::to_string(readOnly.Get()), "new"),
              SystemError(EBADF));
    EXPECT_EQ(WriteFileSafely("/proc/self/fd/999999", "new"), SystemError(EBADF));
    EXPECT_EQ(ReadBytes(path_), "old");
}

}  // namespace
