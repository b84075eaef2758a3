#include "bankfile/BankDays.h"

namespace {
constexpr int Sunday = 0;
constexpr int Monday = 1;
constexpr int Thursday = 4;
constexpr int Saturday = 6;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// The day of the month of the `nth` `weekday` of `month`.
int NthWeekday(int year, int month, int weekday, int nth) {
    const int first = DayOfWeek({year, month, 1});
    return 1 + (weekday - first + 7) % 7 + 7 * (nth - 1);
}

int LastWeekday(int year, int month, int weekday) {
    const int last = DaysInMonth(year, month);
    return last - (DayOfWeek({year, month, last}) - weekday + 7) % 7;
}

// The holidays fixed to a day of the month, which move off a Sunday.
bool IsFixedHoliday(int month, int day) {
    return (month == 1 && day == 1) || (month == 6 && day == 19) || (month == 7 && day == 4) ||
           (month == 11 && day == 11) || (month == 12 && day == 25);
}

bool IsFloatingHoliday(const BankDate& date) {
    const int y = date.Year;
    switch (date.Month) {
        case 1:
            return date.Day == NthWeekday(y, 1, Monday, 3);
        case 2:
            return date.Day == NthWeekday(y, 2, Monday, 3);
        case 5:
            return date.Day == LastWeekday(y, 5, Monday);
        case 9:
            return date.Day == NthWeekday(y, 9, Monday, 1);
        case 10:
            return date.Day == NthWeekday(y, 10, Monday, 2);
        case 11:
            return date.Day == NthWeekday(y, 11, Thursday, 4);
        default:
            return false;
    }
}
}  // namespace

int DayOfWeek(const BankDate& date) {
    // Sakamoto's rule.
    constexpr int Offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int year = date.Month < 3 ? date.Year - 1 : date.Year;
    return (year + year / 4 - year / 100 + year / 400 + Offsets[date.Month - 1] + date.Day) % 7;
}

bool IsCalendarDay(const BankDate& date) {
    return date.Year >= 1 && date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
           date.Day <= DaysInMonth(date.Year, date.Month);
}

bool IsFedHoliday(const BankDate& date) {
    const int weekday = DayOfWeek(date);
    if (weekday == Sunday || weekday == Saturday) return false;
    if (IsFixedHoliday(date.Month, date.Day) || IsFloatingHoliday(date)) return true;
    // A Sunday's holiday is kept on the Monday; a Saturday's on no day.
    // No fixed holiday is a month's last day, so the Sunday is in the month.
    return weekday == Monday && date.Day > 1 && IsFixedHoliday(date.Month, date.Day - 1);
}

bool IsBankDay(const BankDate& date) {
    const int weekday = DayOfWeek(date);
    return weekday != Sunday && weekday != Saturday && !IsFedHoliday(date);
}
