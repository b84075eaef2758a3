/*
 * Checks how --comment templates become the comments on pay reports. {Column} takes a cell of the
 * row, and doubled braces stand for single ones. Successful runs are judged by the text of the PDF
 * pages or of the printed report. Refused runs are table-driven: one test builds the command line
 * for either batch or report, then compares the error text and looks for output files that should
 * not exist.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliFixture.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {
constexpr const char* KRoster =
    "Name,Id,StraightHours,HourlyRate,Comment\n"
    "\"Smith, J.\",E-17, 40 ,10,\n"
    "Lee,E-18,38.5,22,Own words {Name}\n";

// A row without a Comment cell gets --comment filled from its cells; a
// Comment cell is taken as it stands, braces and all.
TEST_F(CliTest, BatchFillsTheCommentFromEachRow) {
    const std::string roster = WriteFile("roster.csv", KRoster);
    const std::string reports = Path("reports.pdf");
    const ProcessResult result =
        Cli({"batch", roster, "-o", Path("out.csv"), "--pdf", reports, "--comment",
             "{Name}, employee {Id}, {StraightHours} h, {{paid}}"},
            {{"XDG_RUNTIME_DIR", ""}});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    // The quotes of the name and the spaces around 40 are gone, and "{{paid}}" has become
    // "{paid}".
    EXPECT_THAT(PdfPageText(reports, 1), HasSubstr("Smith, J., employee E-17, 40 h, {paid}"));
    const std::string second = PdfPageText(reports, 2);
    EXPECT_THAT(second, HasSubstr("Own words {Name}"));
    // "employee" occurs in the template but not in Lee's row, so its absence shows that the
    // template was not added to a comment already there.
    EXPECT_THAT(second, Not(HasSubstr("employee")));
}

// The first of Arguments is the command, which also decides the input file and whether -o is
// passed. Then is both the enum and the field of that type; its values are written
// TemplateErrorCase::Nothing and so on.
struct TemplateErrorCase {
    const char* Name;
    std::vector<std::string> Arguments;  // after the command and its file
    // What follows the message: the usage line after an argument error, the
    // hint that --check lists every problem after a row's error.
    enum Then { Nothing, UsageLine, CheckHint } Then;
    const char* Message;  // after "quorvel-cli: ", ROSTER for the roster's name
};

class CommentTemplateError : public CliTest,
                             public ::testing::WithParamInterface<TemplateErrorCase> {};

// Refused before any output, whatever --pdf would write.
TEST_P(CommentTemplateError, StopsTheRunBeforeAnyOutput) {
    const TemplateErrorCase& c = GetParam();
    const bool report = c.Arguments.front() == "report";
    const std::string file =
        report ? WriteFile("week.pt7", KWorkedExampleFile) : WriteFile("roster.csv", KRoster);
    // The command line is put together as command, input file, --pdf, then -o for batch, then the
    // rest of the case's arguments. Naming the outputs in the scratch folder is what lets the
    // checks at the end look for them.
    std::vector<std::string> arguments{c.Arguments.front(), file, "--pdf", Path("out.pdf")};
    if (!report) arguments.insert(arguments.end(), {"-o", Path("out.csv")});
    arguments.insert(arguments.end(), c.Arguments.begin() + 1, c.Arguments.end());
    const ProcessResult result = Cli(arguments, {{"XDG_RUNTIME_DIR", ""}});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Out, "");
    std::string message = c.Message;
    // The roster's path differs on each run, so the table holds a placeholder. One replacement is
    // enough, as no message names the roster twice.
    if (const std::size_t at = message.find("ROSTER"); at != std::string::npos)
        message.replace(at, 6, file);
    const std::vector<std::string> lines = Lines(result.Err);
    // Must be an ASSERT: it guards the indexing of lines[0] and lines[1] below. Of a usage line
    // only the presence is checked, not the wording.
    ASSERT_EQ(lines.size(), c.Then == TemplateErrorCase::Nothing ? 1u : 2u) << result.Err;
    EXPECT_EQ(lines[0], "quorvel-cli: " + message);
    if (c.Then == TemplateErrorCase::CheckHint) {
        // Lines drops the line end that KCheckHint includes, so it is added back.
        EXPECT_EQ(lines[1] + "\n", KCheckHint);
    }
    EXPECT_FALSE(std::filesystem::exists(Path("out.pdf")));
    EXPECT_FALSE(std::filesystem::exists(Path("out.csv")));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CommentTemplateError,
    ::testing::Values(
        TemplateErrorCase{"UnknownColumn",
                          {"batch", "--comment", "{Name}, employee {Nmae}"},
                          TemplateErrorCase::Nothing,
                          "ROSTER:1: --comment: the roster has no column \"Nmae\""},
        TemplateErrorCase{"UnknownColumnWithoutReports",
                          {"batch", "--comment=x {Dept}"},
                          TemplateErrorCase::Nothing,
                          "ROSTER:1: --comment: the roster has no column \"Dept\""},
        TemplateErrorCase{"UnknownColumnEscaped",
                          {"batch", "--comment", "{\x1b[2J}"},
                          TemplateErrorCase::Nothing,
                          "ROSTER:1: --comment: the roster has no column \"\\x1b[2J\""},
        TemplateErrorCase{"UnclosedBrace",
                          {"batch", "--comment", "{Name"},
                          TemplateErrorCase::UsageLine,
                          "--comment: \"{\" at byte 1 opens a placeholder that is not closed "
                          "(\"{{\" is a brace)"},
        TemplateErrorCase{"LoneClosingBrace",
                          {"batch", "--comment", "Week 51 :}"},
                          TemplateErrorCase::UsageLine,
                          "--comment: \"}\" at byte 10 closes no placeholder (\"}}\" is a brace)"},
        TemplateErrorCase{"EmptyPlaceholder",
                          {"batch", "--comment", "{}"},
                          TemplateErrorCase::UsageLine,
                          "--comment: \"{}\" at byte 1 names no column"},
        TemplateErrorCase{"FilledPastTheLimit",
                          {"batch", "--comment", "{Name}" + std::string(171, 'x')},
                          TemplateErrorCase::CheckHint,
                          "ROSTER:2: --comment: the comment has 180 characters; at most 179 fit "
                          "on the report"},
        TemplateErrorCase{"PlainTextPastTheLimit",
                          {"batch", "--comment", std::string(360, '{')},
                          TemplateErrorCase::UsageLine,
                          "the comment has 180 characters; at most 179 fit on the report"},
        TemplateErrorCase{"ReportHasNoColumns",
                          {"report", "--comment", "Week of {Name}"},
                          TemplateErrorCase::UsageLine,
                          "--comment: a pay file has no column \"Name\" (\"{{\" is a brace)"},
        TemplateErrorCase{"ReportBraceUnclosed",
                          {"report", "--comment", "a {"},
                          TemplateErrorCase::UsageLine,
                          "--comment: \"{\" at byte 3 opens a placeholder that is not closed "
                          "(\"{{\" is a brace)"}),
    [](const auto& info) { return std::string(info.param.Name); });

// In a report, doubled braces are braces, as in batch.
TEST_F(CliTest, ReportCommentUndoublesBraces) {
    const std::string in = WriteFile("week.pt7", KWorkedExampleFile);
    // Single braces would be refused here, since a pay file has no column "Name"; the doubled ones
    // must be recognized before any lookup of columns.
    const ProcessResult result = Cli({"report", in, "--comment", "{{Name}} stays"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(Lines(result.Out).back(), "{Name} stays");
}
}  // namespace
