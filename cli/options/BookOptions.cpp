// The book's tables: the group "book", whose help tells every command of
// it, and book new, import, employees, weeks and verify.

#include "cli/Messages.h"
#include "cli/options/BookRules.h"
#include "cli/options/CommandTable.h"
#include "cli/options/FieldSetters.h"
#include "cli/options/OutputRules.h"

namespace {
constexpr const char* KBookUsage = "usage: quorvel-cli book COMMAND BOOK [OPTION...]\n";
constexpr const char* KNewUsage =
    "usage: quorvel-cli book new BOOK --company NAME [--import ROSTER --key COLUMN] [OPTION...]\n";
constexpr const char* KImportUsage =
    "usage: quorvel-cli book import BOOK ROSTER --key COLUMN [OPTION...]\n";
constexpr const char* KEmployeesUsage =
    "usage: quorvel-cli book employees BOOK [--format csv|json]\n";
constexpr const char* KWeeksUsage = "usage: quorvel-cli book weeks BOOK\n";
constexpr const char* KVerifyUsage = "usage: quorvel-cli book verify BOOK\n";
constexpr const char* KSettingsUsage =
    "usage: quorvel-cli book settings BOOK [--ach-config CONFIG] [--accounts ACCOUNTS] "
    "[--journal-format csv|gnucash]\n";

constexpr const char* KImportOptionsHelp =
    "  --key COLUMN    the roster's column that names each employee once, the\n"
    "                  same in every import of the book\n"
    "  --map COLUMN=INPUT\n"
    "                  map COLUMN to the input INPUT, as batch does; may be repeated\n"
    "  --carry COLUMN  keep COLUMN as the employee's, whatever its name; may be\n"
    "                  repeated\n";

// "week" leads to the week's commands; any other word is none of the book's.
Problem TakeCommandWord(ArgumentReading& reading, const std::string& operand) {
    if (reading.OperandCount == 1 && operand == "week") return std::nullopt;
    return "unknown command " +
           Quoted((reading.OperandCount == 1 ? "book " : "book week ") + operand);
}

Problem CompleteBook(ArgumentReading& reading) {
    if (reading.OperandCount == 1)
        return "book week needs a command: new, roster, pay, close or variance";
    return "book needs a command: new, import, employees, weeks, settings, verify or week";
}

Problem CompleteNew(ArgumentReading& reading) {
    const Invocation& invocation = reading.Request;
    if (Problem problem = NeedsBook(reading, "book new")) return problem;
    if (!invocation.Company) return "book new needs the company's name: --company NAME";
    if (invocation.OtherFile && !invocation.Key) return "--import needs --key COLUMN";
    if (!invocation.OtherFile &&
        (invocation.Key || !invocation.ColumnMaps.empty() || !invocation.CarriedColumns.empty()))
        return "--key, --map and --carry go with --import ROSTER";
    return std::nullopt;
}

Problem CompleteImport(ArgumentReading& reading) {
    if (Problem problem = NeedsBook(reading, "book import")) return problem;
    if (!reading.Request.OtherFile) return "book import needs a ROSTER";
    if (!reading.Request.Key) return "book import needs --key COLUMN";
    return std::nullopt;
}

Problem CompleteEmployees(ArgumentReading& reading) {
    if (!reading.Given("--format")) reading.Request.Format = OutputFormat::Csv;
    return NeedsBook(reading, "book employees");
}

Problem CompleteWeeks(ArgumentReading& reading) { return NeedsBook(reading, "book weeks"); }
Problem CompleteVerify(ArgumentReading& reading) { return NeedsBook(reading, "book verify"); }
Problem CompleteSettings(ArgumentReading& reading) { return NeedsBook(reading, "book settings"); }

std::string NewHelp() {
    return std::string(KNewUsage) +
           "\n"
           "Makes the payroll book BOOK, one file of mode 0600 holding the company,\n"
           "its employees and every week paid. A file already at BOOK is left as it\n"
           "is, and the command fails.\n"
           "\n"
           "  --company NAME  the company's name\n"
           "  --import ROSTER takes the employees from ROSTER at once, as book import\n"
           "                  does\n" +
           KImportOptionsHelp + "  -h, --help      shows this help\n";
}

std::string ImportHelp() {
    return std::string(KImportUsage) +
           "\n"
           "Takes each employee's standing data (name, carried columns, rate, filing\n"
           "status and the other inputs kept from week to week) from ROSTER, a CSV\n"
           "roster as batch reads it, and prints one line for each employee, in the\n"
           "roster's order: \"added KEY\", \"changed KEY\" or \"unchanged KEY\", then\n"
           "\"left KEY\" for each employee made inactive. A row batch would refuse, an\n"
           "empty key or a key given twice stops the import whole, with status 2:\n"
           "the book is left as it was. Hours are no standing data: a week takes them.\n"
           "\n" +
           KImportOptionsHelp +
           "  --deactivate-missing\n"
           "                  employees of the book that ROSTER lacks have left: no new\n"
           "                  week pays them\n"
           "  -h, --help      shows this help\n";
}

std::string EmployeesHelp() {
    return std::string(KEmployeesUsage) +
           "\n"
           "Lists the book's employees in the order they came to it: the key, the\n"
           "carried columns, the standing inputs and Active (1, or 0 for one who left).\n"
           "\n"
           "  --format csv|json\n"
           "                  csv (the default), with a header; or json, an array of one\n"
           "                  object per employee, the cells as strings and the inputs as\n"
           "                  numbers\n"
           "  -h, --help      shows this help\n";
}

std::string WeeksHelp() {
    return std::string(KWeeksUsage) +
           "\n"
           "Lists every week of the book as CSV, by pay date: Week (its number),\n"
           "PayDate, Status (open or closed), Corrects (the week an off-cycle week\n"
           "corrects) and Seal (a closed week's SHA-256, in hex).\n"
           "\n"
           "  -h, --help      shows this help\n";
}

std::string VerifyHelp() {
    return std::string(KVerifyUsage) +
           "\n"
           "Pays every closed week again and holds it to what the book kept, value by\n"
           "value and bit for bit, then to its seal. It exits as diff(1) does: 0 when\n"
           "every closed week agrees, 1 when one differs, naming on standard output\n"
           "the first week and the employee and value that differ, 2 on trouble (a\n"
           "file that cannot be read or is no book).\n"
           "\n"
           "  -h, --help      shows this help\n";
}

std::string SettingsHelp() {
    return std::string(KSettingsUsage) +
           "\n"
           "Keeps the company's own settings of its bank file and journal in the book,\n"
           "which book week pay takes when its --ach-config, --accounts or\n"
           "--journal-format is not given. Each file is checked as batch checks it, and\n"
           "a bad one stops the command with status 2, the book as it was; a setting\n"
           "not given stays as it was. Without options, prints what the book keeps:\n"
           "[bank file config], [accounts] and [journal format], each followed by its\n"
           "text, empty when none is kept.\n"
           "\n"
           "  --ach-config CONFIG\n"
           "                  the bank file's config, as batch --ach-config reads it\n"
           "  --accounts ACCOUNTS\n"
           "                  the journal's accounts, as batch --accounts reads them\n"
           "  --journal-format csv|gnucash\n"
           "                  the journal's format, as batch --journal-format names it\n"
           "  -h, --help      shows this help\n";
}

std::string BookHelp() {
    return std::string(KBookUsage) +
           "\n"
           "Keeps the payroll in a book: one file with the company, its employees'\n"
           "standing data and every week, made from them, paid and closed. A closed\n"
           "week never changes, and its values and seal are kept. One process writes\n"
           "a book at a time: another is told the host and process that write it, and\n"
           "fails with status 1. The book's commands:\n"
           "\n" +
           NewHelp() + "\n" + ImportHelp() + "\n" + EmployeesHelp() + "\n" + WeeksHelp() + "\n" +
           SettingsHelp() + "\n" + VerifyHelp() + "\n" + BookWeekHelp();
}
}  // namespace

const CommandTable& BookOptions() {
    static const CommandTable Table{Command::Book, "book",     {HelpOption}, TakeCommandWord,
                                    CompleteBook,  KBookUsage, BookHelp};
    return Table;
}

const CommandTable& BookNewOptions() {
    static const CommandTable Table{
        Command::BookNew,
        "book new",
        {HelpOption,
         {0, "company", Takes::Value, Repeat::Never, KeepValue<&Invocation::Company>},
         {0, "import", Takes::Value, Repeat::Never, KeepValue<&Invocation::OtherFile>},
         {0, "key", Takes::Value, Repeat::Never, KeepValue<&Invocation::Key>},
         {0, "map", Takes::Value, Repeat::Allowed, AddColumnMap},
         {0, "carry", Takes::Value, Repeat::Allowed, AppendValue<&Invocation::CarriedColumns>}},
        TakeBook,
        CompleteNew,
        KNewUsage,
        NewHelp};
    return Table;
}

const CommandTable& BookImportOptions() {
    static const CommandTable Table{
        Command::BookImport,
        "book import",
        {HelpOption,
         {0, "key", Takes::Value, Repeat::Never, KeepValue<&Invocation::Key>},
         {0, "map", Takes::Value, Repeat::Allowed, AddColumnMap},
         {0, "carry", Takes::Value, Repeat::Allowed, AppendValue<&Invocation::CarriedColumns>},
         {0, "deactivate-missing", Takes::NoValue, Repeat::Allowed,
          RaiseFlag<&Invocation::DeactivateMissing>}},
        TakeBookAndRoster,
        CompleteImport,
        KImportUsage,
        ImportHelp};
    return Table;
}

const CommandTable& BookEmployeesOptions() {
    static const CommandTable Table{
        Command::BookEmployees,
        "book employees",
        {HelpOption, {0, "format", Takes::Value, Repeat::Never, SetListFormat}},
        TakeBook,
        CompleteEmployees,
        KEmployeesUsage,
        EmployeesHelp};
    return Table;
}

const CommandTable& BookWeeksOptions() {
    static const CommandTable Table{Command::BookWeeks, "book weeks", {HelpOption}, TakeBook,
                                    CompleteWeeks,      KWeeksUsage,  WeeksHelp};
    return Table;
}

const CommandTable& BookVerifyOptions() {
    static const CommandTable Table{Command::BookVerify, "book verify", {HelpOption}, TakeBook,
                                    CompleteVerify,      KVerifyUsage,  VerifyHelp};
    return Table;
}

const CommandTable& BookSettingsOptions() {
    static const CommandTable Table{
        Command::BookSettings,
        "book settings",
        {HelpOption,
         {0, "ach-config", Takes::Value, Repeat::Never, KeepValue<&Invocation::AchConfig>},
         {0, "accounts", Takes::Value, Repeat::Never, KeepValue<&Invocation::Accounts>},
         {0, "journal-format", Takes::Value, Repeat::Never, SetJournalFormat}},
        TakeBook,
        CompleteSettings,
        KSettingsUsage,
        SettingsHelp};
    return Table;
}
