// Carried cells and printed amounts as JSON Lines writes them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "payrun/JsonText.h"

namespace {
struct StringCase {
    const char* Name;
    std::string Text;
    // Tells a refused text from the empty one, whose JSON is a pair of quotes.
    std::optional<std::string> Json;  // none: refused as not UTF-8
};

class JsonStrings : public testing::TestWithParam<StringCase> {};

TEST_P(JsonStrings, AreEscapedOrRefused) {
    std::string json;
    const bool written = AppendJsonString(json, GetParam().Text);
    // Fatal, so that Json is dereferenced below only when it holds a value.
    ASSERT_EQ(written, GetParam().Json.has_value());
    // After a refusal the contents of json are left unchecked; only the false result counts.
    if (written) {
        EXPECT_EQ(json, *GetParam().Json);
    }
}

// Valid UTF-8 passes through byte for byte, while quotes, backslashes and control bytes are
// escaped, 0x7F among them although JSON would allow it bare. The explicit length of 6 keeps the
// final NUL in the text. The refused ones each break UTF-8 differently: "\xC0\xAF" spells a slash
// in two bytes where one is enough, "\xED\xA0\x80" encodes half of a surrogate pair, and
// "\xE2\x82" is the euro sign without its third byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStrings,
    testing::Values(StringCase{"Plain", "Smith, J.", "\"Smith, J.\""},
                    StringCase{"Empty", "", "\"\""},
                    StringCase{"QuotesAndBackslash", "a \"b\" \\c", R"("a \"b\" \\c")"},
                    StringCase{"LineBreaksAndTab", "l1\r\nl2\tx", R"("l1\r\nl2\tx")"},
                    StringCase{"OtherControlBytes", std::string("\x01\x1b\b\f\x7f\0", 6),
                               R"("\u0001\u001b\b\f\u007f\u0000")"},
                    StringCase{"Utf8KeptAsItIs", "M\xC3\xBCller \xE2\x82\xAC \xF0\x9F\x98\x80",
                               "\"M\xC3\xBCller \xE2\x82\xAC \xF0\x9F\x98\x80\""},
                    StringCase{"Latin1Byte", "M\xFCller", std::nullopt},
                    StringCase{"LoneContinuationByte", "a\x80", std::nullopt},
                    StringCase{"OverlongSlash", "\xC0\xAF", std::nullopt},
                    StringCase{"Surrogate", "\xED\xA0\x80", std::nullopt},
                    StringCase{"CutAtTheEnd", "\xE2\x82", std::nullopt}),
    [](const testing::TestParamInfo<StringCase>& info) { return info.param.Name; });

struct PrintedCase {
    const char* Name;
    const char* Printed;  // as the report prints it
    const char* Json;
};

class PrintedNumbers : public testing::TestWithParam<PrintedCase> {};

// The amount is handled as text and not converted to a number, so "0.00" keeps both zeros and no
// digit is rounded again.
TEST_P(PrintedNumbers, KeepTheReportsDigits) {
    std::string json;
    AppendJsonPrinted(json, GetParam().Printed);
    EXPECT_EQ(json, GetParam().Json);
}

// Only what JSON forbids is altered. A number needs a digit before its point, so "-.05" becomes
// "-0.05" with the zero after the sign, and it may not end in a point, so "12345679." loses it.
// JSON has no infinities or NaN, so those become null.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintedNumbers,
    testing::Values(PrintedCase{"Cents", "518.77", "518.77"}, PrintedCase{"Zero", "0.00", "0.00"},
                    PrintedCase{"Negative", "-12.50", "-12.50"},
                    PrintedCase{"BelowOne", ".50", "0.50"},
                    PrintedCase{"NegativeBelowOne", "-.05", "-0.05"},
                    PrintedCase{"EightWholeDigits", "12345679.", "12345679"},
                    PrintedCase{"Exponent", "1.23456e8", "1.23456e8"},
                    PrintedCase{"ExponentWithoutPoint", "1e100", "1e100"},
                    PrintedCase{"WholeNumber", "2", "2"}, PrintedCase{"NotANumber", "nan", "null"},
                    PrintedCase{"NegativeInfinity", "-inf", "null"}),
    [](const testing::TestParamInfo<PrintedCase>& info) { return info.param.Name; });
}  // namespace
