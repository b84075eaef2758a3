#pragma once
// What the command line asks the tool to do.

#include <optional>
#include <string>
#include <vector>

enum class Command { None, Calc, Show, Report };

// One NAME=VALUE of calc: the slot and the value the parse rule read.
struct Assignment {
    int Slot;
    double Value;
};

struct Invocation {
    Command command = Command::None;  // None with `help`: the tool's own help
    bool help = false;                // -h or --help: show the help of `command`
    std::optional<std::string> file;  // FILE of calc (optional), show and report
    std::vector<Assignment> assignments;
    std::optional<std::string> output;  // calc -o OUT
    std::string comment;                // report --comment TEXT
    std::optional<std::string> pdf;     // report --pdf OUT
};

struct ParsedArguments {
    Invocation invocation;  // `command` is set as far as it was recognised
    std::string error;      // empty when the command line was understood
};

// `arguments` excludes the program name.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);
