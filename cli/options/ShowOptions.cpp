// show's table: its options, its pay FILE, and its help.

#include "cli/options/CommandTable.h"
#include "cli/options/CommonRules.h"
#include "cli/options/FieldSetters.h"
#include "cli/options/ValuesFormat.h"

namespace {
constexpr const char* KUsage = "usage: quorvel-cli show FILE [--format FORMAT]\n";

Problem Complete(ArgumentReading& reading) {
    if (!reading.Request.File) return "show needs a pay FILE";
    return std::nullopt;
}

std::string Help() {
    return std::string(KUsage) +
           "\n"
           "Reads the saved pay file FILE (\"-\": standard input) and prints its values\n"
           "as they are saved, without calculating.\n"
           "\n" +
           ValuesFormatHelp() + "  -h, --help    shows this help\n";
}
}  // namespace

const CommandTable& ShowOptions() {
    static const CommandTable Table{
        Command::Show,
        "show",
        {HelpOption, {0, "format", Takes::Value, Repeat::Never, SetValuesFormat}},
        TakePayFile,
        Complete,
        KUsage,
        Help};
    return Table;
}
