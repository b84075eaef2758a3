#pragma once
// The pay file for a tool without a window: what went wrong goes to standard
// error as one line that names the file and the reason.

#include <string>

#include "engine/ValueTable.h"

// Reads `path` into `values`; false, with the message on standard error,
// when it could not.
bool OpenPayFile(const std::string& path, TValueTable& values);
// Writes `values` to `path`, replacing it; false, with the message on
// standard error, when it could not.
bool SavePayFile(const std::string& path, const TValueTable& values);
