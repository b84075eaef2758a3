#pragma once
// Numbers as the pay file holds them: written as the C library's "%lf"
// prints a double and read as its scanner takes one, independent of the
// process locale.

#include <cstddef>
#include <string>

// The most characters FormatLfTo writes: a sign, 309 integer digits, the
// point and six decimals.
constexpr std::size_t LfMaxLength = 320;

// "%f" with six decimals: "40.000000", "-2.500000", "0.000000"; non-finite
// values as "inf", "-inf", "nan", "-nan".
std::string FormatLf(double value);

// The same text written at `out`, which has room for LfMaxLength
// characters; returns the end of the text. Values below 2^53 in magnitude,
// every amount a pay week holds, take a fast exact path; the rest go through
// std::to_chars.
char* FormatLfTo(char* out, double value);

// FormatLfTo by std::to_chars alone: the reference the fast path must match.
char* FormatLfByToChars(char* out, double value);

// Reads the number that starts at `first` (no white space before it): an
// optional sign, then a decimal number with optional point and exponent,
// "inf", "infinity", "nan", "nan(chars)" in any case, or a hexadecimal number
// such as "0x1.8p3". Returns the end of the number and stores its value, or
// returns `first` and leaves `value` alone when no number starts there.
// Values beyond the range of a double become infinity, those too small
// become zero.
const char* ScanLf(const char* first, const char* last, double& value);
