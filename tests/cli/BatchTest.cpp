/*
 * Runs the program's batch command on rosters and checks its exit status, messages and results
 * against what calc gives for the same inputs. Tables of cases feed the parameterized tests: a
 * case's roster is written to the scratch folder, batch runs on it, and its output is compared
 * with the text that Results builds from the expected rows. Accepted rosters are run both as a
 * file and from standard input; faulty ones also run against existing output files, which must
 * stay as they were. StreamingBatch starts the program on pipes and, if asked, a pseudo-terminal,
 * for tests that watch results, progress and memory while the run goes on. Its calls go in order:
 * exchange or send rows, look at the terminal or memory, then finish.
 */
#include <gmock/gmock.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>
#include <utility>

#include "CliFixture.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/FullDevice.h"

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {
// The value columns of a results header, in output order, after any carried names. Results
// compares whole lines, so a column added, dropped or moved in the program fails the tests that
// build their expected text from this. Sixteen of the 28 are inputs and the other twelve are
// calculated, which is why a roster that names one of those twelve is refused.
const std::string KNames =
    "StraightHours,OvertimeHours,HolidayHours,VacationSickHours,HourlyRate,ShiftDifferential,"
    "FilingStatus,Allowances,NonTaxableDollars,NonTaxablePercent,StateTaxPercent,LocalTaxPercent,"
    "TaxableDeductions,StateTax,LocalTax,FicaTax,IncomeTax,StraightPay,OvertimePay,HolidayPay,"
    "SickVacationPay,ShiftPay,OtherPay,GrossPay,NetPay,DoubleTimeHours,HolidayHoursWorked,"
    "WithholdingWages";

// A results row expected: the carried cells as written (quoted where they
// must be, with the comma after them), then the values that calc gives for
// the same inputs.
struct Row {
    // Joined straight to the calc values, so it must end in a comma, or be empty where the roster
    // carries no column. Quotes appear only where a cell needs them: a roster cell of "" is
    // expected back as nothing before its comma.
    std::string Carried;
    std::vector<std::string> Inputs;  // NAME=VALUE, as calc takes them
};

// Takes its expected numbers from the program's own calc command instead of writing them out, so
// these tests check that batch and calc agree, not that the pay itself is right.
class BatchTest : public CliTest {
  protected:
    // The value line of `calc INPUTS --format csv`.
    std::string CalcValues(const std::vector<std::string>& inputs) {
        // A miss starts a process, so values are kept by input list. The key is the list as
        // written: the same inputs in another order, or 40 written as +40, run calc again.
        auto known = calcValues_.find(inputs);
        if (known != calcValues_.end()) return known->second;
        std::vector<std::string> arguments{"calc"};
        arguments.insert(arguments.end(), inputs.begin(), inputs.end());
        arguments.insert(arguments.end(), {"--format", "csv"});
        const ProcessResult calc = Cli(arguments);
        EXPECT_EQ(calc.ExitStatus, 0) << calc.Err;
        const std::vector<std::string> lines = Lines(calc.Out);
        // A good run prints two lines, the names and the values. Otherwise a text that no results
        // row equals is kept, so the caller's comparison fails instead of reading past the end of
        // the lines.
        return calcValues_[inputs] = lines.size() == 2 ? lines[1] : "calc failed";
    }

    // Builds the whole expected output: one header line, then one line per row. `carriedNames`
    // must end in a comma or be empty, like the rows' carried cells. With no rows the header line
    // alone is expected. It is not const because CalcValues fills its cache.
    std::string Results(const std::string& carriedNames, const std::vector<Row>& rows) {
        std::string results = carriedNames + KNames + "\n";
        for (const Row& row : rows) results += row.Carried + CalcValues(row.Inputs) + "\n";
        return results;
    }

    // Runs batch with the roster on standard input.
    ProcessResult BatchFromStandardInput(const std::string& rosterPath,
                                         const std::vector<std::string>& options = {}) const {
        // The shell is there only for the redirection. The roster's path arrives as $0 and the
        // options as "$@", so blanks or quotes in them are not parsed as script; the program's own
        // path stands in single quotes and must not hold one. Through exec the exit status is that
        // of the program, not of a shell around it.
        std::vector<std::string> command{
            "sh", "-c", std::string("exec '") + QUORVEL_CLI + "' batch - \"$@\" < \"$0\"",
            rosterPath};
        // These follow $0 in the command and so become $1, $2 and on, which "$@" hands over one by
        // one with blanks inside them kept.
        command.insert(command.end(), options.begin(), options.end());
        return RunProcess(command, {{"LC_ALL", "C"}});
    }

    // Runs batch on `roster` with `options` after it.
    ProcessResult Batch(const std::string& roster, const std::vector<std::string>& options) const {
        std::vector<std::string> arguments{"batch", roster};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return Cli(arguments);
    }

  private:
    // Lasts for one test, since GoogleTest makes a new fixture object for each; no value passes
    // from one test to the next.
    std::map<std::vector<std::string>, std::string> calcValues_;
};

// A roster that must be accepted, with the results and warnings expected of it. The last two
// fields have defaults, so a case that needs neither options nor warnings leaves them out.
struct RosterCase {
    // Becomes the end of the test's name, so it must be unique in its table and hold only letters,
    // digits or underscores, as GoogleTest demands.
    const char* Name;
    std::string Roster;
    std::string CarriedNames;  // the results' header before the value names
    // In roster order and without the rows that batch must skip. Cells that count as zero are left
    // out of the inputs, since calc is expected to give the same values without them.
    std::vector<Row> Rows;
    std::vector<std::string> Options = {};   // after the roster
    std::vector<std::string> Warnings = {};  // each after "quorvel-cli: ROSTER"
};

class Rosters : public BatchTest, public ::testing::WithParamInterface<RosterCase> {};

// Runs the same roster by path and through standard input and expects the same results from both.
// Only the name in the messages differs: the path in one, "(standard input)" in the other.
// Warnings leave the exit status at 0.
TEST_P(Rosters, PayEveryRowAsCalcWould) {
    const RosterCase& c = GetParam();
    const std::string roster = WriteFile("roster.csv", c.Roster);
    const std::string expected = Results(c.CarriedNames, c.Rows);
    // Both runs are done before anything is checked, and the checks use EXPECT, so a failure of
    // the first does not hide the outcome of the second.
    const std::pair<ProcessResult, std::string> runs[] = {
        {Batch(roster, c.Options), roster},
        {BatchFromStandardInput(roster, c.Options), "(standard input)"}};
    for (const auto& [result, rosterName] : runs) {
        EXPECT_EQ(result.ExitStatus, 0) << result.Err;
        // Compares the whole of standard error, so a warning that the case does not list fails the
        // test as much as one that is missing.
        EXPECT_EQ(result.Err, SaidOfRoster(rosterName, c.Warnings));
        EXPECT_EQ(result.Out, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Rosters,
    ::testing::Values(
        RosterCase{"Plain",
                   "Name,StraightHours,HourlyRate\nAda,40,10\nBob,38.5,12.25\n",
                   "Name,",
                   {{"Ada,", {"StraightHours=40", "HourlyRate=10"}},
                    {"Bob,", {"StraightHours=38.5", "HourlyRate=12.25"}}}},
        RosterCase{"QuotedCommasQuotesAndLineBreaks",
                   "Name,HourlyRate,StraightHours\n\"Smith, J.\",\"10\",40\n"
                   "\"Le \"\"Big\"\" Ro\nwe\",12,1\n\"\",1,1\n",
                   "Name,",
                   {{"\"Smith, J.\",", {"HourlyRate=10", "StraightHours=40"}},
                    {"\"Le \"\"Big\"\" Ro\nwe\",", {"HourlyRate=12", "StraightHours=1"}},
                    {",", {"HourlyRate=1", "StraightHours=1"}}}},
        RosterCase{"ByteOrderMarkAndCrlf",
                   "\xEF\xBB\xBFName,HourlyRate,StraightHours\r\nAda,10,40\r\n\"B\r\nC\",2,1\r\n",
                   "Name,",
                   {{"Ada,", {"HourlyRate=10", "StraightHours=40"}},
                    {"\"B\r\nC\",", {"HourlyRate=2", "StraightHours=1"}}}},
        RosterCase{"CarriedColumnWithAnEmptyNameFirst",
                   ",StraightHours,HourlyRate\nAda,40,10\n",
                   ",",
                   {{"Ada,", {"StraightHours=40", "HourlyRate=10"}}}},
        RosterCase{"MissingColumnsAndEmptyCellsAreZero",
                   "HourlyRate,OvertimeHours\n10,\n , 5\n",
                   "",
                   {{"", {"HourlyRate=10"}}, {"", {"OvertimeHours=5"}}},
                   {},
                   {":3: warning: 5.00 hours at an HourlyRate of 0 earn nothing"}},
        RosterCase{"AFractionRateIsWarnedOfAfterTheLastRow",
                   "Name,StraightHours,HourlyRate,StateTaxPercent\nAda,40,10,5\nBo,40,10,0.04\n"
                   "Cy,40,10,5.5\n",
                   "Name,",
                   {{"Ada,", {"StraightHours=40", "HourlyRate=10", "StateTaxPercent=5"}},
                    {"Bo,", {"StraightHours=40", "HourlyRate=10", "StateTaxPercent=0.04"}},
                    {"Cy,", {"StraightHours=40", "HourlyRate=10", "StateTaxPercent=5.5"}}},
                   {},
                   {":3: warning: the StateTaxPercent is .04, below a tenth of the roster's median "
                    "of 5.00: 4.00 % written as a fraction?"}},
        RosterCase{"CarriedColumnsKeepTheirOrderAndText",
                   "Dept,HourlyRate,Name,StraightHours,Id\nOps,10, Ada ,40,007\n",
                   "Dept,Name,Id,",
                   {{"Ops, Ada ,007,", {"HourlyRate=10", "StraightHours=40"}}}},
        RosterCase{"CommentIsNoResult",
                   "Name,Comment,HourlyRate,StraightHours\nAda,\"night shift, gate 2\",10,40\n",
                   "Name,",
                   {{"Ada,", {"HourlyRate=10", "StraightHours=40"}}}},
        RosterCase{"EveryInputInEveryNumberForm",
                   "StraightHours,OvertimeHours,HolidayHours,VacationSickHours,HourlyRate,"
                   "ShiftDifferential,FilingStatus,Allowances,NonTaxableDollars,"
                   "NonTaxablePercent,StateTaxPercent,LocalTaxPercent,TaxableDeductions,"
                   "OtherPay,DoubleTimeHours,HolidayHoursWorked\n"
                   " +40 ,5.,8,.5,12.345678901234,1e1,2,3,2.5E1,0.1,-0,1.75,"
                   "123456789012345678e-16,99.99,1,4\n",
                   "",
                   {{"",
                     {"StraightHours=+40", "OvertimeHours=5.", "HolidayHours=8",
                      "VacationSickHours=.5", "HourlyRate=12.345678901234", "ShiftDifferential=1e1",
                      "FilingStatus=2", "Allowances=3", "NonTaxableDollars=2.5E1",
                      "NonTaxablePercent=0.1", "StateTaxPercent=-0", "LocalTaxPercent=1.75",
                      "TaxableDeductions=123456789012345678e-16", "OtherPay=99.99",
                      "DoubleTimeHours=1", "HolidayHoursWorked=4"}}}},
        RosterCase{"HeaderOnly", "Name,StraightHours,HourlyRate\n", "Name,", {}},
        RosterCase{"EmptyLinesAndNoFinalLineEnd",
                   "\nName,HourlyRate,StraightHours\n\nAda,10,1\n\r\nBob,2,1",
                   "Name,",
                   {{"Ada,", {"HourlyRate=10", "StraightHours=1"}},
                    {"Bob,", {"HourlyRate=2", "StraightHours=1"}}}},
        RosterCase{
            "BlankRowsAreSkippedLikeEmptyLines",
            "Name,StraightHours,HourlyRate\nAda,40,10\n,,\n , \t,\n\"\",\" \",\nBob,1,2\n,,\n",
            "Name,",
            {{"Ada,", {"StraightHours=40", "HourlyRate=10"}},
             {"Bob,", {"StraightHours=1", "HourlyRate=2"}}}},
        RosterCase{"BlankRowsBeforeTheHeader",
                   ",,\n\n , \nName,StraightHours,HourlyRate\nAda,40,10\n",
                   "Name,",
                   {{"Ada,", {"StraightHours=40", "HourlyRate=10"}}}},
        RosterCase{"TrailingEmptyHeaderCellsAreIgnored",
                   "Name,StraightHours,HourlyRate,, \r\nAda,40,10,,\r\nBob,1,2, ,\t\r\n",
                   "Name,",
                   {{"Ada,", {"StraightHours=40", "HourlyRate=10"}},
                    {"Bob,", {"StraightHours=1", "HourlyRate=2"}}}},
        RosterCase{"CarriedCellsStayAsTheRosterHasThem",
                   "Name,StraightHours,HourlyRate,Formula\nAda,40,10,=SUM(A1:A3)\n"
                   "Bob,1,2,+1\nCy,1,1,-2\nDi,1,1,@cmd\n",
                   "Name,Formula,",
                   {{"Ada,=SUM(A1:A3),", {"StraightHours=40", "HourlyRate=10"}},
                    {"Bob,+1,", {"StraightHours=1", "HourlyRate=2"}},
                    {"Cy,-2,", {"StraightHours=1", "HourlyRate=1"}},
                    {"Di,@cmd,", {"StraightHours=1", "HourlyRate=1"}}}},
        RosterCase{"NamesWithoutWordsOfPayAreCarried",
                   "Name,Id,Dept,Site,Tax Id,State,Employee No.,StraightHours,HourlyRate\n"
                   "Ada,007,Ops,North,12-345,CA,1,40,10\n",
                   "Name,Id,Dept,Site,Tax Id,State,Employee No.,",
                   {{"Ada,007,Ops,North,12-345,CA,1,", {"StraightHours=40", "HourlyRate=10"}}}},
        RosterCase{"MappedColumnsFeedTheirInputs",
                   "Name,Hours,Pay Rate,OT,Notes\nAda,40,10,2,night\n",
                   "Name,",
                   {{"Ada,", {"StraightHours=40", "HourlyRate=10", "OvertimeHours=2"}}},
                   {"--map", "Hours=StraightHours", "--map", "Pay Rate=HourlyRate", "--map",
                    "OT=OvertimeHours", "--map", "Notes=Comment"}},
        RosterCase{"CarriedColumnsThatLookLikePay",
                   "Name,Shift,StraightHours,HourlyRate,HourlyRate Source\nAda,Night,40,10,HR\n",
                   "Name,Shift,HourlyRate Source,",
                   {{"Ada,Night,HR,", {"StraightHours=40", "HourlyRate=10"}}},
                   {"--carry", "Shift", "--carry", "HourlyRate Source"}},
        RosterCase{"ACarriedInputNameFeedsNothing",
                   "Name,StraightHours,HourlyRate,OvertimeHours\nAda,40,10,2\n",
                   "Name,OvertimeHours,",
                   {{"Ada,2,", {"StraightHours=40", "HourlyRate=10"}}},
                   {"--carry", "OvertimeHours"}},
        RosterCase{"AColumnNameWithAnEqualsSign",
                   "Name,a=b,HourlyRate\nAda,40,10\n",
                   "Name,",
                   {{"Ada,", {"StraightHours=40", "HourlyRate=10"}}},
                   {"--map", "a=b=StraightHours"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A roster, or options given with it, that batch must refuse, with what it may have written before
// it stopped.
struct BadRosterCase {
    const char* Name;
    std::string Roster;
    // Three states matter. No value means a fault of the header or the whole roster, with nothing
    // on standard output. An empty list means that the header was accepted, so the results' header
    // line is out, but no row. Otherwise these rows follow that line. A case with a value must
    // carry exactly the column Name, because the test builds the header from "Name,".
    std::optional<std::vector<Row>> GoodRows;  // paid before the fault; none: no output at all
    // Begins with the colon after the path, and with a line number where the fault has one, as in
    // ":4: ". Lines are counted from 1, with the header, blank lines and line breaks inside quotes
    // included.
    const char* Message;                       // after "quorvel-cli: ROSTER"
    std::vector<std::string> Options = {};     // after the roster
};

// `ascii` as UTF-16 text, little-endian, after its byte-order mark: what
// spreadsheets save as Unicode text.
std::string Utf16(const std::string& ascii) {
    // Neither byte is NUL, so making the string from a literal keeps both. A literal with a NUL
    // inside would be cut there, which is why the cases that hold one give their length.
    std::string text = "\xFF\xFE";
    // The braces make a string of two characters, the letter and a NUL; parentheses would ask for
    // `c` copies of NUL. "N" becomes the bytes 4E 00. This holds for ASCII only, where the high
    // byte of each unit is 0.
    for (const char c : ascii) text += std::string{c, '\0'};
    return text;
}

const std::vector<Row> KOneRow = {{"x,", {"StraightHours=1", "HourlyRate=1"}}};
const std::vector<Row> KTwoRows = {{"x,", {"StraightHours=1", "HourlyRate=1"}},
                                   {"x,", {"StraightHours=1", "HourlyRate=1"}}};
// An empty list, which is not the same as std::nullopt: the results' header is still expected, as
// the fault is in the first row and not in the header.
const std::vector<Row> KNoRow;

class BadRosters : public BatchTest, public ::testing::WithParamInterface<BadRosterCase> {};

// Stops with status 2 at the fault, which the message places; the rows
// before it stay on standard output, and -o leaves the old results whole.
TEST_P(BadRosters, StopAtTheFault) {
    const BadRosterCase& c = GetParam();
    const std::string roster = WriteFile("roster.csv", c.Roster);
    // The first run writes to standard output, where results already out cannot be taken back, so
    // the good rows are expected there along with the failure.
    const ProcessResult result = Batch(roster, c.Options);
    EXPECT_EQ(result.ExitStatus, 2);
    // A fault of a row, not of the header, ends with how to list them all.
    EXPECT_EQ(result.Err,
              "quorvel-cli: " + roster + c.Message + "\n" + (c.GoodRows ? KCheckHint : ""));
    // Compares the whole output, so a result for the faulty row, or for a row after it such as
    // "Cy,1,5" in BadCellAfterGoodRows, fails the test.
    EXPECT_EQ(result.Out, c.GoodRows ? Results("Name,", *c.GoodRows) : "");

    // The second run has both output files in place beforehand, with contents that no run would
    // write, so a file that is emptied, replaced or partly written shows.
    const std::string results = WriteFile("results.csv", "old results");
    const std::string reports = WriteFile("reports.pdf", "old reports");
    std::vector<std::string> options{"-o", results, "--pdf", reports};
    // The case's options must be given again, since some faults exist only through them: without
    // --strict the warning cases would succeed, and without --key the repeated name would be paid.
    options.insert(options.end(), c.Options.begin(), c.Options.end());
    EXPECT_EQ(Batch(roster, options).ExitStatus, 2);
    EXPECT_EQ(ReadFile(results), "old results");
    EXPECT_EQ(ReadFile(reports), "old reports");
    // Just the roster and the two old files may be in the folder. A temporary file left there by
    // the stopped run would be a fourth entry.
    EXPECT_THAT(Listing(scratch_), ElementsAre("reports.pdf", "results.csv", "roster.csv"));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BadRosters,
    ::testing::Values(
        BadRosterCase{"BadCellAfterGoodRows",
                      "Name,StraightHours,HourlyRate\nx,1,1\nx,1,1\nBo,1,ten\nCy,1,5\n", KTwoRows,
                      ":4: HourlyRate: \"ten\" is not a number"},
        BadRosterCase{"ARepeatedKey",
                      "Name,StraightHours,HourlyRate\nx,1,1\ny,1,1\n x,1,1\nz,1,1\n",
                      std::vector<Row>{{"x,", {"StraightHours=1", "HourlyRate=1"}},
                                       {"y,", {"StraightHours=1", "HourlyRate=1"}}},
                      ":4: \"x\" in the column \"Name\" is also on line 2: the same employee "
                      "paid twice",
                      {"--key", "Name"}},
        BadRosterCase{"AWarningWhenStrict",
                      "Name,StraightHours,HourlyRate\nx,1,1\nx,1,0\nx,1,1\n",
                      KOneRow,
                      ":3: 1.00 hours at an HourlyRate of 0 earn nothing",
                      {"--strict"}},
        // Known only once the whole column is read: every row is out.
        BadRosterCase{
            "AFractionRateWhenStrict",
            "Name,StraightHours,HourlyRate,StateTaxPercent\nx,1,1,0.0307\n",
            std::vector<Row>{{"x,", {"StraightHours=1", "HourlyRate=1", "StateTaxPercent=0.0307"}}},
            ":2: the StateTaxPercent is .03, below 1 as every one of the roster is: "
            "3.07 % written as a fraction?",
            {"--strict"}},
        BadRosterCase{"LineCountsQuotedLineBreaks",
                      "Name,StraightHours,HourlyRate\n\"x\ny\",1,1\nx,1,7h\n",
                      std::vector<Row>{{"\"x\ny\",", {"StraightHours=1", "HourlyRate=1"}}},
                      ":4: HourlyRate: \"7h\" is not a number"},
        BadRosterCase{"TooFewCells", "Name,StraightHours,HourlyRate\nx,1,1\nBo\n", KOneRow,
                      ":3: the row has 1 cell, the header 3 columns"},
        BadRosterCase{"TooManyCells", "Name,StraightHours,HourlyRate\nBo,1,2,3\n", KNoRow,
                      ":2: the row has 4 cells, the header 3 columns"},
        BadRosterCase{"UnclosedQuote", "Name,StraightHours,HourlyRate\nx,1,1\n\"Bo,5\n", KOneRow,
                      ":3: a quoted cell has no closing double quote"},
        BadRosterCase{"QuoteInsideAPlainCell", "Name,StraightHours,HourlyRate\nB\"o,1,5\n", KNoRow,
                      ":2: a double quote inside a cell that does not start with one"},
        BadRosterCase{"TextAfterTheClosingQuote", "Name,StraightHours,HourlyRate\n\"Bo\"x,1,5\n",
                      KNoRow, ":2: text after a closing double quote"},
        BadRosterCase{"CaseOnlyTypo", "Name,hourlyrate\n", std::nullopt,
                      ":1: the column \"hourlyrate\" is no roster column; did you mean "
                      "\"HourlyRate\"?"},
        BadRosterCase{"OneLetterShort", "Name,HourlyRat\n", std::nullopt,
                      ":1: the column \"HourlyRat\" is no roster column; did you mean "
                      "\"HourlyRate\"?"},
        BadRosterCase{"TwoLettersSwapped", "Name,StraihgtHours\n", std::nullopt,
                      ":1: the column \"StraihgtHours\" is no roster column; did you mean "
                      "\"StraightHours\"?"},
        BadRosterCase{"CommentTypo", "Name,Comments\n", std::nullopt,
                      ":1: the column \"Comments\" is no roster column; did you mean "
                      "\"Comment\"?"},
        BadRosterCase{"DuplicateColumn", "Name,HourlyRate,Dept,Name\n", std::nullopt,
                      ":1: the column \"Name\" is named twice"},
        BadRosterCase{"ResultColumn", "Name,NetPay\n", std::nullopt,
                      ":1: the column \"NetPay\" is a calculated result, not an input (a "
                      "results file is not a roster)"},
        BadRosterCase{"WorkingValueColumn", "WithholdingWages\n", std::nullopt,
                      ":1: the column \"WithholdingWages\" is a calculated result, not an input "
                      "(a results file is not a roster)"},
        BadRosterCase{"EmptyRoster", "", std::nullopt,
                      ": the roster is empty; its first line must name the columns"},
        BadRosterCase{"OnlyAByteOrderMarkAndLineEnds", "\xEF\xBB\xBF\r\n\n", std::nullopt,
                      ": the roster is empty; its first line must name the columns"},
        BadRosterCase{"OnlyBlankRows", ",,\n , \n", std::nullopt,
                      ": the roster is empty; its first line must name the columns"},
        BadRosterCase{"SemicolonSeparated", "Name;StraightHours;HourlyRate\nAda;40;18,50\n",
                      std::nullopt,
                      ":1: the roster looks separated by ';'; give --delimiter ';', or save the "
                      "roster as CSV, separated by commas"},
        BadRosterCase{"TabSeparated", "Name\tStraightHours\tHourlyRate\nAda\t40\t18.50\n",
                      std::nullopt,
                      ":1: the roster looks separated by tabs; give --delimiter tab, or save the "
                      "roster as CSV, separated by commas"},
        BadRosterCase{"Utf16TabSeparated",
                      Utf16("Name\tStraightHours\tHourlyRate\r\nAda\t40\t1\r\n"), std::nullopt,
                      ":1: the roster is UTF-16 text; save the roster as CSV UTF-8"},
        BadRosterCase{"Utf16WithQuotes", Utf16("\"Name\",\"HourlyRate\"\r\n"), std::nullopt,
                      ":1: the roster is UTF-16 text; save the roster as CSV UTF-8"},
        BadRosterCase{"Utf32", std::string("\xFF\xFE\0\0N\0\0\0\n\0\0\0", 12), std::nullopt,
                      ":1: the roster is UTF-32 text; save the roster as CSV UTF-8"},
        BadRosterCase{
            "Utf16WithoutByteOrderMark", Utf16("HourlyRate,StraightHours\n").substr(2),
            std::nullopt,
            ":1: the header holds NUL bytes, as UTF-16 text does; save the roster as CSV UTF-8"},
        // Blank lines first, so that the header is not the first record read.
        BadRosterCase{
            "NulInAHeaderAfterBlankLines",
            std::string(",,\nName,StraightHours\0\x1b[2J,HourlyRate\nx,ten,1\n", 46), std::nullopt,
            ":2: the column name \"StraightHours\\x00\\x1b[2J\" holds a NUL byte, which no "
            "text holds; save the roster as CSV UTF-8"},
        BadRosterCase{"AColumnNameIsEscapedBeforeItsCell",
                      "Name,Straight\x1b[2JHours,HourlyRate\nx,ten,1\n",
                      std::vector<Row>{},
                      ":2: Straight\\x1b[2JHours: \"ten\" is not a number",
                      {"--map", "Straight\x1b[2JHours=StraightHours"}},
        BadRosterCase{"PayFileAsRoster", KWorkedExampleFile, std::nullopt,
                      ":1: this is a Quorvel pay file, not a roster; a roster's first line names "
                      "its columns"},
        BadRosterCase{"NoColumnFeedsAnInput", "Name,Dept,Site,Id\nAda,Ops,North,1\n", std::nullopt,
                      ":1: no column feeds an input: the header (\"Name\", \"Dept\", \"Site\", "
                      "...; 4 columns) names none of the 16 inputs; name a column as the input it "
                      "holds, or give --map COLUMN=INPUT"},
        BadRosterCase{"OneColumnFeedsNoInput", "Name\nAda\n", std::nullopt,
                      ":1: no column feeds an input: the header (\"Name\"; 1 column) names none "
                      "of the 16 inputs; name a column as the input it holds, or give --map "
                      "COLUMN=INPUT"},
        BadRosterCase{"OnlyACommentAndCarriedColumns", "Name,Comment\nAda,hi\n", std::nullopt,
                      ":1: no column feeds an input: the header (\"Name\", \"Comment\"; 2 "
                      "columns) names none of the 16 inputs; name a column as the input it holds, "
                      "or give --map COLUMN=INPUT"},
        BadRosterCase{"OvertimeColumn", "Name,StraightHours,HourlyRate,Overtime\n", std::nullopt,
                      ":1: the column \"Overtime\" would be carried unpaid, but looks like "
                      "OvertimeHours; give --map \"Overtime=OvertimeHours\" to pay it, or --carry "
                      "\"Overtime\" to carry it"},
        BadRosterCase{"PayRateColumn", "Name,StraightHours,Pay Rate\n", std::nullopt,
                      ":1: the column \"Pay Rate\" would be carried unpaid, but looks like "
                      "HourlyRate; give --map \"Pay Rate=HourlyRate\" to pay it, or --carry "
                      "\"Pay Rate\" to carry it"},
        BadRosterCase{"StateTaxPercentColumn", "Name,StraightHours,HourlyRate,State Tax %\n",
                      std::nullopt,
                      ":1: the column \"State Tax %\" would be carried unpaid, but looks like "
                      "StateTaxPercent; give --map \"State Tax %=StateTaxPercent\" to pay it, or "
                      "--carry \"State Tax %\" to carry it"},
        BadRosterCase{"HoursWithoutARate", "Name,StraightHours,OvertimeHours\nAda,40,2\n",
                      std::nullopt,
                      ":1: the roster has no HourlyRate column, so the column \"StraightHours\" "
                      "would pay nothing"},
        BadRosterCase{"OtherPayWithoutARate", "Name,OtherPay\nAda,100\n", std::nullopt,
                      ":1: the roster has no HourlyRate column, so the column \"OtherPay\" would "
                      "pay nothing"},
        BadRosterCase{"ARateWithoutHours", "Name,HourlyRate,DoubleTimeHours\nAda,10,2\n",
                      std::nullopt,
                      ":1: the column \"HourlyRate\" pays hours, but the roster has no hours "
                      "column (StraightHours, OvertimeHours, HolidayHours or VacationSickHours)"},
        BadRosterCase{"MappedRateWithoutHours",
                      "Name,Rate\nAda,10\n",
                      std::nullopt,
                      ":1: the column \"Rate\" pays hours, but the roster has no hours column "
                      "(StraightHours, OvertimeHours, HolidayHours or VacationSickHours)",
                      {"--map", "Rate=HourlyRate"}},
        BadRosterCase{"TwoColumnsFeedOneInput",
                      "Name,Hours,StraightHours,HourlyRate\n",
                      std::nullopt,
                      ":1: the columns \"Hours\" and \"StraightHours\" both feed StraightHours",
                      {"--map", "Hours=StraightHours"}},
        BadRosterCase{"MapToNoInput",
                      "Name,Hours,HourlyRate\n",
                      std::nullopt,
                      ":1: --map \"Hours=NetPay\": \"NetPay\" is not one of the 16 inputs or "
                      "Comment",
                      {"--map", "Hours=NetPay"}},
        BadRosterCase{"MapOfAColumnTheHeaderLacks",
                      "Name,StraightHours,HourlyRate\n",
                      std::nullopt,
                      ":1: --map names the column \"Hrs\", which the header does not have",
                      {"--map", "Hrs=StraightHours"}},
        BadRosterCase{"CarryOfAColumnTheHeaderLacks",
                      "Name,StraightHours,HourlyRate\n",
                      std::nullopt,
                      ":1: --carry names the column \"Shift\", which the header does not have",
                      {"--carry", "Shift"}},
        BadRosterCase{"ColumnMappedTwice",
                      "Name,Hours,HourlyRate\n",
                      std::nullopt,
                      ":1: --map gives the column \"Hours\" twice",
                      {"--map", "Hours=StraightHours", "--map", "Hours=OvertimeHours"}},
        BadRosterCase{"ColumnMappedAndCarried",
                      "Name,Hours,HourlyRate\n",
                      std::nullopt,
                      ":1: the column \"Hours\" is given to both --map and --carry",
                      {"--map", "Hours=StraightHours", "--carry", "Hours"}},
        BadRosterCase{"MappedColumnNamesItsCell",
                      "Name,Hours,Rate\nAda,40,ten\n",
                      KNoRow,
                      ":2: Rate: \"ten\" is not a number",
                      {"--map", "Hours=StraightHours", "--map", "Rate=HourlyRate"}},
        BadRosterCase{"TextUnderAnUnnamedColumn",
                      "Name,StraightHours,HourlyRate,,\nx,1,1,,\nBo,1,1,,late\n", KOneRow,
                      ":3: the cell \"late\" stands in column 5, which the header leaves unnamed"},
        BadRosterCase{"PayBeyondADouble", "Name,StraightHours,HourlyRate\nx,1,1\nBig,1e300,1e300\n",
                      KOneRow, ":3: the row cannot be paid: StraightPay is not a finite number"},
        BadRosterCase{"DeductionsBeyondADouble",
                      "Name,StraightHours,HourlyRate,TaxableDeductions,NonTaxableDollars\n"
                      "Big,1,1,1e308,1e308\n",
                      KNoRow, ":2: the row cannot be paid: NetPay is not a finite number"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A column name that is not an input's name but reads like one.
struct LookalikeCase {
    const char* Column;
    const char* Input;  // the input the message names
};

// Uses the fixture for the expected values of the carried run; the refused run has no results to
// compare.
class LookalikeColumns : public BatchTest, public ::testing::WithParamInterface<LookalikeCase> {};

// A column whose name's words say it holds pay is never carried unpaid
// unless --carry says so; --map pays it.
TEST_P(LookalikeColumns, AreRefusedUnlessMappedOrCarried) {
    // Held as strings, not as the case's C strings, so that the messages and rosters below can be
    // joined with +.
    const std::string column = GetParam().Column;
    const std::string input = GetParam().Input;
    // The name goes into the header without quotes, so a case's column must hold no comma, double
    // quote or line break. The rest of the roster is good, which leaves this column as the only
    // reason to refuse it.
    const std::string roster =
        WriteFile("roster.csv", "Name,StraightHours,HourlyRate," + column + "\nAda,40,10,1\n");
    const ProcessResult refused = Cli({"batch", roster});
    EXPECT_EQ(refused.ExitStatus, 2);
    EXPECT_EQ(refused.Err, "quorvel-cli: " + roster + ":1: the column \"" + column +
                               "\" would be carried unpaid, but looks like " + input +
                               "; give --map \"" + column + "=" + input +
                               "\" to pay it, or --carry \"" + column + "\" to carry it\n");
    // The refusal concerns the header, so not even the results' header line may be out.
    EXPECT_EQ(refused.Out, "");

    // The same roster with --carry must pass. The cell 1 comes back as text in "Ada,1," and the
    // expected values are those of 40 hours at 10 alone, which shows that the column fed no input.
    const ProcessResult carried = Cli({"batch", roster, "--carry", column});
    EXPECT_EQ(carried.ExitStatus, 0) << carried.Err;
    EXPECT_EQ(carried.Out,
              Results("Name," + column + ",", {{"Ada,1,", {"StraightHours=40", "HourlyRate=10"}}}));
}

// Words are matched whatever their case and however they are joined: by blanks, underscores,
// hyphens or a change to a capital, as in OTHours. Where words point to different inputs the
// expected one shows which wins: Shift Rate is ShiftDifferential, not HourlyRate, and Holiday
// Bonus is OtherPay, not HolidayHours. A plain Tax Pct goes to the state's. The tests are named by
// index because the columns hold blanks and percent signs, which test names may not; a case put in
// the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cli, LookalikeColumns,
    ::testing::Values(
        LookalikeCase{"Overtime", "OvertimeHours"}, LookalikeCase{"OT Hrs", "OvertimeHours"},
        LookalikeCase{"OTHours", "OvertimeHours"}, LookalikeCase{"Holiday", "HolidayHours"},
        LookalikeCase{"Holiday Worked", "HolidayHoursWorked"},
        LookalikeCase{"Vacation", "VacationSickHours"},
        LookalikeCase{"VACATION", "VacationSickHours"},
        LookalikeCase{"sick_hours", "VacationSickHours"}, LookalikeCase{"PTO", "VacationSickHours"},
        LookalikeCase{"Rate", "HourlyRate"}, LookalikeCase{"Hourly Wage", "HourlyRate"},
        LookalikeCase{"Shift", "ShiftDifferential"},
        LookalikeCase{"Shift Rate", "ShiftDifferential"},
        LookalikeCase{"Differential", "ShiftDifferential"}, LookalikeCase{"Filing", "FilingStatus"},
        LookalikeCase{"Allowances Claimed", "Allowances"},
        LookalikeCase{"Deductions", "TaxableDeductions"},
        LookalikeCase{"Non-Taxable Deductions", "NonTaxableDollars"},
        LookalikeCase{"Deduction %", "NonTaxablePercent"},
        LookalikeCase{"Regular Hours", "StraightHours"}, LookalikeCase{"Straight", "StraightHours"},
        LookalikeCase{"Hrs", "StraightHours"}, LookalikeCase{"Double Time", "DoubleTimeHours"},
        LookalikeCase{"Doubletime", "DoubleTimeHours"}, LookalikeCase{"Bonus", "OtherPay"},
        LookalikeCase{"Holiday Bonus", "OtherPay"}, LookalikeCase{"Tips", "OtherPay"},
        LookalikeCase{"stateTax", "StateTaxPercent"}, LookalikeCase{"Local Tax", "LocalTaxPercent"},
        LookalikeCase{"Tax Pct", "StateTaxPercent"}, LookalikeCase{"401k %", "NonTaxablePercent"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The parameter is the text of one cell, without the quotes that the roster puts around it.
class BadCells : public BatchTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadCells, AreNoNumbers) {
    // The test sets the cell in quotes, so that "12,50" stays one cell and fails as a number
    // rather than as a row with too many cells. The roster has both an hours and a rate column,
    // since the header would be refused without either.
    const std::string cell = GetParam();
    const std::string roster =
        WriteFile("roster.csv", "StraightHours,HourlyRate\n1,\"" + cell + "\"\n");
    const ProcessResult result = Cli({"batch", roster});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Err, "quorvel-cli: " + roster + ":2: HourlyRate: \"" + cell +
                              "\" is not a number\n" + KCheckHint);
}

// Several of these would pass a plain strtod, which takes "0x10", "inf" and "nan" and reads "7h"
// as 7, so the whole cell must be checked against a narrower form. "1e309" and "-1e309" are well
// formed but beyond a double's range, which ends near 1.8e308. The forms that must pass, such as
// "5.", ".5" and " +40 ", are in the Rosters table.
INSTANTIATE_TEST_SUITE_P(Cli, BadCells,
                         ::testing::Values("12,50", "12$", "7h", "ten", "1.2.3", "1e", "1e+", ".",
                                           "--1", "+-1", "0x10", "inf", "nan", "1 2", "1e309",
                                           "-1e309", "1E+400"),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Four hundred nines overflow a double as 1e309 does.
TEST_F(BatchTest, LongOverflowingCellIsNoNumber) {
    const std::string roster =
        WriteFile("roster.csv", "StraightHours,HourlyRate\n1,1\n1," + std::string(400, '9') + "\n");
    const ProcessResult result = Cli({"batch", roster});
    EXPECT_EQ(result.ExitStatus, 2);
    // Only the start and the end of the message are checked, so the test does not say whether the
    // 400 digits between are written whole.
    EXPECT_THAT(result.Err, StartsWith("quorvel-cli: " + roster + ":3: HourlyRate: \"999"));
    EXPECT_THAT(result.Err, EndsWith(std::string(" is not a number\n") + KCheckHint));
    EXPECT_EQ(Lines(result.Out).size(), 2u);
}

TEST_F(BatchTest, ResultsFileHoldsWhatStandardOutputWould) {
    const std::string roster =
        WriteFile("roster.csv", "Name,StraightHours,HourlyRate\nAda,40,10\n");
    // The old file is longer than the new results, so one written over in place without being cut
    // would keep a tail of x and differ below.
    const std::string results = WriteFile("results.csv", std::string(5000, 'x'));
    const ProcessResult toFile = Cli({"batch", roster, "-o", results});
    EXPECT_EQ(toFile.ExitStatus, 0) << toFile.Err;
    EXPECT_EQ(toFile.Out, "");
    // "-" stands for standard output, so this must print just what the run before it put into the
    // file, where standard output stayed empty.
    const ProcessResult toOutput = Cli({"batch", roster, "-o", "-"});
    EXPECT_EQ(toOutput.ExitStatus, 0) << toOutput.Err;
    EXPECT_EQ(ReadFile(results), toOutput.Out);
    EXPECT_EQ(toOutput.Out, Results("Name,", {{"Ada,", {"StraightHours=40", "HourlyRate=10"}}}));
}

// A file that cannot be opened or written ends with status 1, while a fault in the roster's
// contents ends with 2; scripts can tell the two apart by it.
TEST_F(BatchTest, FilesThatCannotBeUsedNameTheReason) {
    const std::string roster = WriteFile("roster.csv", "StraightHours,HourlyRate\n1,1\n");
    const ProcessResult missing = Cli({"batch", Path("none.csv")});
    EXPECT_EQ(missing.ExitStatus, 1);
    EXPECT_EQ(missing.Err,
              "quorvel-cli: cannot read \"" + Path("none.csv") + "\": No such file or directory\n");
    // The scratch folder itself is given as the results file, a path that exists but cannot be
    // written as a file.
    const ProcessResult folder = Cli({"batch", roster, "-o", scratch_.string()});
    EXPECT_EQ(folder.ExitStatus, 1);
    EXPECT_EQ(folder.Err,
              "quorvel-cli: cannot write \"" + scratch_.string() + "\": Is a directory\n");
    // Where no full device can be had the test ends here and passes on the checks above. On one,
    // the failure comes from writing the data rather than from opening a bad path, and it must
    // still be reported.
    const FullDevice full(scratch_);
    if (!full.Available()) return;
    const ProcessResult onFull = Cli({"batch", roster, "-o", full.Path()});
    EXPECT_EQ(onFull.ExitStatus, 1);
    EXPECT_EQ(onFull.Err,
              "quorvel-cli: cannot write \"" + full.Path() + "\": No space left on device\n");
}

// The reader takes the roster 64 KiB at a time: a line end, a doubled
// quote or a quoted line break cut in two by the read must still count.
TEST_F(BatchTest, CellsAcrossTheReadBoundary) {
    const std::string header = "Name,HourlyRate,StraightHours\r\n";
    // Moves the boundary through the second row one byte at a time, nine positions in all.
    for (int shift = -4; shift <= 4; ++shift) {
        std::string roster = header;
        // The first row is `fill` bytes long, so the second starts at 65528 + (shift + 4), from
        // 65528 to 65536. At shift -3 the boundary falls between the \r and \n inside the quotes,
        // at 1 between the two doubled quotes, and at 4 just before the opening quote. Adding 4
        // before the cast keeps the value from being negative when it turns unsigned.
        const std::size_t fill = 65536 - header.size() - 8 + static_cast<std::size_t>(shift + 4);
        // Six bytes are taken off for ",1,1\r\n", so that the row with its line end comes to
        // `fill` bytes.
        roster += std::string(fill - 6, 'f') + ",1,1\r\n";
        roster += "\"a\"\"b\r\nc\",2,1\r\nd,3,1\r\n";
        const ProcessResult result = Cli({"batch", WriteFile("roster.csv", roster)});
        ASSERT_EQ(result.ExitStatus, 0) << "shift " << shift << ": " << result.Err;
        // The inputs are the same in each pass, so CalcValues runs calc three times, not 27. Only
        // the carried text changes, and the line break inside the quotes must come back as \r\n.
        EXPECT_EQ(result.Out,
                  Results("Name,",
                          {{std::string(fill - 6, 'f') + ",", {"HourlyRate=1", "StraightHours=1"}},
                           {"\"a\"\"b\r\nc\",", {"HourlyRate=2", "StraightHours=1"}},
                           {"d,", {"HourlyRate=3", "StraightHours=1"}}}))
            << "shift " << shift;
    }
}

// The names c1, c2, ... of `count` columns, separated by commas.
std::string NumberedColumns(int count) {
    std::string names;
    // The first name goes without a comma, so 3 gives "c1,c2,c3", with no comma at the end for the
    // caller to allow for; 0 gives an empty text.
    for (int i = 1; i <= count; ++i) names += (i == 1 ? "c" : ",c") + std::to_string(i);
    return names;
}

// A spreadsheet's widest rows: 140,000 columns, their names checked against
// each other and against the inputs', each row's cells carried through.
TEST_F(BatchTest, WideHeaderIsReadWhole) {
    // With the two input columns the header has 140,000 names, each unique.
    const std::string names = NumberedColumns(139998);
    std::string row;
    // One digit and a comma per column: "1,2,3," and so on, with 0 for each tenth. As the text
    // ends in a comma it serves both as the start of the roster's row, before "40,10", and as the
    // carried cells expected back.
    for (int i = 1; i <= 139998; ++i) row += std::to_string(i % 10) + ",";
    const std::string roster =
        WriteFile("roster.csv", names + ",StraightHours,HourlyRate\n" + row + "40,10\n");
    const ProcessResult result = Cli({"batch", roster});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Out, Results(names + ",", {{row, {"StraightHours=40", "HourlyRate=10"}}}));

    // The repeated name stands first and last among 140,003 columns, so it is found only if names
    // are compared across the whole header. No rows follow, as the header alone must be refused.
    const std::string twice =
        WriteFile("twice.csv", NumberedColumns(140000) + ",StraightHours,HourlyRate,c1\n");
    const ProcessResult named = Cli({"batch", twice});
    EXPECT_EQ(named.ExitStatus, 2);
    EXPECT_EQ(named.Err, "quorvel-cli: " + twice + ":1: the column \"c1\" is named twice\n");
}

// Each page is the report that `report --pdf` draws of the row's week, with
// the row's comment or else --comment, in roster order.
TEST_F(BatchTest, PdfHasEveryRowsReportInOrder) {
    // Only Ada has a comment of her own; the empty cells of Bob and Cy are what --comment must
    // fill.
    const std::string roster = WriteFile("roster.csv",
                                         "Name,StraightHours,HourlyRate,Comment\n"
                                         "Ada,40,10,\"Night shift, gate 2\"\n"
                                         "Bob,38.5,12.25,\n"
                                         "Cy,1,99,\n");
    const std::string reports = Path("reports.pdf");
    // The German locale writes decimals with a comma. The run must still read 38.5 and 12.25 from
    // the roster and draw pages equal to those of the report command below, which is run without
    // these settings.
    const ProcessResult batch = Cli({"batch", roster, "--pdf", reports, "--comment", "Week 12"},
                                    {{"LC_ALL", "de_DE.UTF-8"}, {"XDG_RUNTIME_DIR", ""}});
    ASSERT_EQ(batch.ExitStatus, 0) << batch.Err;
    EXPECT_EQ(batch.Err, "");
    // The results still go to standard output beside the PDF: the header and three rows.
    EXPECT_EQ(Lines(batch.Out).size(), 4u);

    const ProcessResult info = RunProcess({"pdfinfo", reports});
    EXPECT_THAT(Lines(info.Out), ::testing::Contains(::testing::MatchesRegex("Pages: +3")));
    // The inputs and the comment that each page must show, in roster order; the index in this list
    // gives the page.
    const std::vector<std::pair<std::vector<std::string>, std::string>> weeks = {
        {{"StraightHours=40", "HourlyRate=10"}, "Night shift, gate 2"},
        {{"StraightHours=38.5", "HourlyRate=12.25"}, "Week 12"},
        {{"StraightHours=1", "HourlyRate=99"}, "Week 12"}};
    // Each week is saved by calc, drawn alone by report, and compared with its page. The same two
    // file names are used again in each pass, so ASSERT stops the test when a command fails,
    // before an older file could be compared.
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        std::vector<std::string> calc{"calc", "-o", Path("week.pt7")};
        calc.insert(calc.end(), weeks[i].first.begin(), weeks[i].first.end());
        ASSERT_EQ(Cli(calc).ExitStatus, 0);
        const std::string single = Path("week.pdf");
        ASSERT_EQ(Cli({"report", Path("week.pt7"), "--comment", weeks[i].second, "--pdf", single})
                      .ExitStatus,
                  0);
        // Compares the text of the pages, not their bytes. Pages are counted from 1, hence i + 1.
        EXPECT_EQ(PdfPageText(reports, static_cast<int>(i) + 1), PdfPageText(single, 1))
            << "page " << i + 1;
    }
}

TEST_F(BatchTest, PdfCommentMustFitTheReport) {
    const std::string roster =
        WriteFile("roster.csv", "Name,Comment,StraightHours,HourlyRate\nAda,short,1,1\nBob," +
                                    std::string(180, 'x') + ",1,1\n");
    const ProcessResult result = Cli({"batch", roster, "--pdf", Path("reports.pdf")});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Err, "quorvel-cli: " + roster +
                              ":3: Comment: the comment has 180 characters; at most 179 fit on "
                              "the report\n" +
                              KCheckHint);
    // Although Ada's report was good, no PDF with just her page may be left behind.
    EXPECT_FALSE(std::filesystem::exists(Path("reports.pdf")));
    // Without a report to print, a comment is only carried past.
    EXPECT_EQ(Cli({"batch", roster}).ExitStatus, 0);
}

// quorvel-cli batch reading a roster from a pipe, as a script writes it,
// with its results read back as they come.
class StreamingBatch {
  public:
    // Which of its outputs go to a terminal, read by TerminalText (and, for
    // the results, by Exchange).
    enum class Terminal { None, StandardError, StandardErrorAndOutput };

    // `options` follow "batch -".
    explicit StreamingBatch(Terminal terminal = Terminal::None,
                            const std::vector<std::string>& options = {}) {
        // The program's path comes first, since execv passes this list on as the program's argv,
        // where the first entry is its name.
        std::vector<std::string> arguments{QUORVEL_CLI, "batch", "-"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        // The pointers lead into the strings of `arguments`, which must neither change nor go away
        // until execv has run; both happen within this constructor. The list must end in a null
        // pointer.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int input[2];
        int output[2];
        // On failure the object stays without a child: pid_ is -1, Finish returns -1, and a test
        // that expects 0 from it fails.
        if (pipe(input) != 0 || pipe(output) != 0) return;
        int terminalSide = -1;
        if (terminal != Terminal::None &&
            openpty(&terminal_, &terminalSide, nullptr, nullptr, nullptr) != 0)
            return;
        const bool resultsOnTerminal = terminal == Terminal::StandardErrorAndOutput;
        // From here two processes run this code: the child gets 0 and becomes the program, the
        // parent gets the child's id. If fork fails, pid_ is -1 and Finish says so.
        pid_ = fork();
        if (pid_ == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(resultsOnTerminal ? terminalSide : output[1], STDOUT_FILENO);
            if (terminalSide >= 0) dup2(terminalSide, STDERR_FILENO);
            // The child must give up its copy of the roster's writing end. While it held one, its
            // own standard input would not come to an end when the test closes the other copy.
            close(input[1]);
            close(output[0]);
            execv(QUORVEL_CLI, argv.data());
            // Reached only if execv failed. _exit ends the child without running the exit handlers
            // or flushing the stream buffers copied from the test program; 127 then shows as the
            // status in Finish.
            _exit(127);
        }
        // The parent drops the ends that the child uses. With its own copy of the results' writing
        // end open, it would not see the end of the results when the program exits.
        close(input[0]);
        close(output[1]);
        if (terminalSide >= 0) close(terminalSide);
        input_ = input[1];
        output_ = output[0];
        // Leaves output_ at -1, which tells Exchange to read the results from the terminal. The
        // pipe's reading end moves to results_, so that Finish can still close it.
        if (resultsOnTerminal) std::swap(output_, results_);
    }
    // Also ends the child when a test stops early at a failed ASSERT. After a call to Finish by
    // the test, the one here returns at once, and only the terminal is left to close.
    ~StreamingBatch() {
        Finish();
        if (terminal_ >= 0) close(terminal_);
    }
    // A copy would close the same descriptors and wait for the same child a second time.
    StreamingBatch(const StreamingBatch&) = delete;
    StreamingBatch& operator=(const StreamingBatch&) = delete;

    // Writes `rows` to the roster while reading results, until `lines`
    // results lines more have come (or ten seconds passed without any).
    std::string Exchange(const std::string& rows, long lines) {
        // Writing and reading take turns in one loop because pipes hold little: with all rows
        // written first, the program could block on a full results pipe while the test blocks on a
        // full roster pipe. `lines` must cover the results of all of `rows`, for the loop ends at
        // that count even when some rows are not yet sent. The results' header counts as a line of
        // the first call.
        std::string results;
        std::size_t sent = 0;
        long seen = 0;
        while (seen < lines) {
            const int source = output_ >= 0 ? output_ : terminal_;
            // poll passes over an entry whose descriptor is negative, so once the rows are sent
            // only the results are waited for. The roster stays open for later calls.
            pollfd fds[2] = {{source, POLLIN, 0}, {sent < rows.size() ? input_ : -1, POLLOUT, 0}};
            // The limit of 10,000 ms starts anew with each wait, so a long run that keeps moving
            // is not cut off. On a timeout the caller gets what has come and sees too few lines.
            if (poll(fds, 2, 10000) <= 0) break;
            if (fds[1].revents & POLLOUT) {
                // A small piece at a time, because on Linux a pipe reported as ready has room for
                // 4096 bytes; a larger write could block while results wait to be read.
                const ssize_t n = write(input_, rows.data() + sent,
                                        std::min<std::size_t>(rows.size() - sent, 4096));
                if (n > 0) sent += static_cast<std::size_t>(n);
            }
            // A hang-up without data must lead to the read too: it returns 0 and ends the loop,
            // where otherwise poll would report the same hang-up over and over.
            if (fds[0].revents & (POLLIN | POLLHUP)) {
                char chunk[65536];
                const ssize_t n = read(source, chunk, sizeof chunk);
                if (n <= 0) break;
                // Lines are counted by their ends, so a result cut in two by a read counts once. A
                // read may bring more lines than were asked for, and they are returned as well.
                seen += std::count(chunk, chunk + n, '\n');
                results.append(chunk, static_cast<std::size_t>(n));
            }
        }
        return results;
    }

    // Writes `rows` to the roster, reading nothing.
    void Send(const std::string& rows) {
        // The text must fit in the pipe, since no results are taken out meanwhile. A failed ASSERT
        // leaves only this method; the test that called it goes on.
        ASSERT_EQ(write(input_, rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
    }

    // The most memory the program has held since it started, by the kernel.
    long PeakKiB() const {
        // Must be called before Finish, which waits for the child and resets pid_, after which its
        // entry under /proc is gone.
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        // The line reads like "VmHWM:     5120 kB". What follows the six characters of the label
        // goes to stol, which skips the blanks and stops at the unit: 5120. If no such line is
        // found the result is -1, which callers must check.
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
        return -1;
    }

    // What the program wrote to the terminal so far.
    std::string TerminalText() const {
        // Reading takes the text away, so each call returns just what came since the one before.
        std::string text;
        char chunk[4096];
        pollfd ready{terminal_, POLLIN, 0};
        // Goes on until nothing has come for 100 ms, so a call lasts at least that long while the
        // terminal is open and quiet, which the timed tests must allow for. Once the program has
        // ended and its text is read, the read fails instead, which ends the loop too.
        while (poll(&ready, 1, 100) == 1) {
            const ssize_t n = read(terminal_, chunk, sizeof chunk);
            if (n <= 0) break;
            text.append(chunk, static_cast<std::size_t>(n));
        }
        return text;
    }

    // Ends the roster; the exit status. The terminal stays open, for
    // TerminalText to read what the run wrote last.
    int Finish() {
        // Covers both a child that was never started and one already waited for.
        if (pid_ <= 0) return -1;
        // Closing the roster is what ends the program's input; waiting first would have both sides
        // wait for each other. The results' end closes before the wait as well, so results that a
        // test wants must be read before this call. One of the two results descriptors is -1,
        // where close merely returns an error.
        close(input_);
        close(output_);
        close(results_);
        int status = 0;
        // Clears pid_ before the wait, so that the destructor's later call does not wait for a
        // child that is gone.
        const pid_t pid = std::exchange(pid_, -1);
        // A program ended by a signal has no exit status; it gives -1, which differs from the 0 to
        // 255 of a normal end.
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

  private:
    // Above 0 from a successful fork until Finish.
    pid_t pid_ = -1;
    // The writing end of the pipe that is the program's standard input.
    int input_ = -1;
    // The reading end of the program's standard output, or -1 when that is the terminal.
    int output_ = -1;
    int results_ = -1;  // the unused end of the results' pipe, when they go to the terminal
    // The test's side of the pseudo-terminal, or -1 without one. It outlives Finish and is closed
    // by the destructor.
    int terminal_ = -1;
};

// Each row's result comes out before the next row is in.
TEST_F(BatchTest, ResultsComeAsRowsAreRead) {
    StreamingBatch batch;
    // Two lines, the header and Ada's result, must come while the roster is still open. A program
    // that held its results back until the end of input would let Exchange time out with too
    // little text.
    const std::string firstRow = batch.Exchange("Name,StraightHours,HourlyRate\nAda,40,10\n", 2);
    const std::string secondRow = batch.Exchange("Bob,1,2\n", 1);
    EXPECT_EQ(batch.Finish(), 0);
    EXPECT_EQ(firstRow, Results("Name,", {{"Ada,", {"StraightHours=40", "HourlyRate=10"}}}));
    // The second result comes without a header, which belongs to the first output alone.
    EXPECT_EQ(secondRow, "Bob," + CalcValues({"StraightHours=1", "HourlyRate=2"}) + "\n");
}

// On a terminal, a run past its first second counts the rows paid, redrawn
// by the clock about four times a second, however few or many rows came in
// between; a quick run says nothing; the line is cleared at the end.
TEST_F(BatchTest, TerminalShowsProgressByTime) {
    using namespace std::chrono;
    StreamingBatch batch(StreamingBatch::Terminal::StandardError);
    // Header and first row, well inside the first second, so the terminal must still be silent.
    ASSERT_EQ(Lines(batch.Exchange("Name,StraightHours,HourlyRate\nx,1,1\n", 2)).size(), 2u);
    EXPECT_EQ(batch.TerminalText(), "");
    // Takes the run past its first second. Nothing is drawn by the wait itself in this test; the
    // next row sets off the first progress line.
    std::this_thread::sleep_for(milliseconds(1100));
    ASSERT_EQ(Lines(batch.Exchange("x,1,1\n", 1)).size(), 1u);
    EXPECT_EQ(batch.TerminalText(), "\rquorvel-cli: 2 rows paid");
    // Longer than the quarter second between two drawings, so the third row must draw again.
    std::this_thread::sleep_for(milliseconds(300));
    ASSERT_EQ(Lines(batch.Exchange("x,1,1\n", 1)).size(), 1u);
    EXPECT_EQ(batch.TerminalText(), "\rquorvel-cli: 3 rows paid");

    std::string rows;
    for (int i = 0; i < 20000; ++i) rows += "x,1,1\n";
    const auto start = steady_clock::now();
    ASSERT_EQ(Lines(batch.Exchange(rows, 20000)).size(), 20000u);
    const auto took = duration_cast<milliseconds>(steady_clock::now() - start).count();
    const std::string drawn = batch.TerminalText();
    // Each drawing starts with \r, so counting those counts the drawings. At one per 250 ms a
    // burst of 1000 ms allows 4, and 2 more cover its edges, 6 in all, where one drawing per row
    // would give 20,000.
    EXPECT_LE(std::count(drawn.begin(), drawn.end(), '\r'), took / 250 + 2) << drawn;

    // What stands on the terminal now: the text after the last \r or, if the burst was too quick
    // to draw, the line from before it.
    const std::string last =
        drawn.empty() ? "quorvel-cli: 3 rows paid" : drawn.substr(drawn.rfind('\r') + 1);
    EXPECT_EQ(batch.Finish(), 0);
    // The line is wiped with as many blanks as it had characters, with the cursor put back at the
    // start before and after. "quorvel-cli: 3 rows paid" takes 24 blanks. Reading after Finish
    // works because the terminal stays open.
    EXPECT_EQ(batch.TerminalText(), "\r" + std::string(last.size(), ' ') + "\r");
}

// Where the results go to the same terminal, a progress line would stand
// among them: there is none, however long the run.
TEST_F(BatchTest, NoProgressAmongResultsOnTheSameTerminal) {
    // Exchange reads results and messages from the one terminal here, so a progress line would
    // turn up in the collected text.
    StreamingBatch batch(StreamingBatch::Terminal::StandardErrorAndOutput);
    std::string text = batch.Exchange("Name,StraightHours,HourlyRate\nx,1,1\n", 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    std::string rows;
    // Enough rows after the first second to give the program many chances to draw.
    for (int i = 0; i < 8192; ++i) rows += "x,1,1\n";
    text += batch.Exchange(rows, 8192);
    EXPECT_EQ(batch.Finish(), 0);
    // Picks up what the run wrote as it ended, so that a late progress line would be found too.
    text += batch.TerminalText();
    // The header, the first row and the 8192 of the burst.
    EXPECT_EQ(Lines(text).size(), 8194u);
    EXPECT_THAT(text, Not(HasSubstr("rows paid")));
}

// With -o the results go to their file, not to the terminal, which shows
// the progress however its standard output is that terminal.
TEST_F(BatchTest, ProgressBesideResultsWrittenToAFile) {
    const std::string results = Path("results.csv");
    StreamingBatch batch(StreamingBatch::Terminal::StandardErrorAndOutput, {"-o", results});
    // Send and not Exchange, as no results come to the terminal that Exchange could count; it
    // would wait out its ten seconds.
    batch.Send("Name,StraightHours,HourlyRate\nx,1,1\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    batch.Send("x,1,1\n");
    std::string text;
    // The row may not be paid yet when the first look comes. Each look waits about 100 ms, so 50
    // of them give the line some five seconds to appear.
    for (int wait = 0; wait < 50 && text.find("rows paid") == std::string::npos; ++wait)
        text += batch.TerminalText();
    EXPECT_EQ(text, "\rquorvel-cli: 2 rows paid");
    EXPECT_EQ(batch.Finish(), 0);
    // Read only after Finish, when the run is over: the header and two rows.
    EXPECT_EQ(Lines(ReadFile(results)).size(), 3u);
}

// Two hundred thousand rows need no more memory than ten: the peak of one
// run, read after its tenth row and again after the last.
TEST_F(BatchTest, MemoryStaysFlat) {
    const auto rows = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "Employee " + std::to_string(i) + ",40,12.5\n";
        return text;
    };
    StreamingBatch batch;
    // Eleven lines are the header and ten rows. By then the program has started up and paid rows,
    // so its fixed needs are already in the first measure.
    ASSERT_EQ(Lines(batch.Exchange("Name,StraightHours,HourlyRate\n" + rows(10), 11)).size(), 11u);
    const long afterTen = batch.PeakKiB();
    ASSERT_EQ(Lines(batch.Exchange(rows(200000), 200000)).size(), 200000u);
    // Taken while the program still waits for more of the roster, since its memory can no longer
    // be read once Finish has returned.
    const long afterAll = batch.PeakKiB();
    EXPECT_EQ(batch.Finish(), 0);
    // Rules out the -1 of a failed reading, which would make the comparison below mean nothing.
    ASSERT_GT(afterTen, 0);
    // Allows 1024 KiB of growth. The 200,000 rows are about 4.7 million bytes of text, more than
    // four times that, so a program that kept even its input would go over.
    EXPECT_LT(afterAll, afterTen + 1024);
}
}  // namespace
