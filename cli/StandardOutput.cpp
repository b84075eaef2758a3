#include "cli/StandardOutput.h"

#include <cstdio>

#include "cli/ExitStatus.h"

void WriteStandardOutput(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

int FinishStandardOutput(int status) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    std::fputs("quorvel-cli: the output could not be written\n", stderr);
    return ExitFailure;
}
