#pragma once
// Opening a path that may name a pipe without waiting for its other end: a
// pipe with no writer reads as an empty file, one with no reader fails to
// open for writing (ENXIO) instead of hanging the program.

#include <system_error>

#include "fileio/FileDescriptor.h"

// Opens `path`, relative to the directory `directory` (or AT_FDCWD), with
// `flags` as openat(2) takes them, into `fd`. Only the open itself does not
// block: the descriptor reads and writes as usual. Returns the failure, if
// any, and then `fd` is closed.
std::error_code OpenWithoutBlocking(int directory, const char* path, int flags, FileDescriptor& fd);
