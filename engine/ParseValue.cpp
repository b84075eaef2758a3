/*
 * Measures the decimal number at the start of the text by hand, then has from_chars convert just
 * that stretch. Whatever follows is ignored, so "12abc" gives 12.
 */
#include "engine/ParseValue.h"

#include <charconv>

#include "engine/OutOfRange.h"
#include "text/CharacterClasses.h"

double ParseValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsWhite(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Measure the decimal number here, so that from_chars never sees the
    // "inf", "nan" or hexadecimal forms it would otherwise accept.
    const size_t start = i;
    // Counted across the point, so "5." and ".5" are numbers while "." alone gives 0.
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // Looks ahead with j, so that an exponent without digits is left out: "3e+" gives 3.
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }

    const std::string_view number = text.substr(start, i - start);
    double magnitude = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        magnitude = OutOfRangeMagnitude(number, NumberBase::Decimal);
    // The sign lies outside the measured stretch and is applied last, so "-1e999" becomes minus
    // infinity.
    return negative ? -magnitude : magnitude;
}
