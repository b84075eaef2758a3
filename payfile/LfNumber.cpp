#include "payfile/LfNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "text/CharacterClasses.h"
#include "text/DecimalDigits.h"

namespace {

// Every digit that can change a double, with room to spare: settling a tie
// takes up to 767 significant decimal digits, or 14 hexadecimal ones.
constexpr size_t KeptDigits = 800;
// Beyond this power any kept digits give infinity or zero; the power stops
// growing here so that it cannot overflow.
constexpr long long PowerCap = 1000000;

// The letter that starts the exponent: "1e5", "0x1p5".
bool IsExponentMark(int c, bool hex) { return hex ? AsciiLower(c) == 'p' : AsciiLower(c) == 'e'; }

// Takes the letters of `word` in any case, up to the first that differs.
bool TakeWord(LfInput& input, const char* word) {
    for (; *word != '\0'; ++word) {
        if (AsciiLower(input.Peek()) != *word) return false;
        input.Take();
    }
    return true;
}

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* WritePair(char* out, std::uint32_t pair) {
    std::memcpy(out, DigitPairs + std::size_t{2} * pair, 2);
    return out + 2;
}

// `number` below a million, as exactly six digits: number / 10^4 in 32.32
// fixed point, whose part above the point is the first pair, then its
// fraction times 100, twice, for the others. Rounding 2^32 / 10^4 up adds
// less than 1/100 to each, so every pair is exact.
char* WriteSixDigits(char* out, std::uint32_t number) {
    constexpr std::uint64_t Low = 0xFFFFFFFF;
    std::uint64_t fixed = std::uint64_t{number} * 429497;
    out = WritePair(out, static_cast<std::uint32_t>(fixed >> 32));
    fixed = (fixed & Low) * 100;
    out = WritePair(out, static_cast<std::uint32_t>(fixed >> 32));
    fixed = (fixed & Low) * 100;
    return WritePair(out, static_cast<std::uint32_t>(fixed >> 32));
}

// The whole part, at least one digit, the point and six decimals, two
// digits at a time, in any byte order: the way of the rare values.
[[gnu::noinline]] char* WriteByPairs(char* out, std::uint64_t whole, std::uint32_t millionths) {
    char* const end = out + DigitCount(whole);
    char* p = end;
    while (whole >= 100) {
        p -= 2;
        WritePair(p, static_cast<std::uint32_t>(whole % 100));
        whole /= 100;
    }
    if (whole >= 10)
        WritePair(p - 2, static_cast<std::uint32_t>(whole));
    else
        p[-1] = static_cast<char>('0' + whole);
    *end = '.';
    return WriteSixDigits(end + 1, millionths);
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

// The same for a shift below 64, from the two 64-bit halves of the product.
std::uint64_t MillionthsOfShortShift(std::uint64_t below, int shift) {
    const unsigned __int128 scaled = static_cast<unsigned __int128>(below) * 1000000u;
    const auto high = static_cast<std::uint64_t>(scaled >> 64);
    const auto low = static_cast<std::uint64_t>(scaled);
    const std::uint64_t millionths = high << (63 - shift) << 1 | low >> shift;
    const std::uint64_t rest = low & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return millionths + ((rest > half) | ((rest == half) & (millionths & 1)));
}

// A double as Significand * 2^-Shift, exactly.
struct Binary {
    explicit Binary(double value) {
        std::memcpy(&Bits, &value, sizeof Bits);
        BiasedExponent = static_cast<int>(Bits >> 52 & 0x7FF);
        const std::uint64_t fraction = Bits & ((std::uint64_t{1} << 52) - 1);
        Significand = BiasedExponent == 0 ? fraction : fraction | std::uint64_t{1} << 52;
        Shift = 1075 - (BiasedExponent == 0 ? 1 : BiasedExponent);
    }
    bool Negative() const { return Bits >> 63 != 0; }

    std::uint64_t Bits;
    int BiasedExponent;
    std::uint64_t Significand;
    int Shift;
};

// The values FormatLfTo leaves: below 2^-11, from 10^8 on, those that need
// std::to_chars, and every value on a big-endian machine. Out of line, so
// that the common way needs no stack frame.
[[gnu::noinline]] char* FormatRareLf(char* out, double value) {
    const Binary binary(value);
    if (binary.BiasedExponent == 0x7FF || binary.Shift < 0) return FormatLfByToChars(out, value);
    const int shift = binary.Shift;
    std::uint64_t whole = 0;
    std::uint64_t millionths = 0;
    if (shift == 0) {
        whole = binary.Significand;
    } else if (shift < 64) {
        whole = binary.Significand >> shift;
        millionths = Millionths(binary.Significand & ((std::uint64_t{1} << shift) - 1), shift);
    } else if (shift < 75) {
        millionths = Millionths(binary.Significand, shift);
    }
    // From a shift of 75 on, the value is below 2^-22, less than half a
    // millionth: zero millionths.
    if (millionths == 1000000) {
        millionths = 0;
        ++whole;
    }
    *out = '-';
    return WriteByPairs(out + (binary.Negative() ? 1 : 0), whole,
                        static_cast<std::uint32_t>(millionths));
}

// The digits of a number as 0.ddd... times its base (ten or sixteen) to the
// power position_: its significant digits, the first KeptDigits of them,
// then a 1 in place of any further digits that are not all zero, which is
// all that rounding needs of them.
class Mantissa {
  public:
    void Add(char digit, bool afterPoint) {
        if (digits_.empty() && digit == '0') {
            if (afterPoint) --position_;
            return;
        }
        if (!afterPoint) ++position_;
        if (digits_.size() < KeptDigits) {
            digits_.push_back(digit);
        } else if (digit != '0') {
            inexact_ = true;
        }
    }

    // The magnitude, once the exponent `power` (of ten, or of two for a
    // hexadecimal number) is applied.
    double Magnitude(bool hex, long long power) const {
        if (digits_.empty()) return 0;
        const long long total = std::clamp(position_ * (hex ? 4 : 1) + power, -PowerCap, PowerCap);
        std::string text = "0." + digits_;
        if (inexact_) text += '1';
        text += hex ? 'p' : 'e';
        std::array<char, 24> exponent;
        const auto written =
            std::to_chars(exponent.data(), exponent.data() + exponent.size(), total);
        text.append(exponent.data(), written.ptr);
        double magnitude = 0;
        const auto result =
            std::from_chars(text.data(), text.data() + text.size(), magnitude,
                            hex ? std::chars_format::hex : std::chars_format::general);
        if (result.ec == std::errc::result_out_of_range)
            return total > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return magnitude;
    }

  private:
    std::string digits_;
    long long position_ = 0;
    bool inexact_ = false;
};

}  // namespace

char* FormatLfByToChars(char* out, double value) {
    return std::to_chars(out, out + LfMaxLength, value, std::chars_format::fixed, 6).ptr;
}

char* FormatLfTo(char* out, double value) {
    const Binary binary(value);
    // A results row is mostly zeros: the pay a week's hours do not give.
    if (binary.Significand == 0) {
        *out = '-';
        out += binary.Negative() ? 1 : 0;
        constexpr std::string_view Zero = "0.000000";
        return std::copy(Zero.begin(), Zero.end(), out);
    }
    // The common way: every normal value from 2^-11 up to 10^8.
    const int shift = binary.Shift;
    if (__BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__ || binary.BiasedExponent == 0 || shift <= 0 ||
        shift >= 64)
        return FormatRareLf(out, value);
    std::uint64_t whole = binary.Significand >> shift;
    std::uint64_t millionths =
        MillionthsOfShortShift(binary.Significand & ((std::uint64_t{1} << shift) - 1), shift);
    if (millionths == 1000000) {
        millionths = 0;
        ++whole;
    }
    if (whole >= 100000000) return FormatRareLf(out, value);

    *out = '-';
    out += binary.Negative() ? 1 : 0;
    // Eight digits whose leading zeros are shifted out, so that no branch
    // depends on the number's length; each word stored writes eight bytes.
    // Most amounts are below 10^4: half the work.
    const auto small = static_cast<std::uint32_t>(whole);
    const std::uint64_t digits =
        small < 10000 ? std::uint64_t{FourDigits(small)} << 32 : EightDigits(small);
    const int count = DigitCount(whole);
    out = WriteWord(out, digits >> 8 * (8 - count), count);
    *out++ = '.';
    return WriteSixDigits(out, static_cast<std::uint32_t>(millionths));
}

char* FormatLfListTo(char* out, const double* values, std::size_t count, char separator) {
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) *out++ = separator;
        out = FormatLfTo(out, values[i]);
    }
    return out;
}

bool LfMillionthsByBits(double value, std::int64_t& millionths) {
    const Binary binary(value);
    const int shift = binary.Significand == 0 ? 1 : binary.Shift;
    std::uint64_t magnitude = 0;
    if (shift > 0 && shift < 64 && binary.BiasedExponent != 0x7FF) {
        const std::uint64_t whole = binary.Significand >> shift;
        const std::uint64_t part =
            MillionthsOfShortShift(binary.Significand & ((std::uint64_t{1} << shift) - 1), shift);
        constexpr std::uint64_t MostWhole = std::numeric_limits<std::int64_t>::max() / 1000000;
        if (whole > MostWhole) return false;
        magnitude = whole * 1000000 + part;
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return false;
    } else if (shift >= 64 && shift < 75) {
        magnitude = Millionths(binary.Significand, shift);
    } else if (shift <= 0 || binary.BiasedExponent == 0x7FF) {
        // From 2^53 on: beyond 2^63 millionths, or not finite.
        if (binary.BiasedExponent == 0x7FF || shift < -10) return false;
        const unsigned __int128 total =
            (static_cast<unsigned __int128>(binary.Significand) << -shift) * 1000000u;
        if (total > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()))
            return false;
        magnitude = static_cast<std::uint64_t>(total);
    }
    // From a shift of 75 on, the value is below 2^-22, less than half a
    // millionth: zero millionths.
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    millionths = binary.Negative() ? -signedMagnitude : signedMagnitude;
    return true;
}

std::string FormatLf(double value) {
    std::array<char, LfMaxLength> text;
    return std::string(text.data(), FormatLfTo(text.data(), value));
}

bool ScanLf(LfInput& input, double& value) {
    while (IsWhite(input.Peek())) input.Take();
    int c = input.Peek();
    if (c == LfInput::End) return false;
    const double sign = c == '-' ? -1.0 : 1.0;
    if (c == '-' || c == '+') {
        input.Take();
        c = input.Peek();
        if (c == LfInput::End) return false;
    }
    if (AsciiLower(c) == 'n') {
        if (!TakeWord(input, "nan")) return false;
        value = std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
        return true;
    }
    if (AsciiLower(c) == 'i') {
        if (!TakeWord(input, "inf")) return false;
        if (AsciiLower(input.Peek()) == 'i' && !TakeWord(input, "inity")) return false;
        value = sign * std::numeric_limits<double>::infinity();
        return true;
    }

    // The bytes the scanner takes, as it takes them; the value is what the
    // C library's conversion makes of them, from their longest prefix that
    // is a number.
    Mantissa mantissa;
    size_t taken = 0;
    bool hex = false;
    bool anyDigit = false;
    if (c == '0') {
        input.Take();
        ++taken;
        c = input.Peek();
        hex = AsciiLower(c) == 'x';
        if (hex) {
            input.Take();
            ++taken;
            c = input.Peek();
        } else {
            mantissa.Add('0', false);
            anyDigit = true;
        }
    }
    bool point = false;
    bool marked = false;
    int last = '\0';
    bool powerNegative = false;
    bool powerDigits = false;
    long long power = 0;
    for (;; last = c, c = input.Peek()) {
        if (marked && IsDigit(c)) {
            power = std::min(power * 10 + (c - '0'), PowerCap);
            powerDigits = true;
        } else if (!marked && (IsDigit(c) || (hex && IsHexDigit(c)))) {
            mantissa.Add(static_cast<char>(c), point);
            anyDigit = true;
        } else if (marked && IsExponentMark(last, hex) && (c == '+' || c == '-')) {
            powerNegative = c == '-';
        } else if (anyDigit && !marked && IsExponentMark(c, hex)) {
            marked = point = true;
        } else if (!point && c == '.') {
            point = true;
        } else {
            break;
        }
        input.Take();
        ++taken;
    }
    if (taken == 0 || (hex && taken == 2)) return false;
    // "0x." is the number 0 followed by "x."; "." is no number.
    if (!anyDigit && !hex) return false;
    const long long exponent = !powerDigits ? 0 : powerNegative ? -power : power;
    value = sign * mantissa.Magnitude(hex, exponent);
    return true;
}
