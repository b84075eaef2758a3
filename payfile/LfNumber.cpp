#include "payfile/LfNumber.h"

#include <array>
#include <charconv>
#include <limits>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int DigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// The scanner's "0x" prefix counts only when a hexadecimal digit follows it,
// possibly after the point; otherwise the number is the "0" alone.
bool StartsHexNumber(const char* p, const char* last) {
    if (last - p < 3 || p[0] != '0' || (p[1] != 'x' && p[1] != 'X')) return false;
    return IsHexDigit(p[2]) || (p[2] == '.' && last - p > 3 && IsHexDigit(p[3]));
}

// from_chars leaves the value alone when the number is out of range, while
// the C scanner stores infinity for an overflow and zero for an underflow.
// The two cases lie more than 600 powers of ten apart, so the position of the
// first significant digit plus the exponent tells them apart.
bool Overflows(const char* first, const char* last, bool hex) {
    const char exponentMark = hex ? 'p' : 'e';
    long order = 0;
    bool seenPoint = false;
    bool seenSignificant = false;
    const char* p = first;
    for (; p != last && (p[0] | 0x20) != exponentMark; ++p) {
        if (*p == '.') {
            seenPoint = true;
        } else if (!seenSignificant && DigitValue(*p) == 0) {
            if (seenPoint) --order;
        } else {
            if (!seenPoint) ++order;
            seenSignificant = true;
        }
    }
    constexpr long ExponentCap = 100000000;
    long exponent = 0;
    bool negativeExponent = false;
    if (p != last) ++p;
    if (p != last && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    for (; p != last && IsDigit(*p); ++p) {
        if (exponent < ExponentCap) exponent = exponent * 10 + (*p - '0');
    }
    const long digitBits = hex ? 4 : 1;
    return order * digitBits + (negativeExponent ? -exponent : exponent) > 0;
}

const char* ScanUnsigned(const char* first, const char* last, double& value) {
    const bool hex = StartsHexNumber(first, last);
    const char* digits = hex ? first + 2 : first;
    double parsed = 0;
    const auto result = std::from_chars(digits, last, parsed,
                                        hex ? std::chars_format::hex : std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) return first;
    if (result.ec == std::errc::result_out_of_range) {
        parsed = Overflows(digits, result.ptr, hex) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    value = parsed;
    return result.ptr;
}

}  // namespace

std::string FormatLf(double value) {
    // The longest result: a sign, 309 integer digits, the point, six decimals.
    std::array<char, 320> text;
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 6);
    return std::string(text.data(), result.ptr);
}

const char* ScanLf(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (p != last && (*p == '-' || *p == '+')) ++p;
    double magnitude = 0;
    const char* end = ScanUnsigned(p, last, magnitude);
    if (end == p) return first;
    value = negative ? -magnitude : magnitude;
    return end;
}
