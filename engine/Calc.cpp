#include "engine/Calc.h"

#include "engine/Brackets.h"
#include "engine/ValueTable.h"
#include "engine/WholeNumber.h"

namespace {

// Single precision as the constant table has them; every one is exact in
// float, so widening to double in the products changes no bit.
constexpr float HolidayPremium = 2.5f;
constexpr float OvertimeMultiplier = 1.5f;
constexpr float DoubleTimeMultiplier = 2.0f;
constexpr float PercentDivisor = 100.0f;
constexpr double FicaRate = 0.0765;

// Weekly withholding allowance for 0 to 10 allowances claimed.
constexpr int AllowanceRows = 11;
constexpr double AllowanceAmount[AllowanceRows] = {
    0.0, 48.08, 96.16, 144.24, 192.32, 240.40, 288.48, 336.56, 384.64, 432.72, 480.80,
};

void ClearResults(TValueTable& V, bool keepOtherPay) {
    for (int slot = FirstResult; slot <= LastResult; ++slot)
        if (!(keepOtherPay && slot == OtherPay)) V[slot] = 0.0;
}

}  // namespace

int Calc(TValueTable& V) {
    // An empty filing status counts as single, and the input itself says so.
    if (V[FilingStatus] == 0.0) V[FilingStatus] = 1.0;
    // Other pay is the answer to a question, already given for this week.
    ClearResults(V, true);

    const double rate = V[HourlyRate];
    // Without holiday or overtime hours, a leftover answer about them from an
    // earlier week must not count.
    if (V[HolidayHours] == 0.0)
        V[HolidayPay] = 0.0;
    else
        V[HolidayPay] = (V[HolidayHours] - V[HolidayHoursWorked]) * rate +
                        V[HolidayHoursWorked] * rate * HolidayPremium;
    V[StraightPay] = rate * V[StraightHours];
    if (V[OvertimeHours] == 0.0)
        V[OvertimePay] = 0.0;
    else
        V[OvertimePay] = (V[OvertimeHours] - V[DoubleTimeHours]) * rate * OvertimeMultiplier +
                         V[DoubleTimeHours] * rate * DoubleTimeMultiplier;
    V[SickVacationPay] = V[VacationSickHours] * rate;
    V[ShiftPay] =
        (V[StraightPay] + V[OvertimePay] + V[HolidayPay]) * V[ShiftDifferential] / PercentDivisor;
    V[GrossPay] = V[StraightPay] + V[OvertimePay] + V[HolidayPay] + V[SickVacationPay] +
                  V[ShiftPay] + V[OtherPay];

    const double gross = V[GrossPay];
    // FICA is taken from the wages before allowances.
    const double taxableWages =
        (gross - V[NonTaxableDollars]) - V[NonTaxablePercent] / PercentDivisor * gross;
    V[WithholdingWages] = taxableWages;
    V[StateTax] = V[StateTaxPercent] / PercentDivisor * gross;
    V[FicaTax] = taxableWages * FicaRate;
    V[LocalTax] = V[LocalTaxPercent] / PercentDivisor * gross;

    const auto allowances = WholeNumberPart(V[Allowances]);
    if (allowances && *allowances >= 0 && *allowances < AllowanceRows)
        V[WithholdingWages] = V[WithholdingWages] - AllowanceAmount[*allowances];

    const auto status = WholeNumberPart(V[FilingStatus]);
    if (status == 1)
        SingleTaxes(V);
    else if (status == 2)
        MarriedTaxes(V);

    // Kept in this order: grouping the terms otherwise changes the rounding.
    V[NetPay] = gross - V[StateTax] - V[IncomeTax] - V[TaxableDeductions] - V[NonTaxableDollars] -
                V[FicaTax] - V[NonTaxablePercent] / PercentDivisor * gross - V[LocalTax];

    // No rate, no pay: even other pay is cleared; the wage base is kept.
    if (rate == 0.0) ClearResults(V, false);
    return 0;
}
