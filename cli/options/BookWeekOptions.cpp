// The tables of the week's commands: book week new, roster, pay, close and
// variance. pay takes batch's outputs, checked by batch's rules.

#include "cli/options/BankOptions.h"
#include "cli/options/BookRules.h"
#include "cli/options/CommandTable.h"
#include "cli/options/FieldSetters.h"
#include "cli/options/OutputRules.h"

namespace {
constexpr const char* KNewUsage =
    "usage: quorvel-cli book week new BOOK --date DATE [--hours FILE | --copy-hours] "
    "[--corrects ID]\n";
constexpr const char* KRosterUsage =
    "usage: quorvel-cli book week roster BOOK (--week ID | --date DATE) [-o FILE]\n";
constexpr const char* KPayUsage =
    "usage: quorvel-cli book week pay BOOK (--week ID | --date DATE) [-o RESULTS] [OPTION...]\n";
constexpr const char* KCloseUsage =
    "usage: quorvel-cli book week close BOOK (--week ID | --date DATE) [--accept-warnings]\n";
constexpr const char* KVarianceUsage =
    "usage: quorvel-cli book week variance BOOK (--week ID | --date DATE) "
    "[--threshold PERCENT] [-o FILE]\n";

Problem CompleteNew(ArgumentReading& reading) {
    const Invocation& invocation = reading.Request;
    if (Problem problem = NeedsBook(reading, "book week new")) return problem;
    if (!invocation.PayDate) return "book week new needs the pay date: --date DATE";
    if (invocation.TimeSheet && invocation.CopyHours)
        return "--hours and --copy-hours cannot go together: each gives the hours";
    if (invocation.Corrects && !invocation.TimeSheet)
        return "--corrects needs --hours FILE: the employees it pays again";
    return std::nullopt;
}

Problem CompleteRoster(ArgumentReading& reading) {
    return NeedsBookAndWeek(reading, "book week roster");
}

Problem CompletePay(ArgumentReading& reading) {
    if (Problem problem = NeedsBookAndWeek(reading, "book week pay")) return problem;
    if (Problem problem = JournalChoices(reading, true)) return problem;
    if (Problem problem = OutputChoices(reading.Request)) return problem;
    return BankChoices(reading, true);
}

Problem CompleteClose(ArgumentReading& reading) {
    return NeedsBookAndWeek(reading, "book week close");
}

Problem CompleteVariance(ArgumentReading& reading) {
    return NeedsBookAndWeek(reading, "book week variance");
}

std::string NewHelp() {
    return std::string(KNewUsage) +
           "\n"
           "Makes a week paid on DATE, with one row for each active employee, the\n"
           "standing inputs filled in and the hours empty, and prints its number.\n"
           "\n"
           "  --date DATE     the week's pay date, written YYYY-MM-DD\n"
           "  --hours FILE    the hours of a time sheet: a CSV file with the book's key\n"
           "                  column, whose columns named like inputs fill them; an\n"
           "                  active employee it lacks is named on standard error\n"
           "  --copy-hours    the hours of the last week\n"
           "  --corrects ID   an off-cycle week correcting the closed week ID, for the\n"
           "                  employees of --hours only\n"
           "  -h, --help      shows this help\n";
}

std::string RosterHelp() {
    return std::string(KRosterUsage) +
           "\n"
           "Writes the week as the roster batch reads: the key, the carried columns,\n"
           "the 16 inputs and Comment, so that batch pays the file as book week pay\n"
           "pays the week. A week whose employees have bank details holds them whole:\n"
           "the file is then written mode 0600, whatever mode a file it replaces had.\n"
           "\n" +
           std::string(KWeekOptionsHelp) +
           "  -o FILE         writes it to FILE instead of standard output; never the\n"
           "                  book itself\n"
           "  -h, --help      shows this help\n";
}

std::string PayHelp() {
    return std::string(KPayUsage) +
           "\n"
           "Pays the week as batch pays its roster, dated its pay date, with batch's\n"
           "outputs: -o, --pdf, --pdf-each, --payfile-each, --register, --group-by,\n"
           "--journal, --accounts, --journal-format, --format, --amounts and\n"
           "--columns, as \"batch --help\" tells them; the journal is dated the pay\n"
           "date, and the bank file of --ach names each employee by the book's key.\n"
           "Without --ach-config, --accounts or --journal-format, the run takes the\n"
           "book's own, kept by book settings; one given wins over the book's.\n"
           "No output may be the book. Paying changes nothing in the book, an open\n"
           "week's neither; only --ach-prenote keeps the accounts its prenotes test,\n"
           "once their file is written, so that the next prenotes leave them out.\n"
           "\n" +
           std::string(KWeekOptionsHelp) + BankOptionsHelp() +
           "  -h, --help      shows this help\n";
}

std::string CloseHelp() {
    return std::string(KCloseUsage) +
           "\n"
           "Closes the week for good: pays it, keeps every row's values and seals it.\n"
           "It exits 2, the book left as it was, while the week has a problem (each\n"
           "is told on standard error) or a warning: closing is final.\n"
           "Prints the seal once closed.\n"
           "\n" +
           std::string(KWeekOptionsHelp) +
           "  --accept-warnings\n"
           "                  closes in spite of the week's warnings\n"
           "  -h, --help      shows this help\n";
}

std::string VarianceHelp() {
    return std::string(KVarianceUsage) +
           "\n"
           "Sets the week against the last closed week before it, as CSV: Key, Name,\n"
           "Status (new, missing or changed), Value (GrossPay, NetPay or Hours),\n"
           "Old, New, Delta and Percent, largest change first.\n"
           "\n" +
           std::string(KWeekOptionsHelp) +
           "  --threshold PERCENT\n"
           "                  how far a value may move unlisted, in percent (10 unless\n"
           "                  given)\n"
           "  -o FILE         writes it to FILE instead of standard output\n"
           "  -h, --help      shows this help\n";
}

// A week's own options: --week ID or --date DATE.
constexpr OptionRule WeekOption{0, "week", Takes::Value, Repeat::Never, SetWeekId};
constexpr OptionRule DateOption{0, "date", Takes::Value, Repeat::Never, SetPayDate};
}  // namespace

std::string BookWeekHelp() {
    return NewHelp() + "\n" + RosterHelp() + "\n" + PayHelp() + "\n" + CloseHelp() + "\n" +
           VarianceHelp();
}

const CommandTable& BookWeekNewOptions() {
    static const CommandTable Table{
        Command::BookWeekNew,
        "book week new",
        {HelpOption,
         DateOption,
         {0, "hours", Takes::Value, Repeat::Never, KeepValue<&Invocation::TimeSheet>},
         {0, "copy-hours", Takes::NoValue, Repeat::Allowed, RaiseFlag<&Invocation::CopyHours>},
         {0, "corrects", Takes::Value, Repeat::Never, SetCorrects}},
        TakeBook,
        CompleteNew,
        KNewUsage,
        NewHelp};
    return Table;
}

const CommandTable& BookWeekRosterOptions() {
    static const CommandTable Table{
        Command::BookWeekRoster,
        "book week roster",
        {HelpOption,
         WeekOption,
         DateOption,
         {'o', nullptr, Takes::Value, Repeat::Never, KeepValue<&Invocation::Output>}},
        TakeBook,
        CompleteRoster,
        KRosterUsage,
        RosterHelp};
    return Table;
}

const CommandTable& BookWeekPayOptions() {
    static const CommandTable Table{
        Command::BookWeekPay,
        "book week pay",
        WithBankOptions(
            {HelpOption,
             WeekOption,
             DateOption,
             {'o', nullptr, Takes::Value, Repeat::Never, KeepValue<&Invocation::Output>},
             {0, "pdf", Takes::Value, Repeat::Never, KeepValue<&Invocation::Pdf>},
             {0, "register", Takes::Value, Repeat::Never, KeepValue<&Invocation::Register>},
             {0, "group-by", Takes::Value, Repeat::Never, KeepValue<&Invocation::GroupBy>},
             {0, "journal", Takes::Value, Repeat::Never, KeepValue<&Invocation::Journal>},
             {0, "accounts", Takes::Value, Repeat::Never, KeepValue<&Invocation::Accounts>},
             {0, "journal-format", Takes::Value, Repeat::Never, SetJournalFormat},
             {0, "pdf-each", Takes::Value, Repeat::Never, KeepValue<&Invocation::PdfEach>},
             {0, "payfile-each", Takes::Value, Repeat::Never, KeepValue<&Invocation::PayFileEach>},
             {0, "format", Takes::Value, Repeat::Never, SetResultsFormat},
             {0, "amounts", Takes::Value, Repeat::Never, SetAmounts},
             {0, "columns", Takes::Value, Repeat::Never, SetColumns}}),
        TakeBook,
        CompletePay,
        KPayUsage,
        PayHelp};
    return Table;
}

const CommandTable& BookWeekCloseOptions() {
    static const CommandTable Table{Command::BookWeekClose,
                                    "book week close",
                                    {HelpOption,
                                     WeekOption,
                                     DateOption,
                                     {0, "accept-warnings", Takes::NoValue, Repeat::Allowed,
                                      RaiseFlag<&Invocation::AcceptWarnings>}},
                                    TakeBook,
                                    CompleteClose,
                                    KCloseUsage,
                                    CloseHelp};
    return Table;
}

const CommandTable& BookWeekVarianceOptions() {
    static const CommandTable Table{
        Command::BookWeekVariance,
        "book week variance",
        {HelpOption,
         WeekOption,
         DateOption,
         {0, "threshold", Takes::Value, Repeat::Never, SetThreshold},
         {'o', nullptr, Takes::Value, Repeat::Never, KeepValue<&Invocation::Output>}},
        TakeBook,
        CompleteVariance,
        KVarianceUsage,
        VarianceHelp};
    return Table;
}
