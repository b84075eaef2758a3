#include <gmock/gmock.h>

#include "CliFixture.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {
struct HelpCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* firstLine;
    const char* mentions;
};

class Help : public CliTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(Help, GoesToStandardOutput) {
    const ProcessResult result = Cli(GetParam().arguments);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_THAT(result.out, StartsWith(std::string(GetParam().firstLine) + "\n"));
    EXPECT_THAT(result.out, HasSubstr(GetParam().mentions));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Help,
    ::testing::Values(
        HelpCase{"Tool", {"--help"}, "usage: quorvel-cli COMMAND [ARGUMENTS]", "report FILE"},
        HelpCase{"ToolShort", {"-h"}, "usage: quorvel-cli COMMAND [ARGUMENTS]", "Exit status"},
        HelpCase{"CalcListsEveryName",
                 {"calc", "--help"},
                 "usage: quorvel-cli calc [FILE] [NAME=VALUE ...] [-o OUT]",
                 "HolidayHoursWorked WithholdingWages\n"},
        HelpCase{"CalcHelpWinsOverWork",
                 {"calc", "StraightHours=40", "-h"},
                 "usage: quorvel-cli calc [FILE] [NAME=VALUE ...] [-o OUT]",
                 "-o OUT"},
        HelpCase{"Show", {"show", "-h"}, "usage: quorvel-cli show FILE", "25 lines"},
        HelpCase{"Report",
                 {"report", "--help"},
                 "usage: quorvel-cli report FILE [--comment TEXT] [--pdf OUT]",
                 "at most 179 characters"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliOutput, UnwritableStandardOutputIsAFailure) {
    const ProcessResult result =
        RunProcess({"sh", "-c", std::string("'") + QUORVEL_CLI + "' --help > /dev/full"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "quorvel-cli: the output could not be written\n");
}
}  // namespace
