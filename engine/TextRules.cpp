#include "engine/TextRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "engine/DigitString.h"
#include "engine/ValueTable.h"

namespace {

constexpr int FieldDigits = 8;
constexpr int DialogDigits = 5;
// The longest text the field rule makes ("123456.79"), a minus sign aside.
constexpr size_t FieldBudget = 9;
// The dialog buffer holds 6 characters, a minus sign included.
constexpr size_t DialogBudget = 6;
// An input field is read back by its first 7 characters, a minus sign
// included, so its text never has more.
constexpr size_t InputBudget = 7;

const char* NonFiniteText(double value) {
    if (std::isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
}

bool HoldsNonZeroDigit(const std::string& text) {
    return text.find_first_of("123456789") != std::string::npos;
}

// A minus sign before the text of |v|, unless that text shows zero.
std::string Signed(bool negative, std::string text) {
    if (negative && HoldsNonZeroDigit(text)) text.insert(0, 1, '-');
    return text;
}

// The digit of decimal place `place` (1 = first after the point) of the
// rounded value, '0' where the digit string has none.
char DecimalDigit(const DigitString& d, int place) {
    const int index = d.PointPosition + place - 1;
    if (index < 0 || index >= static_cast<int>(d.Digits.size())) return '0';
    return d.Digits[static_cast<size_t>(index)];
}

// Magnitudes below 0.1: a point and the first two decimals.
std::string SmallText(const DigitString& d) {
    return std::string{'.', DecimalDigit(d, 1), DecimalDigit(d, 2)};
}

// The first d digits, a point, and up to two more digits of the string.
std::string PointText(const DigitString& d) {
    const size_t whole = static_cast<size_t>(d.PointPosition);
    std::string text = d.Digits.substr(0, whole);
    text.push_back('.');
    text.append(d.Digits, whole, 2);
    return text;
}

// "1.2345e8" within `budget` characters: further digits are cut, not rounded;
// the point goes when no digit after it would fit ("1e100").
std::string ExponentText(const DigitString& d, size_t budget) {
    char power[16];
    std::string exponent = "e";
    exponent.append(power,
                    std::to_chars(std::begin(power), std::end(power), d.PointPosition - 1).ptr);
    const size_t mantissa = budget > exponent.size() ? budget - exponent.size() : 1;
    std::string text(1, d.Digits[0]);
    if (mantissa >= 3) {
        text.push_back('.');
        text.append(d.Digits, 1, std::min(mantissa - 2, d.Digits.size() - 1));
    }
    return text + exponent;
}

std::string WholeDigitsText(const DigitString& d) {
    if (d.PointPosition <= 0) return "0";
    if (d.PointPosition > FieldDigits) return ExponentText(d, FieldBudget);
    return d.Digits.substr(0, static_cast<size_t>(d.PointPosition));
}

std::string EightDigitText(int slot, double value, bool padOneDigit) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const DigitString d = ConvertDigits(value, FieldDigits);
    if (slot == FilingStatus || slot == Allowances) return Signed(d.Negative, WholeDigitsText(d));
    if (d.PointPosition <= 0) return Signed(d.Negative, SmallText(d));
    if (d.PointPosition > FieldDigits) return Signed(d.Negative, ExponentText(d, FieldBudget));
    std::string text = PointText(d);
    if (padOneDigit && d.PointPosition == 1) text.insert(0, 1, '0');
    return Signed(d.Negative, std::move(text));
}

// The field rule within InputBudget: decimals go first, then the point; a
// whole-number part too long even for that takes the exponent form, so the
// text reads back as the value to within its last digit.
std::string InputText(int slot, double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const DigitString d = ConvertDigits(value, FieldDigits);
    const size_t budget = InputBudget - (d.Negative ? 1 : 0);
    if (d.PointPosition > static_cast<int>(budget))
        return Signed(d.Negative, ExponentText(d, budget));
    if (slot == FilingStatus || slot == Allowances) return Signed(d.Negative, WholeDigitsText(d));
    if (d.PointPosition <= 0) return Signed(d.Negative, SmallText(d));
    const size_t whole = static_cast<size_t>(d.PointPosition);
    std::string text = d.Digits.substr(0, whole);
    if (whole < budget) {
        text.push_back('.');
        text.append(d.Digits, whole, std::min<size_t>(2, budget - whole - 1));
    }
    if (whole == 1) text.insert(0, 1, '0');
    return Signed(d.Negative, std::move(text));
}

}  // namespace

std::string FieldText(int slot, double value) {
    if (slot >= FirstInput && slot <= LastInput) return InputText(slot, value);
    return EightDigitText(slot, value, true);
}

std::string ReportValueText(int slot, double value) { return EightDigitText(slot, value, false); }

std::string DialogText(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const DigitString d = ConvertDigits(value, DialogDigits);
    if (d.PointPosition <= 0) return Signed(d.Negative, SmallText(d));
    const size_t sign = d.Negative ? 1 : 0;
    if (sign + static_cast<size_t>(d.PointPosition) + 1 > DialogBudget)
        return Signed(d.Negative, ExponentText(d, DialogBudget - sign));
    std::string text = Signed(d.Negative, PointText(d));
    while (text.size() > DialogBudget && text.back() != '.') text.pop_back();
    return text;
}
