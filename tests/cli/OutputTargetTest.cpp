// Where the tool's files go: a device or pipe is written in place, a full
// disk fails the command and keeps the old file, a name is used as its
// bytes, and the tool's own standard output is written through, after the
// form it printed.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "CliFixture.h"
#include "tests/fixtures/FullDevice.h"
#include "tests/fixtures/SmallDisk.h"

using ::testing::StartsWith;

namespace {

namespace fs = std::filesystem;

class OutputTargetTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        payFile_ = WriteFile("week.pt7", KWorkedExampleFile);
    }

    ProcessResult Pdf(const std::string& target) const {
        return Cli({"report", payFile_, "--pdf", target});
    }

    std::string payFile_;
};

TEST_F(OutputTargetTest, PdfIntoADeviceWritesThroughIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
    const std::string null = Path("null");
    ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    const ProcessResult result = Pdf(null);
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    struct stat status;
    ASSERT_EQ(::lstat(null.c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_EQ(status.st_rdev, makedev(1, 3));
}

TEST_F(OutputTargetTest, PdfIntoAPipeReachesItsReader) {
    const std::string pipe = Path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Open before the tool runs, so that its write finds a reader; drained
    // alongside, so that a report larger than the pipe holds cannot stall it.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    std::atomic<bool> finished{false};
    std::string received;
    std::thread drain([&] {
        for (bool last = false; !last;) {
            last = finished;
            pollfd wait{reader, POLLIN, 0};
            ::poll(&wait, 1, 50);
            char chunk[4096];
            for (ssize_t count; (count = ::read(reader, chunk, sizeof chunk)) > 0;)
                received.append(chunk, static_cast<size_t>(count));
        }
    });
    const ProcessResult result = Pdf(pipe);
    finished = true;
    drain.join();
    ::close(reader);

    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_THAT(received, StartsWith("%PDF-"));
    struct stat status;
    ASSERT_EQ(::lstat(pipe.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(OutputTargetTest, PdfIntoAFullDeviceFailsAndSaysWhy) {
    const FullDevice device(scratch_);
    if (!device.Available()) GTEST_SKIP() << "no full device here";
    const ProcessResult result = Pdf(device.Path());
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err,
              "quorvel-cli: cannot write \"" + device.Path() + "\": No space left on device\n");
    struct stat status;
    ASSERT_EQ(::lstat(device.Path().c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST_F(OutputTargetTest, PdfOnAFullDiskFailsAndKeepsTheOldReport) {
    SmallDisk disk(scratch_ / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    const std::string pdf = Path("disk/week.pdf");
    const std::string old = "%PDF-1.4 the report printed last week";
    WriteFile("disk/week.pdf", old);
    disk.Fill();
    const ProcessResult result = Pdf(pdf);
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "quorvel-cli: cannot write \"" + pdf + "\": No space left on device\n");
    EXPECT_EQ(ReadFile(pdf), old);
}

TEST_F(OutputTargetTest, PdfIntoAMissingFolderSaysWhy) {
    const std::string pdf = Path("no-such-folder/week.pdf");
    const ProcessResult result = Pdf(pdf);
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "quorvel-cli: cannot write \"" + pdf + "\": No such file or directory\n");
}

TEST_F(OutputTargetTest, PdfNameIsUsedAsItsBytes) {
    const std::string name = "r\xff.pdf";
    const ProcessResult result = Pdf(Path(name));
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_THAT(ReadFile(Path(name)), StartsWith("%PDF-"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(scratch_))
        names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("week.pt7", name));
}

// The pay file goes after the form on standard output, whether that is a
// pipe (this runner's) or a file the shell opened.
TEST_F(OutputTargetTest, PayFileIntoStandardOutputFollowsTheForm) {
    const ProcessResult form = Cli({"calc", payFile_});
    ASSERT_EQ(form.ExitStatus, 0) << form.Err;
    ASSERT_EQ(Cli({"calc", payFile_, "-o", Path("saved.pt7")}).ExitStatus, 0);
    const std::string saved = ReadFile(Path("saved.pt7"));
    ASSERT_THAT(saved, StartsWith("quorvel "));

    const ProcessResult piped = Cli({"calc", payFile_, "-o", "/dev/stdout"});
    EXPECT_EQ(piped.ExitStatus, 0) << piped.Err;
    EXPECT_EQ(piped.Out, form.Out + saved);

    const std::string out = Path("out.txt");
    const ProcessResult redirected = RunProcess(
        {"sh", "-c", "exec \"$0\" calc \"$1\" -o /dev/stdout > \"$2\"", QUORVEL_CLI, payFile_, out},
        {{"LC_ALL", "C"}});
    EXPECT_EQ(redirected.ExitStatus, 0) << redirected.Err;
    EXPECT_EQ(ReadFile(out), form.Out + saved);
}

}  // namespace
