/*
 * Checks ReadSpreadsheetNumber, which takes a text and the unit expected of it, against two
 * tables. For accepted texts, ReadNumber reads the plain equivalent and both results must agree in
 * value and sign, so the plain reader sets the standard. For refused texts, the call must return
 * false and leave the output variable as it was. The unit takes part in the verdict: "3.07%" is a
 * number under Percent, while "3%" is none under Dollars.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ReadNumber.h"
#include "engine/SpreadsheetNumber.h"

namespace {

// The unit permits its mark without demanding it: "24.03" under Dollars reads the same as
// "$24.03".
struct Shown {
    const char* Text;
    NumberUnit Unit;
    const char* Plain;  // the plain cell it must read as, bit for bit
};

// Each cell reads exactly as its plain number does, so that a row pays as
// the same row written plainly.
TEST(SpreadsheetNumberTest, ShownNumbersReadAsTheirPlainNumbers) {
    constexpr NumberUnit Dollars = NumberUnit::Dollars;
    constexpr NumberUnit Percent = NumberUnit::Percent;
    constexpr NumberUnit None = NumberUnit::None;
    // Parentheses stand for a minus: "($1,234.50)" loses its dollar sign and comma and must equal
    // "-1234.50".
    const Shown cases[] = {
        {"$24.03", Dollars, "24.03"},
        {"1,234.50", None, "1234.50"},
        {"1,234.50", Dollars, "1234.50"},
        {"$1,234.50", Dollars, "1234.50"},
        {"12,345,678.9", None, "12345678.9"},
        {"999,999,999,999,999", None, "999999999999999"},
        {"1,000", Percent, "1000"},
        {"(12.50)", None, "-12.50"},
        {"($12.50)", Dollars, "-12.50"},
        {"($1,234.50)", Dollars, "-1234.50"},
        {"-$12.50", Dollars, "-12.50"},
        {"+$12.50", Dollars, "12.50"},
        {"$-12.50", Dollars, "-12.50"},
        {"-1,234", None, "-1234"},
        {"3.07%", Percent, "3.07"},
        {"-3.07%", Percent, "-3.07"},
        {"(3.07%)", Percent, "-3.07"},
        {"100%", Percent, "100"},
        {"(0.00)", Dollars, "-0.00"},
        {"$.50", Dollars, ".50"},
        {"$1e3", Dollars, "1e3"},
        {" \t$24.03 ", Dollars, "24.03"},
        {"$ 24.03", Dollars, "24.03"},
        {"-$ 12.50", Dollars, "-12.50"},
        {"( $12.50 )", Dollars, "-12.50"},
        {"3.07 %", Percent, "3.07"},
        {"24.03", Dollars, "24.03"},
        {"-0.1", Percent, "-0.1"},
    };
    for (const Shown& shown : cases) {
        double expected = 0;
        // An assertion, because without a readable plain number there is nothing to compare with.
        ASSERT_TRUE(ReadNumber(shown.Plain, expected)) << shown.Plain;
        // No row expects 99, so a call that returned true without storing a result would fail
        // below.
        double value = 99;
        ASSERT_TRUE(ReadSpreadsheetNumber(shown.Text, shown.Unit, value))
            << '"' << shown.Text << '"';
        // Zero and negative zero compare equal with ==, so the sign bit is checked separately:
        // "(0.00)" must give -0.0, as "-0.00" does.
        EXPECT_EQ(std::signbit(value), std::signbit(expected)) << shown.Text;
        EXPECT_EQ(value, expected) << '"' << shown.Text << '"';
    }
}

// A mark of the other unit, commas out of their groups, a decimal comma, a
// second sign or a mark out of place is no number; the value stays.
TEST(SpreadsheetNumberTest, AnyOtherTextIsNoNumber) {
    struct Refused {
        const char* Text;
        NumberUnit Unit;
    };
    // Some rows differ only slightly from accepted ones: "- $12.50" has its space after the minus,
    // whereas "-$ 12.50" has it after the dollar sign and is read.
    const Refused cases[] = {
        {"3%", NumberUnit::Dollars},
        {"3%", NumberUnit::None},
        {"$3.07", NumberUnit::Percent},
        {"$3.07%", NumberUnit::Percent},
        {"$40", NumberUnit::None},
        {"1,23.4", NumberUnit::None},
        {"1234,567", NumberUnit::None},
        {",123", NumberUnit::None},
        {"1,", NumberUnit::None},
        {"1,,234", NumberUnit::None},
        {"1,2345", NumberUnit::None},
        {"0,500", NumberUnit::None},
        {"12,50", NumberUnit::Dollars},
        {"1.234,50", NumberUnit::Dollars},
        {"1.234,567", NumberUnit::None},
        {"1e1,000", NumberUnit::None},
        {"(-12.50)", NumberUnit::None},
        {"(+12.50)", NumberUnit::None},
        {"-(12.50)", NumberUnit::None},
        {"(12.50", NumberUnit::None},
        {"12.50)", NumberUnit::None},
        {"-$-12.50", NumberUnit::Dollars},
        {"($-12.50)", NumberUnit::Dollars},
        {"$(12.50)", NumberUnit::Dollars},
        {"- $12.50", NumberUnit::Dollars},
        {"$$12", NumberUnit::Dollars},
        {"12$", NumberUnit::Dollars},
        {"%3", NumberUnit::Percent},
        {"3%%", NumberUnit::Percent},
        {"(3.07)%", NumberUnit::Percent},
        {"$", NumberUnit::Dollars},
        {"()", NumberUnit::None},
        {"%", NumberUnit::Percent},
        {"$ ", NumberUnit::Dollars},
        {"1, 234", NumberUnit::None},
        {"$inf", NumberUnit::Dollars},
        {"$1e400", NumberUnit::Dollars},
        {"ten", NumberUnit::None},
        {"", NumberUnit::None},
    };
    for (const Refused& shown : cases) {
        // No row contains a number equal to 7, so storing even a partial result, such as the 3 of
        // "3%", would show.
        double value = 7;
        EXPECT_FALSE(ReadSpreadsheetNumber(shown.Text, shown.Unit, value))
            << '"' << shown.Text << '"';
        EXPECT_EQ(value, 7) << '"' << shown.Text << '"';
    }
}

}  // namespace
