#pragma once
// Where a save's target is: its folder and name, its links followed as the
// safe writers follow them (fileio/SafeFile.h, fileio/FileBatch.h).

#include <sys/stat.h>

#include <string>
#include <system_error>

#include "fileio/SafeFile.h"

struct Location {
    std::string Directory;  // "." for a bare name
    std::string Name;
};

Location SplitPath(const std::string& path);

// Whether others share the folder: where it is sticky or all may write it,
// another user may put entries beside ours.
bool IsShared(const struct stat& folder);

// Follows symbolic links in the last component of `path`, so that the file
// a link points to is replaced instead of the link. A missing file is fine:
// it is the one to create. Stops at an entry of the process's descriptor
// folder and stores its descriptor in `descriptor`, else -1. A link that
// the kernel's protected_symlinks would refuse at the last component is
// refused (EACCES), and `blocker` names it; so is such a link among the
// folders on the way, which `path` then names without links.
std::error_code FollowLinks(std::string& path, int& descriptor, SafeFile::Obstacle& blocker);
