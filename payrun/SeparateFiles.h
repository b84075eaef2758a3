#pragma once
// The files of a roster run kept apart: no output may be the roster, which
// it would overwrite while it is read, nor the other output, which would
// take its place.

#include <optional>
#include <string>

#include "payrun/Problem.h"

// `rosterFd` is the roster open for reading as `rosterPath` ("-": standard
// input). `results` and `reports` are the outputs' paths, "-" for standard
// output; results without a path go to standard output too, reports without
// one are not written.
Problem CheckSeparateFiles(int rosterFd, const std::string& rosterPath,
                           const std::optional<std::string>& results,
                           const std::optional<std::string>& reports);
