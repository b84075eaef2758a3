#pragma once
// std::from_chars stores nothing for a number beyond the range of a double,
// while the C library's conversion gives infinity for one too large and zero
// for one too small. The two cases lie hundreds of powers apart, so where the
// first significant digit stands, moved by the exponent, tells them apart.

#include <string_view>

enum class NumberBase { Decimal, Hexadecimal };

// The magnitude the C library gives `number`, which std::from_chars found out
// of range: infinity or zero. `number` is the text from_chars took, without
// sign or "0x": digits, an optional point, and an optional exponent, after
// 'e' in powers of ten for a decimal number, after 'p' in powers of two for a
// hexadecimal one.
double OutOfRangeMagnitude(std::string_view number, NumberBase base);
