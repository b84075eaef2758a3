#pragma once
// Whole amounts in hundredths or millionths written as decimals, exact and
// independent of the locale: the register's totals, the journal's amounts,
// a week's sums. The most negative amount is written too.

#include <cstdint>
#include <string>

// Appends `amount`, in units of 1/`scale`, with `decimals` digits after the
// point ("-12.05" for -1205, 100, 2).
void AppendFixed(std::string& text, std::int64_t amount, std::uint64_t scale, int decimals);

// `cents` as money with two decimals: "2854.40", "-0.05".
std::string CentsText(std::int64_t cents);
