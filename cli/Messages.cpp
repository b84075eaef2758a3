#include "cli/Messages.h"

#include <unistd.h>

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

std::string ShownCell(std::string_view cell) {
    std::string shown;
    for (const char c : cell) {
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += c;
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else {
            shown += c;
        }
    }
    return Quoted(shown);
}

std::string CannotRead(std::string_view path, const std::error_code& error) {
    return "cannot read " + Quoted(path) + ": " + error.message();
}

std::string CannotWrite(std::string_view path, const std::error_code& error) {
    return "cannot write " + Quoted(path) + ": " + error.message();
}
