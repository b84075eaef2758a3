#pragma once
// The value table: every number the program handles for the one employee and
// the one weekly pay period. Slots 0-12 are the form's inputs, 13-24 its
// results, 25-26 answers of the Pay Calculation questions, 27 a working value.
// Every table is its caller's own: the calculation, the pay file and the
// report work on the table they are given, so weeks can be paid side by side.

#include <array>
#include <string_view>

enum ValueIndex {
    StraightHours,       // 0
    OvertimeHours,       // 1
    HolidayHours,        // 2
    VacationSickHours,   // 3
    HourlyRate,          // 4
    ShiftDifferential,   // 5  percent
    FilingStatus,        // 6  1 single, 2 married
    Allowances,          // 7
    NonTaxableDollars,   // 8
    NonTaxablePercent,   // 9  percent of gross pay
    StateTaxPercent,     // 10
    LocalTaxPercent,     // 11
    TaxableDeductions,   // 12
    StateTax,            // 13
    LocalTax,            // 14
    FicaTax,             // 15
    IncomeTax,           // 16
    StraightPay,         // 17
    OvertimePay,         // 18
    HolidayPay,          // 19
    SickVacationPay,     // 20
    ShiftPay,            // 21
    OtherPay,            // 22 asked in a dialog, shown among the results
    GrossPay,            // 23
    NetPay,              // 24
    DoubleTimeHours,     // 25
    HolidayHoursWorked,  // 26
    WithholdingWages,    // 27
};

constexpr int ValueCount = 28;
constexpr int FirstInput = StraightHours;
constexpr int LastInput = TaxableDeductions;
constexpr int FirstResult = StateTax;
constexpr int LastResult = NetPay;

// Value-initialised (`TValueTable{}`), every slot is 0, as a new week starts.
using TValueTable = std::array<double, ValueCount>;

// The enumerator's name of a slot ("StraightHours"), or nullptr outside 0-27.
const char* ValueIndexName(int slot);
// The slot whose enumerator is called `name`, every byte of it, or -1.
int ValueIndexFromName(std::string_view name);
