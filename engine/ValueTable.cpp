#include "engine/ValueTable.h"

namespace {
constexpr const char* KNames[ValueCount] = {
    "StraightHours",
    "OvertimeHours",
    "HolidayHours",
    "VacationSickHours",
    "HourlyRate",
    "ShiftDifferential",
    "FilingStatus",
    "Allowances",
    "NonTaxableDollars",
    "NonTaxablePercent",
    "StateTaxPercent",
    "LocalTaxPercent",
    "TaxableDeductions",
    "StateTax",
    "LocalTax",
    "FicaTax",
    "IncomeTax",
    "StraightPay",
    "OvertimePay",
    "HolidayPay",
    "SickVacationPay",
    "ShiftPay",
    "OtherPay",
    "GrossPay",
    "NetPay",
    "DoubleTimeHours",
    "HolidayHoursWorked",
    "WithholdingWages",
};
}  // namespace

const char* ValueIndexName(int slot) {
    return slot >= 0 && slot < ValueCount ? KNames[slot] : nullptr;
}

int ValueIndexFromName(std::string_view name) {
    for (int slot = 0; slot < ValueCount; ++slot)
        if (name == KNames[slot]) return slot;
    return -1;
}
