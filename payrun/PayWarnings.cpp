#include "payrun/PayWarnings.h"

#include <array>
#include <charconv>

namespace {
// The shortest text that reads back as `value`, as a clerk would write it.
std::string Shortest(double value) {
    std::array<char, 32> text{};
    const std::to_chars_result end = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), end.ptr};
}
}  // namespace

void AddPayWarnings(const TValueTable& values, std::vector<std::string>& warnings) {
    const double hours = values[StraightHours] + values[OvertimeHours] + values[HolidayHours] +
                         values[VacationSickHours];
    if (hours > HoursInAWeek)
        warnings.push_back("the week's hours add up to " + Shortest(hours) + ", more than the " +
                           Shortest(HoursInAWeek) + " a week has");
    if (hours != 0 && values[HourlyRate] == 0)
        warnings.push_back(Shortest(hours) + " hours at an HourlyRate of 0 earn nothing");
    if (values[NetPay] < 0)
        warnings.push_back("the NetPay is " + Shortest(values[NetPay]) + ", below zero");
}
