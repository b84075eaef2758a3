#include "payfile/LfNumber.h"

#include <algorithm>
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
    std::memcpy(out, DigitPairs + std::size_t{2} * pair, 2);
    return out + 2;
}

// `number` below a million, as exactly six digits.
char* WriteSixDigits(char* out, std::uint32_t number) {
    out = WritePair(out, number / 10000);
    out = WritePair(out, number / 100 % 100);
    return WritePair(out, number % 100);
}

constexpr std::uint64_t PowersOfTen[20] = {1,
                                           10,
                                           100,
                                           1000,
                                           10000,
                                           100000,
                                           1000000,
                                           10000000,
                                           100000000,
                                           1000000000,
                                           10000000000,
                                           100000000000,
                                           1000000000000,
                                           10000000000000,
                                           100000000000000,
                                           1000000000000000,
                                           10000000000000000,
                                           100000000000000000,
                                           1000000000000000000,
                                           10000000000000000000u};

// Without a loop, whose branches a row of varied amounts would keep
// mispredicting: the bit length times log10(2) nearly gives the count.
int DigitCount(std::uint64_t number) {
    const int bits = 64 - __builtin_clzll(number | 1);
    const int guess = bits * 1233 >> 12;
    return guess + ((number | 1) >= PowersOfTen[guess] ? 1 : 0);
}

// At least one digit; written from the end, two digits at a time.
char* WriteLongWhole(char* out, std::uint64_t number) {
    char* const end = out + DigitCount(number);
    char* p = end;
    while (number >= 100) {
        p -= 2;
        WritePair(p, static_cast<std::uint32_t>(number % 100));
        number /= 100;
    }
    if (number >= 10)
        WritePair(p - 2, static_cast<std::uint32_t>(number));
    else
        p[-1] = static_cast<char>('0' + number);
    return end;
}

// The same; below 10^8, as eight digits whose leading zeros are shifted out,
// so that no branch depends on the number's length. Writes eight bytes.
char* WriteWhole(char* out, std::uint64_t number) {
    if (__BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__ || number >= 100000000)
        return WriteLongWhole(out, number);
    const auto small = static_cast<std::uint32_t>(number);
    char digits[8];
    WritePair(digits, small / 1000000);
    WritePair(digits + 2, small / 10000 % 100);
    WritePair(digits + 4, small / 100 % 100);
    WritePair(digits + 6, small % 100);
    std::uint64_t word;
    std::memcpy(&word, digits, sizeof word);
    const int count = DigitCount(number);
    word >>= 8 * (8 - count);
    std::memcpy(out, &word, sizeof word);
    return out + count;
}

// below * 2^-shift, below 1, in millionths rounded to nearest, ties to
// even, as "%f" rounds; a million when it rounds up to 1. Exact: below *
// 10^6 stays under 2^53 * 2^20, well inside 128 bits.
std::uint64_t Millionths(std::uint64_t below, int shift) {
    const unsigned __int128 scaled = static_cast<unsigned __int128>(below) * 1000000u;
    const auto millionths = static_cast<std::uint64_t>(scaled >> shift);
    const unsigned __int128 rest = scaled - (static_cast<unsigned __int128>(millionths) << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    return millionths + ((rest > half) | ((rest == half) & (millionths & 1)));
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
    // value = mantissa * 2^-shift, exactly.
    const std::uint64_t mantissa =
        biasedExponent == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int shift = 1075 - (biasedExponent == 0 ? 1 : biasedExponent);
    if (biasedExponent == 0x7FF || shift < 0) return FormatLfByToChars(out, value);
    // A results row is mostly zeros: the pay a week's hours do not give.
    if (mantissa == 0) {
        *out = '-';
        out += bits >> 63;
        constexpr std::string_view Zero = "0.000000";
        return std::copy(Zero.begin(), Zero.end(), out);
    }

    std::uint64_t whole = 0;
    std::uint64_t millionths = 0;
    if (shift == 0) {
        whole = mantissa;
    } else if (shift < 64) {
        whole = mantissa >> shift;
        millionths = Millionths(mantissa & ((std::uint64_t{1} << shift) - 1), shift);
    } else if (shift < 75) {
        millionths = Millionths(mantissa, shift);
    }
    // From a shift of 75 on, the value is below 2^-22, less than half a
    // millionth: zero millionths.
    if (millionths == 1000000) {
        millionths = 0;
        ++whole;
    }

    *out = '-';
    out += bits >> 63;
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
