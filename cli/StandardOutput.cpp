#include "cli/StandardOutput.h"

#include <unistd.h>

#include <cstring>
#include <string>

#include "cli/Messages.h"

OutputBuffer& StandardOutput() {
    static OutputBuffer output(STDOUT_FILENO);
    return output;
}

void WriteStandardOutput(std::string_view text) { StandardOutput().Append(text); }

int FinishStandardOutput(int status, int failure) {
    const int error = StandardOutput().Flush();
    if (error == 0) return status;
    SayError(std::string("cannot write standard output: ") + std::strerror(error));
    return failure;
}
