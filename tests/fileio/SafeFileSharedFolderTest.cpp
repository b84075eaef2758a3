// The safe writer in a folder that others share: the fresh file's name
// cannot be foreseen, and a link another user left there is not followed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "fileio/SafeFile.h"
#include "fileio/SystemError.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

constexpr uid_t Nobody = 65534;

struct FolderCase {
    const char* Name;
    mode_t Bits;
    bool Shared;
};

class SafeFileFreshNameTest : public testing::TestWithParam<FolderCase> {
  protected:
    ScratchDirectory scratch_;
};

// The one fixed name where only the owner may write; elsewhere a random
// one, different for each save.
TEST_P(SafeFileFreshNameTest, IsRandomOnlyWhereTheFolderIsShared) {
    const fs::path folder = scratch_.Path() / "folder";
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), GetParam().Bits), 0);
    const std::string path = (folder / "week.PT7").string();
    std::vector<std::string> fresh;
    for (int save = 0; save < 2; ++save) {
        SafeFile file(path);
        ASSERT_EQ(file.Append("new"), std::error_code());
        Names names = Listing(folder);
        names.erase(std::remove(names.begin(), names.end(), "week.PT7"), names.end());
        ASSERT_EQ(names.size(), 1u);
        fresh.push_back(names[0]);
        EXPECT_EQ(file.Commit(), std::error_code());
    }
    if (GetParam().Shared) {
        EXPECT_THAT(fresh[0],
                    testing::MatchesRegex(
                        "\\.week\\.PT7\\.[-_0-9A-Za-z]{12}\\.[0-9]+-[0-9]+-[0-9]+\\.quorvel-new"));
        EXPECT_NE(fresh[0], fresh[1]);
    } else {
        EXPECT_EQ(fresh, (Names{".week.PT7.quorvel-new", ".week.PT7.quorvel-new"}));
    }
    EXPECT_EQ(Listing(folder), Names{"week.PT7"});
    EXPECT_EQ(ReadBytes(path), "new");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SafeFileFreshNameTest,
    testing::Values(FolderCase{"Private", 0700, false}, FolderCase{"GroupWritable", 0770, false},
                    FolderCase{"WritableByAll", 0777, true}, FolderCase{"Sticky", 01755, true},
                    FolderCase{"StickyAndWritableByAll", 01777, true}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.Name; });

// A name too long for the random part keeps within the longest name a
// folder takes.
TEST(SafeFileFreshName, LongNameInASharedFolderStaysWithinTheLimit) {
    ScratchDirectory scratch;
    ASSERT_EQ(::chmod(scratch.Path().c_str(), 01777), 0);
    const std::string name(250, 'n');
    EXPECT_EQ(WriteFileSafely(scratch / name, "new"), std::error_code());
    EXPECT_EQ(Listing(scratch.Path()), Names{name});
}

TEST(SafeFileSharedLink, AnotherUsersLinkInAStickyFolderIsRefusedAndNamed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    ScratchDirectory scratch;
    const fs::path shared = scratch.Path() / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string target = scratch / "secret";
    WriteBytes(target, "root's own");
    const std::string link = (shared / "week.PT7").string();
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), Nobody, Nobody), 0);

    SafeFile file(link);
    EXPECT_EQ(file.Error(), SystemError(EACCES));
    EXPECT_EQ(file.Blocker().What, SafeFile::Obstacle::ForeignLink);
    EXPECT_EQ(file.Blocker().Path, link);
    EXPECT_EQ(file.Blocker().Owner, Nobody);
    EXPECT_EQ(file.Commit(), SystemError(EACCES));
    EXPECT_EQ(ReadBytes(target), "root's own");
}

struct FolderLinkCase {
    const char* Name;
    uid_t LinkOwner;
    bool Followed;
};

class SafeFileFolderLinkTest : public testing::TestWithParam<FolderLinkCase> {
  protected:
    ScratchDirectory scratch_;
};

// A link as a folder of the name, its target relative to the shared folder
// that holds it: followed to the file there, or refused and named.
TEST_P(SafeFileFolderLinkTest, IsFollowedAsALinkAtTheNameIs) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    const FolderLinkCase& c = GetParam();
    const fs::path shared = scratch_.Path() / "shared";
    fs::create_directories(scratch_.Path() / "own");
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string target = scratch_ / "own/week.PT7";
    WriteBytes(target, "root's own");
    const fs::path link = shared / "Shop";
    fs::create_symlink("../own", link);
    ASSERT_EQ(::lchown(link.c_str(), c.LinkOwner, c.LinkOwner), 0);

    SafeFile file((link / "week.PT7").string());
    file.Append("new");
    if (c.Followed) {
        EXPECT_EQ(file.Commit(), std::error_code());
        EXPECT_EQ(ReadBytes(target), "new");
    } else {
        EXPECT_EQ(file.Error(), SystemError(EACCES));
        EXPECT_EQ(file.Blocker().What, SafeFile::Obstacle::ForeignLink);
        EXPECT_EQ(file.Blocker().Path, link.string());
        EXPECT_EQ(file.Commit(), SystemError(EACCES));
        EXPECT_EQ(ReadBytes(target), "root's own");
    }
    EXPECT_EQ(Listing(scratch_.Path() / "own"), Names{"week.PT7"});
}

INSTANTIATE_TEST_SUITE_P(Links, SafeFileFolderLinkTest,
                         testing::Values(FolderLinkCase{"Own", 0, true},
                                         FolderLinkCase{"AnotherUsers", Nobody, false}),
                         [](const testing::TestParamInfo<FolderLinkCase>& info) {
                             return info.param.Name;
                         });

}  // namespace
