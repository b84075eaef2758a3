#pragma once
// Each command's arguments in one table, in the command's own file here
// (BatchOptions.cpp and the like): its options, how each sets the
// Invocation, its operands, its checks once every argument is read, and its
// usage and help. ParseArguments (cli/Arguments.cpp) splits a command line
// as getopt_long does with a table's spellings, then hands each word to the
// table's rules in command-line order; the help texts come from the same
// tables (cli/HelpText.h).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Arguments.h"
#include "payrun/Problem.h"

// What a command's rules work on while its arguments are read.
struct ArgumentReading {
    Invocation& Request;
    std::vector<std::string> OptionsGiven;  // as messages name them: "--format", "-o"
    std::size_t OperandCount = 0;           // the operands read so far, this one included

    bool Given(std::string_view option) const;
};

enum class Takes { NoValue, Value };
// An option that repeats Never is a fault when given twice.
enum class Repeat { Never, Allowed };

// Sets the request from an option's value ("" for one that takes none).
using OptionSetter = Problem (*)(ArgumentReading& reading, const std::string& value);

struct OptionRule {
    char Short;        // 0: none
    const char* Long;  // without "--"; nullptr: none
    Takes Argument;
    Repeat Repetition;
    OptionSetter Set;
};

struct CommandTable {
    Command Id;
    const char* Name;  // as the command line names it; nullptr for the tool's own
    // In this order in the message about an ambiguous abbreviation.
    std::vector<OptionRule> Options;
    // Takes one operand, in its place among the options; nullptr for the
    // tool's own, which stops at the command's name.
    Problem (*Operand)(ArgumentReading& reading, const std::string& operand);
    // What the command needs once every argument is read; nullptr: nothing.
    Problem (*Complete)(ArgumentReading& reading);
    const char* Usage;      // the usage line a fault shows, ending with a line end
    std::string (*Help)();  // the full help, ending with a line end
};

// -h and --version, before any command.
const CommandTable& ToolOptions();
const CommandTable& CalcOptions();
const CommandTable& ShowOptions();
const CommandTable& DiffOptions();
const CommandTable& BatchOptions();
const CommandTable& ReportOptions();
const CommandTable& BookOptions();
const CommandTable& BookNewOptions();
const CommandTable& BookImportOptions();
const CommandTable& BookEmployeesOptions();
const CommandTable& BookWeeksOptions();
const CommandTable& BookVerifyOptions();
const CommandTable& BookSettingsOptions();
const CommandTable& BookWeekNewOptions();
const CommandTable& BookWeekRosterOptions();
const CommandTable& BookWeekPayOptions();
const CommandTable& BookWeekCloseOptions();
const CommandTable& BookWeekVarianceOptions();

// The table of `command`; Command::None: the tool's own.
const CommandTable& OptionsOf(Command command);
// The table of the command whose name the words of `arguments` from
// `first` on spell ("batch", "book week pay"), the longest that does, and
// how many words its name has; nullptr for none.
const CommandTable* CommandAt(const std::vector<std::string>& arguments, std::size_t first,
                              std::size_t& words);
