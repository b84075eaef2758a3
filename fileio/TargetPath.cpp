#include "fileio/TargetPath.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "fileio/SystemError.h"
#include "text/CharacterClasses.h"

namespace {

// The kernel's own limit on nested symbolic links.
constexpr int MaxLinkDepth = 40;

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

// The descriptor that `path` names when it is an entry of the process's own
// descriptor folder, however it was reached (/dev/fd/1, /proc/self/fd/1, or
// /dev/stdout, whose link leads there); -1 for any other path. The link of
// such an entry is no path to follow: a pipe's reads "pipe:[1234]".
int OwnDescriptor(const std::string& path) {
    const Location location = SplitPath(path);
    if (location.Name.empty() || location.Name.size() > 9) return -1;
    int descriptor = 0;
    for (const char c : location.Name) {
        if (!IsDigit(c)) return -1;
        descriptor = descriptor * 10 + (c - '0');
    }
    char* const real = ::realpath(location.Directory.c_str(), nullptr);
    if (real == nullptr) return -1;
    const bool own = real == "/proc/" + std::to_string(::getpid()) + "/fd";
    ::free(real);
    return own ? descriptor : -1;
}

// Whether the kernel's protected_symlinks would refuse to follow the link
// `link` of the folder `folder`: a sticky folder all may write, and a link
// neither the follower's nor the folder owner's.
bool IsForeignLink(const struct stat& link, const struct stat& folder) {
    const bool stickyForAll = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return stickyForAll && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid;
}

}  // namespace

Location SplitPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool IsShared(const struct stat& folder) { return (folder.st_mode & (S_ISVTX | S_IWOTH)) != 0; }

std::error_code FollowLinks(std::string& path, int& descriptor, SafeFile::Obstacle& blocker) {
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        descriptor = OwnDescriptor(path);
        if (descriptor >= 0) return {};
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0)
            return errno == ENOENT ? std::error_code() : LastSystemError();
        if (!S_ISLNK(status.st_mode)) return {};
        const std::string folder = SplitPath(path).Directory;
        struct stat folderStatus;
        if (::stat(folder.c_str(), &folderStatus) != 0) return LastSystemError();
        if (IsForeignLink(status, folderStatus)) {
            blocker = {SafeFile::Obstacle::ForeignLink, path, status.st_uid};
            return SystemError(EACCES);
        }
        std::string target;
        if (!ReadLink(path, target)) return LastSystemError();
        if (target[0] != '/') target = std::string(folder).append("/").append(target);
        path = std::move(target);
    }
    return SystemError(ELOOP);
}
