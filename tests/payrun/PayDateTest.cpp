/*
 * Checks that a pay date is taken only as a full YYYY-MM-DD text naming a real calendar day. Each
 * case goes through ReadPayDate once: a good text must fill day, month and year, and a bad one
 * must return the problem that quotes it.
 */
#include <gtest/gtest.h>

#include <string>

#include "payrun/PayDate.h"

namespace {
struct DateCase {
    const char* Name;
    const char* Text;
    bool IsDate;
    // In the order day, month, year, the reverse of the text. It is left empty for refused texts,
    // where it is not compared.
    TDate Date;
};

class PayDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(PayDate, IsReadStrictly) {
    const DateCase& c = GetParam();
    // No valid date has a zero in any field, so a field that was not filled in fails its
    // comparison.
    TDate date{0, 0, 0};
    const Problem problem = ReadPayDate(c.Text, date);
    if (!c.IsDate) {
        ASSERT_TRUE(problem);
        // The text is quoted unchanged, so a blank before or after the date can be seen in the
        // message.
        EXPECT_EQ(*problem, "--date: \"" + std::string(c.Text) + "\" is not a date (YYYY-MM-DD)");
        // What a refused text leaves in date is not checked.
        return;
    }
    ASSERT_FALSE(problem) << *problem;
    EXPECT_EQ(date.Day, c.Date.Day);
    EXPECT_EQ(date.Month, c.Date.Month);
    EXPECT_EQ(date.Year, c.Date.Year);
}

// The days follow the Gregorian leap rule: 2000 is divisible by 400 and has a 29 February, while
// 1900 is divisible only by 100 and has none. Years run from 1 to 9999. The shape is fixed as
// well: "2026-01-+1" has the right length and a lenient number parser would read its day as 1, but
// a sign is not a digit. "2026-12-18 " fails because the whole text must be the date.
INSTANTIATE_TEST_SUITE_P(
    Payrun, PayDate,
    ::testing::Values(DateCase{"WeekEnding", "2026-12-18", true, {18, 12, 2026}},
                      DateCase{"FirstDayOfTheYear", "2026-01-01", true, {1, 1, 2026}},
                      DateCase{"LastDayOfTheYear", "2026-12-31", true, {31, 12, 2026}},
                      DateCase{"LeapDay", "2028-02-29", true, {29, 2, 2028}},
                      DateCase{"LeapDayOfACenturyByFourHundred", "2000-02-29", true, {29, 2, 2000}},
                      DateCase{"FirstYear", "0001-01-01", true, {1, 1, 1}},
                      DateCase{"LastYear", "9999-12-31", true, {31, 12, 9999}},
                      DateCase{"ThirtiethOfApril", "2026-04-30", true, {30, 4, 2026}},
                      DateCase{"FebruaryThirtieth", "2026-02-30", false, {}},
                      DateCase{"LeapDayOfAPlainYear", "2026-02-29", false, {}},
                      DateCase{"LeapDayOfACentury", "1900-02-29", false, {}},
                      DateCase{"AprilThirtyFirst", "2026-04-31", false, {}},
                      DateCase{"ThirteenthMonth", "2026-13-01", false, {}},
                      DateCase{"MonthZero", "2026-00-10", false, {}},
                      DateCase{"DayZero", "2026-01-00", false, {}},
                      DateCase{"YearZero", "0000-01-01", false, {}},
                      DateCase{"ShortFields", "26-1-1", false, {}},
                      DateCase{"UnpaddedMonth", "2026-1-01", false, {}},
                      DateCase{"FiveDigitYear", "12026-01-01", false, {}},
                      DateCase{"Letters", "tomorrow", false, {}},
                      DateCase{"LettersInTheDay", "2026-01-0x", false, {}},
                      DateCase{"SignedDay", "2026-01-+1", false, {}},
                      DateCase{"SlashesForDashes", "2026/01/01", false, {}},
                      DateCase{"DayFirst", "18-12-2026", false, {}},
                      DateCase{"TrailingBlank", "2026-12-18 ", false, {}},
                      DateCase{"LeadingBlank", " 2026-12-18", false, {}},
                      DateCase{"Empty", "", false, {}}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
