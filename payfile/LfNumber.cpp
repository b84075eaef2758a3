#include "payfile/LfNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

// Every digit that can change a double, with room to spare: settling a tie
// takes up to 767 significant decimal digits, or 14 hexadecimal ones.
constexpr size_t KeptDigits = 800;
// Beyond this power any kept digits give infinity or zero; the power stops
// growing here so that it cannot overflow.
constexpr long long PowerCap = 1000000;

bool IsWhite(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

int Lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

bool IsHexDigit(int c) { return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'f'); }

// The letter that starts the exponent: "1e5", "0x1p5".
bool IsExponentMark(int c, bool hex) { return hex ? Lower(c) == 'p' : Lower(c) == 'e'; }

// Takes the letters of `word` in any case, up to the first that differs.
bool TakeWord(LfInput& input, const char* word) {
    for (; *word != '\0'; ++word) {
        if (Lower(input.Peek()) != *word) return false;
        input.Take();
    }
    return true;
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

std::string FormatLf(double value) {
    // The longest result: a sign, 309 integer digits, the point, six decimals.
    std::array<char, 320> text;
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 6);
    return std::string(text.data(), result.ptr);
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
    if (Lower(c) == 'n') {
        if (!TakeWord(input, "nan")) return false;
        value = std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
        return true;
    }
    if (Lower(c) == 'i') {
        if (!TakeWord(input, "inf")) return false;
        if (Lower(input.Peek()) == 'i' && !TakeWord(input, "inity")) return false;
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
        hex = Lower(c) == 'x';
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
