// The tool's own options, before any command: -h and --version.

#include "cli/options/CommandTable.h"
#include "cli/options/FieldSetters.h"

namespace {
std::string ToolHelp() {
    return "usage: quorvel-cli COMMAND [ARGUMENTS]\n"
           "\n"
           "Calculates, shows, compares and reports Quorvel 95 pay files without the\n"
           "window, and pays a whole roster in one run.\n"
           "\n"
           "Commands:\n"
           "  calc [FILE] [NAME=VALUE ...] [--format FORMAT] [-o OUT]\n"
           "              run the pay calculation and print the values\n"
           "  show FILE [--format FORMAT]\n"
           "              print the values of a saved pay file\n"
           "  diff A B    list the values in which two pay files differ\n"
           "  batch ROSTER [-o RESULTS] [--pdf REPORTS] [--comment TEXT]\n"
           "              pay every employee of a CSV roster, and with --pdf draw\n"
           "              their reports; with --check list every problem of the roster\n"
           "  report FILE [--comment TEXT] [--pdf OUT]\n"
           "              list the texts of the pay report, or write it as a PDF\n"
           "  book COMMAND BOOK [OPTION...]\n"
           "              keep the payroll in a book: its employees, and each week\n"
           "              made, paid, closed and verified\n"
           "\n"
           "Options:\n"
           "  -h, --help    shows this help\n"
           "  --version     shows the version: \"quorvel-cli\" and its number\n"
           "\n"
           "Options may come before or after the other arguments, a value after \"=\" or\n"
           "a space (--format=json, -oFILE), and \"--\" ends them. A FILE or ROSTER\n"
           "\"-\" is standard input, an output \"-\" standard output; only one argument\n"
           "may read standard input, and only one output go to standard output.\n"
           "\n"
           "\"quorvel-cli COMMAND --help\" describes a command. Every failure is one line\n"
           "on standard error that names the file and the reason.\n"
           "Exit status: 0 done, 1 a file could not be read or written, 2 bad arguments\n"
           "or a bad roster; diff exits 0 when the files agree, 1 when they differ, 2 on\n"
           "trouble, and so does book verify.\n";
}
}  // namespace

const CommandTable& ToolOptions() {
    static const CommandTable Table{
        Command::None,
        nullptr,
        {HelpOption,
         {0, "version", Takes::NoValue, Repeat::Allowed, RaiseFlag<&Invocation::Version>}},
        nullptr,
        nullptr,
        "usage: quorvel-cli calc|show|diff|batch|report|book ... (or --help)\n",
        ToolHelp};
    return Table;
}
