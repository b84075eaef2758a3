#include "engine/DigitString.h"

#include <charconv>
#include <cmath>
#include <vector>

DigitString ConvertDigits(double value, int digitCount) {
    // Scientific notation with N-1 decimals is the value correctly rounded to
    // N significant digits, ties to even, carry included: "d.ddddddde+XX".
    std::vector<char> text(static_cast<size_t>(digitCount) + 16);
    const auto written = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                       std::chars_format::scientific, digitCount - 1);
    DigitString result{std::string(), 1, std::signbit(value)};
    result.Digits.reserve(static_cast<size_t>(digitCount));
    const char* p = text.data();
    for (; p != written.ptr && *p != 'e'; ++p)
        if (*p != '.') result.Digits.push_back(*p);
    int exponent = 0;
    if (p != written.ptr) {
        ++p;
        if (*p == '+') ++p;
        std::from_chars(p, written.ptr, exponent);
    }
    result.PointPosition = exponent + 1;
    return result;
}
