#include "engine/ValueTable.h"

#include <cstring>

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

int ValueIndexFromName(const char* name) {
    for (int slot = 0; slot < ValueCount; ++slot)
        if (std::strcmp(KNames[slot], name) == 0) return slot;
    return -1;
}
