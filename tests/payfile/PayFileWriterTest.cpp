// Saving a pay file: the old file goes only for a complete new one, and a
// failure says why.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/ValueTable.h"
#include "fileio/SystemError.h"
#include "payfile/PayFileWriter.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/FullDevice.h"
#include "tests/fixtures/ScratchDirectory.h"
#include "tests/fixtures/SmallDisk.h"
#include "tests/fixtures/Unprivileged.h"

namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

class PayFileWriterTest : public testing::Test {
  protected:
    // saved_ already holds its leading word when this body runs, so the loop only adds one "
    // 1.500000" for each slot, matching the 1.5 in values_.
    PayFileWriterTest() {
        std::fill(std::begin(values_), std::end(values_), 1.5);
        for (int i = 0; i < ValueCount; ++i) saved_ += " 1.500000";
        saved_ += ' ';
    }

    std::error_code Write(const std::string& path) const {
        return WritePayFile(path.c_str(), values_);
    }

    ScratchDirectory scratch_;
    TValueTable values_;
    std::string saved_ = "quorvel";  // the file a save of the table above writes
};

struct FailureCase {
    const char* Name;
    std::string Path;  // under the scratch directory
    // The errno value expected, turned into an error_code by SystemError for the comparison.
    int Error;
};

class WriterFailureTest : public PayFileWriterTest,
                          public testing::WithParamInterface<FailureCase> {};

TEST_P(WriterFailureTest, SaysWhyAndLeavesNothing) {
    // An empty Path is passed on as it is; joined to the scratch directory it would test a
    // directory's name and not an empty one.
    const std::string path = GetParam().Path.empty() ? "" : scratch_ / GetParam().Path;
    EXPECT_EQ(Write(path), SystemError(GetParam().Error));
    // For the case "." the target is the scratch directory itself, which must not have given way
    // to a file.
    EXPECT_TRUE(fs::is_directory(scratch_.Path()));
    // An empty listing also rules out a half-written or temporary file left beside the target.
    EXPECT_EQ(Listing(scratch_.Path()), Names{});
}

// "missing/week.PT7" fails because the writer is not to create folders. "week.PT7/" names a
// directory by its final slash, so it gives EISDIR although nothing of that name exists.
INSTANTIATE_TEST_SUITE_P(Paths, WriterFailureTest,
                         testing::Values(FailureCase{"EmptyName", "", ENOENT},
                                         FailureCase{"Directory", ".", EISDIR},
                                         FailureCase{"MissingFolder", "missing/week.PT7", ENOENT},
                                         FailureCase{"TrailingSlash", "week.PT7/", EISDIR}),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return info.param.Name;
                         });

TEST_F(PayFileWriterTest, LinkLoopSaysSo) {
    // A relative link target is looked up from the link's own folder, so a.PT7 leads to b.PT7 and
    // back again without end.
    fs::create_symlink("b.PT7", scratch_ / "a.PT7");
    fs::create_symlink("a.PT7", scratch_ / "b.PT7");
    EXPECT_EQ(Write(scratch_ / "a.PT7"), SystemError(ELOOP));
    // Neither link is gone and no third name has been added.
    EXPECT_EQ(Listing(scratch_.Path()), (Names{"a.PT7", "b.PT7"}));
}

// A device is written in place: its write failure must be reported, and the
// device itself must stay what it is.
TEST_F(PayFileWriterTest, DeviceWriteFailureSaysNoSpace) {
    const FullDevice device(scratch_.Path());
    if (!device.Available()) GTEST_SKIP() << "no full device here";
    // Taken before the save, to be compared with the state after it.
    struct stat before;
    ASSERT_EQ(::stat(device.Path().c_str(), &before), 0);
    EXPECT_EQ(Write(device.Path()), SystemError(ENOSPC));
    struct stat after;
    ASSERT_EQ(::stat(device.Path().c_str(), &after), 0);
    // Replacing the device by renaming a new file over it would leave a regular file here. The
    // same device number and inode show that it was not made anew either.
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(PayFileWriterTest, FullDiskSaysNoSpaceAndKeepsTheOldFile) {
    // A local, so it is destroyed before the fixture's scratch_, whose folder holds the mount
    // point.
    SmallDisk disk(scratch_.Path() / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    const std::string path = scratch_ / "disk/week.PT7";
    // Differs from saved_, so the contents tell which of the two files is in place.
    const std::string old = "quorvel 40.000000 4.500000 ";
    // Has to come before Fill(), while there is still room for the old file.
    WriteBytes(path, old);
    disk.Fill();

    EXPECT_EQ(Write(path), SystemError(ENOSPC));
    EXPECT_EQ(ReadBytes(path), old);
    // Only the old file and the filler remain; what the failed save had begun is cleared away.
    EXPECT_EQ(Listing(scratch_.Path() / "disk"), (Names{"filler", "week.PT7"}));

    // The same save to the same path now succeeds, so the lack of room was the only cause of the
    // failure.
    disk.Free();
    EXPECT_EQ(Write(path), std::error_code());
    EXPECT_EQ(ReadBytes(path), saved_);
}

TEST_F(PayFileWriterTest, ReadOnlyFileSaysPermissionDeniedAndStaysAsItWas) {
    // Everyone may create and rename files in this folder, so the refusal must come from the
    // file's own mode and not from the folder's.
    fs::permissions(scratch_.Path(), fs::perms::all);
    const std::string path = scratch_ / "read-only.PT7";
    WriteBytes(path, "old");
    fs::permissions(path, static_cast<fs::perms>(0444));
    // The callback sums up its checks in one of these numbers, so a wrong error can be told from a
    // changed file.
    enum { Passed, WrongError, FileChanged };
    // Root may write to a file whatever its mode, so the save has to run without root's rights for
    // 0444 to count.
    const int verdict = RunUnprivileged({path}, [this, &path] {
        if (Write(path) != SystemError(EACCES)) return WrongError;
        return ReadBytes(path) == "old" && Permissions(path) == 0444 ? Passed : FileChanged;
    });
    // These two results mean that the check never ran, so they skip the test and must be sorted
    // out before the verdict is compared.
    if (verdict == CannotDropRights) GTEST_SKIP() << "cannot become nobody";
    if (verdict == CannotReach) GTEST_SKIP() << "nobody cannot reach " << path;
    EXPECT_EQ(verdict, Passed);
    EXPECT_EQ(Listing(scratch_.Path()), Names{"read-only.PT7"});
}

}  // namespace
