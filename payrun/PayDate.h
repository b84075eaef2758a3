#pragma once
// The date a run's pages bear when it is given (batch and report --date):
// YYYY-MM-DD, read the same under every locale.

#include <string>
#include <string_view>

#include "payrun/Problem.h"
#include "report/Report.h"

// Reads `text` as a date of the Gregorian calendar, four digits of year
// (0001-9999), two of month and two of day, into `date`. Returns why it is
// no such date, if it is not.
Problem ReadPayDate(std::string_view text, TDate& date);

// `date` as ReadPayDate reads it: "2026-12-18".
std::string PayDateText(const TDate& date);
