#include "engine/SpreadsheetNumber.h"

#include <string>

#include "engine/ReadNumber.h"
#include "text/Blanks.h"
#include "text/CharacterClasses.h"

namespace {
bool IsSign(char c) { return c == '+' || c == '-'; }

// Takes off the parentheses around `text`, or the sign before its '$';
// says whether the number is negative by them, and whether it was marked.
bool TakeOffNegativeMark(std::string_view& text, NumberUnit unit, bool& negative) {
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        text = TrimmedCell(text.substr(1, text.size() - 2));
        negative = true;
        return true;
    }
    if (unit == NumberUnit::Dollars && text.size() >= 2 && IsSign(text[0]) && text[1] == '$') {
        negative = text[0] == '-';
        text.remove_prefix(1);
        return true;
    }
    return false;
}

void TakeOffUnit(std::string_view& text, NumberUnit unit) {
    if (unit == NumberUnit::Dollars && !text.empty() && text.front() == '$')
        text = TrimmedCell(text.substr(1));
    else if (unit == NumberUnit::Percent && !text.empty() && text.back() == '%')
        text = TrimmedCell(text.substr(0, text.size() - 1));
}

// Whether the commas of `whole`, a number's whole part of digits and
// commas, stand between groups of three digits after a first group of
// one to three that does not start with 0.
bool GroupedInThousands(std::string_view whole) {
    const std::size_t first = whole.find(',');
    if (first == std::string_view::npos) return true;
    if (first == 0 || first > 3 || whole[0] == '0' || (whole.size() - first) % 4 != 0) return false;
    for (std::size_t i = first; i < whole.size(); ++i)
        if ((whole[i] == ',') != ((i - first) % 4 == 0)) return false;
    return true;
}

// `number` without its grouping commas into `plain`; false when a comma is
// out of place.
bool Ungrouped(std::string_view number, std::string& plain) {
    const std::size_t start = !number.empty() && IsSign(number[0]) ? 1 : 0;
    std::size_t end = start;
    while (end < number.size() && (IsDigit(number[end]) || number[end] == ',')) ++end;
    const std::string_view whole = number.substr(start, end - start);
    if (!GroupedInThousands(whole)) return false;
    plain.assign(number.substr(0, start));
    for (const char c : whole)
        if (c != ',') plain += c;
    plain += number.substr(end);
    return true;
}
}  // namespace

bool ReadSpreadsheetNumber(std::string_view text, NumberUnit unit, double& value) {
    text = TrimmedCell(text);
    bool negative = false;
    const bool marked = TakeOffNegativeMark(text, unit, negative);
    TakeOffUnit(text, unit);
    if (marked && !text.empty() && IsSign(text[0])) return false;
    std::string plain;
    double magnitude = 0;
    if (!Ungrouped(text, plain) || !ReadNumber(plain, magnitude)) return false;
    value = negative ? -magnitude : magnitude;
    return true;
}
