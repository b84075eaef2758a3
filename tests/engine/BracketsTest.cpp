/*
 * Checks the two withholding functions against tables of wages and expected tax. Each function
 * reads the withholding wages from a value table and writes the income tax back into it, so one
 * pair of parameterized tests serves both: one compares amounts, the other looks for jumps at the
 * bounds. NaN and infinite wages have a test of their own.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Brackets.h"
#include "engine/ValueTable.h"

namespace {

struct WageCase {
    const char* Name;
    double Wage;
    double Tax;
};

struct TableCase {
    const char* Name;
    void (*Taxes)(TValueTable&);
    std::array<double, 5> Bounds;
    std::vector<WageCase> Wages;
    friend void PrintTo(const TableCase& c, std::ostream* os) { *os << c.Name; }
};

// The amounts build up row by row. For Single at 1000, 426 * 0.15 = 63.90 up to 476, 523 * 0.28 =
// 146.44 up to 999 and 1 * 0.31 above that make 210.65.
const TableCase Tables[] = {
    {"Single",
     SingleTaxes,
     {50, 476, 999, 2295, 4960},
     {
         {"Negative", -100, 0},
         {"Zero", 0, 0},
         {"BelowFirstBound", 40, 0},
         {"AtFirstBound", 50, 0},
         {"FirstTaxedRow", 100, 7.50},
         {"AtTopOfFirstTaxedRow", 476, 63.90},
         {"JustOver476", 476.01, 63.9028},
         {"AtTop999", 999, 210.34},
         {"Over999", 1000, 210.65},
         {"AtTop2295", 2295, 612.10},
         {"AtTop4960", 4960, 1571.50},
         {"LastRow", 5000, 1587.34},
     }},
    {"Married",
     MarriedTaxes,
     {123, 828, 1664, 2839, 5011},
     {
         {"Negative", -5, 0},
         {"AtFirstBound", 123, 0},
         {"FirstTaxedRow", 200, 11.55},
         {"AtTop828", 828, 105.75},
         {"AtTop1664", 1664, 339.83},
         {"AtTop2839", 2839, 704.08},
         {"AtTop5011", 5011, 1486.00},
         {"LastRow", 6000, 1877.644},
         {"WorkedExample", 517.12, 59.118},
     }},
};

class WithholdingTableTest : public testing::TestWithParam<TableCase> {};

TEST_P(WithholdingTableTest, WithholdsTheAmountOfTheWagesRow) {
    TValueTable week{};
    for (const WageCase& c : GetParam().Wages) {
        SCOPED_TRACE(c.Name);
        week[WithholdingWages] = c.Wage;
        // No expected amount is negative, so -1 shows up a function that leaves the tax unwritten,
        // above all where 0 is due.
        week[IncomeTax] = -1;
        GetParam().Taxes(week);
        EXPECT_NEAR(week[IncomeTax], c.Tax, 1e-9);
    }
}

// The withheld amount rises without a jump across every bound.
TEST_P(WithholdingTableTest, NoJumpAcrossBounds) {
    TValueTable week{};
    for (double bound : GetParam().Bounds) {
        week[WithholdingWages] = bound;
        GetParam().Taxes(week);
        const double atBound = week[IncomeTax];
        // At the steepest rate in the tables, 0.396, a step of 1e-6 adds about 4e-7, inside the
        // tolerance of 1e-6. A gap of even a cent between two rows would exceed it.
        week[WithholdingWages] = bound + 1e-6;
        GetParam().Taxes(week);
        EXPECT_NEAR(week[IncomeTax], atBound, 1e-6) << bound;
    }
}

INSTANTIATE_TEST_SUITE_P(Brackets, WithholdingTableTest, testing::ValuesIn(Tables),
                         [](const testing::TestParamInfo<TableCase>& info) {
                             return std::string(info.param.Name);
                         });

// NaN and minus infinity give no tax, while plus infinity gives an infinite one. The last call
// must also overwrite the infinity left by the call before it.
TEST(BracketsTest, NonFiniteWages) {
    TValueTable week{};
    week[WithholdingWages] = std::numeric_limits<double>::quiet_NaN();
    SingleTaxes(week);
    EXPECT_EQ(week[IncomeTax], 0);
    week[WithholdingWages] = std::numeric_limits<double>::infinity();
    MarriedTaxes(week);
    EXPECT_EQ(week[IncomeTax], std::numeric_limits<double>::infinity());
    week[WithholdingWages] = -std::numeric_limits<double>::infinity();
    SingleTaxes(week);
    EXPECT_EQ(week[IncomeTax], 0);
}

}  // namespace
