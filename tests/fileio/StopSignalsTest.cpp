// The stop signals and the fresh files: a signal removes every fresh file
// the process holds and ends it by that signal; while signals are held, it
// waits for the commit to end.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "fileio/FileBatch.h"
#include "fileio/SafeFile.h"
#include "fileio/StopSignals.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

using Names = std::vector<std::string>;

// How a child that ran `body` ended: 128 + the signal, or its exit status.
template <typename Body>
int InChild(Body body) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

class StopSignalsTest : public testing::TestWithParam<int> {
  protected:
    ScratchDirectory scratch_;
};

TEST_P(StopSignalsTest, RemoveEveryFreshFileAndEndTheProcess) {
    const int signal = GetParam();
    WriteBytes(scratch_ / "a.csv", "old a");
    const int ended = InChild([&] {
        RemoveFreshFilesOnStop();
        SafeFile a(scratch_ / "a.csv");
        SafeFile b(scratch_ / "b.pdf");
        a.Append("new a");
        b.Append("new b");
        FileBatch many(2);
        many.Add(scratch_ / "c.PT7", "new c");
        many.Add(scratch_ / "d.PT7", "new d");
        if (Listing(scratch_.Path()).size() != 5) ::_exit(1);
        ::raise(signal);
        ::_exit(2);
    });
    EXPECT_EQ(ended, 128 + signal);
    EXPECT_EQ(Listing(scratch_.Path()), Names{"a.csv"});
    EXPECT_EQ(ReadBytes(scratch_ / "a.csv"), "old a");
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalsTest,
                         testing::Values(SIGINT, SIGTERM, SIGHUP, SIGPIPE),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// A signal during a commit is acted on once every file is committed.
TEST(StopSignalsHeldTest, SignalWaitsForTheCommitToEnd) {
    ScratchDirectory scratch;
    const int ended = InChild([&] {
        RemoveFreshFilesOnStop();
        SafeFile a(scratch / "a.csv");
        SafeFile b(scratch / "b.pdf");
        a.Append("new a");
        b.Append("new b");
        const StopSignalsHeld held;
        ::raise(SIGTERM);
        if (a.Commit() || b.Commit()) ::_exit(1);
    });
    EXPECT_EQ(ended, 128 + SIGTERM);
    EXPECT_EQ(Listing(scratch.Path()), (Names{"a.csv", "b.pdf"}));
    EXPECT_EQ(ReadBytes(scratch / "b.pdf"), "new b");
}

// A signal taken from the hold is left to the caller: the hold's end goes
// on, and the signal is taken once.
TEST(StopSignalsHeldTest, TakenSignalIsTheCallersToActOn) {
    const int ended = InChild([] {
        RemoveFreshFilesOnStop();
        int taken = 0;
        {
            const StopSignalsHeld held;
            ::raise(SIGINT);
            taken = TakeHeldStopSignal();
            if (TakeHeldStopSignal() != 0) ::_exit(1);
        }
        ::_exit(taken);
    });
    EXPECT_EQ(ended, SIGINT);
}

// A closed pipe found by EPIPE, with SIGPIPE ignored, ends the process as
// the signal would have.
TEST(StopBySignalTest, EndsTheProcessEvenWhenTheSignalIsIgnored) {
    ScratchDirectory scratch;
    const int ended = InChild([&] {
        ::signal(SIGPIPE, SIG_IGN);
        RemoveFreshFilesOnStop();
        SafeFile a(scratch / "a.csv");
        a.Append("new a");
        StopBySignal(SIGPIPE);
    });
    EXPECT_EQ(ended, 128 + SIGPIPE);
    EXPECT_EQ(Listing(scratch.Path()), Names{});
}

// A signal the process was started with ignored stays ignored.
TEST(StopSignalsTest, IgnoredSignalStaysIgnored) {
    ScratchDirectory scratch;
    const int ended = InChild([&] {
        ::signal(SIGHUP, SIG_IGN);
        RemoveFreshFilesOnStop();
        SafeFile a(scratch / "a.csv");
        a.Append("new a");
        ::raise(SIGHUP);
        if (a.Commit()) ::_exit(1);
    });
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(ReadBytes(scratch / "a.csv"), "new a");
}

}  // namespace
