#pragma once
// Which file a path or a descriptor stands for, so that a program can tell
// that two of its names are one file before it writes either.

#include <sys/types.h>

#include <string>

struct FileIdentity {
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    mode_t Type = 0;       // the S_IFMT bits, of a file that exists
    std::string Resolved;  // of a file yet to be made: the path it will have, links followed
};

// The file `path` names, its links followed; or, where there is none yet,
// the absolute path a file made there would have.
FileIdentity IdentityOfPath(const std::string& path);
// The file open as `fd`; none when `fd` is not open.
FileIdentity IdentityOfDescriptor(int fd);

// Whether writing one could change the other: the same file by device and
// inode, or one path for two files yet to be made. A character device (a
// terminal, /dev/null) is shared by design and never counts.
bool SameFile(const FileIdentity& a, const FileIdentity& b);
