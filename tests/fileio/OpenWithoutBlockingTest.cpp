// Opening without waiting for the other end of a pipe, and then reading and
// writing as usual; or, for a reader that asks, waiting for the writer.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>

#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"
#include "fileio/OpenWithoutBlocking.h"
#include "fileio/SystemError.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

// If fcntl fails it returns -1, which has the O_NONBLOCK bit set, so a closed descriptor counts as
// not blocking.
bool Blocks(const FileDescriptor& fd) { return (::fcntl(fd.Get(), F_GETFL) & O_NONBLOCK) == 0; }

class OpenWithoutBlockingTest : public testing::Test {
  protected:
    // The pipe starts with neither end open; each test opens the ends it needs.
    void SetUp() override { ASSERT_EQ(::mkfifo(pipe_.c_str(), 0600), 0); }

    // Declared before pipe_, whose initializer uses it: members are initialized in declaration
    // order.
    ScratchDirectory scratch_;
    const std::string pipe_ = scratch_ / "pipe";
};

TEST_F(OpenWithoutBlockingTest, PipeWithoutWriterOpensAndReadsAsEmpty) {
    FileDescriptor fd;
    ASSERT_EQ(OpenWithoutBlocking(AT_FDCWD, pipe_.c_str(), O_RDONLY, fd), std::error_code());
    ASSERT_TRUE(fd.IsOpen());
    EXPECT_TRUE(Blocks(fd));
    char byte;
    // With no writer, a read from a pipe returns 0 at once, even on a blocking descriptor.
    EXPECT_EQ(::read(fd.Get(), &byte, 1), 0);
}

TEST_F(OpenWithoutBlockingTest, PipeWithoutReaderCannotBeOpenedForWriting) {
    FileDescriptor fd;
    // ENXIO is the system's answer to a nonblocking open for writing when nobody reads; a blocking
    // open would wait here forever.
    EXPECT_EQ(OpenWithoutBlocking(AT_FDCWD, pipe_.c_str(), O_WRONLY, fd), SystemError(ENXIO));
    EXPECT_FALSE(fd.IsOpen());
}

TEST_F(OpenWithoutBlockingTest, WriterOfAPipeWithAReaderBlocksAsUsual) {
    // O_NONBLOCK lets this end open first; a plain open would wait for a writer that this same
    // thread has yet to create.
    const FileDescriptor reader(::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK));
    ASSERT_TRUE(reader.IsOpen());
    FileDescriptor writer;
    ASSERT_EQ(OpenWithoutBlocking(AT_FDCWD, pipe_.c_str(), O_WRONLY, writer), std::error_code());
    ASSERT_TRUE(writer.IsOpen());
    EXPECT_TRUE(Blocks(writer));
}

// The writer opens the pipe after the reader has begun to wait, writes and
// goes: the reader reads what it wrote, not an empty file.
TEST_F(OpenWithoutBlockingTest, ReaderAwaitingTheWriterReadsWhatALateWriterWrites) {
    std::thread writer([this] {
        // The pause makes it likely that the reader is already waiting. If not, the plain open
        // below waits for the reader instead.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const FileDescriptor fd(::open(pipe_.c_str(), O_WRONLY));
        if (fd.IsOpen()) (void)!::write(fd.Get(), "Id\n", 3);
    });
    FileDescriptor fd;
    const std::error_code error = OpenAwaitingWriter(pipe_.c_str(), fd);
    // One byte more than is read, zeroed, so that the text stays terminated for the string
    // comparison.
    char text[4] = {};
    const ssize_t read = fd.IsOpen() ? ::read(fd.Get(), text, 3) : -1;
    // Joined before the checks, with no early return above: destroying a thread still joinable
    // would end the program.
    writer.join();
    EXPECT_EQ(error, std::error_code());
    EXPECT_TRUE(Blocks(fd));
    EXPECT_EQ(read, 3);
    EXPECT_STREQ(text, "Id\n");
}

TEST_F(OpenWithoutBlockingTest, OpensRelativeToADirectory) {
    WriteBytes(scratch_ / "week.PT7", "quorvel");
    const FileDescriptor directory(::open(scratch_.Path().c_str(), O_RDONLY | O_DIRECTORY));
    ASSERT_TRUE(directory.IsOpen());

    FileDescriptor fd;
    // The bare name is looked up in the directory behind the descriptor, not in the working
    // directory.
    ASSERT_EQ(OpenWithoutBlocking(directory.Get(), "week.PT7", O_RDONLY, fd), std::error_code());
    ASSERT_TRUE(fd.IsOpen());
    char text[8] = {};
    EXPECT_EQ(::read(fd.Get(), text, 7), 7);
    EXPECT_STREQ(text, "quorvel");

    FileDescriptor missing;
    EXPECT_EQ(OpenWithoutBlocking(directory.Get(), "missing.PT7", O_RDONLY, missing),
              SystemError(ENOENT));
    EXPECT_FALSE(missing.IsOpen());
}

}  // namespace
