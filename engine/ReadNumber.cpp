#include "engine/ReadNumber.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/ParseValue.h"
#include "text/CharacterClasses.h"

namespace {
constexpr double ExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
}  // namespace

// A number of at most 15 digits and no exponent is an integer below 2^53
// divided by a power of ten, both exact as doubles, so that one correctly
// rounded division gives the very value ParseValue gives; any other number
// is measured here and handed to ParseValue.
bool ReadNumber(std::string_view text, double& value) {
    std::size_t i = 0;
    const std::size_t size = text.size();
    const bool negative = i < size && text[i] == '-';
    if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
    std::uint64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    while (i < size && IsDigit(text[i])) {
        mantissa = mantissa * 10 + static_cast<unsigned>(text[i++] - '0');
        ++digits;
    }
    if (i < size && text[i] == '.') {
        ++i;
        while (i < size && IsDigit(text[i])) {
            mantissa = mantissa * 10 + static_cast<unsigned>(text[i++] - '0');
            ++digits;
            ++decimals;
        }
    }
    if (digits == 0) return false;
    if (i == size && digits <= 15) {
        const double magnitude = static_cast<double>(mantissa) / ExactPowersOfTen[decimals];
        value = negative ? -magnitude : magnitude;
        return true;
    }
    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == size || !IsDigit(text[i])) return false;
        while (i < size && IsDigit(text[i])) ++i;
    }
    if (i != size) return false;
    // An overflow is no more a number than "inf" is.
    const double parsed = ParseValue(text);
    if (!std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}
