#pragma once
// The decimal digits of a value, correctly rounded to a fixed number of
// significant digits, as the texts of the form, the dialogs and the report
// are built from them. Thread-safe and independent of the process locale.

#include <string>

struct DigitString {
    std::string Digits;  // exactly N decimal digits of |value|, N significant, ties to even
    int PointPosition;   // digits before the point; 1 for zero
    bool Negative;
};

// `value` must be finite; `digitCount` is N, at least 1.
DigitString ConvertDigits(double value, int digitCount);
