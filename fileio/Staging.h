#pragma once
// A content staged for writing a file in place: gathered in an unnamed file
// first, so that memory stays flat, then copied over the file.

#include <sys/types.h>

#include <system_error>

#include "fileio/FileDescriptor.h"

// An unnamed file to stage a content in, on the file system of the folder
// open as `directory` where it allows, else in $TMPDIR or /tmp.
std::error_code OpenStaging(int directory, FileDescriptor& staged);

// Copies the `length` bytes of `from` to the start of `to`.
std::error_code CopyStaged(int from, int to, off_t length);
