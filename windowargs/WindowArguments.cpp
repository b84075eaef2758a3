/*
 * Turns a command line into a WindowArguments value, then answers the kinds that need no window.
 * ReadWindowArguments only decides and prints nothing; AnswerWithoutWindow does the printing and
 * picks the exit status. The caller passes the result of the first to the second and opens its
 * window when it gets -1.
 */
#include "windowargs/WindowArguments.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "payrun/MessageText.h"

namespace {
WindowArguments Refusal(const WindowProgram& program, const std::string& why) {
    WindowArguments refused;
    refused.Kind = WindowArguments::Refused;
    refused.Message = std::string(program.Name) + ": " + why + "\n";
    return refused;
}

// Written by length, since a string_view needn't end in a null character.
void Put(std::string_view text, std::FILE* stream) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

// Prints `text` on standard output; a full disk or a closed pipe is said,
// as a GNU program says it, rather than lost with exit 0.
int Printed(const WindowProgram& program, const std::string& text) {
    Put(text, stdout);
    // Output may sit in the buffer until the flush, so a write error can first show there; ferror
    // also catches one from an earlier write.
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
    Put(std::string(program.Name) + ": standard output: " + std::strerror(errno) + "\n", stderr);
    return 1;
}
}  // namespace

WindowArguments ReadWindowArguments(const WindowProgram& program, int argc,
                                    const char* const* argv) {
    WindowArguments read;
    bool named = false;  // after "--" every argument is a file
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // A lone "-" counts as a file, and so does an empty argument, whose second character is
        // never read.
        const bool option = !named && argument[0] == '-' && argument[1] != '\0';
        if (option && std::strcmp(argument, "--") == 0) {
            // A second "--" is therefore a file name, and "-- --help" names a file called --help.
            named = true;
        } else if (option && std::strcmp(argument, "--help") == 0) {
            // Returns at once, so "--help --bogus" gives help while "--bogus --help" is refused.
            read.Kind = WindowArguments::Help;
            return read;
        } else if (option && std::strcmp(argument, "--version") == 0) {
            read.Kind = WindowArguments::Version;
            return read;
        } else if (option) {
            return Refusal(program, "unknown option " + Quoted(argument));
        } else if (read.File) {
            return Refusal(program, "one file at a time: " + Quoted(read.File) + " and " +
                                        Quoted(argument) + " were named");
        } else {
            // Keeps the pointer into argv without copying, so argv must outlive the result.
            read.File = argument;
        }
    }
    return read;
}

int AnswerWithoutWindow(const WindowProgram& program, const WindowArguments& arguments) {
    switch (arguments.Kind) {
        case WindowArguments::Start:
            // No exit status used here is negative, so -1 can't be mistaken for one.
            return -1;
        case WindowArguments::Help:
            return Printed(program, std::string(program.Usage) + std::string(program.Description));
        case WindowArguments::Version:
            return Printed(program,
                           std::string(program.Name) + " " + std::string(program.Version) + "\n");
        case WindowArguments::Refused:
            Put(arguments.Message, stderr);
            Put(program.Usage, stderr);
            return 2;
    }
    // Reached only if Kind holds none of the four values; it then counts as a refusal.
    return 2;
}
