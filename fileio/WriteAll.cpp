#include "fileio/WriteAll.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "fileio/SystemError.h"

std::error_code WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastSystemError();
        if (written == 0) return SystemError(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}
