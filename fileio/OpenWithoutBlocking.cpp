/*
 * Adds O_NONBLOCK for the open alone, then takes it off the descriptor.
 */
#include "fileio/OpenWithoutBlocking.h"

#include <fcntl.h>

#include "fileio/SystemError.h"

std::error_code OpenWithoutBlocking(int directory, const char* path, int flags,
                                    FileDescriptor& fd) {
    fd = FileDescriptor(::openat(directory, path, flags | O_NONBLOCK));
    if (!fd.IsOpen()) return LastSystemError();
    const int current = ::fcntl(fd.Get(), F_GETFL);
    // An O_NONBLOCK in the caller's own flags is cleared here too.
    if (current >= 0 && ::fcntl(fd.Get(), F_SETFL, current & ~O_NONBLOCK) == 0) return {};
    const std::error_code error = LastSystemError();
    fd.Close();
    return error;
}
