// diff's table: only -h, its two pay files A and B, and its help.

#include "cli/options/CommandTable.h"
#include "cli/options/FieldSetters.h"

namespace {
constexpr const char* KUsage = "usage: quorvel-cli diff A B\n";

// A is the request's File, B its OtherFile; any more are counted only.
Problem TakeOperand(ArgumentReading& reading, const std::string& operand) {
    if (reading.OperandCount == 1) reading.Request.File = operand;
    if (reading.OperandCount == 2) reading.Request.OtherFile = operand;
    return std::nullopt;
}

Problem Complete(ArgumentReading& reading) {
    if (reading.OperandCount != 2) return "diff needs two pay files, A and B";
    if (reading.Request.File == "-" && reading.Request.OtherFile == "-")
        return "A and B cannot both be standard input (\"-\")";
    return std::nullopt;
}

std::string Help() {
    return std::string(KUsage) +
           "\n"
           "Compares the saved pay files A and B value by value, as the pay file writes\n"
           "each (six decimals), and prints one line for each value that differs, in\n"
           "the order of the pay file: the value's name, A's value, B's value and B\n"
           "less A, separated by tabs. Prints nothing when the files agree. One of A\n"
           "and B may be \"-\", standard input.\n"
           "It exits as diff(1) and cmp(1) do: 0 the same, 1 different, 2 trouble (a\n"
           "file that cannot be read or is no pay file).\n"
           "\n"
           "  -h, --help    shows this help\n";
}
}  // namespace

const CommandTable& DiffOptions() {
    static const CommandTable Table{Command::Diff, "diff", {HelpOption}, TakeOperand,
                                    Complete,      KUsage, Help};
    return Table;
}
