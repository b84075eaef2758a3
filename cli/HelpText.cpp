#include "cli/HelpText.h"

#include "engine/ValueTable.h"

namespace {
constexpr const char* KToolUsage =
    "usage: quorvel-cli calc|show|diff|batch|report ... (or --help)\n";
constexpr const char* KCalcUsage =
    "usage: quorvel-cli calc [FILE] [NAME=VALUE ...] [--format FORMAT] [-o OUT]\n";
constexpr const char* KShowUsage = "usage: quorvel-cli show FILE [--format FORMAT]\n";
constexpr const char* KDiffUsage = "usage: quorvel-cli diff A B\n";
constexpr const char* KBatchUsage =
    "usage: quorvel-cli batch ROSTER [-o RESULTS] [--pdf REPORTS] [--comment TEXT] [OPTION...]\n";
constexpr const char* KCheckUsage =
    "usage: quorvel-cli batch --check ROSTER [--strict] [--key COLUMN]\n";
constexpr const char* KReportUsage =
    "usage: quorvel-cli report FILE [--comment TEXT] [--pdf OUT]\n";

constexpr const char* KToolHelp =
    "usage: quorvel-cli COMMAND [ARGUMENTS]\n"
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
    "trouble.\n";

constexpr const char* KFormatDescription =
    "  --format FORMAT  how the values are printed:\n"
    "                text  the form, 25 lines, one per field: the value's name,\n"
    "                      a tab and the text the field shows (the default)\n"
    "                json  one object: the 28 value names in order, each with\n"
    "                      its number in the shortest form that reads back the\n"
    "                      same; null for a value JSON cannot hold\n"
    "                csv   a line of the 28 names and a line of the values,\n"
    "                      each with six decimals as the pay file writes it\n";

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
           ValueNameList() + KFormatDescription +
           "  -o OUT        saves the calculated values to the pay file OUT (replacing it);\n"
           "                \"-\" writes the pay file, and nothing else, to standard output\n"
           "  -h, --help    shows this help\n";
}

std::string ShowHelp() {
    return std::string(KShowUsage) +
           "\n"
           "Reads the saved pay file FILE (\"-\": standard input) and prints its values\n"
           "as they are saved, without calculating.\n"
           "\n" +
           KFormatDescription + "  -h, --help    shows this help\n";
}

std::string DiffHelp() {
    return std::string(KDiffUsage) +
           "\n"
           "Compares the saved pay files A and B value by value, as the pay file writes\n"
           "each (six decimals), and prints one line for each value that differs, in\n"
           "the order of the pay file: the value's name, A's value, B's value and B\n"
           "less A, separated by tabs. Prints nothing when the files agree. One of A\n"
           "and B may be \"-\", standard input.\n"
           "It exits as diff(1) and cmp(1) do: 0 the same, 1 different, 2 trouble (a\n"
           "file that cannot be read or is no pay file).\n"
           "\n"
           "  -h, --help    shows this help\n";
}

std::string BatchHelp() {
    return std::string(KBatchUsage) + KCheckUsage +
           "\n"
           "Pays every employee of ROSTER, a CSV file (\"-\" reads standard input), and\n"
           "writes one results row for each, in roster order, as the rows are read.\n"
           "\n"
           "The roster's first line names its columns. A column named like an input\n"
           "feeds it: the 13 form inputs, OtherPay, DoubleTimeHours and\n"
           "HolidayHoursWorked; an input without a column, or an empty cell, is 0. A\n"
           "cell of an input holds a decimal number (an optional sign, digits with an\n"
           "optional point, an optional exponent) and nothing else. A column Comment\n"
           "is the row's report comment and is left out of the results; every other\n"
           "column (a name, a number, a department) is carried through unchanged, in\n"
           "its order. Each row is calculated from all zeros, as \"calc NAME=VALUE ...\"\n"
           "calculates. Cells follow RFC 4180: commas, double quotes, quoted commas\n"
           "and line breaks, a UTF-8 byte-order mark, LF or CRLF line ends; empty\n"
           "lines are skipped.\n"
           "\n"
           "The run stops with status 2, before any output, at a column named twice,\n"
           "one that looks like a misspelt input or Comment (the message says which),\n"
           "one named like a calculated result, or an empty roster. A bad cell or row\n"
           "stops it with a message naming the roster's line and the column; the rows\n"
           "before it stay on standard output, and -o and --pdf write nothing.\n"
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
           "The results are CSV: the carried columns, then the 28 value names, each\n"
           "value written as the pay file writes it (six decimals), cells quoted when\n"
           "they need it, commas between them whatever --delimiter says, LF line ends.\n"
           "On a terminal, a run longer than a second shows the rows paid on standard\n"
           "error, unless the results go to that terminal too.\n"
           "\n"
           "No output may be the roster or the other output, whatever name leads to\n"
           "it (a link, \"-\", /dev/stdout): the run stops with status 2 before\n"
           "writing anything. The outputs are replaced together, once every row is\n"
           "paid and every output written; a failure, or a stop by SIGINT (Ctrl+C),\n"
           "SIGTERM, SIGHUP or a closed pipe, leaves every old file as it was and no\n"
           "fresh file behind. In a folder that others may write and that has its\n"
           "sticky bit, a link at an output's name is followed only when it is yours\n"
           "or the folder owner's.\n"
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
           "                  seen; an empty cell is a group of its own\n"
           "  --delimiter C   the roster's cells are separated by C instead of commas:\n"
           "                  one punctuation character (--delimiter ';'), or a tab given\n"
           "                  as tab, '\\t' or itself; not a double quote, '.', '+', '-'\n"
           "                  or a digit. --check reads with it too\n"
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
           "                  UTF-8 stops the run at its row), the values as numbers as\n"
           "                  calc --format json gives them, or with --amounts printed\n"
           "                  the printed digits (.50 as 0.50)\n"
           "  -h, --help      shows this help\n"
           "\n"
           "--check reads the whole roster, pays nothing and writes nothing (so -o,\n"
           "--pdf, --register, --columns, --amounts and --format cannot go with it),\n"
           "and lists on standard output every problem that would stop a run, in roster\n"
           "order, one line each, in the words of the run's messages: FILE:LINE:\n"
           "COLUMN: WHAT (every bad cell of a row, and a Comment too long for --pdf). A\n"
           "problem of the header, or a broken quote, ends the list, since the columns\n"
           "or the records after it are unknown. It also lists, as FILE:LINE: warning:\n"
           "WHAT, a week of more than 168 hours (the four hours inputs together), hours\n"
           "at an HourlyRate of 0 and a negative NetPay. It exits 0 when there is no\n"
           "problem, 2 when there is one, 1 when the roster cannot be read.\n"
           "  --strict        warnings count as problems: exit 2 when there is one\n"
           "  --key COLUMN    warns of rows whose COLUMN cells hold the same text,\n"
           "                  blanks around it aside (someone paid twice), naming both\n"
           "                  lines; a COLUMN the header lacks is a usage error\n"
           "\n"
           "A run stopped by a bad cell says on its last line that --check lists them\n"
           "all.\n"
           "\n"
           "A weekly run: check the roster, then pay it with a stub per employee\n"
           "that says whose it is, the register by department, and the results:\n"
           "\n"
           "  quorvel-cli batch --check --strict --key Id week51.csv\n"
           "  quorvel-cli batch week51.csv -o results.csv --date 2026-12-18 \\\n"
           "      --comment \"{Name}, employee {Id}, week ending 18 Dec 2026\" \\\n"
           "      --pdf-each \"stubs/{Id}.pdf\" --register register.csv --group-by Dept\n";
}

std::string ReportHelp() {
    return std::string(KReportUsage) +
           "\n"
           "Composes the pay report of the saved pay file FILE (\"-\": standard input),\n"
           "dated today or by --date, and prints every text it draws, one per line, in\n"
           "drawing order.\n"
           "\n"
           "  --comment TEXT  the report's comment, at most 179 characters; \"{{\" and\n"
           "                  \"}}\" are braces, as in batch, whose {COLUMN} placeholders\n"
           "                  a pay file cannot fill\n"
           "  --date DATE     dates the report DATE, written YYYY-MM-DD (2026-12-18),\n"
           "                  instead of today\n"
           "  --pdf OUT       writes the one-page report to the PDF file OUT instead\n"
           "                  (\"-\": standard output)\n"
           "  -h, --help      shows this help\n";
}
}  // namespace

std::string HelpText(Command command) {
    switch (command) {
        case Command::Calc:
            return CalcHelp();
        case Command::Show:
            return ShowHelp();
        case Command::Diff:
            return DiffHelp();
        case Command::Batch:
            return BatchHelp();
        case Command::Report:
            return ReportHelp();
        case Command::None:
            break;
    }
    return KToolHelp;
}

std::string VersionText() { return "quorvel-cli " QUORVEL_VERSION "\n"; }

std::string UsageLine(Command command) {
    switch (command) {
        case Command::Calc:
            return KCalcUsage;
        case Command::Show:
            return KShowUsage;
        case Command::Diff:
            return KDiffUsage;
        case Command::Batch:
            return KBatchUsage;
        case Command::Report:
            return KReportUsage;
        case Command::None:
            break;
    }
    return KToolUsage;
}
