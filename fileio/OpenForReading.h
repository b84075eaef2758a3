#pragma once
// Opening a file that the program reads, as a Unix tool does.

#include <system_error>

#include "fileio/FileDescriptor.h"

// Opens `path` for reading into `fd`, without waiting for a pipe's writer
// (fileio/OpenWithoutBlocking.h) and without making a terminal the
// process's own. A directory opens for reading on this system, but it is no
// file to read: it is refused (EISDIR). Returns the failure, if any, and
// then `fd` is closed.
std::error_code OpenForReading(const char* path, FileDescriptor& fd);
