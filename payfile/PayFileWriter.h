#pragma once
// Saving a value table as a pay file. Reports what happened and asks nothing.

#include <system_error>

#include "engine/ValueTable.h"

// Writes `values` as the whole content of the pay file at `path`, as a
// SafeFile writes (fileio/SafeFile.h): any old file stays as it was unless
// every byte was saved. Returns the failure that says why not, if any.
std::error_code WritePayFile(const char* path, const TValueTable& values);
