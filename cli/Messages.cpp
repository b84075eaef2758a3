#include "cli/Messages.h"

#include <unistd.h>

#include <string>

void SayError(std::string_view message) {
    std::string line = "quorvel-cli: ";
    line += message;
    line += '\n';
    // One write, so that the line is never split by other output.
    (void)!::write(STDERR_FILENO, line.data(), line.size());
}
