#pragma once
// Saving a value table as a pay file. Reports what happened and asks nothing.

#include "engine/ValueTable.h"

// Writes `values` as the whole content of the pay file at `path`, as a
// SafeFile writes (fileio/SafeFile.h): any old file stays as it was unless
// every byte was saved. Returns 0, or the errno value that says why not.
int WritePayFile(const char* path, const TValueTable& values);
