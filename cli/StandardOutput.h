#pragma once
// The tool's standard output, buffered, and checked at the end so that a full
// disk or a closed pipe is not taken for success.

#include <string_view>

#include "cli/ExitStatus.h"
#include "fileio/OutputBuffer.h"

OutputBuffer& StandardOutput();

void WriteStandardOutput(std::string_view text);
// Hands on what is buffered; `status`, or `failure` with a message when
// standard output could not be written.
int FinishStandardOutput(int status, int failure = ExitFailure);
