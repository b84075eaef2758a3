#include <gmock/gmock.h>

#include <filesystem>

#include "CliFixture.h"

using ::testing::IsSupersetOf;

namespace {
const std::vector<std::string> kWorkedExampleView = {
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

std::vector<std::string> WithWorkedExample(std::vector<std::string> extra) {
    std::vector<std::string> arguments{"calc"};
    for (const std::string& assignment : WorkedExampleAssignments())
        arguments.push_back(assignment);
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

struct CalcCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> expectedLines;  // a subset of the form view
};

class CalcCases : public CliTest, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(CalcCases, PrintsTheCalculatedForm) {
    const ProcessResult result = Cli(GetParam().arguments);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> view = Lines(result.out);
    EXPECT_EQ(view.size(), 25u);
    EXPECT_THAT(view, IsSupersetOf(GetParam().expectedLines));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CalcCases,
    ::testing::Values(
        CalcCase{"WorkedExampleSingle", WithWorkedExample({}), kWorkedExampleView},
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
        CalcCase{"ValuesAreReadLikeFormFields",
                 {"calc", "StraightHours=7 hours", "OvertimeHours= 2.5e1",
                  "HolidayHours=", "HourlyRate=.5"},
                 {"StraightHours\t07.00", "OvertimeHours\t25.00", "HolidayHours\t00.00",
                  "HourlyRate\t.50"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;  // the explanation before the usage line
    const char* usage;
};

class UsageErrors : public CliTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(UsageErrors, ExplainAndShowTheUsageLine) {
    const ProcessResult result = Cli(GetParam().arguments);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              std::string("quorvel-cli: ") + GetParam().message + "\n" + GetParam().usage + "\n");
}

const char* const kToolUsage = "usage: quorvel-cli calc|show|report ... (or --help)";
const char* const kCalcUsage = "usage: quorvel-cli calc [FILE] [NAME=VALUE ...] [-o OUT]";
const char* const kShowUsage = "usage: quorvel-cli show FILE";
const char* const kReportUsage = "usage: quorvel-cli report FILE [--comment TEXT] [--pdf OUT]";

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, UsageErrors,
    ::testing::Values(
        UsageCase{"NoCommand", {}, "no command given", kToolUsage},
        UsageCase{"UnknownCommand", {"frobnicate"}, "unknown command \"frobnicate\"", kToolUsage},
        UsageCase{"UnknownValueName",
                  {"calc", "GrossWage=1"},
                  "unknown value name \"GrossWage\" (\"quorvel-cli calc --help\" lists the names)",
                  kCalcUsage},
        UsageCase{"ValueNamesAreCaseSensitive",
                  {"calc", "straighthours=1"},
                  "unknown value name \"straighthours\" (\"quorvel-cli calc --help\" lists the "
                  "names)",
                  kCalcUsage},
        UsageCase{"OutputWithoutPath", {"calc", "-o"}, "-o needs a value", kCalcUsage},
        UsageCase{"OutputTwice", {"calc", "-o", "a", "-o", "b"}, "-o is given twice", kCalcUsage},
        UsageCase{"TwoFiles",
                  {"calc", "a.pt7", "b.pt7"},
                  "only one pay FILE can be given, not \"a.pt7\" and \"b.pt7\"",
                  kCalcUsage},
        UsageCase{"UnknownOption", {"calc", "--out", "x"}, "unknown option \"--out\"", kCalcUsage},
        UsageCase{"ShowWithoutFile", {"show"}, "show needs a pay FILE", kShowUsage},
        UsageCase{"ShowOfTwoFiles",
                  {"show", "a", "b"},
                  "only one pay FILE can be given, not \"a\" and \"b\"",
                  kShowUsage},
        UsageCase{
            "ShowHasNoOptions", {"show", "a", "-o", "b"}, "unknown option \"-o\"", kShowUsage},
        UsageCase{"ReportWithoutFile",
                  {"report", "--comment", "x"},
                  "report needs a pay FILE",
                  kReportUsage},
        UsageCase{"CommentWithoutText",
                  {"report", "a", "--comment"},
                  "--comment needs a value",
                  kReportUsage},
        UsageCase{"CommentTooLong",
                  {"report", "a", "--comment", Repeated("x", 180)},
                  "the comment has 180 characters; at most 179 fit on the report",
                  kReportUsage},
        UsageCase{"CommentTooLongInCharactersNotBytes",
                  {"report", "a", "--comment", Repeated("\xC3\xA9", 180)},
                  "the comment has 180 characters; at most 179 fit on the report",
                  kReportUsage},
        UsageCase{"CommentNotUtf8",
                  {"report", "a", "--comment", "caf\xE9"},
                  "the comment is not valid UTF-8 text",
                  kReportUsage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliTest, UsageErrorWritesNoFile) {
    const std::string out = Path("out.pt7");
    const ProcessResult result = Cli({"calc", "StraightHours=40", "Bogus=1", "-o", out});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_FALSE(std::filesystem::exists(out));
}

struct FileErrorCase {
    const char* name;
    const char* fileContent;  // nullptr: the file does not exist
    std::vector<std::string> commandBeforeFile;
    const char* message;
};

class FileErrors : public CliTest, public ::testing::WithParamInterface<FileErrorCase> {};

TEST_P(FileErrors, GiveTheReadersMessageAndFail) {
    const FileErrorCase& c = GetParam();
    const std::string path = c.fileContent ? WriteFile("in.pt7", c.fileContent) : Path("none.pt7");
    std::vector<std::string> arguments = c.commandBeforeFile;
    arguments.push_back(path);
    const ProcessResult result = Cli(arguments);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("quorvel-cli: ") + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, FileErrors,
    ::testing::Values(
        FileErrorCase{"ShowMissingFile", nullptr, {"show"}, "Error opening file, retry ?"},
        FileErrorCase{
            "ShowWrongSignature", "Quorvel 1 2 3 ", {"show"}, "This is not a Quorvel file !"},
        FileErrorCase{"ShowEmptyFile", "", {"show"}, "This is not a Quorvel file !"},
        FileErrorCase{"CalcWrongSignature",
                      "quorvels 1 2 3 ",
                      {"calc", "HourlyRate=10"},
                      "This is not a Quorvel file !"},
        FileErrorCase{"ReportMissingFile", nullptr, {"report"}, "Error opening file, retry ?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliTest, OutputIntoMissingFolderFails) {
    const std::string out = Path("no-such-folder/out.pt7");
    const ProcessResult result = Cli({"calc", "StraightHours=40", "-o", out});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "quorvel-cli: Error saving file, retry ?\n");
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(CliTest, SavedCalculationShowsTheSameForm) {
    // -o replaces what was there, leaving none of the old bytes behind.
    const std::string out = WriteFile("week.pt7", std::string(1000, 'x'));
    const ProcessResult calc = Cli(WithWorkedExample({"-o", out}));
    ASSERT_EQ(calc.exitStatus, 0) << calc.err;
    EXPECT_EQ(Lines(calc.out), kWorkedExampleView);

    const std::string saved = ReadFile(out);
    EXPECT_EQ(saved.rfind("quorvel 40.000000 5.000000 8.000000 0.000000 10.000000 ", 0), 0u)
        << saved;
    EXPECT_NE(saved.find(" 399.588600 1.000000 0.000000 517.120000 "), std::string::npos) << saved;
    EXPECT_EQ(saved.find('x'), std::string::npos);

    const ProcessResult show = Cli({"show", out});
    EXPECT_EQ(show.exitStatus, 0) << show.err;
    EXPECT_EQ(show.out, calc.out);
}

TEST_F(CliTest, CalcStartsFromTheFileAndItsAnswers) {
    // The file's DoubleTimeHours answer of 1 still counts: 4 h at 30.00, 1 h at 40.00.
    const std::string in = WriteFile("week.pt7", kWorkedExampleFile);
    const ProcessResult result = Cli({"calc", in, "HourlyRate=20"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_THAT(Lines(result.out), IsSupersetOf({"StraightHours\t40.00", "HourlyRate\t20.00",
                                                 "StraightPay\t800.00", "OvertimePay\t160.00"}));
}

TEST_F(CliTest, ShowPrintsTheFileAsSavedWithoutCalculating) {
    const std::string in = WriteFile(
        "saved.pt7",
        "quorvel 40.000000 4.500000 0.000000 0.000000 12.500000 10.000000 2.000000 3.000000 "
        "25.000000 0.000000 5.750000 2.500000 10.000000 0.000000 0.000000 0.000000 0.000000 "
        "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
        "0.000000 0.000000 ");
    const ProcessResult result = Cli({"show", in});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<std::string> view = Lines(result.out);
    EXPECT_EQ(view.size(), 25u);
    EXPECT_THAT(view, IsSupersetOf({"OvertimeHours\t04.50", "HourlyRate\t12.50", "FilingStatus\t2",
                                    "Allowances\t3", "StateTaxPercent\t05.75", "StraightPay\t00.00",
                                    "NetPay\t00.00"}));
}

TEST_F(CliTest, FormViewIgnoresTheLocale) {
    const std::string in = WriteFile("week.pt7", kWorkedExampleFile);
    const ProcessResult german = Cli({"show", in}, {{"LC_ALL", "de_DE.UTF-8"}});
    EXPECT_EQ(german.exitStatus, 0) << german.err;
    EXPECT_EQ(Lines(german.out), kWorkedExampleView);
}
}  // namespace
