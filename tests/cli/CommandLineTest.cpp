// Options as getopt_long has them: a value after "=" or joined to a short
// option, long names shortened, options anywhere, "--" before operands that
// start with "-"; and batch's --map and --carry as the request holds them.

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "CliFixture.h"
#include "FolderRun.h"
#include "cli/Arguments.h"

using ::testing::ElementsAre;
using ::testing::Field;

namespace {
// Name becomes the end of the test's name, so it must be unique within the suite and made of
// characters GoogleTest accepts there.
struct SpellingCase {
    const char* Name;
    std::vector<std::string> Arguments;
    std::vector<std::string> SameAs;  // the plain spelling of the same command line
};

class Spellings : public CliTest, public ::testing::WithParamInterface<SpellingCase> {};

TEST_P(Spellings, DoWhatThePlainSpellingDoes) {
    // The plain spelling is run as the reference. Its success is asserted first, because two runs
    // that fail alike would also have equal output.
    const ProcessResult plain = Cli(GetParam().SameAs);
    const ProcessResult result = Cli(GetParam().Arguments);
    ASSERT_EQ(plain.ExitStatus, 0) << plain.Err;
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out, plain.Out);
}

// Each pair differs in one point of spelling. "--form" works because getopt_long accepts a
// shortened long name as long as it fits one option; a new option starting with "form" could make
// it ambiguous and break this case.
INSTANTIATE_TEST_SUITE_P(
    Cli, Spellings,
    ::testing::Values(SpellingCase{"ValueAfterEquals",
                                   {"calc", "--format=json", "HourlyRate=10"},
                                   {"calc", "--format", "json", "HourlyRate=10"}},
                      SpellingCase{"ShortenedLongName",
                                   {"calc", "--form", "csv", "HourlyRate=10"},
                                   {"calc", "--format", "csv", "HourlyRate=10"}},
                      SpellingCase{
                          "OptionBeforeOperands",
                          {"calc", "--format", "json", "StraightHours=1", "HourlyRate=10"},
                          {"calc", "StraightHours=1", "HourlyRate=10", "--format", "json"}},
                      SpellingCase{"AssignmentAfterDoubleDash",
                                   {"calc", "--format", "csv", "--", "HourlyRate=10"},
                                   {"calc", "--format", "csv", "HourlyRate=10"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CliTest, ShortOptionTakesAJoinedValue) {
    const std::string out = Path("week.pt7");
    // Gives a single argument such as "-o/tmp/x/week.pt7", with no space between the option and
    // its value.
    const ProcessResult result = Cli({"calc", "-o" + out, "StraightHours=40"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_TRUE(std::filesystem::exists(out));
}

TEST_F(CliTest, DoubleDashReadsAFileNamedLikeAnOption) {
    WriteFile("-x.PT7", KWorkedExampleFile);
    // The full path starts with "/", not "-", so this run needs no "--" and serves as the
    // reference. The second run has to start inside the scratch folder for the bare name "-x.PT7"
    // to find the same file.
    const ProcessResult named = Cli({"show", Path("-x.PT7")});
    const ProcessResult result =
        RunInFolder(scratch_.string(), "", {QUORVEL_CLI, "show", "--", "-x.PT7"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Out, named.Out);
}

// Either spelling of an option's value reaches the run.
TEST_F(CliTest, MapAndCarryReachTheRunInEitherSpelling) {
    // This roster already calls its column HourlyRate and needs no options. The mapped one has the
    // same row under the heading Rate, so equal output shows that --map took effect and that
    // --carry=Name changed nothing here.
    const ProcessResult plain =
        Cli({"batch", WriteFile("plain.csv", "Name,StraightHours,HourlyRate\nLee,40,10\n")});
    const std::string roster = WriteFile("mapped.csv", "Name,StraightHours,Rate\nLee,40,10\n");
    const ProcessResult result = Cli({"batch", roster, "--map", "Rate=HourlyRate", "--carry=Name"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Out, plain.Out);
}

// A map is split at its last "=", so a column's own name may hold one: "Pay=Rate=OtherPay" is
// column "Pay=Rate" and input "OtherPay". Both options may be repeated, and the order given is
// kept whichever spelling each one uses.
TEST(Arguments, MapAndCarryAreKeptInTheirOrder) {
    const ParsedArguments parsed =
        ParseArguments({"batch", "roster.csv", "--map", "Rate=HourlyRate", "--carry", "Shift",
                        "--map=Pay=Rate=OtherPay", "--carry=Dept"});
    // The message is dereferenced only when the assertion fails, which is when there is one.
    ASSERT_FALSE(parsed.Error) << *parsed.Error;
    EXPECT_THAT(
        parsed.Request.ColumnMaps,
        ElementsAre(
            AllOf(Field(&ColumnMap::Column, "Rate"), Field(&ColumnMap::Input, "HourlyRate")),
            AllOf(Field(&ColumnMap::Column, "Pay=Rate"), Field(&ColumnMap::Input, "OtherPay"))));
    EXPECT_THAT(parsed.Request.CarriedColumns, ElementsAre("Shift", "Dept"));
}

// getopt_long keeps its scan position in variables of the whole process, so a second parse must
// begin by resetting it. The second command line also has to show the default text format, not the
// json of the first.
TEST(Arguments, ParsingTwiceInOneProcessStartsAfresh) {
    const ParsedArguments first = ParseArguments({"calc", "-o", "a.pt7", "--format=json"});
    const ParsedArguments second = ParseArguments({"calc", "-ob.pt7"});
    ASSERT_FALSE(first.Error);
    ASSERT_FALSE(second.Error);
    EXPECT_EQ(second.Request.Output, "b.pt7");
    EXPECT_EQ(second.Request.Format, OutputFormat::Text);
}
}  // namespace
