#pragma once
// The days the Federal Reserve settles entries: Monday to Friday, but for
// its eleven holidays. A holiday on a Sunday closes the Monday after; one on
// a Saturday closes nothing, the Friday before stays open.
//
//   date ─▶ IsBankDay ─▶ the effective entry date allowed or refused

#include "bankfile/BankDate.h"

// 0 for Sunday up to 6 for Saturday, of the proleptic Gregorian calendar.
int DayOfWeek(const BankDate& date);

// Whether `date` is a valid day of its month.
bool IsCalendarDay(const BankDate& date);

// Whether the Federal Reserve is closed on `date` for a holiday (a Sunday's
// moved to the Monday after).
bool IsFedHoliday(const BankDate& date);

// Whether entries settle on `date`: a weekday that is no holiday.
bool IsBankDay(const BankDate& date);
