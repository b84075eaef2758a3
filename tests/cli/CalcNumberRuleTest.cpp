// calc NAME=VALUE reads its value by the roster's rule: the same texts pay
// the same, and the same texts are refused with the same words.

#include <gmock/gmock.h>

#include <string>

#include "CliFixture.h"

namespace {
struct NumberCase {
    // Ends the test's name, where GoogleTest takes letters and digits but no blanks or
    // punctuation, and no name twice.
    const char* Name;
    std::string Text;
    const char* Shown;  // as the message quotes it; nullptr when it is a number
};

class NumberRule : public CliTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberRule, IsTheRostersForCalc) {
    const NumberCase& c = GetParam();
    std::string cell;
    // Doubles each double quote, because the cell stands in quotes in the roster. The quotes let a
    // comma, a line break or outer blanks through as part of one cell, as in "18,50".
    for (const char ch : c.Text) cell += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    const std::string roster =
        WriteFile("roster.csv", "StraightHours,HourlyRate\n40,\"" + cell + "\"\n");
    const ProcessResult calc =
        Cli({"calc", "StraightHours=40", "HourlyRate=" + c.Text, "--format", "csv"});
    const ProcessResult batch = Cli({"batch", roster});
    if (!c.Shown) {
        EXPECT_EQ(calc.ExitStatus, 0) << calc.Err;
        EXPECT_EQ(batch.ExitStatus, 0) << batch.Err;
        // The header and one row are what both commands must print, and the rows are compared as
        // text, so a different amount or layout fails. The sizes are asserted first because [1]
        // would read past the end of a shorter list.
        ASSERT_EQ(Lines(calc.Out).size(), 2u);
        ASSERT_EQ(Lines(batch.Out).size(), 2u);
        EXPECT_EQ(Lines(calc.Out)[1], Lines(batch.Out)[1]);
        return;
    }
    const std::string message = std::string("HourlyRate: ") + c.Shown + " is not a number\n";
    EXPECT_EQ(calc.ExitStatus, 2);
    EXPECT_EQ(calc.Out, "");
    EXPECT_EQ(calc.Err,
              "quorvel-cli: " + message +
                  "usage: quorvel-cli calc [FILE] [NAME=VALUE ...] [--format FORMAT] [-o OUT]\n");
    EXPECT_EQ(batch.ExitStatus, 2);
    EXPECT_EQ(batch.Err, "quorvel-cli: " + roster + ":2: " + message + KCheckHint);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, NumberRule,
    ::testing::Values(
        NumberCase{"Decimal", "18.50", nullptr}, NumberCase{"LeadingPoint", ".5", nullptr},
        NumberCase{"Exponent", "1.85e1", nullptr}, NumberCase{"Signed", "+18", nullptr},
        NumberCase{"BlanksAroundIt", " \t18.5 ", nullptr}, NumberCase{"EmptyIsZero", "", nullptr},
        NumberCase{"OnlyBlanksAreZero", "  ", nullptr},
        NumberCase{"DecimalComma", "18,50", "\"18,50\""}, NumberCase{"Word", "ten", "\"ten\""},
        NumberCase{"TextAfterTheNumber", "7 hours", "\"7 hours\""},
        NumberCase{"Infinity", "inf", "\"inf\""},
        NumberCase{"ExponentWithoutDigits", "1e", "\"1e\""},
        NumberCase{"TwoSigns", "--5", "\"--5\""}, NumberCase{"Hexadecimal", "0x10", "\"0x10\""},
        NumberCase{"LineBreakInside", "1\n2", "\"1\\n2\""}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
