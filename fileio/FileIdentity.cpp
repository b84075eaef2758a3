/*
 * Tells whether two paths or descriptors lead to the same file, even one that does not exist yet.
 * An existing file is known by its device and inode, a missing one by the absolute path where it
 * would be created. Identities are built first and then handed in pairs to SameFile.
 */
#include "fileio/FileIdentity.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

// The kernel's own limit on nested symbolic links.
constexpr int MaxLinkDepth = 40;

FileIdentity FromStatus(const struct stat& status) {
    FileIdentity identity;
    identity.Exists = true;
    identity.Device = status.st_dev;
    identity.Inode = status.st_ino;
    identity.Type = status.st_mode & S_IFMT;
    return identity;
}

std::string LinkTarget(const std::string& path) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return {};
        // readlink cuts a long target without saying so, and a full buffer may be incomplete: a
        // 256-character target is read again with room for 512.
        if (static_cast<size_t>(length) < target.size()) {
            target.resize(static_cast<size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// `path`'s folder made absolute, its name kept: where a file made at `path`
// would be.
std::string Absolute(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char* const real = ::realpath(folder.c_str(), nullptr);
    if (real == nullptr) return path;
    std::string resolved = real;
    ::free(real);
    if (resolved.back() != '/') resolved += '/';
    return resolved + name;
}

}  // namespace

FileIdentity IdentityOfPath(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) == 0) return FromStatus(status);
    // A dangling link makes its target: that is the path to compare.
    std::string made = path;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        if (::lstat(made.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) break;
        std::string target = LinkTarget(made);
        if (target.empty()) break;
        const auto slash = made.rfind('/');
        // A relative target counts from the link's folder: /a/link pointing to b/c becomes /a/b/c.
        if (target[0] != '/' && slash != std::string::npos) target.insert(0, made, 0, slash + 1);
        made = std::move(target);
    }
    FileIdentity identity;
    identity.Resolved = Absolute(made);
    return identity;
}

FileIdentity IdentityOfDescriptor(int fd) {
    struct stat status;
    if (::fstat(fd, &status) != 0) return {};
    return FromStatus(status);
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
    if (a.Exists != b.Exists) return false;
    // The path is empty for a descriptor whose fstat failed; without this test two such failures
    // would count as one file.
    if (!a.Exists) return !a.Resolved.empty() && a.Resolved == b.Resolved;
    // Character devices, such as /dev/null, never count as the same file, even when compared with
    // themselves.
    return a.Device == b.Device && a.Inode == b.Inode && a.Type != S_IFCHR;
}
