#pragma once
// What the command line asks the tool to do.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bankfile/BankDate.h"
#include "journal/JournalWriters.h"
#include "payrun/Problem.h"
#include "payrun/RunSettings.h"
#include "report/Report.h"

// Book is the book's commands as a group, for its help; each of its
// commands has its own table.
enum class Command {
    None,
    Calc,
    Show,
    Diff,
    Batch,
    Report,
    Book,
    BookNew,
    BookImport,
    BookEmployees,
    BookWeeks,
    BookVerify,
    BookSettings,
    BookWeekNew,
    BookWeekRoster,
    BookWeekPay,
    BookWeekClose,
    BookWeekVariance,
};

// How calc and show print the values.
enum class OutputFormat { Text, Json, Csv };

// One NAME=VALUE of calc: the slot and the value read as a roster cell is.
struct Assignment {
    int Slot;
    double Value;
};

struct Invocation {
    Command Subcommand = Command::None;    // None with `Help`: the tool's own help
    bool Help = false;                     // -h or --help: show the help of `Subcommand`
    bool Version = false;                  // --version: show the tool's version
    std::optional<std::string> File;       // FILE of calc (optional), show, report; A of diff;
                                           // ROSTER of batch; "-" is standard input
    std::optional<std::string> OtherFile;  // B of diff
    std::vector<Assignment> Assignments;
    OutputFormat Format = OutputFormat::Text;  // calc and show --format
    std::optional<std::string> Output;         // calc -o OUT, batch -o RESULTS; "-" is
                                               // standard output
    std::string Comment;                       // report and batch --comment TEXT
    std::optional<std::string> Pdf;            // report --pdf OUT, batch --pdf REPORTS
    std::optional<std::string> PdfEach;        // batch --pdf-each TEMPLATE: a report per row
    std::optional<std::string> PayFileEach;    // batch --payfile-each TEMPLATE: a pay file per row
    std::vector<ColumnMap> ColumnMaps;         // batch --map, in the order given
    std::vector<std::string> CarriedColumns;   // batch --carry, in the order given
    std::optional<TDate> Date;                 // report and batch --date; none: today
    bool Check = false;                        // batch --check: list the roster's problems
    bool Strict = false;                       // batch --strict: warnings are problems
    std::optional<std::string> Key;            // batch --key COLUMN: a key paid once
    char Delimiter = ',';                      // batch --delimiter: between roster cells
    bool SpreadsheetNumbers = false;           // batch --spreadsheet-numbers: "$1,234.50"
    ResultsLayout Results;                     // batch --format, --amounts, --columns
    std::optional<std::string> Register;       // batch --register FILE: the run's totals
    std::optional<std::string> GroupBy;        // batch --group-by COLUMN: totals by its cells
    std::optional<std::string> Journal;        // batch --journal FILE: the run's journal entry
    std::optional<std::string> Accounts;       // batch --accounts FILE: the entry's accounts
    // batch --journal-format; none: csv, or for book week pay the book's.
    std::optional<JournalFormat> JournalLayout;
    TotalsRows Totals = TotalsRows::Refused;  // batch --skip-totals, --no-totals-check
    RosterText Text = RosterText::Utf8;       // batch --encoding: the roster's text
    // batch and book week pay --ach FILE: the bank file, from --ach-config
    // CONFIG, told apart by --ach-file-id and dated --ach-created (none:
    // now); --ach-prenote: prenotes instead of credits.
    std::optional<std::string> Ach;
    std::optional<std::string> AchConfig;
    char AchFileId = 'A';
    std::optional<BankTime> AchCreated;
    bool AchPrenote = false;

    // The book's commands: File is the BOOK, OtherFile the ROSTER imported.
    std::optional<std::string> Company;    // book new --company NAME
    std::optional<std::string> PayDate;    // book week --date YYYY-MM-DD, as given
    std::optional<std::int64_t> WeekId;    // book week --week ID
    std::optional<std::int64_t> Corrects;  // book week new --corrects ID: an off-cycle week
    std::optional<std::string> TimeSheet;  // book week new --hours FILE
    bool CopyHours = false;                // book week new --copy-hours
    bool AcceptWarnings = false;           // book week close --accept-warnings
    bool DeactivateMissing = false;        // book import --deactivate-missing
    double Threshold = 10;                 // book week variance --threshold PERCENT
};

struct ParsedArguments {
    Invocation Request;  // `Subcommand` is set as far as it was recognised
    Problem Error;       // none when the command line was understood
};

// `arguments` excludes the program name. Options are read as getopt_long
// reads them: "--format=json", "-oFILE", "--" before operands that start
// with "-"; options and operands in any order.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);
