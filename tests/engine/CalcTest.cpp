/*
 * Tests the payroll calculation by filling a table of numbered slots, running Calc on it and
 * reading the results back from the same table. The tax and status cases start from the worked
 * week of ExampleWeek and change a few slots; the pay cases start from an all-zero table, so only
 * the slots they list count. Inputs must be set before Calc, which overwrites the result slots and
 * can also rewrite the filing status. Pay amounts are compared exactly, amounts with cents within
 * 1e-9.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Calc.h"
#include "engine/ValueTable.h"
#include "tests/fixtures/ExampleWeek.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class CalcTest : public ::testing::Test {
  protected:
    void SetUp() override { week_ = TValueTable{}; }

    TValueTable week_{};
};

struct ExampleCase {
    const char* Name;
    double FilingStatus;
    double IncomeTax;
    double NetPay;
    // GoogleTest finds this friend by argument-dependent lookup and prints the case name in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.Name; }
};

class WorkedExampleTest : public CalcTest, public ::testing::WithParamInterface<ExampleCase> {};

// The filing status changes only the income tax and so the net pay.
TEST_P(WorkedExampleTest, GivesTheHelpsResults) {
    const ExampleCase& c = GetParam();
    week_ = ExampleWeek(c.FilingStatus);
    EXPECT_EQ(Calc(week_), 0);
    EXPECT_EQ(week_[HolidayPay], 80);
    EXPECT_EQ(week_[StraightPay], 400);
    EXPECT_EQ(week_[OvertimePay], 80);
    EXPECT_EQ(week_[SickVacationPay], 0);
    // A tenth of the 560 made up of holiday, straight and overtime pay; with it the gross pay is
    // 80 + 400 + 80 + 0 + 56 = 616.
    EXPECT_EQ(week_[ShiftPay], 56);
    EXPECT_EQ(week_[GrossPay], 616);
    EXPECT_NEAR(week_[StateTax], 30.80, 1e-9);
    // The base is 616 less 20 and less 5 % of 616 (30.80), so 565.20; 7.65 % of it is 43.2378.
    EXPECT_NEAR(week_[FicaTax], 43.2378, 1e-9);
    EXPECT_NEAR(week_[LocalTax], 6.16, 1e-9);
    // The same base less one allowance: 565.20 - 48.08 = 517.12.
    EXPECT_NEAR(week_[WithholdingWages], 517.12, 1e-9);
    EXPECT_NEAR(week_[IncomeTax], c.IncomeTax, 1e-9);
    EXPECT_NEAR(week_[NetPay], c.NetPay, 1e-9);
    EXPECT_EQ(week_[FilingStatus], c.FilingStatus);
}

INSTANTIATE_TEST_SUITE_P(Calc, WorkedExampleTest,
                         ::testing::Values(ExampleCase{"Single", 1, 75.4136, 399.5886},
                                           ExampleCase{"Married", 2, 59.118, 415.8842}),
                         [](const ::testing::TestParamInfo<ExampleCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique within the suite.
                             return std::string(info.param.Name);
                         });

TEST_F(CalcTest, ZeroRateClearsEveryResultOtherPayIncluded) {
    week_ = ExampleWeek(1);
    week_[HourlyRate] = 0;
    // With no hourly rate this is the only pay left, so a result slot that still took it in would
    // show up as non-zero.
    week_[OtherPay] = 100;
    Calc(week_);
    for (int slot = FirstResult; slot <= LastResult; ++slot)
        EXPECT_EQ(week_[slot], 0) << ValueIndexName(slot);
    // The wage base is not cleared: other pay 100 less 20 and 5 %, less one allowance.
    EXPECT_NEAR(week_[WithholdingWages], 100 - 20 - 5 - 48.08, 1e-9);
}

TEST_F(CalcTest, FilingStatusSelectsTable) {
    struct Case {
        const char* Name;
        double Status;
        // What the slot holds after Calc. It differs from Status only where that is zero, which
        // becomes 1.
        double StoredStatus;
        double IncomeTax;
    };
    // Only the whole part selects the table, yet the slot keeps its fraction: 1.9 is taxed as
    // single and stays 1.9. Apart from zero itself, a status whose whole part is neither 1 nor 2
    // gives no income tax.
    const Case cases[] = {
        {"ZeroCountsAsSingleAndIsStored", 0, 1, 75.4136},
        {"NegativeZeroCountsAsZero", -0.0, 1, 75.4136},
        {"FractionOfSingle", 1.9, 1.9, 75.4136},
        {"FractionOfMarried", 2.5, 2.5, 59.118},
        {"ThreeSelectsNothing", 3, 3, 0},
        {"BelowOneSelectsNothing", 0.5, 0.5, 0},
        {"NegativeSelectsNothing", -1, -1, 0},
        {"HugeSelectsNothing", 1e300, 1e300, 0},
        {"NaNSelectsNothing", NaN, NaN, 0},
        {"InfinitySelectsNothing", std::numeric_limits<double>::infinity(),
         std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        week_ = ExampleWeek(c.Status);
        Calc(week_);
        // NaN is unequal to itself, so EXPECT_EQ could not confirm that it was kept.
        if (std::isnan(c.StoredStatus))
            EXPECT_TRUE(std::isnan(week_[FilingStatus]));
        else
            EXPECT_EQ(week_[FilingStatus], c.StoredStatus);
        EXPECT_NEAR(week_[IncomeTax], c.IncomeTax, 1e-9);
        // A status without a table must clear the income tax alone; the other taxes keep the
        // worked amounts.
        EXPECT_NEAR(week_[StateTax], 30.80, 1e-9);
        EXPECT_NEAR(week_[FicaTax], 43.2378, 1e-9);
        EXPECT_NEAR(week_[LocalTax], 6.16, 1e-9);
    }
}

TEST_F(CalcTest, AllowancesSubtractTheirRow) {
    struct Case {
        const char* Name;
        double Allowances;
        double Subtracted;
    };
    const Case cases[] = {
        {"None", 0, 0},
        {"One", 1, 48.08},
        {"FractionTruncates", 2.9, 96.16},
        {"NegativeFractionTruncatesToZero", -0.5, 0},
        {"Nine", 9, 432.72},
        {"TenIsTheLastRow", 10, 480.80},
        {"ElevenSubtractsNothing", 11, 0},
        {"NegativeSubtractsNothing", -1, 0},
        {"HugeSubtractsNothing", 1e30, 0},
        {"NegativeHugeSubtractsNothing", -1e30, 0},
        {"NaNSubtractsNothing", NaN, 0},
        {"InfinitySubtractsNothing", -std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        week_ = ExampleWeek(1);
        week_[Allowances] = c.Allowances;
        Calc(week_);
        // 565.20 is the base before allowances. Each whole allowance from 0 to 10 takes off 48.08,
        // so 2.9 counts as 2 and leaves 565.20 - 96.16 = 469.04.
        EXPECT_NEAR(week_[WithholdingWages], 565.20 - c.Subtracted, 1e-9);
    }
}

using Slots = std::vector<std::pair<int, double>>;

// A week built from zeros: the slots set, and the slots the calculation gives.
struct PayCase {
    const char* Name;
    Slots Inputs;
    Slots Results;
    friend void PrintTo(const PayCase& c, std::ostream* os) { *os << c.Name; }
};

// Worked holiday hours are part of the holiday hours: 8 with 2 worked pay 60 + 50 = 110. Double
// time is likewise part of overtime, even when it is larger: 5 and 8 hours give (5 - 8) * 1.5 + 8
// * 2 = 11.5 hours of pay.
const PayCase PayCases[] = {
    {"OtherPayEntersGrossPayAndOldResultsAreCleared",
     {{HourlyRate, 10}, {StraightHours, 1}, {OtherPay, 12}, {IncomeTax, 999}, {ShiftPay, 999}},
     {{GrossPay, 22}, {OtherPay, 12}, {IncomeTax, 0}, {ShiftPay, 0}}},
    {"LeftoverDialogAnswersIgnoredWhenTheirHoursAreZero",
     {{HourlyRate, 10}, {HolidayHoursWorked, 4}, {DoubleTimeHours, 3}},
     {{HolidayPay, 0}, {OvertimePay, 0}}},
    {"HolidayHoursWorkedPayTwoAndAHalfTimes",
     {{HourlyRate, 10}, {HolidayHours, 8}, {HolidayHoursWorked, 2}},
     {{HolidayPay, 6 * 10 + 2 * 10 * 2.5}}},
    {"DoubleTimeAboveOvertimeIsNotCorrected",
     {{HourlyRate, 10}, {OvertimeHours, 5}, {DoubleTimeHours, 8}},
     {{OvertimePay, 11.5 * 10}}},
    {"ShiftDifferentialSkipsSickPayAndOtherPay",
     {{HourlyRate, 10},
      {StraightHours, 10},
      {VacationSickHours, 10},
      {OtherPay, 50},
      {ShiftDifferential, 10}},
     {{ShiftPay, 10}, {GrossPay, 100 + 100 + 10 + 50}}},
};

class PayTest : public CalcTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PayTest, GivesThePayOfTheHoursAndRates) {
    for (const auto& [slot, value] : GetParam().Inputs) week_[slot] = value;
    Calc(week_);
    for (const auto& [slot, value] : GetParam().Results)
        EXPECT_EQ(week_[slot], value) << ValueIndexName(slot);
}

INSTANTIATE_TEST_SUITE_P(Calc, PayTest, ::testing::ValuesIn(PayCases),
                         [](const ::testing::TestParamInfo<PayCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(CalcTest, FullNonTaxablePercentEmptiesBothBases) {
    week_ = ExampleWeek(1);
    week_[NonTaxablePercent] = 100;
    week_[NonTaxableDollars] = 0;
    // An allowance or a dollar deduction left in place would push a base below zero instead of
    // leaving it at zero.
    week_[Allowances] = 0;
    Calc(week_);
    EXPECT_EQ(week_[FicaTax], 0);
    EXPECT_EQ(week_[IncomeTax], 0);
    // The non-taxable share uses up the whole gross pay, so the net pay is what the remaining
    // deductions take, as a negative amount.
    EXPECT_NEAR(week_[NetPay], -(week_[StateTax] + week_[TaxableDeductions] + week_[LocalTax]),
                1e-9);
}

TEST_F(CalcTest, DeductionsAboveGrossPayGiveNegativeFicaAndNoIncomeTax) {
    week_ = ExampleWeek(1);
    week_[NonTaxableDollars] = 1000;
    Calc(week_);
    // The base is -414.80 and is not raised to zero, which gives -31.7322; the income tax stops at
    // 0 instead.
    EXPECT_NEAR(week_[FicaTax], (616 - 1000 - 30.80) * 0.0765, 1e-9);
    EXPECT_LT(week_[FicaTax], 0);
    EXPECT_EQ(week_[IncomeTax], 0);
}

}  // namespace
