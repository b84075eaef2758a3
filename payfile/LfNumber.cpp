#include "payfile/LfNumber.h"

#include <array>
#include <charconv>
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
