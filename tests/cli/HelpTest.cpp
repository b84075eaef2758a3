#include <gmock/gmock.h>

#include "CliFixture.h"

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {
struct HelpCase {
    const char* Name;
    std::vector<std::string> Arguments;
    const char* FirstLine;
    const char* Mentions;
};

class Help : public CliTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(Help, GoesToStandardOutput) {
    const ProcessResult result = Cli(GetParam().Arguments);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_THAT(result.Out, StartsWith(std::string(GetParam().FirstLine) + "\n"));
    EXPECT_THAT(result.Out, HasSubstr(GetParam().Mentions));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Help,
    ::testing::Values(
        HelpCase{"Tool", {"--help"}, "usage: quorvel-cli COMMAND [ARGUMENTS]", "report FILE"},
        HelpCase{"ToolShort", {"-h"}, "usage: quorvel-cli COMMAND [ARGUMENTS]", "Exit status"},
        HelpCase{"CalcListsEveryName",
                 {"calc", "--help"},
                 "usage: quorvel-cli calc [FILE] [NAME=VALUE ...] [--format FORMAT] [-o OUT]",
                 "HolidayHoursWorked WithholdingWages\n"},
        HelpCase{"CalcHelpWinsOverWork",
                 {"calc", "StraightHours=40", "-h"},
                 "usage: quorvel-cli calc [FILE] [NAME=VALUE ...] [--format FORMAT] [-o OUT]",
                 "-o OUT"},
        HelpCase{"Show",
                 {"show", "-h"},
                 "usage: quorvel-cli show FILE [--format FORMAT]",
                 "json  one object"},
        HelpCase{"Diff", {"diff", "--help"}, "usage: quorvel-cli diff A B", "2 trouble"},
        HelpCase{"Batch",
                 {"batch", "-", "--help"},
                 "usage: quorvel-cli batch ROSTER [-o RESULTS] [--pdf REPORTS] [--comment TEXT] "
                 "[OPTION...]",
                 "one page per row"},
        HelpCase{"BatchRegister",
                 {"batch", "--help"},
                 "usage: quorvel-cli batch ROSTER [-o RESULTS] [--pdf REPORTS] [--comment TEXT] "
                 "[OPTION...]",
                 "  --group-by COLUMN\n"},
        HelpCase{"BatchFilesPerEmployee",
                 {"batch", "--pdf-each", "{Id}.pdf", "--help"},
                 "usage: quorvel-cli batch ROSTER [-o RESULTS] [--pdf REPORTS] [--comment TEXT] "
                 "[OPTION...]",
                 "Files of those names are replaced, as -o"},
        HelpCase{"BatchCheck",
                 {"batch", "--check", "-", "--help"},
                 "usage: quorvel-cli batch ROSTER [-o RESULTS] [--pdf REPORTS] [--comment TEXT] "
                 "[OPTION...]",
                 "usage: quorvel-cli batch --check ROSTER [--strict] [--key COLUMN]\n"},
        HelpCase{"BookTellsEveryCommand",
                 {"book", "--help"},
                 "usage: quorvel-cli book COMMAND BOOK [OPTION...]",
                 "usage: quorvel-cli book week variance BOOK (--week ID | --date DATE) "
                 "[--threshold PERCENT] [-o FILE]\n"},
        HelpCase{"BookWeekClose",
                 {"book", "week", "close", "x.qbook", "-h"},
                 "usage: quorvel-cli book week close BOOK (--week ID | --date DATE) "
                 "[--accept-warnings]",
                 "closing is final"},
        HelpCase{"Report",
                 {"report", "--help"},
                 "usage: quorvel-cli report FILE [--comment TEXT] [--pdf OUT]",
                 "at most 179 characters"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CliOutput, VersionIsOneLineOfTheProjectsVersion) {
    for (const char* option : {"--version", "--vers"}) {
        const ProcessResult result = RunProcess({QUORVEL_CLI, option});
        EXPECT_EQ(result.ExitStatus, 0) << option;
        EXPECT_EQ(result.Err, "") << option;
        EXPECT_EQ(result.Out, "quorvel-cli " QUORVEL_VERSION "\n") << option;
    }
}

// Qt is loaded only by the helper that draws.
TEST(CliOutput, ToolLinksNoQtLibrary) {
    const ProcessResult ldd = RunProcess({"ldd", QUORVEL_CLI});
    ASSERT_EQ(ldd.ExitStatus, 0) << ldd.Err;
    EXPECT_THAT(ldd.Out, HasSubstr("libstdc++"));
    EXPECT_THAT(ldd.Out, Not(HasSubstr("libQt")));
}

TEST(CliOutput, UnwritableStandardOutputIsAFailure) {
    const ProcessResult result =
        RunProcess({"sh", "-c", std::string("'") + QUORVEL_CLI + "' --help > /dev/full"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "quorvel-cli: cannot write standard output: No space left on device\n");
}
}  // namespace
