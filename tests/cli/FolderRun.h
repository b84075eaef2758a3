#pragma once
// Runs a program in a given folder with its standard input read from a file,
// as a shell runs `cd FOLDER && PROGRAM ARGUMENTS < INPUT`.

#include <string>
#include <vector>

#include "ProcessRunner.h"

// `input` empty: standard input is /dev/null. Runs under the C locale.
ProcessResult RunInFolder(const std::string& folder, const std::string& input,
                          const std::vector<std::string>& command);
