#include "fileio/OpenWithoutBlocking.h"

#include <fcntl.h>

#include <cerrno>

FileDescriptor OpenWithoutBlocking(int directory, const char* path, int flags) {
    FileDescriptor fd(::openat(directory, path, flags | O_NONBLOCK));
    if (!fd.IsOpen()) return fd;
    const int current = ::fcntl(fd.Get(), F_GETFL);
    if (current >= 0 && ::fcntl(fd.Get(), F_SETFL, current & ~O_NONBLOCK) == 0) return fd;
    const int error = errno;
    fd.Close();
    errno = error;
    return fd;
}
