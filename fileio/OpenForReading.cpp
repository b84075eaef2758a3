#include "fileio/OpenForReading.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "fileio/OpenWithoutBlocking.h"
#include "fileio/SystemError.h"

namespace {
constexpr int ReadingFlags = O_RDONLY | O_NOCTTY | O_CLOEXEC;
}  // namespace

std::error_code OpenForReading(const char* path, FileDescriptor& fd) {
    if (const std::error_code error = OpenWithoutBlocking(AT_FDCWD, path, ReadingFlags, fd))
        return error;
    struct stat status;
    std::error_code error;
    if (::fstat(fd.Get(), &status) != 0)
        error = LastSystemError();
    else if (S_ISDIR(status.st_mode))
        error = SystemError(EISDIR);
    if (error) fd.Close();
    return error;
}

// The pipe is told by its path, not by a first open: a reader already open
// would let a writer write and go before the waiting open, which would then
// wait for another.
std::error_code OpenAwaitingWriter(const char* path, FileDescriptor& fd) {
    struct stat status;
    if (::stat(path, &status) != 0 || !S_ISFIFO(status.st_mode)) return OpenForReading(path, fd);
    fd = FileDescriptor(::open(path, ReadingFlags));
    return fd.IsOpen() ? std::error_code() : LastSystemError();
}
