// The texts of --delimiter and --columns read into what the run takes.

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "payrun/ColumnList.h"
#include "payrun/Delimiter.h"

using ::testing::HasSubstr;

namespace {
struct DelimiterCase {
    const char* Name;
    std::string Text;
    char Delimiter;       // when taken
    const char* Refusal;  // a part of the problem, or nullptr when taken
};

class Delimiters : public testing::TestWithParam<DelimiterCase> {};

TEST_P(Delimiters, AreTakenOrRefused) {
    const DelimiterCase& c = GetParam();
    char delimiter = ',';
    const Problem problem = ReadDelimiter(c.Text, delimiter);
    if (c.Refusal == nullptr) {
        EXPECT_EQ(problem, std::nullopt);
        EXPECT_EQ(delimiter, c.Delimiter);
    } else {
        ASSERT_TRUE(problem);
        EXPECT_THAT(*problem, HasSubstr(c.Refusal));
        EXPECT_EQ(delimiter, ',');
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Delimiters,
    testing::Values(DelimiterCase{"Semicolon", ";", ';', nullptr},
                    DelimiterCase{"Comma", ",", ',', nullptr},
                    DelimiterCase{"Pipe", "|", '|', nullptr},
                    DelimiterCase{"LiteralTab", "\t", '\t', nullptr},
                    DelimiterCase{"EscapedTab", "\\t", '\t', nullptr},
                    DelimiterCase{"TabByName", "tab", '\t', nullptr},
                    DelimiterCase{"Empty", "", 0, "is not one character"},
                    DelimiterCase{"TwoCharacters", ";;", 0, "is not one character"},
                    DelimiterCase{"TwoByteCharacter", "\xC2\xA7", 0, "is not one character"},
                    DelimiterCase{"DoubleQuote", "\"", 0, "quotes cells"},
                    DelimiterCase{"LineFeed", "\n", 0, "ends records"},
                    DelimiterCase{"CarriageReturn", "\r", 0, "ends records"},
                    DelimiterCase{"Space", " ", 0, "is a blank around a number"},
                    DelimiterCase{"Point", ".", 0, "is part of a number"},
                    DelimiterCase{"Minus", "-", 0, "is part of a number"},
                    DelimiterCase{"Digit", "0", 0, "is part of a number"},
                    DelimiterCase{"Letter", "x", 0, "is a letter"},
                    DelimiterCase{"ControlByte", "\x1f", 0, "is not printable punctuation"},
                    DelimiterCase{"Latin1Byte", "\xA7", 0, "is not printable punctuation"}),
    [](const testing::TestParamInfo<DelimiterCase>& info) { return info.param.Name; });

struct ColumnListCase {
    const char* Name;
    std::string Text;
    std::vector<std::string> Names;  // when taken
    const char* Refusal;             // the problem, or nullptr when taken
};

class ColumnLists : public testing::TestWithParam<ColumnListCase> {};

TEST_P(ColumnLists, AreSplitOrRefused) {
    const ColumnListCase& c = GetParam();
    std::vector<std::string> names;
    const Problem problem = ReadColumnList(c.Text, names);
    if (c.Refusal == nullptr) {
        EXPECT_EQ(problem, std::nullopt);
        EXPECT_EQ(names, c.Names);
    } else {
        EXPECT_EQ(problem, c.Refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ColumnLists,
    testing::Values(
        ColumnListCase{"OneName", "NetPay", {"NetPay"}, nullptr},
        ColumnListCase{"OrderKept", "NetPay,Id,GrossPay", {"NetPay", "Id", "GrossPay"}, nullptr},
        ColumnListCase{"BlanksBelongToTheName", " Id", {" Id"}, nullptr},
        ColumnListCase{"QuotedComma", "\"Last, First\",NetPay", {"Last, First", "NetPay"}, nullptr},
        ColumnListCase{"DoubledQuote", "\"a \"\"b\"\"\"", {"a \"b\""}, nullptr},
        ColumnListCase{"Empty", "", {}, "--columns needs at least one column name"},
        ColumnListCase{"EmptyName",
                       "Id,,NetPay",
                       {},
                       "--columns \"Id,,NetPay\" holds an empty name; names are separated by "
                       "single commas"},
        ColumnListCase{"TrailingComma",
                       "Id,",
                       {},
                       "--columns \"Id,\" holds an empty name; names are separated by single "
                       "commas"},
        ColumnListCase{"Twice", "Id,NetPay,Id", {}, "--columns names \"Id\" twice"},
        ColumnListCase{"UnclosedQuote",
                       "\"Id,NetPay",
                       {},
                       "--columns \"\\\"Id,NetPay\": a quoted name must end with a double quote "
                       "before the comma"},
        ColumnListCase{"TextAfterTheQuote",
                       "\"Id\"x",
                       {},
                       "--columns \"\\\"Id\\\"x\": a quoted name must end with a double quote "
                       "before the comma"}),
    [](const testing::TestParamInfo<ColumnListCase>& info) { return info.param.Name; });
}  // namespace
