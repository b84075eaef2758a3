/*
 * Drives the command-line tool through Cli() and compares its exit status, standard output and
 * standard error with exact text. Tables of cases feed the parameterized suites for calculated
 * forms, usage errors and unreadable files, while single tests set up the folders, devices or
 * saved files they need. Throughout, status 0 goes with a form, 1 with a calculation or file that
 * fails, and 2 with refused arguments. One worked example links the tests: its figures are
 * expected from calc, from show on the file calc saved, and from show under another locale.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "CliFixture.h"
#include "tests/fixtures/FullDevice.h"
#include "tests/fixtures/Unprivileged.h"

using ::testing::IsSupersetOf;

namespace {
// Each entry is a name, a tab and a value, in the order the tool prints them. Amounts are cut to
// two decimals, not rounded: the net pay is saved as 399.588600 and shown as 399.58. The pay lines
// add up to the gross: 400.00 + 80.00 + 80.00 + 56.00 = 616.00, and 5 % of that is the StateTax of
// 30.80.
const std::vector<std::string> KWorkedExampleView = {
    "StraightHours\t40.00",     "OvertimeHours\t05.00",   "HolidayHours\t08.00",
    "VacationSickHours\t00.00", "HourlyRate\t10.00",      "ShiftDifferential\t10.00",
    "FilingStatus\t1",          "Allowances\t1",          "NonTaxableDollars\t20.00",
    "NonTaxablePercent\t05.00", "StateTaxPercent\t05.00", "LocalTaxPercent\t01.00",
    "TaxableDeductions\t10.00", "StateTax\t30.80",        "LocalTax\t06.16",
    "FicaTax\t43.23",           "IncomeTax\t75.41",       "StraightPay\t400.00",
    "OvertimePay\t80.00",       "HolidayPay\t80.00",      "SickVacationPay\t00.00",
    "ShiftPay\t56.00",          "OtherPay\t00.00",        "GrossPay\t616.00",
    "NetPay\t399.58",
};

// Puts the extra arguments after the example's own assignments. That order matters, because the
// last assignment to a name wins: an extra FilingStatus=2 replaces the example's value instead of
// being replaced by it.
std::vector<std::string> WithWorkedExample(std::vector<std::string> extra) {
    std::vector<std::string> arguments{"calc"};
    for (const std::string& assignment : WorkedExampleAssignments())
        arguments.push_back(assignment);
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

struct CalcCase {
    // Becomes the last part of the test's name, so it must be unique in its suite and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* Name;
    std::vector<std::string> Arguments;
    std::vector<std::string> ExpectedLines;  // a subset of the form view
};

class CalcCases : public CliTest, public ::testing::WithParamInterface<CalcCase> {};

// The subset match ignores order and lets a case list only the lines it cares about; the separate
// count catches lines that are missing or surplus. For the full worked example, 25 expected lines
// in a view of 25 leave room for no other line.
TEST_P(CalcCases, PrintsTheCalculatedForm) {
    const ProcessResult result = Cli(GetParam().Arguments);
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    const std::vector<std::string> view = Lines(result.Out);
    EXPECT_EQ(view.size(), 25u);
    EXPECT_THAT(view, IsSupersetOf(GetParam().ExpectedLines));
}

// The married case moves only the tax: IncomeTax falls from 75.41 to 59.11, and NetPay rises by
// the same 16.30. Without an HourlyRate the rate is 0, and then even an OtherPay of 100 is
// cleared. With a rate, 1 h at 10 plus 5.50 gives a gross of 15.50. The last case fixes how values
// are read and shown: a leading space and an exponent are accepted (2.5e1 is 25.00), an empty
// value is zero, and .5 is shown as .50 although zero is shown as 00.00.
INSTANTIATE_TEST_SUITE_P(
    Cli, CalcCases,
    ::testing::Values(
        CalcCase{"WorkedExampleSingle", WithWorkedExample({}), KWorkedExampleView},
        CalcCase{"WorkedExampleMarried",
                 WithWorkedExample({"FilingStatus=2"}),
                 {"FilingStatus\t2", "IncomeTax\t59.11", "NetPay\t415.88"}},
        // The calculation stores 1 for a filing status of 0, and the view shows the table.
        CalcCase{"NothingGivenIsAllZeroAndSingle",
                 {"calc"},
                 {"StraightHours\t00.00", "FilingStatus\t1", "Allowances\t0", "NetPay\t00.00"}},
        CalcCase{"ZeroRateClearsOtherPayToo",
                 {"calc", "StraightHours=40", "OtherPay=100"},
                 {"OtherPay\t00.00", "GrossPay\t00.00", "NetPay\t00.00"}},
        CalcCase{"OtherPayEntersGrossPay",
                 {"calc", "StraightHours=1", "HourlyRate=10", "OtherPay=5.5", "FilingStatus=3"},
                 {"OtherPay\t05.50", "GrossPay\t15.50", "IncomeTax\t00.00"}},
        CalcCase{"LaterAssignmentWins",
                 {"calc", "HourlyRate=5", "StraightHours=2", "HourlyRate=10"},
                 {"HourlyRate\t10.00", "StraightPay\t20.00"}},
        CalcCase{
            "ValuesAreReadAsRosterCellsAre",
            {"calc", "StraightHours=7", "OvertimeHours= 2.5e1", "HolidayHours=", "HourlyRate=.5"},
            {"StraightHours\t07.00", "OvertimeHours\t25.00", "HolidayHours\t00.00",
             "HourlyRate\t.50"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Finite inputs can multiply past a double's range; the calculation then
// has no form to show and no pay file to save, and says which value failed.
TEST_F(CliTest, CalcRefusesResultsThatAreNotFinite) {
    // 1e300 times 1e300 would be 1e600, while a double ends near 1.8e308, so StraightPay becomes
    // infinite. Both formats must refuse it alike.
    const std::string out = Path("w.PT7");
    for (const char* format : {"text", "json"}) {
        const ProcessResult result =
            Cli({"calc", "StraightHours=1e300", "HourlyRate=1e300", "--format", format, "-o", out});
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err,
                  "quorvel-cli: the calculation cannot be shown or saved: StraightPay is not a "
                  "finite number\n");
    }
    // Checked once after both runs, since they share the output path: neither may have created the
    // file.
    EXPECT_FALSE(std::filesystem::exists(out));
}

struct UsageCase {
    const char* Name;
    std::vector<std::string> Arguments;
    // Given without the "quorvel-cli: " prefix and the line break, which the test adds.
    const char* Message;  // the explanation before the usage line
    const char* Usage;
};

class UsageErrors : public CliTest, public ::testing::WithParamInterface<UsageCase> {};

// The whole error text is compared, so a further line, or the usage line of another command, fails
// the case. Standard output must stay empty so that a script reading it never takes an error for a
// result.
TEST_P(UsageErrors, ExplainAndShowTheUsageLine) {
    const ProcessResult result = Cli(GetParam().Arguments);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err,
              std::string("quorvel-cli: ") + GetParam().Message + "\n" + GetParam().Usage + "\n");
}

// Shown when no command was recognized; once one is, its own usage line below is expected instead.
const char* const KToolUsage =
    "usage: quorvel-cli calc|show|diff|batch|report|book ... (or --help)";
const char* const KCalcUsage =
    "usage: quorvel-cli calc [FILE] [NAME=VALUE ...] [--format FORMAT] [-o OUT]";
const char* const KShowUsage = "usage: quorvel-cli show FILE [--format FORMAT]";
const char* const KDiffUsage = "usage: quorvel-cli diff A B";
const char* const KBatchUsage =
    "usage: quorvel-cli batch ROSTER [-o RESULTS] [--pdf REPORTS] [--comment TEXT] [OPTION...]";
const char* const KReportUsage = "usage: quorvel-cli report FILE [--comment TEXT] [--pdf OUT]";

// Builds comments of an exact length. The count is of copies, not bytes: a two-byte character
// repeated 180 times makes 360 bytes. A count of zero or less gives an empty string.
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// A repeated option is refused whether its value is separate (-o a) or joined (-oa). "--pdf=-"
// alone already clashes with the results, because these go to standard output when no -o is given.
// Comments are probed at 180 characters, one past the limit of 179. The accented letter takes two
// bytes in UTF-8, so its 360 bytes must still be reported as 180 characters. The byte E9 at the
// end of a text opens a longer UTF-8 sequence that never follows, so that comment is refused as
// invalid.
INSTANTIATE_TEST_SUITE_P(
    Cli, UsageErrors,
    ::testing::Values(
        UsageCase{"NoCommand", {}, "no command given", KToolUsage},
        UsageCase{"UnknownCommand", {"frobnicate"}, "unknown command \"frobnicate\"", KToolUsage},
        UsageCase{"UnknownValueName",
                  {"calc", "GrossWage=1"},
                  "unknown value name \"GrossWage\" (\"quorvel-cli calc --help\" lists the names)",
                  KCalcUsage},
        UsageCase{"ValueNamesAreCaseSensitive",
                  {"calc", "straighthours=1"},
                  "unknown value name \"straighthours\" (\"quorvel-cli calc --help\" lists the "
                  "names)",
                  KCalcUsage},
        UsageCase{"OutputWithoutPath", {"calc", "-o"}, "-o needs a value", KCalcUsage},
        UsageCase{"OutputTwice", {"calc", "-o", "a", "-o", "b"}, "-o is given twice", KCalcUsage},
        UsageCase{"OutputJoinedTwice", {"calc", "-oa", "-ob"}, "-o is given twice", KCalcUsage},
        UsageCase{"UnknownShortOption", {"calc", "-x"}, "unknown option \"-x\"", KCalcUsage},
        UsageCase{
            "UnknownOptionWithValue", {"calc", "--out=x"}, "unknown option \"--out\"", KCalcUsage},
        UsageCase{"HelpTakesNoValue", {"calc", "--help=x"}, "--help takes no value", KCalcUsage},
        UsageCase{"VersionIsTheToolsAlone",
                  {"calc", "--version"},
                  "unknown option \"--version\"",
                  KCalcUsage},
        UsageCase{"UnknownToolOption", {"--bogus"}, "unknown option \"--bogus\"", KToolUsage},
        UsageCase{"AmbiguousOption",
                  {"batch", "-", "--c", "x"},
                  "option \"--c\" is ambiguous (--comment, --carry, --check, --columns)",
                  KBatchUsage},
        UsageCase{"MapWithoutInput",
                  {"batch", "-", "--map", "Rate"},
                  "--map needs COLUMN=INPUT, not \"Rate\"",
                  KBatchUsage},
        UsageCase{"MapWithoutValue", {"batch", "-", "--map"}, "--map needs a value", KBatchUsage},
        UsageCase{"DiffOfStandardInputTwice",
                  {"diff", "-", "-"},
                  "A and B cannot both be standard input (\"-\")",
                  KDiffUsage},
        UsageCase{"BatchResultsAndReportsBothOnStandardOutput",
                  {"batch", "r.csv", "-o", "-", "--pdf", "-"},
                  "the results (-o) and the reports (--pdf) cannot both go to standard output",
                  KBatchUsage},
        UsageCase{"BatchReportsOnStandardOutputWithTheResults",
                  {"batch", "r.csv", "--pdf=-"},
                  "the results (-o) and the reports (--pdf) cannot both go to standard output",
                  KBatchUsage},
        UsageCase{"TwoFiles",
                  {"calc", "a.pt7", "b.pt7"},
                  "only one pay FILE can be given, not \"a.pt7\" and \"b.pt7\"",
                  KCalcUsage},
        UsageCase{"UnknownOption", {"calc", "--out", "x"}, "unknown option \"--out\"", KCalcUsage},
        UsageCase{"ShowWithoutFile", {"show"}, "show needs a pay FILE", KShowUsage},
        UsageCase{"ShowOfTwoFiles",
                  {"show", "a", "b"},
                  "only one pay FILE can be given, not \"a\" and \"b\"",
                  KShowUsage},
        UsageCase{
            "ShowHasNoOptions", {"show", "a", "-o", "b"}, "unknown option \"-o\"", KShowUsage},
        UsageCase{
            "FormatWithoutName", {"show", "a", "--format"}, "--format needs a value", KShowUsage},
        UsageCase{"UnknownFormat",
                  {"calc", "--format", "xml"},
                  "unknown format \"xml\" (text, json or csv)",
                  KCalcUsage},
        UsageCase{"FormatTwice",
                  {"calc", "--format", "csv", "--format", "json"},
                  "--format is given twice",
                  KCalcUsage},
        UsageCase{"DiffOfOneFile", {"diff", "a"}, "diff needs two pay files, A and B", KDiffUsage},
        UsageCase{"DiffOfThreeFiles",
                  {"diff", "a", "b", "c"},
                  "diff needs two pay files, A and B",
                  KDiffUsage},
        UsageCase{
            "DiffHasNoOptions", {"diff", "a", "b", "-o", "c"}, "unknown option \"-o\"", KDiffUsage},
        UsageCase{"BatchWithoutRoster",
                  {"batch", "-o", "out.csv"},
                  "batch needs a ROSTER (\"-\" for standard input)",
                  KBatchUsage},
        UsageCase{"BatchOfTwoRosters",
                  {"batch", "a.csv", "-"},
                  "only one ROSTER can be given, not \"a.csv\" and \"-\"",
                  KBatchUsage},
        UsageCase{"BatchResultsTwice",
                  {"batch", "a.csv", "-o", "x", "-o", "y"},
                  "-o is given twice",
                  KBatchUsage},
        UsageCase{"BatchCommentTooLong",
                  {"batch", "-", "--comment", Repeated("x", 180)},
                  "the comment has 180 characters; at most 179 fit on the report",
                  KBatchUsage},
        UsageCase{"ReportWithoutFile",
                  {"report", "--comment", "x"},
                  "report needs a pay FILE",
                  KReportUsage},
        UsageCase{"CommentWithoutText",
                  {"report", "a", "--comment"},
                  "--comment needs a value",
                  KReportUsage},
        UsageCase{"CommentTooLong",
                  {"report", "a", "--comment", Repeated("x", 180)},
                  "the comment has 180 characters; at most 179 fit on the report",
                  KReportUsage},
        UsageCase{"CommentTooLongInCharactersNotBytes",
                  {"report", "a", "--comment", Repeated("\xC3\xA9", 180)},
                  "the comment has 180 characters; at most 179 fit on the report",
                  KReportUsage},
        UsageCase{"CommentNotUtf8",
                  {"report", "a", "--comment", "caf\xE9"},
                  "the comment is not valid UTF-8 text",
                  KReportUsage}),
    [](const auto& info) { return std::string(info.param.Name); });

// The valid assignment comes first and the wrong name second, so the test fails if the tool begins
// to write before it has examined every argument.
TEST_F(CliTest, UsageErrorWritesNoFile) {
    const std::string out = Path("out.pt7");
    const ProcessResult result = Cli({"calc", "StraightHours=40", "Bogus=1", "-o", out});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_FALSE(std::filesystem::exists(out));
}

struct FileErrorCase {
    const char* Name;
    // An empty string differs from nullptr here: it creates a file of zero bytes, which can be
    // opened but has no signature.
    const char* FileContent;  // nullptr: the file does not exist
    // The path is appended last, after any options or assignments listed here.
    std::vector<std::string> CommandBeforeFile;
    const char* Message;  // after `quorvel-cli: "PATH"` or `cannot read "PATH"`
};

class FileErrors : public CliTest, public ::testing::WithParamInterface<FileErrorCase> {};

// One line that names the file and the reason, and no question.
TEST_P(FileErrors, NameTheFileAndTheReason) {
    const FileErrorCase& c = GetParam();
    // Path() only names a place in the scratch folder, so for the nullptr cases nothing exists
    // there.
    const std::string path = c.FileContent ? WriteFile("in.pt7", c.FileContent) : Path("none.pt7");
    std::vector<std::string> arguments = c.CommandBeforeFile;
    arguments.push_back(path);
    const ProcessResult result = Cli(arguments);
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Out, "");
    // A file that was read but is not a pay file is reported by its path alone; one that could not
    // be opened gets "cannot read" before the path.
    const std::string expected =
        c.FileContent ? "quorvel-cli: \"" + path + "\"" + c.Message + "\n"
                      : "quorvel-cli: cannot read \"" + path + "\"" + c.Message + "\n";
    EXPECT_EQ(result.Err, expected);
}

// The signature is matched exactly: a capital first letter fails, and so does "quorvels", which
// merely begins with the right word. The json case shows that an error is still plain text on
// standard error, with no JSON printed.
INSTANTIATE_TEST_SUITE_P(
    Cli, FileErrors,
    ::testing::Values(
        FileErrorCase{"ShowMissingFile", nullptr, {"show"}, ": No such file or directory"},
        FileErrorCase{"ShowWrongSignature",
                      "Quorvel 1 2 3 ",
                      {"show", "--format", "json"},
                      " is not a Quorvel pay file"},
        FileErrorCase{"ShowEmptyFile", "", {"show"}, " is not a Quorvel pay file"},
        FileErrorCase{"CalcWrongSignature",
                      "quorvels 1 2 3 ",
                      {"calc", "HourlyRate=10"},
                      " is not a Quorvel pay file"},
        FileErrorCase{"ReportMissingFile", nullptr, {"report"}, ": No such file or directory"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Opening a folder for reading can succeed on Linux and fail only at the first read, so this case
// needs its own reason instead of the message for a wrong signature.
TEST_F(CliTest, ShowOfAFolderSaysItIsOne) {
    const ProcessResult result = Cli({"show", scratch_.string()});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err,
              "quorvel-cli: cannot read \"" + scratch_.string() + "\": Is a directory\n");
}

// The tool must not create the missing parent folder; the system's reason is passed on.
TEST_F(CliTest, OutputIntoMissingFolderFails) {
    const std::string out = Path("no-such-folder/out.pt7");
    const ProcessResult result = Cli({"calc", "StraightHours=40", "-o", out});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "quorvel-cli: cannot write \"" + out + "\": No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(CliTest, OutputOntoAFullDeviceSaysSo) {
    const FullDevice full(scratch_);
    // Without such a device the failure cannot be provoked, so the test is skipped instead of
    // failing.
    if (!full.Available()) GTEST_SKIP() << "no device that is always full";
    const ProcessResult result = Cli({"calc", "StraightHours=40", "-o", full.Path()});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err,
              "quorvel-cli: cannot write \"" + full.Path() + "\": No space left on device\n");
}

// A folder the user may not write into: checked as "nobody" when run as root,
// with a copy of the tool that user can run wherever the build tree lies.
TEST_F(CliTest, OutputIntoReadOnlyFolderSaysPermissionDenied) {
    const std::filesystem::path folder = scratch_ / "ro";
    std::filesystem::create_directory(folder);
    // Others get only the execute bit, which lets them pass through the scratch folder to a known
    // path without listing it. Without it the other user could not reach the folder under test,
    // and the refusal would come from the wrong place.
    std::filesystem::permissions(scratch_, std::filesystem::perms::owner_all |
                                               std::filesystem::perms::group_exec |
                                               std::filesystem::perms::others_exec);
    // No write bit is left for anyone, the owner included, so an ordinary user running the tests
    // is refused as well. Root would pass despite these bits, which is why the rights are dropped
    // below.
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                    std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // A fatal assertion inside a helper returns only from that helper; this wrapper ends the test
    // too, so it does not go on without a usable copy.
    ASSERT_NO_FATAL_FAILURE(StageTool());
    const std::string out = (folder / "week.PT7").string();
    // The lambda answers with a number instead of using EXPECT: 0 when both the status and the
    // message fit, 1 otherwise. The two skip verdicts below are kept apart from these, so a
    // machine that cannot set the scene is not counted as a failure of the tool.
    const int verdict = RunUnprivileged({Tool(), folder.string()}, [&] {
        const ProcessResult result = Cli({"calc", "StraightHours=40", "-o", out});
        return result.ExitStatus == 1 && result.Err == "quorvel-cli: cannot write \"" + out +
                                                           "\": Permission denied\n"
                   ? 0
                   : 1;
    });
    if (verdict == CannotDropRights) GTEST_SKIP() << "cannot become an unprivileged user";
    if (verdict == CannotReach) GTEST_SKIP() << "nobody cannot reach " << scratch_.string();
    EXPECT_EQ(verdict, 0);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(CliTest, SavedCalculationShowsTheSameForm) {
    // -o replaces what was there, leaving none of the old bytes behind.
    const std::string out = WriteFile("week.pt7", std::string(1000, 'x'));
    const ProcessResult calc = Cli(WithWorkedExample({"-o", out}));
    // Fatal, because the saved file and the later show mean nothing if this run failed.
    ASSERT_EQ(calc.ExitStatus, 0) << calc.Err;
    // Unlike the subset match in the table, this comparison also fixes the order of the lines.
    EXPECT_EQ(Lines(calc.Out), KWorkedExampleView);

    const std::string saved = ReadFile(out);
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix. The five numbers are the first five values of the view: straight, overtime, holiday
    // and vacation or sick hours, then the hourly rate.
    EXPECT_EQ(saved.rfind("quorvel 40.000000 5.000000 8.000000 0.000000 10.000000 ", 0), 0u)
        << saved;
    // The file keeps six decimals, so a reader gets more of the net pay than the two decimals in
    // the view.
    EXPECT_NE(saved.find(" 399.588600 1.000000 0.000000 517.120000 "), std::string::npos) << saved;
    // The filler is far longer than the saved text and its letter does not occur in a pay file, so
    // one leftover x shows that the old content was not cut off.
    EXPECT_EQ(saved.find('x'), std::string::npos);

    const ProcessResult show = Cli({"show", out});
    EXPECT_EQ(show.ExitStatus, 0) << show.Err;
    EXPECT_EQ(show.Out, calc.Out);
}

TEST_F(CliTest, CalcStartsFromTheFileAndItsAnswers) {
    // The file's DoubleTimeHours answer of 1 still counts: 4 h at 30.00, 1 h at 40.00.
    const std::string in = WriteFile("week.pt7", KWorkedExampleFile);
    const ProcessResult result = Cli({"calc", in, "HourlyRate=20"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    // 4 x 30.00 + 1 x 40.00 = 160.00. If the answer in the file were lost, all 5 hours at time and
    // a half would give 150.00.
    EXPECT_THAT(Lines(result.Out), IsSupersetOf({"StraightHours\t40.00", "HourlyRate\t20.00",
                                                 "StraightPay\t800.00", "OvertimePay\t160.00"}));
}

TEST_F(CliTest, ShowPrintsTheFileAsSavedWithoutCalculating) {
    // Holds 28 numbers after the signature, though the view has 25 lines. The inputs are set and
    // the results left at zero, a state that a calculation would not leave.
    const std::string in = WriteFile(
        "saved.pt7",
        "quorvel 40.000000 4.500000 0.000000 0.000000 12.500000 10.000000 2.000000 3.000000 "
        "25.000000 0.000000 5.750000 2.500000 10.000000 0.000000 0.000000 0.000000 0.000000 "
        "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
        "0.000000 0.000000 ");
    const ProcessResult result = Cli({"show", in});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    const std::vector<std::string> view = Lines(result.Out);
    EXPECT_EQ(view.size(), 25u);
    // 40 hours at 12.50 would earn 500.00; a StraightPay of 00.00 therefore proves that show
    // calculated nothing.
    EXPECT_THAT(view, IsSupersetOf({"OvertimeHours\t04.50", "HourlyRate\t12.50", "FilingStatus\t2",
                                    "Allowances\t3", "StateTaxPercent\t05.75", "StraightPay\t00.00",
                                    "NetPay\t00.00"}));
}

TEST_F(CliTest, FormViewIgnoresTheLocale) {
    const std::string in = WriteFile("week.pt7", KWorkedExampleFile);
    // German writes a decimal comma. If the locale reached the reading or printing of numbers,
    // 10.000000 could stop at the point or 10.00 come out as 10,00.
    const ProcessResult german = Cli({"show", in}, {{"LC_ALL", "de_DE.UTF-8"}});
    EXPECT_EQ(german.ExitStatus, 0) << german.Err;
    EXPECT_EQ(Lines(german.Out), KWorkedExampleView);
}
}  // namespace
