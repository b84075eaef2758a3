#include "fileio/OpenForReading.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "fileio/OpenWithoutBlocking.h"

int OpenForReading(const char* path, FileDescriptor& fd) {
    fd = OpenWithoutBlocking(AT_FDCWD, path, O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (!fd.IsOpen()) return errno;
    struct stat status;
    const int error = ::fstat(fd.Get(), &status) != 0 ? errno
                      : S_ISDIR(status.st_mode)       ? EISDIR
                                                      : 0;
    if (error != 0) fd.Close();
    return error;
}
