// The warnings of a paid row, on value tables set slot by slot: each rule
// fires at its edge and not before, and rules add up on one row.

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ValueTable.h"
#include "payrun/PayWarnings.h"

namespace {
struct WarningCase {
    const char* Name;
    std::vector<std::pair<int, double>> Values;
    std::vector<std::string> Warnings;
};

class PayWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(PayWarnings, AreThoseOfTheValues) {
    TValueTable values{};
    for (const auto& [slot, value] : GetParam().Values) values[slot] = value;
    std::vector<std::string> warnings{"kept"};
    AddPayWarnings(values, warnings);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), GetParam().Warnings.begin(), GetParam().Warnings.end());
    EXPECT_EQ(warnings, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PayWarnings,
    ::testing::Values(
        WarningCase{"AnOrdinaryWeek",
                    {{StraightHours, 40}, {OvertimeHours, 5}, {HourlyRate, 18.5}, {NetPay, 600}},
                    {}},
        WarningCase{"NothingAtAll", {}, {}},
        WarningCase{"ExactlyAWeekOfHours",
                    {{StraightHours, 100},
                     {OvertimeHours, 40},
                     {HolidayHours, 20},
                     {VacationSickHours, 8},
                     {HourlyRate, 10}},
                    {}},
        WarningCase{"MoreHoursThanAWeekHas",
                    {{StraightHours, 100},
                     {OvertimeHours, 40},
                     {HolidayHours, 20},
                     {VacationSickHours, 8.5},
                     {HourlyRate, 10}},
                    {"the week's hours add up to 168.50, more than the 168 a week has"}},
        WarningCase{"DoubleTimeAndHolidayWorkedAreNotExtraHours",
                    {{StraightHours, 160},
                     {DoubleTimeHours, 40},
                     {HolidayHoursWorked, 40},
                     {HourlyRate, 10}},
                    {}},
        WarningCase{"HoursAtZeroRate",
                    {{StraightHours, 40}},
                    {"40.00 hours at an HourlyRate of 0 earn nothing"}},
        WarningCase{"OnlySickHoursAtZeroRate",
                    {{VacationSickHours, 7.5}},
                    {"7.50 hours at an HourlyRate of 0 earn nothing"}},
        WarningCase{"ARateWithoutHours", {{HourlyRate, 20}}, {}},
        WarningCase{"NegativeNetPay",
                    {{StraightHours, 1}, {HourlyRate, 10}, {NetPay, -12.5}},
                    {"the NetPay is -12.50, below zero"}},
        WarningCase{"NetPayAsTheStubPrintsIt",
                    {{StraightHours, 1}, {HourlyRate, 10}, {NetPay, -1560.0440507499989}},
                    {"the NetPay is -1560.04, below zero"}},
        WarningCase{"ZeroNetPay", {{StraightHours, 1}, {HourlyRate, 10}, {NetPay, 0}}, {}},
        WarningCase{
            "EveryRuleOnOneRow",
            {{StraightHours, 200}, {NetPay, -0.01}},
            {"the week's hours add up to 200.00, more than the 168 a week has",
             "200.00 hours at an HourlyRate of 0 earn nothing", "the NetPay is -.01, below zero"}}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
