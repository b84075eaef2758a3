#include <gmock/gmock.h>

#include <ctime>
#include <filesystem>

#include "CliFixture.h"

using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {
// The report's date text for the local date now: "05 SEPT 1995 ".
std::string TodaysDateText() {
    static const char* const KMonths[] = {"JAN", "FEB", "MAR",  "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEPT", "OCT", "NOV", "DEC"};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string day = std::to_string(local.tm_mday);
    // A day below 10 gets a zero in front, tm_year counts from 1900, and the trailing blank is
    // part of the report's text.
    return (day.size() == 1 ? "0" + day : day) + " " + KMonths[local.tm_mon] + " " +
           std::to_string(local.tm_year + 1900) + " ";
}

// Title, date, the 33 report lines and "Comment:" come before the comment's lines.
constexpr std::size_t KFirstCommentLine = 36;

TEST_F(CliTest, ReportListsEveryTextInDrawingOrder) {
    const std::string in = WriteFile("week.pt7", KWorkedExampleFile);
    // The date is taken before and after the run, since midnight may pass in between; either one
    // is accepted.
    const std::string before = TodaysDateText();
    // A 72-character comment: broken after the blank at index 59, trailing blanks kept.
    const std::string comment = std::string(59, 'a') + " " + std::string(10, 'b') + " ";
    const ProcessResult result = Cli({"report", in, "--comment", comment});
    const std::string after = TodaysDateText();
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Err, "");

    const std::vector<std::string> lines = Lines(result.Out);
    // Indexes 0 to 35 are the fixed lines, so the comment's two lines are 36 and 37.
    ASSERT_EQ(lines.size(), KFirstCommentLine + 2);
    EXPECT_EQ(lines[0], "Quorvel Report");
    EXPECT_THAT(lines[1], AnyOf(before, after));
    EXPECT_EQ(lines[2], "    Hours Worked");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], " 1. Straight Hours - 40.00");
    EXPECT_EQ(lines[15], " 9. Non-Taxable Deductions ($/%) - 20.00 / 5.00");
    EXPECT_EQ(lines[18], "   Taxes Paid");
    // This caption has no blank after its dash, unlike that of Net Pay; code that reads the
    // listing must take both forms.
    EXPECT_EQ(lines[32], "21. Other Pay -0.00");
    EXPECT_EQ(lines[34], "23. Net Pay - 399.58");
    EXPECT_EQ(lines[35], "Comment:");
    EXPECT_EQ(lines[36], std::string(59, 'a') + " ");
    EXPECT_EQ(lines[37], std::string(10, 'b') + " ");
}

TEST_F(CliTest, ReportTakesTheLongestComment) {
    const std::string in = WriteFile("week.pt7", KWorkedExampleFile);
    std::string comment;
    // Builds 179 characters, 162 two-byte letters and 17 blanks, one in each tenth place. That
    // makes 341 bytes, so a limit counted in bytes would be reached much sooner than one in
    // characters.
    for (int i = 0; i < 179; ++i) comment += i % 10 == 9 ? " " : "\xC3\xA9";
    const ProcessResult result = Cli({"report", in, "--comment", comment});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const std::vector<std::string> lines = Lines(result.Out);
    ASSERT_EQ(lines.size(), KFirstCommentLine + 3);
    // Joined again, the three lines must give the whole comment: a break drops no blank.
    EXPECT_EQ(lines[36] + lines[37] + lines[38], comment);
}

TEST_F(CliTest, ReportListingIgnoresTheLocale) {
    const std::string in = WriteFile("week.pt7", KWorkedExampleFile);
    const std::vector<std::string> arguments{"report", in, "--comment", "Paid 1.5 h extra"};
    const ProcessResult plain = Cli(arguments);
    // German writes a decimal comma, so a listing formatted by the locale would differ from the
    // plain one.
    const ProcessResult german =
        Cli(arguments, {{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}});
    ASSERT_EQ(plain.ExitStatus, 0) << plain.Err;
    ASSERT_EQ(german.ExitStatus, 0) << german.Err;
    EXPECT_EQ(german.Out, plain.Out);
}

// The PDF is written under a German locale: Qt takes the locale from the
// environment, and the numbers must still keep their point. Qt's notes about
// the missing runtime folder stay off standard error.
TEST_F(CliTest, ReportPdfReadsBack) {
    const std::string in = WriteFile("week.pt7", KWorkedExampleFile);
    const std::string pdf = Path("week.pdf");
    const ProcessResult result =
        Cli({"report", in, "--comment", "Checked by the night shift", "--pdf", pdf},
            {{"LC_ALL", "de_DE.UTF-8"}, {"XDG_RUNTIME_DIR", ""}});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "");
    EXPECT_THAT(ReadFile(pdf), StartsWith("%PDF"));

    const ProcessResult text = RunProcess({"pdftotext", "-layout", pdf, "-"});
    ASSERT_EQ(text.ExitStatus, 0) << text.Err;
    EXPECT_THAT(text.Out, HasSubstr("Quorvel Report"));
    EXPECT_THAT(text.Out, HasSubstr("23. Net Pay - 399.58"));
    EXPECT_THAT(text.Out, HasSubstr("Checked by the night shift"));
}

TEST_F(CliTest, ReportPdfIntoMissingFolderFails) {
    const std::string in = WriteFile("week.pt7", KWorkedExampleFile);
    const std::string pdf = Path("no-such-folder/week.pdf");
    const ProcessResult result = Cli({"report", in, "--pdf", pdf});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_THAT(result.Err, HasSubstr("quorvel-cli: "));
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// A pay file may hold "inf" or "nan" (the reader takes what %lf takes), but
// a report has no text for them: it refuses, naming the slot, and writes no
// PDF.
TEST_F(CliTest, ReportRefusesAValueThatIsNotFinite) {
    const std::string in = WriteFile("week.pt7", "quorvel 40 0 0 0 20 0 1 0 0 0 0 0 0 0 0 0 0 inf");
    const std::string pdf = Path("week.pdf");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"report", in}, {"report", in, "--pdf", pdf}}) {
        const ProcessResult result = Cli(arguments);
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "quorvel-cli: " + in +
                                  ": the report cannot be printed: StraightPay is not a finite "
                                  "number\n");
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}
}  // namespace
