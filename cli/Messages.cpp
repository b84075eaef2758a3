#include "cli/Messages.h"

#include <unistd.h>

#include <cstring>

void SayError(std::string_view message) {
    std::string line = "quorvel-cli: ";
    line += message;
    line += '\n';
    // One write, so that the line is never split by other output.
    (void)!::write(STDERR_FILENO, line.data(), line.size());
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string CannotRead(std::string_view path, int error) {
    return "cannot read " + Quoted(path) + ": " + std::strerror(error);
}

std::string CannotWrite(std::string_view path, int error) {
    return "cannot write " + Quoted(path) + ": " + std::strerror(error);
}
