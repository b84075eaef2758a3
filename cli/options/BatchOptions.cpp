// batch's table: its options, the ROSTER, the checks between the options
// (--check's, the register's, standard output's), and its help.

#include "cli/Messages.h"
#include "cli/options/BankOptions.h"
#include "cli/options/CommandTable.h"
#include "cli/options/CommonRules.h"
#include "cli/options/FieldSetters.h"
#include "cli/options/NamedChoice.h"
#include "cli/options/OutputRules.h"
#include "payrun/CommentRule.h"
#include "payrun/Delimiter.h"

namespace {
constexpr const char* KUsage =
    "usage: quorvel-cli batch ROSTER [-o RESULTS] [--pdf REPORTS] [--comment TEXT] [OPTION...]\n";
constexpr const char* KCheckUsage =
    "usage: quorvel-cli batch --check ROSTER [--strict] [--key COLUMN]\n";

// cp1252 is what other tools call it.
Problem SetEncoding(ArgumentReading& reading, const std::string& name) {
    static constexpr NamedChoice<RosterText> Encodings[] = {
        {"utf-8", RosterText::Utf8},
        {"windows-1252", RosterText::Windows1252},
        {"cp1252", RosterText::Windows1252}};
    if (Choose(name, Encodings, reading.Request.Text)) return std::nullopt;
    return "unknown --encoding " + Quoted(name) + " (utf-8 or windows-1252)";
}

Problem SetDelimiter(ArgumentReading& reading, const std::string& text) {
    return ReadDelimiter(text, reading.Request.Delimiter);
}

template <TotalsRows Rule>
Problem TakeTotalsRows(ArgumentReading& reading, const std::string&) {
    reading.Request.Totals = Rule;
    return std::nullopt;
}

Problem TakeRoster(ArgumentReading& reading, const std::string& operand) {
    return KeepOnlyFile(reading.Request.File, operand, "ROSTER");
}

// --check writes nothing.
Problem CheckChoices(const ArgumentReading& reading) {
    const Invocation& invocation = reading.Request;
    if (invocation.Check && (invocation.Output || invocation.Pdf))
        return "--check writes nothing: -o and --pdf cannot go with it";
    if (invocation.Check && (invocation.PdfEach || invocation.PayFileEach))
        return "--check writes nothing: --pdf-each and --payfile-each cannot go with it";
    if (invocation.Check &&
        (reading.Given("--format") || reading.Given("--amounts") || reading.Given("--columns")))
        return "--check writes nothing: --format, --amounts and --columns cannot go with it";
    return std::nullopt;
}

Problem TotalsChoices(const ArgumentReading& reading) {
    if (reading.Given("--skip-totals") && reading.Given("--no-totals-check"))
        return "--skip-totals and --no-totals-check cannot go together: one leaves totals rows "
               "out, the other pays them";
    return std::nullopt;
}

// The comment is kept as its template, which each row fills; one without
// placeholders is checked now.
Problem CheckComment(const ArgumentReading& reading) {
    if (!reading.Given("--comment")) return std::nullopt;
    CommentTemplate rule;
    if (Problem problem = ReadComment(reading, rule)) return problem;
    if (rule.HasPlaceholders()) return std::nullopt;
    return CommentError(rule.Literal());
}

Problem Complete(ArgumentReading& reading) {
    const Invocation& invocation = reading.Request;
    if (!invocation.File) return "batch needs a ROSTER (\"-\" for standard input)";
    // The reports' clash with the results comes before --check's own.
    if (IsStandardStream(invocation.Pdf) && ResultsToStandardOutput(invocation))
        return OutputChoices(invocation);
    if (Problem problem = CheckChoices(reading)) return problem;
    if (Problem problem = TotalsChoices(reading)) return problem;
    if (Problem problem = JournalChoices(reading)) return problem;
    if (Problem problem = OutputChoices(invocation)) return problem;
    if (Problem problem = BankChoices(reading, false)) return problem;
    return CheckComment(reading);
}

std::string Help() {
    return std::string(KUsage) + KCheckUsage +
           "\n"
           "Pays every employee of ROSTER, a CSV file (\"-\" reads standard input), and\n"
           "writes one results row for each, in roster order, as the rows are read.\n"
           "\n"
           "The roster's first line names its columns. A column named like an input\n"
           "feeds it: the 13 form inputs, OtherPay, DoubleTimeHours and\n"
           "HolidayHoursWorked; an input without a column, or an empty cell, is 0. A\n"
           "cell of an input holds a decimal number (an optional sign, digits with an\n"
           "optional point, an optional exponent) and nothing else, or with\n"
           "--spreadsheet-numbers a number as a spreadsheet shows it. A column\n"
           "Comment is the row's report comment and is left out of the results; every\n"
           "other column (a name, a number, a department) is carried through\n"
           "unchanged, in its order. Each row is calculated from all zeros, as \"calc\n"
           "NAME=VALUE ...\" calculates. Cells follow RFC 4180: commas, double quotes,\n"
           "quoted commas and line breaks, a UTF-8 byte-order mark, LF or CRLF line\n"
           "ends; empty lines are skipped.\n"
           "\n"
           "The run stops with status 2, before any output, at a column named twice,\n"
           "one that looks like a misspelt input or Comment (the message says which),\n"
           "one named like a calculated result, or an empty roster. A bad cell or row\n"
           "stops it with a message naming the roster's line and the column; the rows\n"
           "before it stay on standard output, and -o and --pdf write nothing.\n"
           "\n"
           "The run writes each warning that --check lists (see below) to standard\n"
           "error, as quorvel-cli: FILE:LINE: warning: WHAT, and pays the row; those\n"
           "of the StateTaxPercent come after the last row, as the run keeps each\n"
           "row's rate meanwhile (8 to 16 bytes a row, more below 1). With --strict a\n"
           "warning stops it as a bad cell does.\n"
           "\n"
           "No column meant as pay is carried unpaid: the run also stops before any\n"
           "output at a carried column whose name, split into words at blanks,\n"
           "punctuation and changes of case, holds (in any case) overtime, ot,\n"
           "holiday, vacation, sick, pto, rate, wage, shift, differential, filing,\n"
           "allowance(s), deduction(s), straight, regular, double, doubletime, hours,\n"
           "hrs, bonus, tips, or tax with state, local, percent or pct, or holds a %\n"
           "(the message names the input meant); at a header that feeds no input; at\n"
           "hours without an HourlyRate column or a rate without an hours column; and\n"
           "at a roster saved as UTF-16 or UTF-32 text. --map COLUMN=INPUT makes a\n"
           "column feed INPUT (or be the Comment), --carry COLUMN carries it whatever\n"
           "its name; both may be given again for other columns. Rows whose cells are\n"
           "all blank are skipped, and so are empty header cells after the last name,\n"
           "whose cells must then be empty.\n"
           "\n"
           "Nor is a spreadsheet's totals row paid as an employee: a row whose first\n"
           "or second carried cell (the name and key columns; those further right do\n"
           "not count), blanks around it aside and in any case, is wholly total,\n"
           "totals, grand total, subtotal or sum stops the run at its row with status\n"
           "2, naming the line and the cell, and --check lists it as a problem.\n"
           "\n"
           "The results are CSV: the carried columns, then the 28 value names, each\n"
           "value written as the pay file writes it (six decimals), cells quoted when\n"
           "they need it, commas between them whatever --delimiter says, LF line ends.\n"
           "On a terminal, a run longer than a second shows the rows paid on standard\n"
           "error, unless the results go to that terminal too.\n"
           "\n"
           "No output may be the roster or the other output, whatever name leads to it\n"
           "(a link, \"-\", /dev/stdout): the run stops with status 2 before writing\n"
           "anything. The outputs are replaced once every row is paid and every output\n"
           "written: -o, --pdf, --register and --journal together, then the files of\n"
           "--pdf-each and --payfile-each one after another. A failure before that, or a\n"
           "stop by SIGINT (Ctrl+C), SIGTERM, SIGHUP or a closed pipe, leaves every old\n"
           "file as it was and no fresh file behind; the fresh files a run killed\n"
           "outright left are removed by the next run into their folder once their\n"
           "process has ended. A stop that comes while they are replaced waits until\n"
           "every one is, says so (quorvel-cli: stopped by SIGTERM after every output\n"
           "was committed) and then ends the run by its signal. With SIGPIPE ignored\n"
           "(trap '' PIPE), a closed pipe fails the run with a message and status 1. A\n"
           "named pipe as ROSTER is read once a writer opens it, as cat reads one;\n"
           "Ctrl+C ends the wait. In a folder that others may write and that has its\n"
           "sticky bit, a link at an output's name, or at a folder on the way to it, is\n"
           "followed only when it is yours or the folder owner's.\n"
           "\n"
           "  -o RESULTS      writes the results to the file RESULTS instead (\"-\":\n"
           "                  standard output), replacing it only once every row is paid\n"
           "  --pdf REPORTS   writes the pay report of every row, as \"report --pdf\"\n"
           "                  draws it, to the PDF file REPORTS: one page per row, in\n"
           "                  roster order, replacing the file only once every row is paid;\n"
           "                  \"-\" is standard output, once -o names a file\n"
           "  --pdf-each TEMPLATE\n"
           "                  writes each row's pay report, the row's page of --pdf, as a\n"
           "                  PDF file of its own, named by TEMPLATE with the row's cells\n"
           "                  in its {COLUMN} placeholders, as in --comment:\n"
           "                  --pdf-each \"stubs/{Id}.pdf\"\n"
           "  --payfile-each TEMPLATE\n"
           "                  writes each row's pay file, as Save writes it, named as for\n"
           "                  --pdf-each: --payfile-each \"weeks/{Id}.PT7\"\n"
           "                  Every name is made before any file is written; two rows\n"
           "                  giving one name, an empty cell, a cell holding \"/\" or a\n"
           "                  control character, or a cell making \".\" or \"..\" of a\n"
           "                  folder stop the run with status 2, naming the rows. Folders\n"
           "                  are not created. Files of those names are replaced, as -o\n"
           "                  replaces its file, together with the other outputs; the run\n"
           "                  keeps each row's values and comment meanwhile\n"
           "  --comment TEXT  the report comment of rows whose Comment cell is empty, or\n"
           "                  of every row without a Comment column; a comment has at\n"
           "                  most 179 characters. {COLUMN} in TEXT is the row's cell\n"
           "                  of COLUMN (an input's without its blanks), \"{{\" and \"}}\"\n"
           "                  are braces: --comment \"{Name}, employee {Id}\". A Comment\n"
           "                  cell is taken as it stands. A placeholder naming no column\n"
           "                  stops the run before any output, a comment filled past\n"
           "                  179 characters at its row\n"
           "  --map COLUMN=INPUT\n"
           "                  map COLUMN to the input INPUT; may be repeated\n"
           "  --carry COLUMN  carry COLUMN through as it is; may be repeated\n"
           "  --date DATE     dates the reports DATE, written YYYY-MM-DD (2026-12-18),\n"
           "                  instead of today\n"
           "  --register FILE writes the run's totals to the CSV file FILE, replaced with\n"
           "                  the other outputs (\"-\": standard output, once -o names a\n"
           "                  file): a header of Run (or the --group-by column),\n"
           "                  Employees and two columns for each hours and money value,\n"
           "                  NAME, the sum of the amounts as the reports print them (cut\n"
           "                  to cents), and \"NAME exact\", the sum of the results'\n"
           "                  six-decimal values, both added exactly; then the line Total,\n"
           "                  always last. Negative amounts count with their sign; a total\n"
           "                  past 9223372036854.775807 stops the run at its row\n"
           "  --group-by COLUMN\n"
           "                  with --register, one line of totals before Total for each\n"
           "                  value of the carried COLUMN, as it stands, in the order first\n"
           "                  seen; an empty cell is a group of its own. Where a group\n"
           "                  reads Total, the run's line reads Total (run) instead. With\n"
           "                  --journal, one Wages debit for each value, in that order\n"
           "  --journal FILE  writes the run's journal entry for the books to FILE,\n"
           "                  replaced with the other outputs (\"-\": standard output, once\n"
           "                  -o names a file): Wages debited with gross pay, its memo\n"
           "                  naming the group with --group-by; FicaTax, IncomeTax,\n"
           "                  StateTax, LocalTax, NonTaxableDeductions (NonTaxableDollars\n"
           "                  and the NonTaxablePercent of gross pay), TaxableDeductions\n"
           "                  and NetPay credited; and Rounding, on whichever side\n"
           "                  balances, the cents the reports' cuts leave between gross\n"
           "                  pay and its parts. Each amount is the register's sum of the\n"
           "                  amounts as the reports print them (cut to cents); a row at\n"
           "                  an HourlyRate of 0 is paid nothing and takes no deduction.\n"
           "                  Debits equal credits to the cent. A line of no amount is\n"
           "                  left out, and a negative sum is posted on the other side.\n"
           "                  The calculation computes no employer taxes (the employer's\n"
           "                  FICA share, unemployment), so the entry holds none\n"
           "  --accounts ACCOUNTS\n"
           "                  the accounts of --journal, which needs it: a CSV file whose\n"
           "                  header is Line,Account, then each of the nine lines above\n"
           "                  once, in any order, with its account's name or number:\n"
           "                    Line,Account\n"
           "                    Wages,Expenses:Payroll:Wages\n"
           "                    NetPay,Liabilities:Payroll:Net Pay\n"
           "                    ...\n"
           "                  A line missing, unknown or given twice, or an empty\n"
           "                  account, stops the run with status 2 before any output,\n"
           "                  naming the file's line\n"
           "  --journal-format csv|gnucash\n"
           "                  csv (the default): Date,Account,Debit,Credit,Memo, one line\n"
           "                  per account posted, dated the reports' date as YYYY-MM-DD,\n"
           "                  the amount (1234.56) on its side and the other side empty;\n"
           "                  gnucash: what GnuCash's Import Transactions from CSV reads\n"
           "                  with its settings GnuCash Export Format (as of GnuCash\n"
           "                  4.13: multi-split, one header line, 16 columns), one\n"
           "                  transaction payroll-DATE, a debit positive and a credit\n"
           "                  negative; choose the date format y-m-d there\n"
           "  --delimiter C   the roster's cells are separated by C instead of commas:\n"
           "                  one punctuation character (--delimiter ';'), or a tab given\n"
           "                  as tab, '\\t' or itself; not a double quote, '.', '+', '-'\n"
           "                  or a digit. --check reads with it too\n"
           "  --spreadsheet-numbers\n"
           "                  reads an input's cell as a spreadsheet shows a number when\n"
           "                  it saves cells as shown, too: commas between groups of\n"
           "                  three digits (1,234.50), parentheses around a negative\n"
           "                  amount ((12.50)), a dollar sign in HourlyRate,\n"
           "                  NonTaxableDollars, TaxableDeductions and OtherPay\n"
           "                  ($1,234.50, -$12.50, ($12.50)) and a percent sign in\n"
           "                  ShiftDifferential, NonTaxablePercent, StateTaxPercent and\n"
           "                  LocalTaxPercent (3.07% is 3.07); blanks may stand inside\n"
           "                  the parentheses, after $ and before %. Any other mark, a\n"
           "                  comma out of its group or a decimal comma (1.234,50) is\n"
           "                  still no number. Without it, the message of a cell it\n"
           "                  reads names it. --check reads with it too\n"
           "  --encoding utf-8|windows-1252\n"
           "                  how the roster's text is written: utf-8 (the default), or\n"
           "                  windows-1252 (also cp1252), a spreadsheet's Western Europe\n"
           "                  character set, read so and written on as UTF-8 in every\n"
           "                  output; a byte it leaves undefined (0x81, 0x8D, 0x8F, 0x90,\n"
           "                  0x9D) stops the run at its row, naming the cell. Under\n"
           "                  utf-8 the results CSV carries every cell byte for byte, but\n"
           "                  a cell read as text (JSON Lines, a comment, a name of\n"
           "                  --pdf-each or --payfile-each, a --group-by group) that is\n"
           "                  not UTF-8 stops the run at its row, naming the cell, and\n"
           "                  --check lists each carried one as a warning. A roster with\n"
           "                  UTF-8's byte-order mark is read as UTF-8 either way.\n"
           "                  --check reads with it too\n"
           "  --columns LIST  the results' columns, in the order of LIST, names separated\n"
           "                  by commas: carried columns and value names\n"
           "                  (--columns Id,Name,NetPay); a name holding a comma stands in\n"
           "                  double quotes. A name the results lack, or given twice,\n"
           "                  stops the run before any output\n"
           "  --amounts exact|printed\n"
           "                  exact (the default): six decimals; printed: each value as\n"
           "                  the report prints it (518.77 for 518.775654, cut to cents,\n"
           "                  .50 below one, 1.23456e8 from 100000000 on), the values the\n"
           "                  report does not print by the same rule\n"
           "  --format csv|jsonl\n"
           "                  csv (the default), or JSON Lines: one object per row, no\n"
           "                  header, the carried cells as strings (a cell that is not\n"
           "                  UTF-8 stops the run at its row; see --encoding), the\n"
           "                  values as numbers as calc --format json gives them, or\n"
           "                  with --amounts printed the printed digits (.50 as 0.50)\n"
           "  --strict        warnings count as problems: --check exits 2 when there is\n"
           "                  one, and a run stops at the row of the first, as at a bad\n"
           "                  cell (at a StateTaxPercent's once every row is read)\n"
           "  --key COLUMN    each employee once: a row whose COLUMN cell holds the text\n"
           "                  of an earlier row's, blanks around it aside, is a problem\n"
           "                  naming both lines (the same employee paid twice), at which\n"
           "                  a run stops; an empty cell is no key, and a COLUMN the\n"
           "                  header lacks is a usage error. The run and the check keep\n"
           "                  each key in a hash table meanwhile: some 80 bytes an\n"
           "                  employee, more for a key of more than 15 bytes\n"
           "  --skip-totals   leaves totals rows out (unpaid, in no output) and\n"
           "                  names each on standard error; --check then lists each as\n"
           "                  FILE:LINE: note: WHAT, which fails no check, not even\n"
           "                  with --strict\n"
           "  --no-totals-check\n"
           "                  pays such rows as any other, for a roster with an employee\n"
           "                  so named; it cannot go with --skip-totals\n" +
           BankOptionsHelp() +
           "  -h, --help      shows this help\n"
           "\n"
           "--check reads the whole roster, pays nothing and writes nothing (so -o,\n"
           "--pdf, --pdf-each, --payfile-each, --register, --journal, --columns,\n"
           "--amounts and --format cannot go with it), and lists on standard output\n"
           "every problem that would stop a run, in roster order, one line each, in the\n"
           "words of the run's messages: FILE:LINE: COLUMN: WHAT (every bad cell of a\n"
           "row, and a Comment too long for --pdf). A problem of the header, or a broken\n"
           "quote, ends the list, since the columns or the records after it are unknown.\n"
           "With --key it lists each repeated key. It also lists, as FILE:LINE: warning:\n"
           "WHAT, a week of more than 168 hours (the four hours inputs together), hours\n"
           "at an HourlyRate of 0, a negative NetPay and, after the last row, each\n"
           "StateTaxPercent between 0 and 1 that looks like a percent written as a\n"
           "fraction (3.07 % as 0.03): where every non-zero StateTaxPercent of the\n"
           "roster is below 1, or where it is below a tenth of their median;\n"
           "LocalTaxPercent is left alone, as rates below 1 % are common there. It exits\n"
           "0 when there is no problem, 2 when there is one (or with --strict a\n"
           "warning), 1 when the roster cannot be read.\n"
           "\n"
           "A run stopped by a bad cell says on its last line that --check lists them\n"
           "all.\n"
           "\n"
           "A weekly run: check the roster, then pay it with a stub per employee\n"
           "that says whose it is, the register by department, and the results:\n"
           "\n"
           "  quorvel-cli batch --check --strict --key Id week51.csv\n"
           "  quorvel-cli batch week51.csv --key Id -o results.csv --date 2026-12-18 \\\n"
           "      --comment \"{Name}, employee {Id}, week ending 18 Dec 2026\" \\\n"
           "      --pdf-each \"stubs/{Id}.pdf\" --register register.csv --group-by Dept\n";
}
}  // namespace

const CommandTable& BatchOptions() {
    static const CommandTable Table{
        Command::Batch,
        "batch",
        WithBankOptions(
            {HelpOption,
             {'o', nullptr, Takes::Value, Repeat::Never, KeepValue<&Invocation::Output>},
             {0, "pdf", Takes::Value, Repeat::Never, KeepValue<&Invocation::Pdf>},
             {0, "comment", Takes::Value, Repeat::Never, KeepComment},
             {0, "map", Takes::Value, Repeat::Allowed, AddColumnMap},
             {0, "carry", Takes::Value, Repeat::Allowed, AppendValue<&Invocation::CarriedColumns>},
             {0, "date", Takes::Value, Repeat::Never, SetDate},
             {0, "check", Takes::NoValue, Repeat::Allowed, RaiseFlag<&Invocation::Check>},
             {0, "strict", Takes::NoValue, Repeat::Allowed, RaiseFlag<&Invocation::Strict>},
             {0, "key", Takes::Value, Repeat::Never, KeepValue<&Invocation::Key>},
             {0, "register", Takes::Value, Repeat::Never, KeepValue<&Invocation::Register>},
             {0, "group-by", Takes::Value, Repeat::Never, KeepValue<&Invocation::GroupBy>},
             {0, "journal", Takes::Value, Repeat::Never, KeepValue<&Invocation::Journal>},
             {0, "accounts", Takes::Value, Repeat::Never, KeepValue<&Invocation::Accounts>},
             {0, "journal-format", Takes::Value, Repeat::Never, SetJournalFormat},
             {0, "pdf-each", Takes::Value, Repeat::Never, KeepValue<&Invocation::PdfEach>},
             {0, "payfile-each", Takes::Value, Repeat::Never, KeepValue<&Invocation::PayFileEach>},
             {0, "format", Takes::Value, Repeat::Never, SetResultsFormat},
             {0, "amounts", Takes::Value, Repeat::Never, SetAmounts},
             {0, "columns", Takes::Value, Repeat::Never, SetColumns},
             {0, "delimiter", Takes::Value, Repeat::Never, SetDelimiter},
             {0, "skip-totals", Takes::NoValue, Repeat::Allowed,
              TakeTotalsRows<TotalsRows::LeftOut>},
             {0, "no-totals-check", Takes::NoValue, Repeat::Allowed,
              TakeTotalsRows<TotalsRows::Paid>},
             {0, "encoding", Takes::Value, Repeat::Never, SetEncoding},
             {0, "spreadsheet-numbers", Takes::NoValue, Repeat::Allowed,
              RaiseFlag<&Invocation::SpreadsheetNumbers>}}),
        TakeRoster,
        Complete,
        KUsage,
        Help};
    return Table;
}
