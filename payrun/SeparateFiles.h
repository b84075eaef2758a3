#pragma once
// The files of a roster run kept apart: no output may be the roster, which
// it would overwrite while it is read, nor another output, which would take
// its place.

#include <string>
#include <vector>

#include "payrun/Problem.h"

// One file a run writes: what it is to a reader ("the results") and its
// path, "-" for standard output.
struct RunOutput {
    std::string Role;
    std::string Path;
};

// `rosterFd` is the roster open for reading as `rosterPath` ("-": standard
// input). Says which output is the roster or an output before it, if any.
Problem CheckSeparateFiles(int rosterFd, const std::string& rosterPath,
                           const std::vector<RunOutput>& outputs);
