#pragma once
// The pay file for a tool without a window: what went wrong comes back as
// the one line of its message, which names the file and the reason.

#include <string>

#include "engine/ValueTable.h"
#include "payrun/Problem.h"

// Reads `path` into `values`; "-" reads standard input.
Problem OpenPayFile(const std::string& path, TValueTable& values);
// Why `values` cannot be shown, saved or printed as `what` ("the
// calculation cannot be saved"): a value that is not a finite number, which
// a form, a pay file or a report has no text for.
Problem NotFiniteProblem(const TValueTable& values, const std::string& what);
// Writes `values` to `path`, replacing it; "-" writes standard output.
Problem SavePayFile(const std::string& path, const TValueTable& values);
