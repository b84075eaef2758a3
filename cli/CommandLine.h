#pragma once
// A command line split into options and operands as getopt_long splits it:
// "--name=value" or "--name value", "-oVALUE" or "-o VALUE", a long name
// shortened while it stays unambiguous, and "--" before operands that
// start with "-". A lone "-" is an operand.

#include <cstddef>
#include <string>
#include <vector>

#include "payrun/Problem.h"

// An option a command takes: its short letter, its long name, or both.
struct KnownOption {
    int Id;            // the letter itself for an option with a short form
    char Short;        // 0: none
    const char* Long;  // without "--"; nullptr: none
    bool TakesValue;
};

// One option or operand, in command-line order.
struct CommandLineWord {
    const KnownOption* Option;  // nullptr for an operand
    std::string Text;           // the option's value, or the operand
};

struct CommandLine {
    std::vector<CommandLineWord> Words;  // those before `Error`
    Problem Error;                       // the first word that was not understood
    std::size_t Rest = 0;                // with `stopAtOperand`: the first operand's index
};

// Splits `arguments` from index `first` on. With `stopAtOperand`, reading
// stops at the first operand, which Rest gives (the end when there is
// none); otherwise every operand is a word, in its place.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments, std::size_t first,
                            const std::vector<KnownOption>& options, bool stopAtOperand);

// The option as a message names it: "--format", or "-o" when it has no
// long name.
std::string OptionName(const KnownOption& option);
