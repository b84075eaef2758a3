/*
 * Tests six pay slots before the whole table in slot order, and returns the first infinite or NaN
 * one.
 */
#include "engine/FiniteValues.h"

#include <cmath>

int FirstNotFinite(const TValueTable& values) {
    for (const int slot :
         {StraightPay, OvertimePay, HolidayPay, SickVacationPay, ShiftPay, GrossPay})
        if (!std::isfinite(values[slot])) return slot;
    for (int slot = 0; slot < ValueCount; ++slot)
        if (!std::isfinite(values[slot])) return slot;
    return -1;
}
