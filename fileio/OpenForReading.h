#pragma once
// Opening a file that the program reads, as a Unix tool does.

#include "fileio/FileDescriptor.h"

// Opens `path` for reading into `fd`, without waiting for a pipe's writer
// (fileio/OpenWithoutBlocking.h) and without making a terminal the
// process's own. A directory opens for reading on this system, but it is no
// file to read: it is refused (EISDIR). Returns 0, or the errno value that
// says why `fd` is not open.
int OpenForReading(const char* path, FileDescriptor& fd);
