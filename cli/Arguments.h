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
    Command Subcommand = Command::None;  // None with `Help`: the tool's own help
    bool Help = false;                   // -h or --help: show the help of `Subcommand`
    std::optional<std::string> File;     // FILE of calc (optional), show and report
    std::vector<Assignment> Assignments;
    std::optional<std::string> Output;  // calc -o OUT
    std::string Comment;                // report --comment TEXT
    std::optional<std::string> Pdf;     // report --pdf OUT
};

struct ParsedArguments {
    Invocation Request;  // `Subcommand` is set as far as it was recognised
    std::string Error;   // empty when the command line was understood
};

// `arguments` excludes the program name.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);
