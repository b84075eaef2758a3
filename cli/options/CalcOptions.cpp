// calc's table: its options, its FILE and NAME=VALUE operands, and its help.

#include <cstddef>
#include <string_view>

#include "cli/Messages.h"
#include "cli/options/CommandTable.h"
#include "cli/options/CommonRules.h"
#include "cli/options/FieldSetters.h"
#include "cli/options/ValuesFormat.h"
#include "engine/ValueTable.h"
#include "payrun/InputValue.h"
#include "text/CharacterClasses.h"

namespace {
constexpr const char* KUsage =
    "usage: quorvel-cli calc [FILE] [NAME=VALUE ...] [--format FORMAT] [-o OUT]\n";

bool IsNameCharacter(char c, bool first) {
    return IsLetter(c) || c == '_' || (!first && IsDigit(c));
}

// NAME=VALUE when the part before the first '=' is a name; anything else,
// "./a=b" for instance, is a file path.
bool IsAssignment(const std::string& argument, std::size_t* equals) {
    *equals = argument.find('=');
    if (*equals == std::string::npos || *equals == 0) return false;
    for (std::size_t i = 0; i < *equals; ++i)
        if (!IsNameCharacter(argument[i], i == 0)) return false;
    return true;
}

Problem Assign(Invocation& invocation, const std::string& argument, std::size_t equals) {
    const std::string name = argument.substr(0, equals);
    const int slot = ValueIndexFromName(name);
    if (slot < 0)
        return "unknown value name " + Quoted(name) +
               " (\"quorvel-cli calc --help\" lists the names)";
    Assignment assignment{slot, 0};
    if (Problem problem =
            ReadInputValue(name, std::string_view(argument).substr(equals + 1), assignment.Value))
        return problem;
    invocation.Assignments.push_back(assignment);
    return std::nullopt;
}

Problem TakeOperand(ArgumentReading& reading, const std::string& operand) {
    std::size_t equals = 0;
    if (IsAssignment(operand, &equals)) return Assign(reading.Request, operand, equals);
    return TakePayFile(reading, operand);
}

// The value names, four to a line, indented like the option descriptions.
std::string ValueNameList() {
    std::string list;
    for (int slot = 0; slot < ValueCount; ++slot) {
        list += slot % 4 == 0 ? "      " : " ";
        list += ValueIndexName(slot);
        if (slot % 4 == 3 || slot == ValueCount - 1) list += '\n';
    }
    return list;
}

std::string Help() {
    return std::string(KUsage) +
           "\n"
           "Runs the pay calculation, as Pay Calculation does after its three\n"
           "questions, and prints the values.\n"
           "\n"
           "  FILE          the saved pay file to start from (\"-\": standard input);\n"
           "                without it every value is 0\n"
           "  NAME=VALUE    sets a value before the calculation; VALUE is read as a\n"
           "                roster's cell is: a decimal number (an optional sign, digits\n"
           "                with an optional point, an optional exponent) and nothing\n"
           "                else, blanks around it aside; empty is 0. Any other VALUE\n"
           "                stops the command with status 2.\n"
           "                OtherPay, HolidayHoursWorked and DoubleTimeHours are the\n"
           "                answers to the three questions. The names:\n" +
           ValueNameList() + ValuesFormatHelp() +
           "  -o OUT        saves the calculated values to the pay file OUT (replacing it);\n"
           "                \"-\" writes the pay file, and nothing else, to standard output\n"
           "  -h, --help    shows this help\n";
}
}  // namespace

const CommandTable& CalcOptions() {
    static const CommandTable Table{
        Command::Calc,
        "calc",
        {HelpOption,
         {'o', nullptr, Takes::Value, Repeat::Never, KeepValue<&Invocation::Output>},
         {0, "format", Takes::Value, Repeat::Never, SetValuesFormat}},
        TakeOperand,
        nullptr,
        KUsage,
        Help};
    return Table;
}
