#pragma once
// The tool's standard output, checked once at the end so that a full disk or
// a closed pipe is not taken for success.

#include <string_view>

void WriteStandardOutput(std::string_view text);
// `status`, or ExitFailure (with a message) when standard output was not written.
int FinishStandardOutput(int status);
