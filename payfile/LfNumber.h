#pragma once
// Numbers as the pay file holds them: written as the C library's "%lf"
// prints a double and read as its scanner takes one, independent of the
// process locale.

#include <cstddef>
#include <cstdint>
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

// `count` values as FormatLfTo writes them, `separator` between each two, at
// `out`, which has room for count * (LfMaxLength + 1) characters; returns
// the end. A row of values in one call, each formatted in line.
char* FormatLfListTo(char* out, const double* values, std::size_t count, char separator);

// LfMillionths from the value's bits alone, for every value.
bool LfMillionthsByBits(double value, std::int64_t& millionths);

// The whole millionths FormatLf's text stands for ("-2.500000": -2500000),
// computed without the text, so that a total of many values is exact. False
// for a value that is not finite or whose millionths a 64-bit integer cannot
// hold (beyond about 9.2 * 10^12). Inline, as a register takes a score of
// them a row.
//
// Below 8 * 10^6 the product with 10^6 is within 2^-11 of the exact one, so
// the integer nearest to it is the exact product's rounding unless the
// product lies within that error of a half; those, and larger values, are
// settled by the bits. Adding and taking away 2^52 rounds to the nearest
// integer, ties to even.
inline bool LfMillionths(double value, std::int64_t& millionths) {
    const double magnitude = value < 0 ? -value : value;
    if (magnitude < 8e6) {
        const double product = magnitude * 1e6;
        const double nearest = (product + 0x1p52) - 0x1p52;
        const double off = product - nearest;
        if (off < 0.499 && off > -0.499) {
            const auto whole = static_cast<std::int64_t>(nearest);
            millionths = value < 0 ? -whole : whole;
            return true;
        }
    }
    return LfMillionthsByBits(value, millionths);
}

// FormatLfTo by std::to_chars alone: the reference the fast path must match.
char* FormatLfByToChars(char* out, double value);

// The bytes a number is scanned from, one at a time.
class LfInput {
  public:
    static constexpr int End = -1;

    // The next byte (0-255) without taking it, or End.
    virtual int Peek() = 0;
    // Takes the byte Peek() shows.
    virtual void Take() = 0;

  protected:
    ~LfInput() = default;
};

// Reads one number from `input` as the C library's scanner does for "%lf":
// white space is skipped, then an optional sign and a decimal number with
// optional point and exponent, "inf", "infinity" or "nan" in any case, or a
// hexadecimal number such as "0x1.8p3". Returns whether a number was read,
// and stores its value only then.
//
// Like the scanner it takes every byte that could still begin a number and
// gives none back, so a number may end before all it took ("1e+" reads 1),
// and a failure may have taken bytes ("--5" loses its first sign). Values
// beyond the range of a double become infinity, those too small zero. Only
// the digits that can change the value are kept, so memory stays bounded
// however long the number is.
bool ScanLf(LfInput& input, double& value);
