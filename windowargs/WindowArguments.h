#pragma once
// The command line of a window program: at most one FILE to open, or
// --help or --version, answered on standard output without a window or a
// display, as GNU programs answer them. Anything else is refused with the
// usage, exit 2. Qt is never handed the command line, so FILE is never one
// of Qt's options.

#include <string>
#include <string_view>

struct WindowProgram {
    std::string_view Name;         // "quorvel95"
    std::string_view Version;      // "1.0"
    std::string_view Usage;        // "usage: quorvel95 [FILE] | --help | --version\n"
    std::string_view Description;  // the line --help gives after the usage
};

struct WindowArguments {
    enum Kind {
        Start,    // open the window, with File if there is one
        Help,     // print Help(); exit 0
        Version,  // print VersionLine(); exit 0
        Refused,  // print Message and the usage on standard error; exit 2
    };
    Kind Kind = Start;
    const char* File = nullptr;  // the file named, for Start
    std::string Message;         // for Refused: "PROGRAM: unknown option \"--bogus\"\n"
};

WindowArguments ReadWindowArguments(const WindowProgram& program, int argc,
                                    const char* const* argv);

// For Help, Version and Refused: prints what the arguments ask on the
// stream it belongs to and returns the exit status; for Start, prints
// nothing and returns -1.
int AnswerWithoutWindow(const WindowProgram& program, const WindowArguments& arguments);
