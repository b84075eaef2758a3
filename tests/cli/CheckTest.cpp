// batch --check through the real tool: rosters and the listings, exit
// statuses and messages they give; a check writes no file.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "CliFixture.h"
#include "tests/fixtures/Files.h"

using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {
// One roster and all that the check should say about it. The expected status is given apart from
// the listing because the same lines can lead to different statuses, depending on --strict.
struct CheckCase {
    const char* Name;
    std::string Roster;
    std::vector<std::string> Options;  // after "batch --check ROSTER"
    // Entries begin directly after the colon that follows the path. One about a line starts with
    // its number; one about the whole roster starts with a space instead.
    std::vector<std::string> Listing;  // each line after "ROSTER:"
    // 0 for a clean roster, or for one with only warnings or notes; 2 once there is a problem, or
    // a warning under --strict.
    int ExitStatus;
};

class Checks : public CliTest, public ::testing::WithParamInterface<CheckCase> {};

// Findings are the result of a check, so they belong on standard output, and standard error stays
// empty even when the status is 2. The lines are compared whole and in order, so an extra finding
// fails as surely as a missing one.
TEST_P(Checks, ListEveryProblemAndWriteNothing) {
    const CheckCase& c = GetParam();
    const std::string roster = WriteFile("roster.csv", c.Roster);
    std::vector<std::string> arguments{"batch", "--check", roster};
    arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
    const ProcessResult result = Cli(arguments);
    EXPECT_EQ(result.ExitStatus, c.ExitStatus);
    EXPECT_EQ(result.Err, "");
    std::vector<std::string> expected;
    // The plus binds tighter than +=, so the path and colon are joined into a temporary string
    // first, the line is appended to that, and the roster's path itself stays unchanged.
    for (const std::string& line : c.Listing) expected.push_back(roster + ":" += line);
    EXPECT_EQ(Lines(result.Out), expected);
    // The roster written above must be the only entry left in the scratch folder.
    EXPECT_THAT(Listing(scratch_), ElementsAre("roster.csv"));
}

// Ends its own line, so rows can be appended directly. It is a plain pointer, which is why the
// cases turn it into a std::string before adding text.
const char* const KHeader = "Id,Name,StraightHours,OvertimeHours,HourlyRate\n";

INSTANTIATE_TEST_SUITE_P(
    Cli, Checks,
    ::testing::Values(
        CheckCase{"CleanRoster",
                  "Id,Name,StraightHours,HourlyRate\n1,Ada,40,20\n2,Bo,38.5,22\n",
                  {},
                  {},
                  0},
        CheckCase{"SemicolonDelimiter",
                  "Id;StraightHours;HourlyRate\n1;40;18,50\n2;\"4;0\";20\n",
                  {"--delimiter", ";"},
                  {"2: HourlyRate: \"18,50\" is not a number",
                   "3: StraightHours: \"4;0\" is not a number"},
                  2},
        CheckCase{
            "EveryBadCellInRosterOrder",
            "Id,StraightHours,OvertimeHours,HourlyRate\n"
            "1,4O,2,ten\n"
            "2,40,0,20\n"
            "\n"
            "3,40,\"1,5\",20\n",
            {},
            {"2: StraightHours: \"4O\" is not a number", "2: HourlyRate: \"ten\" is not a number",
             "5: OvertimeHours: \"1,5\" is not a number"},
            2},
        CheckCase{"RowsOfTheWrongLength",
                  "Id,StraightHours,HourlyRate\n1,40\n2,40,20,x\n",
                  {},
                  {"2: the row has 2 cells, the header 3 columns",
                   "3: the row has 4 cells, the header 3 columns"},
                  2},
        CheckCase{"ACellInAnUnnamedColumn",
                  "Id,StraightHours,HourlyRate,\n1,40,20,x\n",
                  {},
                  {"2: the cell \"x\" stands in column 4, which the header leaves unnamed"},
                  2},
        CheckCase{"ACommentPlaceholderNamingNoColumn",
                  "Id,StraightHours,HourlyRate\n1,40,20\n",
                  {"--comment", "{Name}, week 51"},
                  {"1: --comment: the roster has no column \"Name\""},
                  2},
        CheckCase{"ACommentFilledPastTheLimit",
                  "Id,StraightHours,HourlyRate\n1,40,20\n",
                  {"--comment", "{Id}" + std::string(179, 'c')},
                  {"2: --comment: the comment has 180 characters; at most 179 fit on the report"},
                  2},
        CheckCase{"ACommentTooLongForTheReports",
                  "Id,StraightHours,HourlyRate,Comment\n1,40,20," + std::string(180, 'c') + "\n",
                  {},
                  {"2: Comment: the comment has 180 characters; at most 179 fit on the report"},
                  2},
        CheckCase{
            "AHeaderProblemEndsTheList",
            "Id,HourlyRate,hourlyrate\n1,x,y\n",
            {},
            {"1: the column \"hourlyrate\" is no roster column; did you mean \"HourlyRate\"?"},
            2},
        CheckCase{"ABrokenQuoteEndsTheList",
                  "Id,StraightHours,HourlyRate\n1,x,20\n\"2,40,20\n3,y,20\n",
                  {},
                  {"2: StraightHours: \"x\" is not a number",
                   "3: a quoted cell has no closing double quote"},
                  2},
        CheckCase{"WarningsAloneExitZero",
                  std::string(KHeader) + "1,Ada,160,10,20\n2,Bo,40,0,0\n",
                  {},
                  {"2: warning: the week's hours add up to 170.00, more than the 168 a week has",
                   "3: warning: 40.00 hours at an HourlyRate of 0 earn nothing"},
                  0},
        CheckCase{"StrictWarningsExitTwo",
                  std::string(KHeader) + "1,Ada,40,0,0\n",
                  {"--strict"},
                  {"2: warning: 40.00 hours at an HourlyRate of 0 earn nothing"},
                  2},
        CheckCase{"StrictWithoutWarningsExitsZero",
                  "Id,StraightHours,HourlyRate\n1,40,20\n",
                  {"--strict"},
                  {},
                  0},
        CheckCase{"NegativeNetPay",
                  "Id,StraightHours,HourlyRate,TaxableDeductions\n1,1,10,100\n",
                  {},
                  {"2: warning: the NetPay is -90.76, below zero"},
                  0},
        CheckCase{"ATotalsRowIsItsOnlyProblem",
                  "Id,Name,Dept,StraightHours,HourlyRate\n1,Ada,Total,40,20\n"
                  ",Grand Total,,78,=AVERAGE(E2)\n",
                  {"--key", "Id"},
                  {"3: the row looks like a totals row (\"Grand Total\" in Name); a roster holds "
                   "one row per employee: remove the row, give --skip-totals to leave such rows "
                   "out, or --no-totals-check if it is an employee"},
                  2},
        CheckCase{"ALeftOutTotalsRowIsANoteEvenWhenStrict",
                  "Id,Name,StraightHours,HourlyRate\n1,Ada,40,20\nSUM,,78,=AVERAGE(D2)\n",
                  {"--skip-totals", "--strict"},
                  {"3: note: left out a totals row (\"SUM\" in Id)"},
                  0},
        CheckCase{"APaidTotalsRowIsCheckedAsAnyRow",
                  "Id,Name,StraightHours,HourlyRate\n1,Ada,40,20\nSUM,,78,=AVERAGE(D2)\n",
                  {"--no-totals-check"},
                  {"3: HourlyRate: \"=AVERAGE(D2)\" is not a number"},
                  2},
        CheckCase{"ProblemsAndWarningsTogether",
                  "Id,StraightHours,HourlyRate\n1,x,20\n2,40,0\n",
                  {},
                  {"2: StraightHours: \"x\" is not a number",
                   "3: warning: 40.00 hours at an HourlyRate of 0 earn nothing"},
                  2},
        CheckCase{"TheSameKeyTwice",
                  "Id,StraightHours,HourlyRate\nE1,40,20\nE2,40,20\n\" E1\",8,20\nE2 ,1,20\n",
                  {"--key", "Id"},
                  {"4: \"E1\" in the column \"Id\" is also on line 2: the same "
                   "employee paid twice",
                   "5: \"E2\" in the column \"Id\" is also on line 3: the same "
                   "employee paid twice"},
                  2},
        CheckCase{"TheSameKeyTwiceStrict",
                  "Id,StraightHours,HourlyRate\nE1,40,20\nE1,40,20\n",
                  {"--key=Id", "--strict"},
                  {"3: \"E1\" in the column \"Id\" is also on line 2: the same "
                   "employee paid twice"},
                  2},
        CheckCase{"AFractionRateIsListedAfterTheLastRow",
                  "Id,StraightHours,HourlyRate,StateTaxPercent\n1,40,20,3.07\n2,40,20,0.0307\n"
                  "3,40,0,3.07\n",
                  {},
                  {"4: warning: 40.00 hours at an HourlyRate of 0 earn nothing",
                   "3: warning: the StateTaxPercent is .03, below a tenth of the roster's "
                   "median of 3.07: 3.07 % written as a fraction?"},
                  0},
        CheckCase{"KeysOfAnotherColumnDoNotCount",
                  "Id,Name,StraightHours,HourlyRate\nE1,Ada,40,20\nE2,Ada,40,20\n",
                  {"--key", "Id"},
                  {},
                  0},
        CheckCase{"AKeyWithAControlCharacterIsEscaped",
                  "Id,StraightHours,HourlyRate\n\"E\x1b\",40,20\n\"E\x1b\",40,20\n",
                  {"--key", "Id"},
                  {"3: \"E\\x1b\" in the column \"Id\" is also on line 2: the same "
                   "employee paid twice"},
                  2},
        CheckCase{"AnEmptyRoster",
                  "\n",
                  {},
                  {" the roster is empty; its first line must name the columns"},
                  2}),
    [](const auto& info) { return std::string(info.param.Name); });

// A command refused as a whole: the reason goes to standard error and no cell is listed. That
// differs from a check that runs and finds problems, even where both end with status 2.
struct RefusedCase {
    const char* Name;
    // Only an argument that is exactly this word is replaced; the path is not known until the test
    // has written the file.
    std::vector<std::string> Arguments;  // ROSTER stands for the roster's path
    const char* Message;                 // the first line after "quorvel-cli: "
    // 2 for options that do not fit together or do not fit the roster's header, 1 for a roster
    // that cannot be read.
    int ExitStatus;
};

class RefusedChecks : public CliTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedChecks, ListNothing) {
    // Both rows hold a bad cell, so a check that went ahead would have something to list and the
    // empty output below would fail. The file is written even for the cases that name another
    // roster, because the folder is expected to hold it at the end.
    const std::string roster =
        WriteFile("roster.csv", "Id,StraightHours,HourlyRate\n1,x,20\n2,40,y\n");
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().Arguments)
        arguments.push_back(argument == "ROSTER" ? roster : argument);
    const ProcessResult result = Cli(arguments);
    EXPECT_EQ(result.ExitStatus, GetParam().ExitStatus);
    EXPECT_EQ(result.Out, "");
    std::string message = GetParam().Message;
    // Replaces the first placeholder only, so a message may name the roster once. The search
    // respects case and passes over the ordinary word "roster" that stands before it in the --key
    // messages. Messages without the placeholder stay as they are.
    if (const std::size_t at = message.find("ROSTER"); at != std::string::npos)
        message.replace(at, 6, roster);
    // Only the first line is fixed, up to and including its line break; whatever the tool adds
    // after it, such as a usage line, is left open.
    EXPECT_THAT(result.Err, StartsWith("quorvel-cli: " + message + "\n"));
    EXPECT_THAT(Listing(scratch_), ElementsAre("roster.csv"));
}

// The missing key column is tried with and without --check, and both must give the same message.
// It can be noticed only after the header has been read, which is why the message names the
// roster, unlike the one for a repeated --key.
INSTANTIATE_TEST_SUITE_P(
    Cli, RefusedChecks,
    ::testing::Values(RefusedCase{"WithResults",
                                  {"batch", "--check", "ROSTER", "-o", "out.csv"},
                                  "--check writes nothing: -o and --pdf cannot go with it",
                                  2},
                      RefusedCase{"WithReports",
                                  {"batch", "--check", "ROSTER", "--pdf", "out.pdf"},
                                  "--check writes nothing: -o and --pdf cannot go with it",
                                  2},
                      RefusedCase{"KeyTwice",
                                  {"batch", "--check", "ROSTER", "--key", "Id", "--key", "Id"},
                                  "--key is given twice",
                                  2},
                      RefusedCase{"AKeyTheHeaderLacks",
                                  {"batch", "--check", "ROSTER", "--key", "EmployeeId"},
                                  "--key \"EmployeeId\" names no column of the roster \"ROSTER\"",
                                  2},
                      RefusedCase{"AKeyTheHeaderLacksInARun",
                                  {"batch", "ROSTER", "--key", "EmployeeId"},
                                  "--key \"EmployeeId\" names no column of the roster \"ROSTER\"",
                                  2},
                      RefusedCase{"AMissingRoster",
                                  {"batch", "--check", "missing.csv"},
                                  "cannot read \"missing.csv\": No such file or directory",
                                  1},
                      RefusedCase{"AFolderAsRoster",
                                  {"batch", "--check", "."},
                                  "cannot read \".\": Is a directory",
                                  1}),
    [](const auto& info) { return std::string(info.param.Name); });

// What the check lists first is what the run says when it stops.
TEST_F(CliTest, CheckListsFirstWhatTheRunStopsAt) {
    const std::string roster = WriteFile("roster.csv",
                                         "Name,StraightHours,HourlyRate\n"
                                         "Ada,40,20\nBo,40,18;50\nCy,x,20\n");
    const ProcessResult run = Cli({"batch", roster});
    // The option follows the roster here and precedes it in the tables above; both orders are
    // accepted.
    const ProcessResult check = Cli({"batch", roster, "--check"});
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(check.ExitStatus, 2);
    EXPECT_EQ(run.Err, "quorvel-cli: " + roster + ":3: HourlyRate: \"18;50\" is not a number\n" +
                           KCheckHint);
    EXPECT_EQ(check.Out, roster + ":3: HourlyRate: \"18;50\" is not a number\n" + roster +
                             ":4: StraightHours: \"x\" is not a number\n");
}

// With "-" there is no path to print, so the findings carry a fixed name in its place.
TEST_F(CliTest, CheckReadsStandardInput) {
    const std::string roster = WriteFile("roster.csv", "Id,StraightHours,HourlyRate\n1,x,20\n");
    // A shell is used for its input redirection. The word after the script fills $0, so the tool
    // becomes $1 and the roster $2; passed as quoted arguments, their paths may contain spaces.
    // Through exec the tool takes the shell's place, and the status checked is its own. LC_ALL is
    // set here because this call does not go through Cli().
    const ProcessResult result =
        RunProcess({"sh", "-c", "exec \"$1\" batch --check - < \"$2\"", "sh", Tool(), roster},
                   {{"LC_ALL", "C"}});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Out, "(standard input):2: StraightHours: \"x\" is not a number\n");
}
}  // namespace
