#include "payrun/PrintedCents.h"

#include <string>

#include "engine/TextRules.h"
#include "engine/ValueTable.h"
#include "text/CharacterClasses.h"

namespace {
bool MultiplyAdd(std::int64_t& number, std::int64_t factor, std::int64_t added) {
    return !__builtin_mul_overflow(number, factor, &number) &&
           !__builtin_add_overflow(number, added, &number);
}
}  // namespace

bool PrintedCentsByText(double value, std::int64_t& cents) {
    // Every summed amount prints by the same rule as NetPay.
    const std::optional<std::int64_t> printed = CentsOfPrintedText(ReportValueText(NetPay, value));
    if (printed) cents = *printed;
    return printed.has_value();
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
