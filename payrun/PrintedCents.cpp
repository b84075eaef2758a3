#include "payrun/PrintedCents.h"

#include <cmath>
#include <string>

#include "engine/TextRules.h"
#include "engine/ValueTable.h"
#include "text/CharacterClasses.h"

namespace {
// Half a unit of the eighth significant digit of `magnitude`, in cents: how
// far below a cent's edge the report's rounding still reaches it. Only for
// magnitudes from 10^-3 to 10^6, whose rounding grid holds every cent.
double HalfLastDigitInCents(double magnitude) {
    if (magnitude >= 1e5) return 0.5;
    if (magnitude >= 1e4) return 0.05;
    if (magnitude >= 1e3) return 5e-3;
    if (magnitude >= 1e2) return 5e-4;
    if (magnitude >= 1e1) return 5e-5;
    if (magnitude >= 1) return 5e-6;
    if (magnitude >= 0.1) return 5e-7;
    if (magnitude >= 0.01) return 5e-8;
    return 5e-9;
}

bool MultiplyAdd(std::int64_t& number, std::int64_t factor, std::int64_t added) {
    return !__builtin_mul_overflow(number, factor, &number) &&
           !__builtin_add_overflow(number, added, &number);
}

// Cents of |value| for magnitudes the arithmetic settles, or -1.
std::int64_t CentsByArithmetic(double magnitude) {
    const double cents = magnitude * 100;
    const double below = std::floor(cents);
    const double gap = below + 1 - cents;  // to the next cent's edge
    const double half = HalfLastDigitInCents(magnitude);
    // More than the product's and the gap's rounding errors together.
    const double slack = (cents + 1) * 0x1p-50;
    if (gap > half + slack) return static_cast<std::int64_t>(below);
    if (gap < half - slack) return static_cast<std::int64_t>(below) + 1;
    return -1;
}
}  // namespace

std::optional<std::int64_t> PrintedCents(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude < 1e-3) return 0;
    if (magnitude < 999999) {
        if (const std::int64_t cents = CentsByArithmetic(magnitude); cents >= 0)
            return value < 0 ? -cents : cents;
    }
    // Every summed amount prints by the same rule as NetPay.
    return CentsOfPrintedText(ReportValueText(NetPay, value));
}

std::optional<std::int64_t> CentsOfPrintedText(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::int64_t digits = 0;
    int decimals = -1;  // digits after the point; -1 before it
    bool anyDigit = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (!IsDigit(text[i]) || !MultiplyAdd(digits, 10, text[i] - '0')) return std::nullopt;
        anyDigit = true;
        if (decimals >= 0) ++decimals;
    }
    if (!anyDigit) return std::nullopt;
    int power = 2 - (decimals < 0 ? 0 : decimals);
    if (i < text.size()) {
        int exponent = 0;
        const std::string_view written = text.substr(i + 1);
        if (written.empty()) return std::nullopt;
        for (const char c : written) {
            if (!IsDigit(c) || exponent > 400) return std::nullopt;
            exponent = exponent * 10 + (c - '0');
        }
        power += exponent;
    }
    // The rule never shows more than two decimals.
    if (power < 0) return std::nullopt;
    for (; power > 0; --power)
        if (!MultiplyAdd(digits, 10, 0)) return std::nullopt;
    return negative ? -digits : digits;
}
