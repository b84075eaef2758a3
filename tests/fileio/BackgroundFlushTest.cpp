// The flush that runs beside the writing: it must report a failure, since
// a later flush of the same file may not.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>

#include "fileio/BackgroundFlush.h"
#include "fileio/FileDescriptor.h"
#include "fileio/SystemError.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

// Whether the flush has reached `length` within a bound far beyond any
// disk's flush of a few pieces: the flush runs on its own thread.
bool FlushReaches(const BackgroundFlush& flush, off_t length) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (flush.FlushedUpTo() < length) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Each piece reaches the disk while the file is still being written, before
// Stop; Stop itself waits for the last piece.
TEST(BackgroundFlush, FlushesAFileAsItGrows) {
    const ScratchDirectory scratch;
    const FileDescriptor file(
        ::open((scratch / "results.csv").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    ASSERT_TRUE(file.IsOpen());
    BackgroundFlush flush(file.Get());
    EXPECT_EQ(flush.FlushedUpTo(), 0);
    const std::string piece(1 << 16, 'x');
    const auto size = static_cast<off_t>(piece.size());
    for (off_t length = size; length <= 4 * size; length += size) {
        ASSERT_EQ(::write(file.Get(), piece.data(), piece.size()), size);
        flush.Written();
        ASSERT_TRUE(FlushReaches(flush, length))
            << "flushed up to " << flush.FlushedUpTo() << " of " << length;
    }
    ASSERT_EQ(::write(file.Get(), piece.data(), piece.size()), size);
    flush.Written();
    EXPECT_EQ(flush.Stop(), std::error_code());
    EXPECT_EQ(flush.FlushedUpTo(), 5 * size);
    EXPECT_EQ(flush.Stop(), std::error_code());
}

// A pipe cannot be flushed: the failure of the flush it was asked for comes
// back from Stop.
TEST(BackgroundFlush, StopReportsTheFlushThatFailed) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const FileDescriptor reader(ends[0]);
    const FileDescriptor writer(ends[1]);
    BackgroundFlush flush(writer.Get());
    flush.Written();
    EXPECT_EQ(flush.Stop(), SystemError(EINVAL));
}

}  // namespace
