#pragma once
// Where the 25 fields of the form stand, in pixels of the 640-pixel design.
// The main window scales every number by its factor MF, truncating.

#include "wintypes/WinTypes.h"

// A result field.
struct SWI {
    int X;
    int Y;
    int Width;
    int Height;
    uint TextLen;
};

// An input field.
struct EWI {
    int X;
    int Y;
    int Width;
    int Height;
    uint TextLen;  // typing stops at TextLen - 1 characters
    char IText[7];
    char Validator[7];  // carried, not used: the fields filter nothing
};

constexpr int InputFieldCount = 13;
constexpr int ResultFieldCount = 12;
constexpr int FirstInputFieldId = 600;

// In ValueIndex order 0-12.
inline constexpr EWI QVWEWI[InputFieldCount] = {
    {248, 39, 40, 13, 6, "00.00", "##.##"},   // StraightHours
    {248, 61, 40, 13, 6, "00.00", "##.##"},   // OvertimeHours
    {248, 82, 40, 13, 6, "00.00", "##.##"},   // HolidayHours
    {248, 103, 40, 13, 6, "00.00", "##.##"},  // VacationSickHours
    {248, 163, 40, 13, 6, "00.00", "##.##"},  // HourlyRate
    {248, 184, 40, 13, 6, "00.00", "##.##"},  // ShiftDifferential
    {248, 205, 14, 13, 1, "0", "#"},          // FilingStatus
    {248, 226, 18, 13, 3, "00   ", "##"},     // Allowances
    {226, 246, 40, 13, 6, "00.00", "##.##"},  // NonTaxableDollars
    {271, 246, 40, 13, 6, "00.00", "##.##"},  // NonTaxablePercent
    {226, 267, 40, 13, 6, "00.00", "##.##"},  // StateTaxPercent
    {271, 267, 40, 13, 6, "00.00", "##.##"},  // LocalTaxPercent
    {248, 288, 40, 13, 6, "00.00", "##.##"},  // TaxableDeductions
};

// In ValueIndex order 13-24; every one starts as "00.00".
inline constexpr SWI QVWSWI[ResultFieldCount] = {
    {248, 354, 44, 13, 7},  // StateTax
    {248, 375, 44, 13, 7},  // LocalTax
    {248, 397, 44, 13, 7},  // FicaTax
    {248, 417, 44, 13, 7},  // IncomeTax
    {567, 238, 54, 13, 7},  // StraightPay
    {567, 259, 54, 13, 7},  // OvertimePay
    {567, 280, 54, 13, 7},  // HolidayPay
    {567, 301, 54, 13, 7},  // SickVacationPay
    {567, 322, 54, 13, 7},  // ShiftPay
    {567, 343, 54, 13, 7},  // OtherPay
    {567, 364, 54, 13, 7},  // GrossPay
    {561, 400, 54, 13, 8},  // NetPay
};

inline constexpr char ResultFieldInitialText[] = "00.00";

// One coordinate of the 640-pixel design at scale MF, truncated toward zero.
constexpr int ScaleCoordinate(int value, double MF) { return static_cast<int>(value * MF); }
