#pragma once
// The files of a roster run kept apart: no output may be the roster, which
// it would overwrite while it is read, nor another output, which would take
// its place.

#include <string>
#include <string_view>
#include <vector>

#include "payrun/Problem.h"

// One file a run writes: what it is to a reader ("the results") and its
// path, "-" for standard output.
struct RunOutput {
    std::string Role;
    std::string Path;
};

// Many files a run writes, one per employee, all of one role ("the
// report"); a path "-" is a file of that name.
struct RunOutputGroup {
    std::string Role;
    std::vector<std::string_view> Paths;
};

// `rosterFd` is the roster open for reading as `rosterPath` ("-": standard
// input), or -1 for a roster that is no file. Says which output is the roster or an output before
// it, if any. Each file of `groups` is compared with the roster and `outputs` one by one, and with
// the other files of the groups at once, by what it stands for, so that thousands cost no more than
// thousands of lookups.
Problem CheckSeparateFiles(int rosterFd, const std::string& rosterPath,
                           const std::vector<RunOutput>& outputs,
                           const std::vector<RunOutputGroup>& groups = {});
