#pragma once
// Opening a file that the program reads, as a Unix tool does.

#include <system_error>

#include "fileio/FileDescriptor.h"

// Opens `path` for reading into `fd`, without waiting for a pipe's writer
// (fileio/OpenWithoutBlocking.h) and without making a terminal the
// process's own. A directory opens for reading on this system, but it is no
// file to read: it is refused (EISDIR). Returns the failure, if any, and
// then `fd` is closed.
//
// Not waiting is for the windows: an open that waits can be stopped by
// nothing but a signal, past every Cancel, and on the window's thread it
// would hang the window; a pipe with no writer reads as empty instead.
std::error_code OpenForReading(const char* path, FileDescriptor& fd);

// As OpenForReading, but a named pipe is opened as cat(1) opens it, waiting
// for its writer, so that a writer started after the reader is read and not
// taken for an empty file. For a program that reads the file once and that
// a signal may stop meanwhile. Only a named pipe is waited for.
std::error_code OpenAwaitingWriter(const char* path, FileDescriptor& fd);
