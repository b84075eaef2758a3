// The flush that runs beside the writing: it must report a failure, since
// a later flush of the same file may not.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "fileio/BackgroundFlush.h"
#include "fileio/FileDescriptor.h"
#include "fileio/SystemError.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

TEST(BackgroundFlush, FlushesAFileAsItGrows) {
    const ScratchDirectory scratch;
    const FileDescriptor file(
        ::open((scratch / "results.csv").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    ASSERT_TRUE(file.IsOpen());
    BackgroundFlush flush(file.Get());
    const std::string piece(1 << 16, 'x');
    for (int count = 0; count < 4; ++count) {
        ASSERT_EQ(::write(file.Get(), piece.data(), piece.size()), ssize_t{1} << 16);
        flush.Written();
    }
    EXPECT_EQ(flush.Stop(), std::error_code());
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
