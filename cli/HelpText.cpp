#include "cli/HelpText.h"

#include "engine/ValueTable.h"

namespace {
constexpr const char* KToolUsage = "usage: quorvel-cli calc|show|report ... (or --help)\n";
constexpr const char* KCalcUsage = "usage: quorvel-cli calc [FILE] [NAME=VALUE ...] [-o OUT]\n";
constexpr const char* KShowUsage = "usage: quorvel-cli show FILE\n";
constexpr const char* KReportUsage =
    "usage: quorvel-cli report FILE [--comment TEXT] [--pdf OUT]\n";

constexpr const char* KToolHelp =
    "usage: quorvel-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Calculates, shows and reports Quorvel 95 pay files without the window.\n"
    "\n"
    "Commands:\n"
    "  calc [FILE] [NAME=VALUE ...] [-o OUT]\n"
    "              run the pay calculation and print the form\n"
    "  show FILE   print the form of a saved pay file\n"
    "  report FILE [--comment TEXT] [--pdf OUT]\n"
    "              list the texts of the pay report, or write it as a PDF\n"
    "\n"
    "\"quorvel-cli COMMAND --help\" describes a command.\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 bad arguments.\n";

constexpr const char* KFormDescription =
    "The form is printed as 25 lines, one per field: the value's name, a tab\n"
    "and the text the field shows.\n";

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

std::string CalcHelp() {
    return std::string(KCalcUsage) +
           "\n"
           "Runs the pay calculation, as Pay Calculation does after its three\n"
           "questions, and prints the form.\n" +
           KFormDescription +
           "\n"
           "  FILE          the saved pay file to start from; without it every value is 0\n"
           "  NAME=VALUE    sets a value before the calculation; VALUE is read as a form\n"
           "                field reads it (a leading decimal number, otherwise 0).\n"
           "                OtherPay, HolidayHoursWorked and DoubleTimeHours are the\n"
           "                answers to the three questions. The names:\n" +
           ValueNameList() +
           "  -o OUT        saves the calculated values to the pay file OUT (replacing it)\n"
           "  -h, --help    shows this help\n";
}

std::string ShowHelp() {
    return std::string(KShowUsage) +
           "\n"
           "Reads the saved pay file FILE and prints its form.\n" +
           KFormDescription +
           "\n"
           "  -h, --help    shows this help\n";
}

std::string ReportHelp() {
    return std::string(KReportUsage) +
           "\n"
           "Composes the pay report of the saved pay file FILE, dated today, and prints\n"
           "every text it draws, one per line, in drawing order.\n"
           "\n"
           "  --comment TEXT  the report's comment, at most 179 characters\n"
           "  --pdf OUT       writes the one-page report to the PDF file OUT instead\n"
           "  -h, --help      shows this help\n";
}
}  // namespace

std::string HelpText(Command command) {
    switch (command) {
        case Command::Calc:
            return CalcHelp();
        case Command::Show:
            return ShowHelp();
        case Command::Report:
            return ReportHelp();
        case Command::None:
            break;
    }
    return KToolHelp;
}

std::string UsageLine(Command command) {
    switch (command) {
        case Command::Calc:
            return KCalcUsage;
        case Command::Show:
            return KShowUsage;
        case Command::Report:
            return KReportUsage;
        case Command::None:
            break;
    }
    return KToolUsage;
}
