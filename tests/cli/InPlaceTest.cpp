// Results written in place, into a file whose folder the user may not
// write: the content goes through a staging file, so memory stays as flat
// as when the file is replaced.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CliFixture.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/Unprivileged.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

// The most memory, in MiB, that a run of `command` held, as the kernel
// counted it for this process's one waited-for child; capped to fit a
// verdict of RunUnprivileged, and ChildFailed when the run failed.
int PeakMiBOfRun(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // The run's output is not what is measured; a child that cannot
        // silence it fails rather than measure a run that writes to a pipe.
        if (!::freopen("/dev/null", "w", stdout)) ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return ChildFailed;
    }
    struct rusage usage;
    if (::getrusage(RUSAGE_CHILDREN, &usage) != 0) return ChildFailed;
    return static_cast<int>(std::min<long>(usage.ru_maxrss / 1024, 123));
}

TEST_F(CliTest, ResultsWrittenInPlaceKeepMemoryFlat) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up a folder nobody may write";
    ASSERT_NO_FATAL_FAILURE(StageTool());
    std::string rows;
    for (int i = 0; i < 250000; ++i) rows += "Employee " + std::to_string(i) + ",40,12.5\n";
    const std::string roster = WriteFile("roster.csv", "Name,StraightHours,HourlyRate\n" + rows);
    const fs::path locked = scratch_ / "locked";
    const fs::path open = scratch_ / "open";
    fs::create_directory(locked);
    fs::create_directory(open);
    ASSERT_EQ(::chmod(locked.c_str(), 0755), 0);
    ASSERT_EQ(::chown(open.c_str(), Nobody, Nobody), 0);
    const std::string inPlace = (locked / "results.csv").string();
    const std::string replaced = (open / "results.csv").string();
    WriteBytes(inPlace, "old results");
    ASSERT_EQ(::chown(inPlace.c_str(), Nobody, Nobody), 0);

    const auto peak = [&](const std::string& out) {
        return RunUnprivileged({Tool(), roster, out}, [&] {
            return PeakMiBOfRun({Tool(), "batch", roster, "-o", out});
        });
    };
    const int replacedMiB = peak(replaced);
    if (replacedMiB == CannotDropRights) GTEST_SKIP() << "cannot become an unprivileged user";
    if (replacedMiB == CannotReach) GTEST_SKIP() << "nobody cannot reach " << scratch_;
    const int inPlaceMiB = peak(inPlace);
    ASSERT_LT(replacedMiB, 100);
    EXPECT_LT(inPlaceMiB, replacedMiB + 16) << "replacing took " << replacedMiB << " MiB";

    struct stat written {};
    ASSERT_EQ(::stat(inPlace.c_str(), &written), 0);
    EXPECT_EQ(written.st_uid, Nobody);
    EXPECT_EQ(ReadFile(inPlace), ReadFile(replaced));
    EXPECT_EQ(Listing(locked), std::vector<std::string>{"results.csv"});
}

}  // namespace
