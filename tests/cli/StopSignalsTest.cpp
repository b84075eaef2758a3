// A roster run stopped by a signal, or by the closing of the pipe its
// results go to: every fresh file of the run is removed, the old outputs
// stay whole, and the tool dies of the signal. A stop during the commit
// waits for its end and is said; a roster on a named pipe waits for its
// writer until a signal stops the wait.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "CliFixture.h"
#include "fileio/FileDescriptor.h"
#include "tests/fixtures/Files.h"

using ::testing::ElementsAre;

namespace {

const std::string KHeader = "Name,StraightHours,HourlyRate\n";

std::string Rows(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) rows += "Employee " + std::to_string(i) + ",40,12.5\n";
    return rows;
}

bool HasFreshFiles(const std::filesystem::path& folder) {
    const std::vector<std::string> names = Listing(folder);
    const auto fresh = [&names](const std::string& start) {
        return std::any_of(names.begin(), names.end(),
                           [&start](const std::string& name) { return name.rfind(start, 0) == 0; });
    };
    return fresh(".res.csv.") && fresh(".big.pdf.");
}

// The tool run with the roster on a pipe that this side writes, so that the
// run is under way, its fresh files made, for as long as the pipe is open.
class RunOnAPipe {
  public:
    RunOnAPipe(const std::vector<std::string>& arguments, const std::string& errors) {
        int roster[2];
        if (::pipe2(roster, O_CLOEXEC) != 0) return;
        std::vector<char*> argv{const_cast<char*>(QUORVEL_CLI)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(roster[0], STDIN_FILENO);
            ::dup2(err, STDERR_FILENO);
            ::setenv("LC_ALL", "C", 1);
            ::execv(QUORVEL_CLI, argv.data());
            ::_exit(127);
        }
        ::close(roster[0]);
        roster_ = roster[1];
    }
    ~RunOnAPipe() {
        if (roster_ >= 0) ::close(roster_);
        if (pid_ > 0) Wait();
    }
    RunOnAPipe(const RunOnAPipe&) = delete;
    RunOnAPipe& operator=(const RunOnAPipe&) = delete;

    bool Send(const std::string& bytes) const {
        return ::write(roster_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    void Signal(int signal) const { ::kill(pid_, signal); }
    bool Ended() const {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
               info.si_pid != 0;
    }
    // Whether the run waits in the open of a named pipe for its writer.
    bool AwaitsAWriter() const {
        return ReadBytes("/proc/" + std::to_string(pid_) + "/wchan") == "wait_for_partner";
    }
    // How the run ended: 128 + the signal that ended it, or its exit status.
    int Wait() {
        int status = 0;
        if (::waitpid(std::exchange(pid_, -1), &status, 0) < 0) return -1;
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }

  private:
    pid_t pid_ = -1;
    int roster_ = -1;
};

class StopSignals : public CliTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopSignals, RemoveTheRunsFreshFilesAndEndTheRun) {
    const int signal = GetParam();
    WriteFile("res.csv", "old results");
    WriteFile("big.pdf", "old reports");
    RunOnAPipe run({"batch", "-", "-o", Path("res.csv"), "--pdf", Path("big.pdf")},
                   Path("errors.txt"));
    ASSERT_TRUE(run.Send(KHeader + Rows(100)));
    // The fresh files appear once the header is read: until then, wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!HasFreshFiles(scratch_) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(HasFreshFiles(scratch_)) << ::testing::PrintToString(Listing(scratch_));

    run.Signal(signal);
    EXPECT_EQ(run.Wait(), 128 + signal);
    EXPECT_EQ(ReadFile(Path("res.csv")), "old results");
    EXPECT_EQ(ReadFile(Path("big.pdf")), "old reports");
    EXPECT_EQ(ReadFile(Path("errors.txt")), "");
    EXPECT_THAT(Listing(scratch_), ElementsAre("big.pdf", "errors.txt", "res.csv"));
}

INSTANTIATE_TEST_SUITE_P(Cli, StopSignals, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) {
                             return std::string(info.param == SIGINT    ? "Interrupt"
                                                : info.param == SIGTERM ? "Terminate"
                                                                        : "HangUp");
                         });

// Polls `done` until it holds, for at most a minute.
template <typename Condition>
bool Eventually(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    return done();
}

class StopsDuringTheCommit : public CliTest, public ::testing::WithParamInterface<int> {};

// The results are committed first and the employees' thousands of files
// after them, so that a signal sent once the results are there comes while
// the commit goes on. A machine busy elsewhere may let the commit end
// before the signal is sent: the run then ends as any run does, and is
// tried again, a few times at most.
TEST_P(StopsDuringTheCommit, FinishItSayItAndEndByTheSignal) {
    const int signal = GetParam();
    const std::string roster = WriteFile("r.csv", KHeader + Rows(5000));
    for (int attempt = 1;; ++attempt) {
        std::filesystem::remove_all(scratch_ / "out");
        std::filesystem::create_directory(scratch_ / "out");
        WriteFile("out/Employee 4999.PT7", "old pay file");
        RunOnAPipe run(
            {"batch", roster, "-o", Path("out/res.csv"), "--payfile-each", Path("out/{Name}.PT7")},
            Path("errors.txt"));
        ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(Path("out/res.csv")); }));
        run.Signal(signal);
        const int status = run.Wait();
        if (status == 0 && attempt < 5) continue;

        EXPECT_EQ(status, 128 + signal);
        EXPECT_EQ(ReadFile(Path("errors.txt")), std::string("quorvel-cli: stopped by SIG") +
                                                    sigabbrev_np(signal) +
                                                    " after every output was committed\n");
        const std::vector<std::string> written = Listing(scratch_ / "out");
        EXPECT_EQ(written.size(), 5001U);
        EXPECT_EQ(written.front(), "Employee 0.PT7");
        EXPECT_NE(ReadFile(Path("out/Employee 4999.PT7")), "old pay file");
        return;
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, StopsDuringTheCommit, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

class RosterOnANamedPipe : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        ASSERT_EQ(::mkfifo(Path("roster").c_str(), 0600), 0);
    }
};

// The writer opens the pipe only once the run waits for it, as cat would.
TEST_F(RosterOnANamedPipe, IsReadOnceItsWriterComes) {
    RunOnAPipe run({"batch", Path("roster"), "-o", Path("res.csv")}, Path("errors.txt"));
    ASSERT_TRUE(Eventually([&] { return run.AwaitsAWriter() || run.Ended(); }));
    FileDescriptor writer(::open(Path("roster").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(writer.IsOpen()) << "the run ended at once: " << ReadFile(Path("errors.txt"));
    const std::string rows = KHeader + Rows(2);
    ASSERT_EQ(::write(writer.Get(), rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
    writer.Close();

    EXPECT_EQ(run.Wait(), 0);
    EXPECT_EQ(ReadFile(Path("errors.txt")), "");
    EXPECT_EQ(Lines(ReadFile(Path("res.csv"))).size(), 3U);
}

// Ctrl+C ends the wait as it ends a run, with nothing written.
TEST_F(RosterOnANamedPipe, WaitForItsWriterEndsAtAnInterrupt) {
    RunOnAPipe run({"batch", Path("roster"), "-o", Path("res.csv")}, Path("errors.txt"));
    ASSERT_TRUE(Eventually([&] { return run.AwaitsAWriter() || run.Ended(); }));
    run.Signal(SIGINT);

    EXPECT_EQ(run.Wait(), 128 + SIGINT);
    EXPECT_EQ(ReadFile(Path("errors.txt")), "");
    EXPECT_THAT(Listing(scratch_), ElementsAre("errors.txt", "roster"));
}

struct ClosedPipeCase {
    const char* Name;
    bool PipeSignalIgnored;  // the write then fails with EPIPE
    const char* Err;         // with the tool's status after it
};

class ClosedPipes : public CliTest, public ::testing::WithParamInterface<ClosedPipeCase> {};

// Results on standard output into a pipe nobody reads any more: the run
// ends as by SIGPIPE, or says so when SIGPIPE was ignored, and its reports
// are never committed.
TEST_P(ClosedPipes, EndTheRunAndLeaveNoFreshFile) {
    const std::string roster = WriteFile("r.csv", KHeader + Rows(3000));
    WriteFile("big.pdf", "old reports");
    const std::string ignore = GetParam().PipeSignalIgnored ? "trap '' PIPE; " : "";
    const ProcessResult result =
        RunProcess({"sh", "-c",
                    ignore + "{ \"$0\" batch \"$1\" --pdf \"$2\"; echo \"status $?\" >&2; } | true",
                    QUORVEL_CLI, roster, Path("big.pdf")},
                   {{"LC_ALL", "C"}});
    EXPECT_EQ(result.Err, GetParam().Err);
    EXPECT_EQ(ReadFile(Path("big.pdf")), "old reports");
    EXPECT_THAT(Listing(scratch_), ElementsAre("big.pdf", "r.csv"));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, ClosedPipes,
    ::testing::Values(ClosedPipeCase{"PipeSignal", false, "status 141\n"},
                      ClosedPipeCase{"BrokenPipeError", true,
                                     "quorvel-cli: cannot write standard output: Broken pipe\n"
                                     "status 1\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
