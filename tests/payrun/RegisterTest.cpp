// The register's totals near what 64 bits hold: a row is refused, naming
// its first amount that cannot be added up, as soon as a sum of the run or
// of its group would overflow, and not before, even once the rows' amounts
// together would reach past the bound while their sums cancel out.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "payrun/Register.h"

namespace {
constexpr std::size_t OtherPayIndex = 15;
static_assert(RegisterSlots[OtherPayIndex] == OtherPay);

struct Row {
    const char* Group;
    double OtherPay;
    double GrossPay;
};

struct OverflowCase {
    const char* Name;
    std::vector<Row> Rows;
    std::size_t FailedRow;  // Rows.size() when every row adds up
    int FailedSlot;
};

class RegisterOverflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(RegisterOverflow, RefusesTheFirstRowThatCannotBeAddedUp) {
    Register totals(0);
    std::int64_t otherPay = 0;  // the run's millionths, added by hand
    std::size_t row = 0;
    for (; row < GetParam().Rows.size(); ++row) {
        const Row& added = GetParam().Rows[row];
        TValueTable values{};
        values[OtherPay] = added.OtherPay;
        values[GrossPay] = added.GrossPay;
        if (totals.AddRow(added.Group, values)) break;
        otherPay += static_cast<std::int64_t>(added.OtherPay) * 1000000;
    }
    EXPECT_EQ(row, GetParam().FailedRow);
    if (row < GetParam().Rows.size()) {
        EXPECT_EQ(totals.FailedSlot(), GetParam().FailedSlot);
        return;
    }
    EXPECT_EQ(totals.Total().Employees, static_cast<long>(row));
    EXPECT_EQ(totals.Total().ExactMillionths[OtherPayIndex], otherPay);
}

constexpr double Most = 9223372036854.0;  // whole dollars below what a total holds

INSTANTIATE_TEST_SUITE_P(
    Register, RegisterOverflow,
    ::testing::Values(
        OverflowCase{"TheRunsSumOverflows", {{"A", 5e12, 0}, {"A", 5e12, 0}}, 1, OtherPay},
        OverflowCase{"TheFirstSlotThatOverflowsIsNamed",
                     {{"A", 5e12, 5e12}, {"B", 5e12, 5e12}},
                     1,
                     OtherPay},
        OverflowCase{"AGroupsSumOverflowsThoughTheRunsDoesNot",
                     {{"A", -5e12, 0}, {"B", 5e12, 0}, {"B", 5e12, 0}},
                     2,
                     OtherPay},
        OverflowCase{"SumsUpToTheBoundAddUp", {{"A", Most - 1, 0}, {"B", 1, 0}}, 2, -1},
        OverflowCase{"AmountsThatCancelOutAddUpPastTheirReach",
                     {{"A", 4e12, 4e12},
                      {"B", -4e12, -4e12},
                      {"A", 4e12, 4e12},
                      {"B", -4e12, -4e12},
                      {"A", -4e12, -4e12},
                      {"B", 4e12, 4e12},
                      {"A", 1, 0}},
                     7,
                     -1},
        OverflowCase{"NotANumberIsNamed",
                     {{"A", 1, 0}, {"A", 1, std::numeric_limits<double>::quiet_NaN()}},
                     1,
                     GrossPay}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
