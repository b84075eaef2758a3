#include "engine/OutOfRange.h"

#include <limits>

#include "text/CharacterClasses.h"

namespace {

// An exponent this long outweighs the position of a digit in any text that
// fits in memory; it stops growing here so that it cannot overflow.
constexpr long long ExponentCap = 100000000000000000;

// The power of the base (ten, or two for a hexadecimal number) that the
// first significant digit stands for once the exponent is applied.
long long LeadingExponent(std::string_view number, NumberBase base) {
    const bool hex = base == NumberBase::Hexadecimal;
    const char exponentMark = hex ? 'p' : 'e';
    const long long powersPerDigit = hex ? 4 : 1;
    long long position = 0;
    bool found = false;
    bool seenPoint = false;
    size_t i = 0;
    for (; i < number.size() && (number[i] | 0x20) != exponentMark; ++i) {
        if (number[i] == '.') {
            seenPoint = true;
        } else if (found) {
            if (!seenPoint) ++position;
        } else {
            if (seenPoint) --position;
            found = number[i] != '0';
        }
    }
    if (i < number.size()) ++i;
    bool negative = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
    long long exponent = 0;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
        if (exponent < ExponentCap) exponent = exponent * 10 + (number[i] - '0');
    }
    return position * powersPerDigit + (negative ? -exponent : exponent);
}

}  // namespace

double OutOfRangeMagnitude(std::string_view number, NumberBase base) {
    return LeadingExponent(number, base) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
}
