#pragma once
// Runs a program to its end and captures what it wrote and how it ended.

#include <string>
#include <utility>
#include <vector>

struct ProcessResult {
    int ExitStatus;  // 128 + signal number when a signal ended it
    std::string Out;
    std::string Err;
};

using EnvironmentOverrides = std::vector<std::pair<std::string, std::string>>;

// `command` is the program (looked up in PATH when it has no slash) and its
// arguments; `environment` is set on top of the current environment.
ProcessResult RunProcess(const std::vector<std::string>& command,
                         const EnvironmentOverrides& environment = {});
