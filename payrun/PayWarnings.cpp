#include "payrun/PayWarnings.h"

#include <string>

#include "engine/TextRules.h"

namespace {
// Hours and amounts as the stub prints them, so that a warning names the
// figure the clerk sees there: "-1560.04", not the double behind it.
std::string Printed(int slot, double value) { return ReportValueText(slot, value); }
}  // namespace

void AddPayWarnings(const TValueTable& values, std::vector<std::string>& warnings) {
    const double hours = values[StraightHours] + values[OvertimeHours] + values[HolidayHours] +
                         values[VacationSickHours];
    if (hours > HoursInAWeek)
        warnings.push_back("the week's hours add up to " + Printed(StraightHours, hours) +
                           ", more than the " + std::to_string(static_cast<int>(HoursInAWeek)) +
                           " a week has");
    if (hours != 0 && values[HourlyRate] == 0)
        warnings.push_back(Printed(StraightHours, hours) +
                           " hours at an HourlyRate of 0 earn nothing");
    if (values[NetPay] < 0)
        warnings.push_back("the NetPay is " + Printed(NetPay, values[NetPay]) + ", below zero");
}
