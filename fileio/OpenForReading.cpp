/*
 * Opens through OpenWithoutBlocking, then checks the open descriptor with fstat rather than the
 * path, so the answer concerns the very file that will be read.
 */
#include "fileio/OpenForReading.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "fileio/OpenWithoutBlocking.h"
#include "fileio/SystemError.h"

std::error_code OpenForReading(const char* path, FileDescriptor& fd) {
    if (const std::error_code error =
            OpenWithoutBlocking(AT_FDCWD, path, O_RDONLY | O_NOCTTY | O_CLOEXEC, fd))
        return error;
    struct stat status;
    std::error_code error;
    if (::fstat(fd.Get(), &status) != 0)
        error = LastSystemError();
    else if (S_ISDIR(status.st_mode))
        error = SystemError(EISDIR);
    // The error is already stored, so closing cannot disturb it.
    if (error) fd.Close();
    return error;
}
