#include "fileio/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <utility>

#include "fileio/OpenWithoutBlocking.h"

namespace {

// The kernel's own limit on nested symbolic links.
constexpr int MaxLinkDepth = 40;

constexpr int WriteFlags = O_WRONLY | O_NOCTTY | O_CLOEXEC;

struct Location {
    std::string Directory;
    std::string Name;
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

// Follows symbolic links in the last component, so that the file a link
// points to is replaced instead of the link. A missing file is fine: it is
// the one to create. Returns 0 or errno.
int FollowLinks(std::string& path) {
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(status.st_mode)) return 0;
        std::string target;
        if (!ReadLink(path, target)) return errno;
        if (target[0] != '/') target = Split(path).Directory.append("/").append(target);
        path = std::move(target);
    }
    return ELOOP;
}

// A path that ends in a slash names a directory, as open(2) sees it: either
// one that exists or one that cannot be created as a file.
int TrailingSlashError(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) != 0 && errno != ENOENT ? errno : EISDIR;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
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
// the user saves, with 0666 less the umask. `name` is set only on success,
// so that nobody else's file is ever removed in its place.
FileDescriptor CreateUniqueFile(int directory, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = UniqueName();
        FileDescriptor fd(
            ::openat(directory, candidate.c_str(), WriteFlags | O_CREAT | O_EXCL, 0666));
        if (fd.IsOpen()) name = std::move(candidate);
        if (fd.IsOpen() || errno != EEXIST) return fd;
    }
    return FileDescriptor();
}

}  // namespace

SafeFile::SafeFile(std::string path) : error_(Begin(std::move(path))) {}

SafeFile::~SafeFile() { Abandon(); }

int SafeFile::Begin(std::string target) {
    if (target.empty()) return ENOENT;
    if (const int error = FollowLinks(target)) return error;
    const Location location = Split(target);
    if (location.Name.empty()) return TrailingSlashError(target);
    directory_ =
        FileDescriptor(::open(location.Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory_.IsOpen()) return errno;
    name_ = location.Name;

    struct stat old;
    const bool exists = ::fstatat(directory_.Get(), name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) return errno;
    if (exists && S_ISDIR(old.st_mode)) return EISDIR;
    if (exists && !S_ISREG(old.st_mode)) {
        file_ = OpenWithoutBlocking(directory_.Get(), name_.c_str(), WriteFlags);
        return file_.IsOpen() ? 0 : errno;
    }
    if (exists) {
        // A rename would replace a read-only file just as well: only a file
        // that could be written in place may be replaced.
        const FileDescriptor probe =
            OpenWithoutBlocking(directory_.Get(), name_.c_str(), WriteFlags);
        if (!probe.IsOpen()) return errno;
    }
    file_ = CreateUniqueFile(directory_.Get(), temporary_);
    if (!file_.IsOpen()) return errno;
    // A file system that cannot keep the bits (FAT) refuses this; the file
    // is written anyway.
    if (exists) (void)::fchmod(file_.Get(), old.st_mode & 07777);
    return 0;
}

int SafeFile::Append(std::string_view bytes) {
    if (error_ == 0) error_ = file_.IsOpen() ? WriteAll(file_.Get(), bytes) : EBADF;
    return error_;
}

int SafeFile::Commit() {
    if (error_ == 0 && !file_.IsOpen()) error_ = EBADF;
    if (error_ == 0) error_ = temporary_.empty() ? (file_.Close() ? 0 : errno) : Replace();
    Abandon();
    return error_;
}

int SafeFile::Replace() {
    if (::fsync(file_.Get()) != 0) return errno;
    if (!file_.Close()) return errno;
    if (::renameat(directory_.Get(), temporary_.c_str(), directory_.Get(), name_.c_str()) != 0) {
        return errno;
    }
    temporary_.clear();
    // Makes the rename itself last; the new content is complete either way.
    ::fsync(directory_.Get());
    return 0;
}

void SafeFile::Abandon() {
    file_.Close();
    if (!temporary_.empty()) ::unlinkat(directory_.Get(), temporary_.c_str(), 0);
    temporary_.clear();
    directory_.Close();
}

int WriteFileSafely(std::string path, std::string_view bytes) {
    SafeFile file(std::move(path));
    file.Append(bytes);
    return file.Commit();
}
