// A roster's input cell, read plainly and as a spreadsheet shows numbers:
// which inputs take which mark, and which refusals name the option.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/ValueTable.h"
#include "payrun/InputValue.h"

namespace {
const std::string KHint =
    "; give --spreadsheet-numbers to read numbers as a spreadsheet shows them";

struct CellCase {
    int Slot;
    const char* Cell;
    double Read;  // with --spreadsheet-numbers; NaN: refused with it too
};

constexpr double Refused = std::numeric_limits<double>::quiet_NaN();

class RosterInputs : public ::testing::TestWithParam<CellCase> {};

// A cell the option reads is refused without it by the plain words and the
// option's name; any other refusal keeps the plain words alone.
TEST_P(RosterInputs, ReadAsTheOptionSays) {
    const CellCase& c = GetParam();
    const RosterColumn column{RosterColumn::Input, c.Slot, "Column Of Input"};
    const std::string plainWords =
        std::string("Column Of Input: \"") + c.Cell + "\" is not a number";
    double plain = 7;
    const Problem withoutOption = ReadRosterInput(column, c.Cell, NumberCells::Plain, plain);
    EXPECT_EQ(plain, 7);
    double shown = 7;
    const Problem withOption = ReadRosterInput(column, c.Cell, NumberCells::Spreadsheet, shown);
    if (std::isnan(c.Read)) {
        EXPECT_EQ(withoutOption, plainWords);
        EXPECT_EQ(withOption, plainWords);
        EXPECT_EQ(shown, 7);
        return;
    }
    EXPECT_EQ(withoutOption, plainWords + KHint);
    EXPECT_EQ(withOption, std::nullopt);
    EXPECT_EQ(shown, c.Read);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, RosterInputs,
    ::testing::Values(
        CellCase{HourlyRate, "$24.03", 24.03}, CellCase{NonTaxableDollars, " ($12.50) ", -12.5},
        CellCase{TaxableDeductions, "-$1,234.50", -1234.5}, CellCase{OtherPay, "$1,500.00", 1500},
        CellCase{StateTaxPercent, "3.07%", 3.07}, CellCase{LocalTaxPercent, "1.50%", 1.5},
        CellCase{NonTaxablePercent, "(2%)", -2}, CellCase{ShiftDifferential, "7.5 %", 7.5},
        CellCase{StraightHours, "1,040", 1040}, CellCase{OvertimeHours, "(2.5)", -2.5},
        CellCase{HourlyRate, "3%", Refused}, CellCase{OtherPay, "50%", Refused},
        CellCase{ShiftDifferential, "$5.00", Refused}, CellCase{StateTaxPercent, "$3.07%", Refused},
        CellCase{StraightHours, "$40", Refused}, CellCase{HolidayHoursWorked, "8%", Refused},
        CellCase{FilingStatus, "$1", Refused}, CellCase{HourlyRate, "1,23.4", Refused},
        CellCase{HourlyRate, "1.234,50", Refused}, CellCase{HourlyRate, "24,03", Refused},
        CellCase{HourlyRate, "USD 24.03", Refused}));

// A cell the plain rule reads is read alike either way.
TEST(RosterInput, PlainNumbersReadAlikeEitherWay) {
    const RosterColumn column{RosterColumn::Input, HourlyRate, "HourlyRate"};
    for (const char* cell : {"24.03", " 1e2 ", "-0", "", "  "}) {
        double plain = 7;
        double shown = 8;
        EXPECT_EQ(ReadRosterInput(column, cell, NumberCells::Plain, plain), std::nullopt);
        EXPECT_EQ(ReadRosterInput(column, cell, NumberCells::Spreadsheet, shown), std::nullopt);
        EXPECT_EQ(std::signbit(plain), std::signbit(shown)) << cell;
        EXPECT_EQ(plain, shown) << cell;
    }
}
}  // namespace
