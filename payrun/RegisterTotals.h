#pragma once
// What a register adds up for one group of rows, or for the whole run: the
// employees and, for each summed slot, the amount as the pay report prints
// it in whole cents and the results file's six-decimal value in whole
// millionths.

#include <array>
#include <cstdint>
#include <string>

#include "engine/ValueTable.h"

// The slots a register adds up, in slot order: the hours, the deductions in
// dollars, the taxes, the pay components, gross and net pay, the answers of
// the pay calculation's questions in hours, and the withholding wages; not
// the rates, percentages, filing status or allowances.
constexpr std::array<int, 21> RegisterSlots{
    StraightHours,     OvertimeHours, HolidayHours, VacationSickHours, NonTaxableDollars,
    TaxableDeductions, StateTax,      LocalTax,     FicaTax,           IncomeTax,
    StraightPay,       OvertimePay,   HolidayPay,   SickVacationPay,   ShiftPay,
    OtherPay,          GrossPay,      NetPay,       DoubleTimeHours,   HolidayHoursWorked,
    WithholdingWages};

// The index of `slot` among RegisterSlots; -1 for a slot not summed.
constexpr int RegisterIndex(int slot) {
    for (std::size_t i = 0; i < RegisterSlots.size(); ++i)
        if (RegisterSlots[i] == slot) return static_cast<int>(i);
    return -1;
}

struct RegisterTotals {
    std::string Group;  // the group column's cell as it stands; empty for the run
    long Employees = 0;
    // By the index of the slot in RegisterSlots.
    std::array<std::int64_t, RegisterSlots.size()> PrintedCents{};
    std::array<std::int64_t, RegisterSlots.size()> ExactMillionths{};
};
