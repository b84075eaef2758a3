#pragma once
// The roster that batch and batch --check read: opened as a file, or
// standard input for "-", and named in messages as compilers name files.

#include <string>
#include <system_error>

#include "cli/Arguments.h"
#include "fileio/FileDescriptor.h"
#include "payrun/RunSettings.h"

// The roster's name before ":LINE:": "(standard input)" for "-", else the
// path with the escapes of Quoted.
std::string RosterName(const std::string& path);

// Opens the roster `path` into `owned` and sets `fd` to it; for "-", `fd`
// is standard input and `owned` stays closed. Returns why it cannot be read.
std::error_code OpenRoster(const std::string& path, FileDescriptor& owned, int& fd);

// What the command line tells the run besides the roster.
RunSettings RunSettingsOf(const Invocation& invocation);
