#include "fileio/TargetPath.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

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

// Whether the link `link`, whose status is `status`, of the folder `folder`
// may be followed as the `links`th on the way: refused past the kernel's
// limit (ELOOP), and as the kernel's protected_symlinks refuses it (EACCES,
// `blocker` naming it).
std::error_code MayFollow(const std::string& link, const struct stat& status,
                          const std::string& folder, int& links, SafeFile::Obstacle& blocker) {
    if (++links > MaxLinkDepth) return SystemError(ELOOP);
    struct stat folderStatus;
    if (::stat(folder.c_str(), &folderStatus) != 0) return LastSystemError();
    if (!IsForeignLink(status, folderStatus)) return {};
    blocker = {SafeFile::Obstacle::ForeignLink, link, status.st_uid};
    return SystemError(EACCES);
}

std::string Joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Puts the components of `path` before those `pending` holds, which are
// taken from its back; empty ones and "." are left out.
void PushComponents(std::string_view path, std::vector<std::string>& pending) {
    std::vector<std::string> components;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view component = path.substr(start, end - start);
        if (!component.empty() && component != ".") components.emplace_back(component);
        start = end + 1;
    }
    pending.insert(pending.end(), components.rbegin(), components.rend());
}

// Follows the links among the folders of `path`, as the kernel would on
// the way to its last component, but each checked as a link at the name
// is: a folder of another user's link in a shared folder leads anywhere as
// surely as the name does. `path` changes only where a link was followed,
// to the same folder reached without links.
std::error_code FollowFolderLinks(std::string& path, int& links, SafeFile::Obstacle& blocker) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    std::vector<std::string> pending;
    PushComponents(std::string_view(path).substr(0, slash), pending);
    std::string reached = path[0] == '/' ? "/" : "";
    bool followed = false;
    while (!pending.empty()) {
        const std::string component = std::move(pending.back());
        pending.pop_back();
        std::string next = Joined(reached, component);
        struct stat status;
        if (component == ".." || ::lstat(next.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            reached = std::move(next);
            continue;
        }
        const std::string folder = reached.empty() ? "." : reached;
        if (const std::error_code error = MayFollow(next, status, folder, links, blocker))
            return error;
        std::string target;
        if (!ReadLink(next, target)) return LastSystemError();
        if (target[0] == '/') reached = "/";
        PushComponents(target, pending);
        followed = true;
    }
    if (followed) path = Joined(reached, path.substr(slash + 1));
    return {};
}

}  // namespace

Location SplitPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool IsShared(const struct stat& folder) { return (folder.st_mode & (S_ISVTX | S_IWOTH)) != 0; }

std::error_code FollowLinks(std::string& path, int& descriptor, SafeFile::Obstacle& blocker) {
    int links = 0;
    for (;;) {
        if (const std::error_code error = FollowFolderLinks(path, links, blocker)) return error;
        descriptor = OwnDescriptor(path);
        if (descriptor >= 0) return {};
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0)
            return errno == ENOENT ? std::error_code() : LastSystemError();
        if (!S_ISLNK(status.st_mode)) return {};
        const std::string folder = SplitPath(path).Directory;
        if (const std::error_code error = MayFollow(path, status, folder, links, blocker))
            return error;
        std::string target;
        if (!ReadLink(path, target)) return LastSystemError();
        if (target[0] != '/') target = std::string(folder).append("/").append(target);
        path = std::move(target);
    }
}
