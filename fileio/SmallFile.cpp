#include "fileio/SmallFile.h"

#include <unistd.h>

#include <cerrno>

#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"

std::error_code ReadSmallFile(const std::string& path, std::size_t largest, std::string& text) {
    FileDescriptor file;
    if (const std::error_code error = OpenForReading(path.c_str(), file)) return error;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {errno, std::system_category()};
        if (got == 0) return {};
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > largest) return std::make_error_code(std::errc::file_too_large);
    }
}
