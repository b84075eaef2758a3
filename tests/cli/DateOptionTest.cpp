/*
 * Checks that --date sets the date printed on reports, both for a single pay file and on each page
 * of a batch PDF, and that bad dates stop the run. The valid dates are given as YYYY-MM-DD and
 * looked for as day, month in capitals and year. The refused ones share one test that puts a
 * nonexistent input file into the command line.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "CliFixture.h"

using ::testing::HasSubstr;

namespace {
// The report's second text is its date.
TEST_F(CliTest, ReportIsDatedByDate) {
    const std::string in = WriteFile("week.pt7", KWorkedExampleFile);
    const ProcessResult result = Cli({"report", in, "--date", "2026-12-18"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const std::vector<std::string> lines = Lines(result.Out);
    ASSERT_GE(lines.size(), 2u);
    // The comparison is exact, including the space that ends the date.
    EXPECT_EQ(lines[1], "18 DEC 2026 ");
}

TEST_F(CliTest, BatchPagesAreDatedByDate) {
    // Two rows make two pages, so the loop below would notice a date printed on the first page
    // alone. 2028 is a leap year, which makes 29 February a valid date.
    const std::string roster =
        WriteFile("roster.csv", "Name,StraightHours,HourlyRate\nAda,40,10\nBob,1,1\n");
    const std::string reports = Path("reports.pdf");
    const ProcessResult result =
        Cli({"batch", roster, "--pdf", reports, "--date=2028-02-29", "-o", Path("out.csv")},
            {{"XDG_RUNTIME_DIR", ""}});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    for (const char* page : {"1", "2"}) {
        const ProcessResult text =
            RunProcess({"pdftotext", "-layout", "-f", page, "-l", page, reports, "-"});
        ASSERT_EQ(text.ExitStatus, 0) << text.Err;
        EXPECT_THAT(text.Out, HasSubstr("29 FEB 2028")) << "page " << page;
    }
}

// Arguments leaves out the input file, which the test inserts after the command.
struct BadDateCase {
    const char* Name;
    std::vector<std::string> Arguments;
    const char* Message;
};

class BadDate : public CliTest, public ::testing::WithParamInterface<BadDateCase> {};

// Refused before any file is read or written.
TEST_P(BadDate, IsAUsageError) {
    std::vector<std::string> arguments = GetParam().Arguments;
    // Gives, for instance, "report", the missing path, "--date", "26-1-1". If the file were opened
    // before the date was checked, the error would be about the file and the message comparison
    // would fail.
    arguments.insert(arguments.begin() + 1, Path("missing"));
    const ProcessResult result = Cli(arguments);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Out, "");
    // at() throws on empty error output, which fails the test instead of reading past the end.
    // Later lines are not compared.
    EXPECT_EQ(Lines(result.Err).at(0), std::string("quorvel-cli: ") + GetParam().Message);
    EXPECT_FALSE(std::filesystem::exists(Path("out.pdf")));
}

// The cases cover a day and a month out of range, fields that are too short, and text that is no
// date, whose tab must appear in the message as a backslash and "t". In GivenTwice both dates are
// valid, so the repetition alone is refused. calc does not know the option at all.
INSTANTIATE_TEST_SUITE_P(
    Cli, BadDate,
    ::testing::Values(
        BadDateCase{"FebruaryThirtieth",
                    {"batch", "--date", "2026-02-30", "--pdf", "out.pdf"},
                    "--date: \"2026-02-30\" is not a date (YYYY-MM-DD)"},
        BadDateCase{"ThirteenthMonth",
                    {"report", "--date", "2026-13-01"},
                    "--date: \"2026-13-01\" is not a date (YYYY-MM-DD)"},
        BadDateCase{"ShortFields",
                    {"report", "--date=26-1-1"},
                    "--date: \"26-1-1\" is not a date (YYYY-MM-DD)"},
        BadDateCase{"Letters",
                    {"batch", "--date", "next\tfriday"},
                    "--date: \"next\\tfriday\" is not a date (YYYY-MM-DD)"},
        BadDateCase{"GivenTwice",
                    {"report", "--date", "2026-12-18", "--date", "2026-12-25"},
                    "--date is given twice"},
        BadDateCase{"NotForCalc", {"calc", "--date", "2026-12-18"}, "unknown option \"--date\""}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
