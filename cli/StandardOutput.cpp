/*
 * Text gathers in one buffer, built on first use and shared by all callers; the final flush
 * decides which exit status the caller gets back.
 */
#include "cli/StandardOutput.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "cli/Messages.h"

OutputBuffer& StandardOutput() {
    static OutputBuffer output(STDOUT_FILENO);
    return output;
}

void WriteStandardOutput(std::string_view text) { StandardOutput().Append(text); }

int FinishStandardOutput(int status, int failure) {
    const std::error_code error = StandardOutput().Flush();
    if (!error) return status;
    SayError("cannot write standard output: " + error.message());
    return failure;
}
