// The stamp a load takes of its file: a file written, replaced, removed or
// grown between the load's start and its end is told, one left alone is
// not, and the digest of what was read tells the same bytes saved again
// from an edit that keeps the size.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "fileio/ContentDigest.h"
#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"
#include "rosterstore/RosterLoad.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

const std::string Roster =
    "Id,Name,Dept,StraightHours,HourlyRate\n"
    "1001,\"Quill, Ada\",Shop,40,24.03\n"
    "1002,\"Marsh, Bram\",Shop,32,23.53\n";

std::string Edited() {
    std::string edited = Roster;
    edited.replace(edited.find("Shop,40"), 7, "Shop,80");
    return edited;
}

void ReplaceByRename(const std::string& path, const std::string& bytes) {
    WriteBytes(path + ".new", bytes);
    ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
}

struct StampCase {
    const char* Name;
    std::function<void(const std::string& path)> Change;  // while the load goes
    bool Told;
};

class StampWhileLoadingTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(StampWhileLoadingTest, TellsAFileChangedBetweenTheLoadsStartAndEnd) {
    const ScratchDirectory directory;
    const std::string path = directory / "roster.csv";
    WriteBytes(path, Roster);
    const std::atomic<bool> never(false);
    bool changed = false;
    const RosterLoad load = LoadRoster(
        path, {},
        [&](const LoadProgress&) {
            if (!std::exchange(changed, true)) GetParam().Change(path);
        },
        never);
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    EXPECT_EQ(load.ChangedWhileLoading, GetParam().Told);
}

const StampCase StampCases[] = {
    {"LeftAlone", [](const std::string&) {}, false},
    {"ReadOnly", [](const std::string& path) { ReadBytes(path); }, false},
    {"WrittenInPlaceToTheSameSize", [](const std::string& path) { WriteBytes(path, Edited()); },
     true},
    {"TheSameBytesWrittenInPlace", [](const std::string& path) { WriteBytes(path, Roster); },
     false},
    {"Grown", [](const std::string& path) { WriteBytes(path, Roster + "1003,Cy,Office,1,1\n"); },
     true},
    {"ReplacedByRename", [](const std::string& path) { ReplaceByRename(path, Edited()); }, true},
    {"ReplacedByTheSameBytes", [](const std::string& path) { ReplaceByRename(path, Roster); },
     false},
    {"Removed", [](const std::string& path) { ASSERT_EQ(std::remove(path.c_str()), 0); }, true},
};

INSTANTIATE_TEST_SUITE_P(Changes, StampWhileLoadingTest, ::testing::ValuesIn(StampCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RosterStampTest, IsTheLoadedFilesStateAndTheDigestOfItsBytes) {
    const ScratchDirectory directory;
    const std::string path = directory / "roster.csv";
    WriteBytes(path, Roster);
    const std::atomic<bool> never(false);
    const RosterLoad load = LoadRoster(path, {}, {}, never);
    ASSERT_EQ(load.Kind, RosterLoad::Loaded);
    const std::optional<RosterStamp> now = StampOfPath(path);
    ASSERT_TRUE(now);
    EXPECT_TRUE(load.Stamp.SameState(*now));
    FileDescriptor fd;
    ASSERT_FALSE(OpenForReading(path.c_str(), fd));
    Digest digest{};
    ASSERT_TRUE(DigestOfFile(fd.Get(), digest));
    EXPECT_EQ(load.Stamp.Content, digest);

    // A file renamed over it with the very bytes still holds what was read;
    // an edit of the same size does not.
    ReplaceByRename(path, Roster);
    EXPECT_TRUE(HoldsWhatWasRead(path, load.Stamp));
    WriteBytes(path, Edited());
    EXPECT_FALSE(HoldsWhatWasRead(path, load.Stamp));
    ASSERT_EQ(std::remove(path.c_str()), 0);
    EXPECT_FALSE(HoldsWhatWasRead(path, load.Stamp));
}

// A fault of the CSV ends the rows early; the digest is still the file's.
TEST(RosterStampTest, ARosterWithABadRecordIsDigestedWhole) {
    const ScratchDirectory directory;
    const std::string path = directory / "roster.csv";
    WriteBytes(path, Roster + "1003,\"open quote,1,1\n1004,Dee,Shop,1,1\n");
    const std::atomic<bool> never(false);
    const RosterLoad load = LoadRoster(path, {}, {}, never);
    ASSERT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    EXPECT_FALSE(load.ChangedWhileLoading);
    EXPECT_TRUE(HoldsWhatWasRead(path, load.Stamp));
}

}  // namespace
