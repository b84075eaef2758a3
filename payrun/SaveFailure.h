#pragma once
// The message of a file that could not be saved: the system's reason, or
// what stopped the save when it was not the file itself.

#include <string>
#include <string_view>
#include <system_error>

#include "fileio/SafeFile.h"

// `cannot write "PATH": REASON`; for a link that a shared folder forbids,
// `... : the link "LINK" belongs to user "OWNER", ...`; for a fresh file's
// name taken, `cannot write "PATH" through its fresh file "FRESH": REASON`.
std::string CannotSave(std::string_view path, const std::error_code& error,
                       const SafeFile::Obstacle& blocker);
