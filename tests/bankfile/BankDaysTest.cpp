#include <gtest/gtest.h>

#include "bankfile/BankDays.h"

namespace {

struct DayCase {
    const char* Name;
    BankDate Date;
    bool BankDay;
};

const DayCase Days[] = {
    {"an ordinary Tuesday", {2026, 3, 10}, true},
    {"a Saturday", {2026, 3, 14}, false},
    {"a Sunday", {2026, 3, 15}, false},
    {"New Year's Day", {2026, 1, 1}, false},
    {"MLK Day, third Monday of January", {2026, 1, 19}, false},
    {"the Monday before MLK Day", {2026, 1, 12}, true},
    {"Presidents Day, third Monday of February", {2026, 2, 16}, false},
    {"Memorial Day, last Monday of May", {2026, 5, 25}, false},
    {"the Monday a week before Memorial Day", {2026, 5, 18}, true},
    {"Memorial Day in a May of five Mondays", {2027, 5, 31}, false},
    {"Juneteenth on a Friday", {2026, 6, 19}, false},
    {"Juneteenth on a Monday", {2023, 6, 19}, false},
    {"Independence Day on a Saturday leaves the Friday before open", {2026, 7, 3}, true},
    {"Labor Day, first Monday of September", {2026, 9, 7}, false},
    {"Columbus Day, second Monday of October", {2026, 10, 12}, false},
    {"Veterans Day on a Wednesday", {2026, 11, 11}, false},
    {"Thanksgiving, fourth Thursday of November", {2026, 11, 26}, false},
    {"the Friday after Thanksgiving", {2026, 11, 27}, true},
    {"Thanksgiving when November starts on a Thursday", {2029, 11, 22}, false},
    {"Christmas", {2026, 12, 25}, false},
    {"Christmas on a Sunday closes the Monday after", {2022, 12, 26}, false},
    {"New Year's Day on a Sunday closes Monday the 2nd", {2023, 1, 2}, false},
    {"Juneteenth on a Sunday closes Monday the 20th", {2022, 6, 20}, false},
    {"Juneteenth on a Saturday leaves Friday the 18th open", {2027, 6, 18}, true},
    {"New Year's Day on a Saturday leaves December 31 open", {2021, 12, 31}, true},
    {"Veterans Day on a Sunday closes Monday the 12th", {2029, 11, 12}, false},
    {"a Monday after an ordinary Sunday", {2026, 3, 16}, true},
    {"a leap day", {2028, 2, 29}, true},
};

TEST(BankDaysTest, WeekendsAndFedHolidaysAreNoBankDays) {
    for (const DayCase& day : Days) EXPECT_EQ(IsBankDay(day.Date), day.BankDay) << day.Name;
}

TEST(BankDaysTest, DayOfWeekAcrossCenturiesAndLeapYears) {
    EXPECT_EQ(DayOfWeek({2000, 2, 29}), 2);
    EXPECT_EQ(DayOfWeek({1900, 3, 1}), 4);
    EXPECT_EQ(DayOfWeek({2027, 1, 4}), 1);
    EXPECT_TRUE(IsCalendarDay({2028, 2, 29}));
    EXPECT_FALSE(IsCalendarDay({2027, 2, 29}));
    EXPECT_FALSE(IsCalendarDay({2027, 4, 31}));
    EXPECT_FALSE(IsCalendarDay({2027, 13, 1}));
}

}  // namespace
