// A file name or a cell in a message: quoted, with every byte that could
// break the line or reach the terminal as a control shown as an escape, and
// a cell cut short.

#include <gmock/gmock.h>

#include <string>

#include "CliFixture.h"

namespace {
struct QuotingCase {
    const char* Name;
    std::string Text;   // the bytes as given
    std::string Shown;  // as the message shows them, between the quotes
};

const std::vector<QuotingCase> KEscapes = {
    {"LineFeed", "a\nb", "a\\nb"},
    {"CarriageReturn", "a\rb", "a\\rb"},
    {"Tab", "a\tb", "a\\tb"},
    {"Escape", "a\x1b[2Jb", "a\\x1b[2Jb"},
    {"Bell", "a\ab", "a\\x07b"},
    {"Delete",
     "a\x7f"
     "b",
     "a\\x7fb"},
    {"DoubleQuote", "a\"b", "a\\\"b"},
    {"Backslash", "a\\b", "a\\\\b"},
    {"C1Control",
     "a\xc2\x9b"
     "b",
     "a\\xc2\\x9bb"},
    {"NotUtf8",
     "a\xff"
     "b",
     "a\\xffb"},
    {"Utf8StaysAsItIs", "caf\xc3\xa9", "caf\xc3\xa9"},
};

class FileNames : public CliTest, public ::testing::WithParamInterface<QuotingCase> {};

TEST_P(FileNames, AreShownEscapedOnOneLine) {
    const std::string path = Path(GetParam().Text);
    const ProcessResult result = Cli({"show", path});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "quorvel-cli: cannot read \"" + scratch_.string() + "/" +
                              GetParam().Shown + "\": No such file or directory\n");
}

INSTANTIATE_TEST_SUITE_P(Cli, FileNames, ::testing::ValuesIn(KEscapes),
                         [](const auto& info) { return std::string(info.param.Name); });

// A cell as the roster holds it, quoted so that any byte fits.
std::string RosterWithRate(const std::string& cell) {
    std::string quoted;
    for (const char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return "StraightHours,HourlyRate\n40,\"" + quoted + "x\"\n";
}

class Cells : public CliTest, public ::testing::WithParamInterface<QuotingCase> {};

// The same escapes as a file name's; "x" makes each cell no number.
TEST_P(Cells, AreShownEscapedAsFileNamesAre) {
    const std::string roster = WriteFile("roster.csv", RosterWithRate(GetParam().Text));
    const ProcessResult result = Cli({"batch", roster});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Err, "quorvel-cli: " + roster + ":2: HourlyRate: \"" + GetParam().Shown +
                              "x\" is not a number\n" + KCheckHint);
}

INSTANTIATE_TEST_SUITE_P(Cli, Cells, ::testing::ValuesIn(KEscapes),
                         [](const auto& info) { return std::string(info.param.Name); });

class RosterNames : public CliTest, public ::testing::WithParamInterface<QuotingCase> {};

// Before ":LINE:" the roster's name has the same escapes, without quotes.
TEST_P(RosterNames, AreShownEscapedBeforeTheLine) {
    const std::string roster = WriteFile(GetParam().Text, "StraightHours,HourlyRate\n40,ten\n");
    const ProcessResult result = Cli({"batch", roster});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Err, "quorvel-cli: " + scratch_.string() + "/" + GetParam().Shown +
                              ":2: HourlyRate: \"ten\" is not a number\n" + KCheckHint);
}

INSTANTIATE_TEST_SUITE_P(Cli, RosterNames, ::testing::ValuesIn(KEscapes),
                         [](const auto& info) { return std::string(info.param.Name); });

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

struct LengthCase {
    const char* Name;
    std::string Cell;
    std::string Shown;  // between the quotes
};

class LongCells : public CliTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(LongCells, AreCutToFortyCharactersWithAnEllipsis) {
    const std::string roster =
        WriteFile("roster.csv", "StraightHours,HourlyRate\n40," + GetParam().Cell + "\n");
    const ProcessResult result = Cli({"batch", roster});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Err, "quorvel-cli: " + roster + ":2: HourlyRate: \"" + GetParam().Shown +
                              "\" is not a number\n" + KCheckHint);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, LongCells,
    ::testing::Values(
        LengthCase{"FortyCharactersStayWhole", Repeated("x", 40), Repeated("x", 40)},
        LengthCase{"FortyOneAreCut", Repeated("x", 41), Repeated("x", 40) + "\xe2\x80\xa6"},
        LengthCase{"AMegabyteIsCut", Repeated("x", 1 << 20), Repeated("x", 40) + "\xe2\x80\xa6"},
        LengthCase{"CutBetweenCharacters", Repeated("\xc3\xa9", 50),
                   Repeated("\xc3\xa9", 40) + "\xe2\x80\xa6"},
        LengthCase{"AnEscapeIsOneCharacter", Repeated("\x1b", 41),
                   Repeated("\\x1b", 40) + "\xe2\x80\xa6"}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
