// "-" as every input and every output: standard input for FILE and ROSTER,
// standard output for -o and --pdf, and never a file named "-".

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "CliFixture.h"
#include "FolderRun.h"

using ::testing::StartsWith;

namespace {
class StandardStreams : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        payFile_ = WriteFile("week.pt7", KWorkedExampleFile);
    }

    // Every test here ends with this check. It comes before the base TearDown so that it sees the
    // folder as the runs left it, and it is an EXPECT because a failed ASSERT would return and
    // skip the base TearDown.
    void TearDown() override {
        EXPECT_FALSE(std::filesystem::exists(scratch_ / "-")) << "a file named \"-\"";
        CliTest::TearDown();
    }

    // Runs the tool in the scratch folder, reading `input`.
    ProcessResult Piped(const std::string& input, std::vector<std::string> arguments) const {
        // The list is taken by value, so the program's name goes in front of a copy.
        arguments.insert(arguments.begin(), QUORVEL_CLI);
        return RunInFolder(scratch_.string(), input, arguments);
    }

    // The path WriteFile returned. Piped takes it as the file to feed to standard input, while the
    // arguments name the same file as week.pt7.
    std::string payFile_;
};

struct InputCase {
    const char* Name;
    std::vector<std::string> FromStandardInput;  // with "-"
    std::vector<std::string> FromTheFile;        // with the pay file's path
};

class ReadingStandardInput : public StandardStreams,
                             public ::testing::WithParamInterface<InputCase> {};

// The run on the named file sets the expected exit status and output, so neither is written out
// per command. For DiffA, "diff - week.pt7" must match "diff week.pt7 week.pt7". Standard error
// alone has a fixed expectation: nothing.
TEST_P(ReadingStandardInput, IsReadingTheFile) {
    const ProcessResult expected = Piped("", GetParam().FromTheFile);
    std::vector<std::string> arguments = GetParam().FromStandardInput;
    const ProcessResult result = Piped(payFile_, arguments);
    EXPECT_EQ(result.ExitStatus, expected.ExitStatus) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out, expected.Out);
}

// The pay file's path is "week.pt7" in the scratch folder.
INSTANTIATE_TEST_SUITE_P(
    Cli, ReadingStandardInput,
    ::testing::Values(
        InputCase{"Show", {"show", "-"}, {"show", "week.pt7"}},
        InputCase{"Calc", {"calc", "-", "HourlyRate=20"}, {"calc", "week.pt7", "HourlyRate=20"}},
        InputCase{"DiffA", {"diff", "-", "week.pt7"}, {"diff", "week.pt7", "week.pt7"}},
        InputCase{"DiffB", {"diff", "week.pt7", "-"}, {"diff", "week.pt7", "week.pt7"}},
        InputCase{"Report", {"report", "-"}, {"report", "week.pt7"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StandardStreams, StandardInputThatIsNoPayFileSaysSo) {
    const std::string notes = WriteFile("notes.txt", "hello");
    const ProcessResult result = Piped(notes, {"show", "-"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "quorvel-cli: standard input is not a Quorvel pay file\n");
}

TEST_F(StandardStreams, CalcWritesOnlyThePayFileToStandardOutput) {
    // The file saved here is the yardstick for the second run, so the test stops if this run
    // fails. Whole contents are compared: one extra line of text on standard output would fail the
    // test.
    ASSERT_EQ(Piped("", {"calc", "week.pt7", "-o", "saved.pt7"}).ExitStatus, 0);
    const ProcessResult result = Piped("", {"calc", "week.pt7", "-o", "-"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out, ReadFile(Path("saved.pt7")));
}

TEST_F(StandardStreams, ReportWritesItsPdfToStandardOutput) {
    const ProcessResult result = Piped("", {"report", "week.pt7", "--pdf", "-"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    // The PDF header has to be the very first bytes, so a message printed ahead of the reports
    // fails here.
    EXPECT_THAT(result.Out, StartsWith("%PDF-"));
}

TEST_F(StandardStreams, BatchWritesItsReportsToStandardOutput) {
    WriteFile("roster.csv", "Name,StraightHours,HourlyRate\nLee,40,10\n");
    const ProcessResult result =
        Piped("", {"batch", "roster.csv", "-o", "results.csv", "--pdf", "-"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_THAT(result.Out, StartsWith("%PDF-"));
    // One line for the header and one for Lee, the only employee.
    EXPECT_EQ(Lines(ReadFile(Path("results.csv"))).size(), 2u);
}

TEST_F(StandardStreams, BatchReadsTheRosterFromStandardInputAndWritesToAFile) {
    const std::string roster =
        WriteFile("roster.csv", "Name,StraightHours,HourlyRate\nLee,40,10\n");
    // Without -o the results go to standard output; the file must hold the same text when the
    // roster comes in through "-".
    const ProcessResult plain = Piped("", {"batch", "roster.csv"});
    const ProcessResult result = Piped(roster, {"batch", "-", "-o", "results.csv"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(ReadFile(Path("results.csv")), plain.Out);
}
}  // namespace
