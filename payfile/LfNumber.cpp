#include "payfile/LfNumber.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

#include "engine/OutOfRange.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The scanner's "0x" prefix counts only when a hexadecimal digit follows it,
// possibly after the point; otherwise the number is the "0" alone.
bool StartsHexNumber(const char* p, const char* last) {
    if (last - p < 3 || p[0] != '0' || (p[1] != 'x' && p[1] != 'X')) return false;
    return IsHexDigit(p[2]) || (p[2] == '.' && last - p > 3 && IsHexDigit(p[3]));
}

const char* ScanUnsigned(const char* first, const char* last, double& value) {
    const bool hex = StartsHexNumber(first, last);
    const char* digits = hex ? first + 2 : first;
    double parsed = 0;
    const auto result = std::from_chars(digits, last, parsed,
                                        hex ? std::chars_format::hex : std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) return first;
    if (result.ec == std::errc::result_out_of_range) {
        parsed =
            OutOfRangeMagnitude(std::string_view(digits, static_cast<size_t>(result.ptr - digits)),
                                hex ? NumberBase::Hexadecimal : NumberBase::Decimal);
    }
    value = parsed;
    return result.ptr;
}

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* WritePair(char* out, std::uint32_t pair) {
    std::memcpy(out, DigitPairs + 2 * pair, 2);
    return out + 2;
}

// `number` below a million, as exactly six digits.
char* WriteSixDigits(char* out, std::uint32_t number) {
    out = WritePair(out, number / 10000);
    out = WritePair(out, number / 100 % 100);
    return WritePair(out, number % 100);
}

// Written from the end, two digits at a time; at least one digit.
char* WriteWhole(char* out, std::uint64_t number) {
    char digits[20];
    char* first = digits + sizeof digits;
    while (number >= 100) {
        first -= 2;
        WritePair(first, static_cast<std::uint32_t>(number % 100));
        number /= 100;
    }
    if (number >= 10) {
        first -= 2;
        WritePair(first, static_cast<std::uint32_t>(number));
    } else {
        *--first = static_cast<char>('0' + number);
    }
    const auto length = static_cast<std::size_t>(digits + sizeof digits - first);
    std::memcpy(out, first, length);
    return out + length;
}

}  // namespace

char* FormatLfByToChars(char* out, double value) {
    return std::to_chars(out, out + LfMaxLength, value, std::chars_format::fixed, 6).ptr;
}

char* FormatLfTo(char* out, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biasedExponent = static_cast<int>(bits >> 52 & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // value = mantissa * 2^exponent, exactly.
    const std::uint64_t mantissa =
        biasedExponent == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int exponent = (biasedExponent == 0 ? 1 : biasedExponent) - 1075;
    if (biasedExponent == 0x7FF || exponent > 0) return FormatLfByToChars(out, value);

    std::uint64_t whole = 0;
    std::uint64_t millionths = 0;
    if (exponent == 0) {
        whole = mantissa;
    } else if (const int shift = -exponent; shift < 75) {
        // The part below the point, times a million, is exact in 128 bits:
        // below 2^53 * 2^20. Rounded to nearest, ties to even, as "%f" does.
        const std::uint64_t below =
            shift < 64 ? mantissa & ((std::uint64_t{1} << shift) - 1) : mantissa;
        whole = shift < 64 ? mantissa >> shift : 0;
        const unsigned __int128 scaled = static_cast<unsigned __int128>(below) * 1000000u;
        millionths = static_cast<std::uint64_t>(scaled >> shift);
        const unsigned __int128 rest =
            scaled - (static_cast<unsigned __int128>(millionths) << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (millionths & 1) != 0)) ++millionths;
        if (millionths == 1000000) {
            millionths = 0;
            ++whole;
        }
    }
    // From a shift of 75 on, the value is below 2^-22, less than half a
    // millionth: zero millionths.

    if (bits >> 63 != 0) *out++ = '-';
    out = WriteWhole(out, whole);
    *out++ = '.';
    return WriteSixDigits(out, static_cast<std::uint32_t>(millionths));
}

std::string FormatLf(double value) {
    std::array<char, LfMaxLength> text;
    return std::string(text.data(), FormatLfTo(text.data(), value));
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
