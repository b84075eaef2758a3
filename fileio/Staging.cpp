/*
 * Holds content in a file without a name until it is copied over a target. OpenStaging tries an
 * unnamed file in the given directory, then one in $TMPDIR or /tmp, and last a named file there
 * that it unlinks at once. CopyStaged later reads the content back from offset 0.
 */
#include "fileio/Staging.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "fileio/SystemError.h"
#include "fileio/WriteAll.h"

namespace {

// How much of a staged content is copied at a time.
constexpr std::size_t CopyPiece = std::size_t{1} << 18;

}  // namespace

std::error_code OpenStaging(int directory, FileDescriptor& staged) {
    constexpr int Flags = O_TMPFILE | O_RDWR | O_CLOEXEC;
    staged = FileDescriptor(::openat(directory, ".", Flags, 0600));
    if (staged.IsOpen()) return {};
    const char* const given = std::getenv("TMPDIR");
    const std::string folder = given != nullptr && *given != '\0' ? given : "/tmp";
    staged = FileDescriptor(::open(folder.c_str(), Flags, 0600));
    if (staged.IsOpen()) return {};
    std::string name = folder + "/.quorvel-staged-XXXXXX";
    // The chosen name replaces the X's inside the string, which the unlink then uses.
    staged = FileDescriptor(::mkostemp(name.data(), O_CLOEXEC));
    if (!staged.IsOpen()) return LastSystemError();
    ::unlink(name.c_str());
    return {};
}

// Copies the `length` bytes of `from` to the start of `to`.
std::error_code CopyStaged(int from, int to, off_t length) {
    const std::unique_ptr<char[]> piece(new char[CopyPiece]);
    for (off_t at = 0; at < length;) {
        const ssize_t count = ::pread(from, piece.get(), CopyPiece, at);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return LastSystemError();
        // The source ended before `length`; going on would repeat this read forever.
        if (count == 0) return SystemError(EIO);
        if (::lseek(to, at, SEEK_SET) < 0) return LastSystemError();
        if (const std::error_code error =
                WriteAll(to, std::string_view(piece.get(), static_cast<std::size_t>(count))))
            return error;
        // Advances by what was read: 600000 bytes may go as 262144, 262144 and 75712.
        at += count;
    }
    return {};
}
