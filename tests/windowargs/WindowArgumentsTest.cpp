// What a window program makes of its command line before any window: the
// file to open, the help and the version, and every argument it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windowargs/WindowArguments.h"

namespace {
constexpr WindowProgram Program{"quorvel95", "1.0", "usage: quorvel95 [FILE]\n", "Opens FILE.\n"};

struct ArgumentsCase {
    const char* Name;
    std::vector<const char*> Arguments;  // after the program's name
    enum WindowArguments::Kind Kind;
    const char* File;     // for Start
    const char* Message;  // for Refused
};

class WindowArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(WindowArgumentsTest, ReadTheCommandLineAsGnuProgramsDo) {
    std::vector<const char*> argv{"quorvel95"};
    argv.insert(argv.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    const WindowArguments read =
        ReadWindowArguments(Program, static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(read.Kind, GetParam().Kind);
    EXPECT_STREQ(read.File, GetParam().File);
    EXPECT_EQ(read.Message, GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, WindowArgumentsTest,
    testing::Values(
        ArgumentsCase{"NothingOpensTheEmptyWindow", {}, WindowArguments::Start, nullptr, ""},
        ArgumentsCase{"AFileIsOpened", {"week.PT7"}, WindowArguments::Start, "week.PT7", ""},
        ArgumentsCase{"ADashIsAFile", {"-"}, WindowArguments::Start, "-", ""},
        ArgumentsCase{"AfterTwoDashesAnOptionIsAFile",
                      {"--", "--help"},
                      WindowArguments::Start,
                      "--help",
                      ""},
        ArgumentsCase{"Help", {"--help"}, WindowArguments::Help, nullptr, ""},
        ArgumentsCase{
            "HelpAfterAFile", {"week.PT7", "--help"}, WindowArguments::Help, "week.PT7", ""},
        ArgumentsCase{"Version", {"--version"}, WindowArguments::Version, nullptr, ""},
        ArgumentsCase{"UnknownOption",
                      {"--bogus"},
                      WindowArguments::Refused,
                      nullptr,
                      "quorvel95: unknown option \"--bogus\"\n"},
        ArgumentsCase{"AnOptionNameIsEscaped",
                      {"-\x1b[2J"},
                      WindowArguments::Refused,
                      nullptr,
                      "quorvel95: unknown option \"-\\x1b[2J\"\n"},
        ArgumentsCase{"TwoFiles",
                      {"a.PT7", "b.PT7"},
                      WindowArguments::Refused,
                      nullptr,
                      "quorvel95: one file at a time: \"a.PT7\" and \"b.PT7\" were named\n"}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return info.param.Name; });

struct AnswerCase {
    const char* Name;
    WindowArguments Arguments;
    int Status;
    const char* Out;
    const char* Err;
};

class WindowAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(WindowAnswerTest, AnswerOnTheRightStreamWithTheRightStatus) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(AnswerWithoutWindow(Program, GetParam().Arguments), GetParam().Status);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), GetParam().Out);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), GetParam().Err);
}

WindowArguments Refused(const char* message) {
    WindowArguments refused;
    refused.Kind = WindowArguments::Refused;
    refused.Message = message;
    return refused;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WindowAnswerTest,
    testing::Values(
        AnswerCase{"StartSaysNothing", {}, -1, "", ""},
        AnswerCase{"Help",
                   {WindowArguments::Help, nullptr, ""},
                   0,
                   "usage: quorvel95 [FILE]\nOpens FILE.\n",
                   ""},
        AnswerCase{"Version", {WindowArguments::Version, nullptr, ""}, 0, "quorvel95 1.0\n", ""},
        AnswerCase{"RefusedGivesTheReasonAndTheUsage",
                   Refused("quorvel95: unknown option \"--bogus\"\n"), 2, "",
                   "quorvel95: unknown option \"--bogus\"\nusage: quorvel95 [FILE]\n"}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.Name; });
}  // namespace
