/*
 * Checks the rule that reads a number from the start of a text: leading white space, a sign,
 * digits with a point, and an exponent. Reading stops at the first character that does not fit,
 * and a text without a leading number gives 0 rather than an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/ParseValue.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(ParseValueTest, ReadsTheLeadingDecimalNumber) {
    struct Case {
        const char* Name;
        // A std::string rather than a char pointer, since one case holds a NUL character and
        // others are built from 400 digits.
        std::string Text;
        double Value;
    };
    // Two literals are split on purpose: written in one piece, "\xa0" would take the following
    // digits into its hex escape, and "\0" would take the 4 into an octal one. An exponent counts
    // only if it has digits, so "5e+x" is 5.
    const Case cases[] = {
        {"FieldZero", "00.00", 0},
        {"FieldValue", "12.50", 12.5},
        {"Empty", "", 0},
        {"StopsAtComma", "7,5", 7},
        {"StopsAtLetter", "7abc", 7},
        {"LeadingPoint", ".5", 0.5},
        {"TrailingPoint", "12345679.", 12345679},
        {"PlusSign", "+3.25", 3.25},
        {"MinusSign", "-12.50", -12.5},
        {"LeadingCWhiteSpace", " \t\n\v\f\r42", 42},
        {"NonBreakingSpaceIsNotWhiteSpace",
         "\xa0"
         "42",
         0},
        {"BlankAfterSign", "- 5", 0},
        {"DoubleSign", "+-5", 0},
        {"SignAlone", "-", 0},
        {"PointAlone", ".", 0},
        {"SignAndPoint", "-.", 0},
        {"Letters", "abc", 0},
        {"Exponent", "1.23456e8", 123456000},
        {"UpperCaseExponent", "2E3", 2000},
        {"NegativeExponent", "5e-1", 0.5},
        {"PlusExponent", "5e+2", 500},
        {"ExponentWithoutDigits", "5e", 5},
        {"ExponentSignWithoutDigits", "5e+x", 5},
        {"ExponentAfterLeadingPoint", ".5e1", 5},
        {"SecondPointStops", "1.2.3", 1.2},
        {"HexIsNotRead", "0x1A", 0},
        {"InfinityIsNotRead", "inf", 0},
        {"NegativeInfinityIsNotRead", "-infinity", 0},
        {"NaNIsNotRead", "nan", 0},
        {"Overflow", "1e400", Inf},
        {"NegativeOverflow", "-1e400", -Inf},
        {"OverflowByDigits", std::string(400, '9'), Inf},
        {"OverflowHugeExponent", "1e99999999999999999999", Inf},
        {"Underflow", "1e-400", 0},
        {"UnderflowByLeadingZeros", "0." + std::string(400, '0') + "1", 0},
        {"UnderflowHugeExponent", "1e-99999999999999999999", 0},
        {"LargeMantissaSmallExponent", std::string(400, '9') + "e-500", 1e-100},
        {"Subnormal", "1e-320", 1e-320},
        {"EmbeddedNulStops",
         std::string("3\0"
                     "4",
                     3),
         3},
    };
    // The match is exact, but -0.0 equals 0.0 here, so signs of zero need the next test.
    for (const Case& c : cases) EXPECT_EQ(ParseValue(c.Text), c.Value) << c.Name;
}

TEST(ParseValueTest, SignedZeroAndUnderflowKeepTheSign) {
    EXPECT_TRUE(std::signbit(ParseValue("-0")));
    EXPECT_TRUE(std::signbit(ParseValue("-1e-400")));
    EXPECT_FALSE(std::signbit(ParseValue("1e-400")));
}

// For decimal text the rule is the C library's own conversion.
TEST(ParseValueTest, AgreesWithTheCLibraryOnDecimalText) {
    // Hex, "inf" and "nan" are left out because strtod reads them and ParseValue does not. The
    // value 2.4703282292062328e-324 lies just above half the smallest subnormal and so must round
    // up to it, not down to zero.
    const char* texts[] = {
        "0.1",
        "399.5886",
        "  -43.2378xyz",
        "1e308",
        "1.7976931348623159e308",
        "4.9e-324",
        "2.4703282292062328e-324",
        "123456789012345678901234567890",
        "0.000001234e-5",
        "9.",
    };
    for (const char* text : texts) EXPECT_EQ(ParseValue(text), std::strtod(text, nullptr)) << text;
}

}  // namespace
