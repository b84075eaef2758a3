// The text and parse rules: for any value in any slot, every text fits its
// field, an input field's text reads back from its first 7 characters as the
// value it shows and stays put through further saves; for any decimal text,
// the parse rule reads what the C library's strtod reads; any text that a
// roster's cell may hold as a number reads as the parse rule reads it, and
// so does that number as a spreadsheet shows it: "$X", "X%", "(X)", and
// with commas between the thousands of its whole part.
//
// Input: 8 bytes of a double, one byte choosing the slot, then the text.

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/ParseValue.h"
#include "engine/ReadNumber.h"
#include "engine/SpreadsheetNumber.h"
#include "engine/TextRules.h"
#include "engine/ValueTable.h"

namespace {

constexpr size_t InputBudget = 7;

[[noreturn]] void Fail(const char* what, double value, int slot, const std::string& text) {
    std::fprintf(stderr, "text rules: %s: value %a (%.17g), slot %d, text \"%s\"\n", what, value,
                 value, slot, text.c_str());
    std::abort();
}

// The unit of the last digit a text shows ("12.34" -> 0.01, "1.23e8" -> 1e6,
// "12" -> 1).
double LastDigitUnit(const std::string& text) {
    const size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : int(mantissa.size() - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
    return std::pow(10.0, exponent - decimals);
}

// The value a text shows is the value rounded to `digits` significant digits
// and cut at the text's last digit.
bool ShowsValue(const std::string& text, double value, int digits) {
    const double rounding = std::fabs(value) * std::pow(10.0, 1 - digits);
    const double error = std::fabs(ParseValue(text) - value);
    return error <= (LastDigitUnit(text) + rounding) * (1 + 1e-12);
}

void CheckTexts(double value, int slot) {
    const size_t sign = std::signbit(value) ? 1 : 0;
    const std::string field = FieldText(slot, value);
    const std::string report = ReportValueText(slot, value);
    const std::string dialog = DialogText(value);
    const bool input = slot <= LastInput;
    if (field.size() > (input ? InputBudget : 9 + sign))
        Fail("field text too long", value, slot, field);
    if (report.size() > 9 + sign) Fail("report text too long", value, slot, report);
    if (dialog.size() > 6) Fail("dialog text too long", value, slot, dialog);
    if (!std::isfinite(value)) return;
    if (!ShowsValue(field, value, 8)) Fail("field text", value, slot, field);
    if (!ShowsValue(report, value, 8)) Fail("report text", value, slot, report);
    if (!ShowsValue(dialog, value, 5)) Fail("dialog text", value, slot, dialog);
    if (!input) return;
    const double saved = ParseValue(std::string_view(field).substr(0, InputBudget));
    const std::string shown = FieldText(slot, saved);
    if (ParseValue(std::string_view(shown).substr(0, InputBudget)) != saved)
        Fail("saved value changes", value, slot, shown);
}

std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void CheckCell(std::string_view text) {
    double read = 0;
    if (ReadNumber(text, read) && Bits(read) != Bits(ParseValue(text))) {
        std::fprintf(stderr, "cell \"%s\" reads as %a, the parse rule gives %a\n",
                     std::string(text).c_str(), read, ParseValue(text));
        std::abort();
    }
}

// `number` with commas between the thousands of its whole part, when its
// first digit is not 0.
std::string Grouped(std::string_view number) {
    const std::size_t start = !number.empty() && (number[0] == '+' || number[0] == '-') ? 1 : 0;
    const std::size_t end = number.find_first_not_of("0123456789", start);
    const std::size_t digits = (end == std::string_view::npos ? number.size() : end) - start;
    std::string grouped(number.substr(0, start));
    for (std::size_t i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0 && number[start] != '0') grouped += ',';
        grouped += number[start + i];
    }
    return grouped += number.substr(start + digits);
}

void ExpectShownAs(const std::string& shown, NumberUnit unit, double expected) {
    double read = 0;
    if (ReadSpreadsheetNumber(shown, unit, read) && Bits(read) == Bits(expected)) return;
    std::fprintf(stderr, "spreadsheet cell \"%s\" does not read as %a\n", shown.c_str(), expected);
    std::abort();
}

void CheckSpreadsheetCell(std::string_view text) {
    double plain = 0;
    if (!ReadNumber(text, plain)) {
        ReadSpreadsheetNumber(text, NumberUnit::Dollars, plain);
        ReadSpreadsheetNumber(text, NumberUnit::Percent, plain);
        return;
    }
    const std::string number(text);
    ExpectShownAs(number, NumberUnit::None, plain);
    ExpectShownAs("$" + number, NumberUnit::Dollars, plain);
    ExpectShownAs(number + "%", NumberUnit::Percent, plain);
    ExpectShownAs(Grouped(number), NumberUnit::None, plain);
    if (number[0] != '+' && number[0] != '-') {
        ExpectShownAs("(" + number + ")", NumberUnit::None, -plain);
        ExpectShownAs("-$" + Grouped(number), NumberUnit::Dollars, -plain);
    }
}

// Text made only of what a decimal number and white space are made of has
// no hexadecimal, infinity or NaN form for strtod to take otherwise.
void CheckParse(std::string_view text) {
    if (text.find_first_not_of(" \t\n\v\f\r0123456789.eE+-") != std::string_view::npos) {
        ParseValue(text);
        return;
    }
    const std::string terminated(text);
    const double expected = std::strtod(terminated.c_str(), nullptr);
    const double parsed = ParseValue(text);
    if (Bits(expected) != Bits(parsed)) {
        std::fprintf(stderr, "parse rule: \"%s\" gives %a, strtod %a\n", terminated.c_str(), parsed,
                     expected);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (std::setlocale(LC_ALL, "C") == nullptr) std::abort();
    if (size < sizeof(double) + 1) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    CheckTexts(value, data[sizeof value] % (LastResult + 1));
    const std::string_view text(reinterpret_cast<const char*>(data) + sizeof value + 1,
                                size - sizeof value - 1);
    CheckParse(text);
    CheckCell(text);
    CheckSpreadsheetCell(text);
    return 0;
}
