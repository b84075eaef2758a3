// Which separator a window proposes for a roster, from its first line.

#include <gtest/gtest.h>

#include <string>

#include "payrun/DelimiterGuess.h"

namespace {
struct GuessCase {
    const char* Name;
    std::string Start;
    char Delimiter;
};

class DelimiterGuessTest : public testing::TestWithParam<GuessCase> {};

TEST_P(DelimiterGuessTest, ProposesTheSeparator) {
    EXPECT_EQ(LikelyDelimiter(GetParam().Start), GetParam().Delimiter);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DelimiterGuessTest,
    testing::Values(GuessCase{"Commas", "Id,Name,StraightHours\n1,Lee,40\n", ','},
                    GuessCase{"Semicolons", "Id;Name;StraightHours\r\n1;Lee;40\r\n", ';'},
                    GuessCase{"Tabs", "Id\tName\tStraightHours\n", '\t'},
                    GuessCase{"SemicolonsWithACommaInAName", "Id;Name, as written;Dept\n", ';'},
                    GuessCase{"CommasQuotedAreCells", "\"Name, first\";\"Rate, per hour\";Dept\n",
                              ';'},
                    GuessCase{"DoubledQuoteStaysInside", "\"Say \"\"a,b,c\"\"\";Id\n", ';'},
                    GuessCase{"QuotedLineBreakIsInTheRecord", "\"Notes\n;;;\",Id,Name\n", ','},
                    GuessCase{"LaterLinesDoNotCount", "Id,Name\n1;2;3;4;5\n", ','},
                    GuessCase{"TieIsTheComma", "Id;Name,Dept\n", ','},
                    GuessCase{"TabsOutnumberCommas", "Name\tNotes, misc\tHours\n", '\t'},
                    GuessCase{"OneColumn", "Name\nLee\n", ','}, GuessCase{"Empty", "", ','},
                    GuessCase{"Utf8ByteOrderMark", "\xEF\xBB\xBFId;Name\n", ';'}),
    [](const testing::TestParamInfo<GuessCase>& info) { return info.param.Name; });
}  // namespace
