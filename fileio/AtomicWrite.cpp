#include "fileio/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>

#include "fileio/FileDescriptor.h"

namespace {

// The kernel's own limit on nested symbolic links.
constexpr int MaxLinkDepth = 40;

struct Location {
    std::string directory;
    std::string name;
};

Location Split(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool ReadLink(const std::string& path, std::string& target) {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) return false;
        if (static_cast<size_t>(length) < buffer.size()) {
            target.assign(buffer.data(), static_cast<size_t>(length));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Follows symbolic links in the last component, so that a save replaces the
// file a link points to instead of the link. A missing file is fine: it is
// the one to create.
bool FollowLinks(std::string& path) {
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT;
        if (!S_ISLNK(status.st_mode)) return true;
        std::string target;
        if (!ReadLink(path, target)) return false;
        path = target[0] == '/' ? target : Split(path).directory + "/" + target;
    }
    return false;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Opening without blocking keeps a pipe nobody reads from from hanging the
// program; the writes themselves may wait.
FileDescriptor OpenForWriting(int directory, const std::string& name) {
    FileDescriptor fd(
        ::openat(directory, name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
    if (fd.IsOpen()) {
        const int flags = ::fcntl(fd.Get(), F_GETFL);
        if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return {};
    }
    return fd;
}

bool WriteInPlace(int directory, const std::string& name, std::string_view bytes) {
    FileDescriptor fd = OpenForWriting(directory, name);
    return fd.IsOpen() && WriteAll(fd.Get(), bytes) && fd.Close();
}

std::string UniqueName() {
    static std::uint64_t counter = 0;
    std::uint64_t x =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
        (static_cast<std::uint64_t>(::getpid()) << 40) ^ (++counter * 0x9E3779B97F4A7C15u);
    x = (x ^ (x >> 31)) * 0xBF58476D1CE4E5B9u;
    x ^= x >> 29;
    std::string name = ".quorvel-";
    for (int digit = 0; digit < 12; ++digit, x >>= 4) name += "0123456789abcdef"[x & 15];
    return name;
}

// A new file that no one else can have opened; created like any new file
// the user saves, with 0666 less the umask.
FileDescriptor CreateUniqueFile(int directory, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = UniqueName();
        FileDescriptor fd(::openat(directory, name.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
        if (fd.IsOpen() || errno != EEXIST) return fd;
    }
    return FileDescriptor();
}

bool WriteBesideAndRename(int directory, const std::string& name, const struct stat* old,
                          std::string_view bytes) {
    std::string temporary;
    FileDescriptor fd = CreateUniqueFile(directory, temporary);
    if (!fd.IsOpen()) return false;
    // A file system that cannot keep the bits (FAT) refuses this; the save
    // goes ahead anyway.
    if (old) (void)::fchmod(fd.Get(), old->st_mode & 07777);
    bool saved = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    saved = fd.Close() && saved;
    saved = saved && ::renameat(directory, temporary.c_str(), directory, name.c_str()) == 0;
    if (!saved) {
        ::unlinkat(directory, temporary.c_str(), 0);
        return false;
    }
    // Makes the rename itself last; the new content is complete either way.
    ::fsync(directory);
    return true;
}

}  // namespace

bool WriteFileAtomically(const char* path, std::string_view bytes) {
    std::string target = path;
    if (target.empty() || !FollowLinks(target)) return false;
    const Location location = Split(target);
    if (location.name.empty()) return false;
    FileDescriptor directory(
        ::open(location.directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.IsOpen()) return false;

    struct stat old;
    if (::fstatat(directory.Get(), location.name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT &&
               WriteBesideAndRename(directory.Get(), location.name, nullptr, bytes);
    }
    if (S_ISDIR(old.st_mode)) return false;
    if (!S_ISREG(old.st_mode)) return WriteInPlace(directory.Get(), location.name, bytes);
    // A rename would replace a read-only file just as well: only a file that
    // could be written in place may be replaced.
    if (!OpenForWriting(directory.Get(), location.name).IsOpen()) return false;
    return WriteBesideAndRename(directory.Get(), location.name, &old, bytes);
}
