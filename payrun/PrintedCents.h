#pragma once
// An amount in whole cents as the pay report prints it: the report's text
// rule (ReportValueText), which rounds to eight significant digits and then
// cuts to cents ("518.775654" prints as 518.77), read as a number. A total
// of these equals the sum of the printed amounts to the cent.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

// The cents a text of the report's rule stands for: "-12.34", ".05",
// "1234567.9", "123456789." or "1.2345e8"; none for any other text.
std::optional<std::int64_t> CentsOfPrintedText(std::string_view text);

// PrintedCents by the report's text itself.
bool PrintedCentsByText(double value, std::int64_t& cents);

// The cents of `value` as the report prints an amount, in `cents`, by
// arithmetic alone; false for a value it leaves to the text: from 999999
// on, near a cent's edge, and whatever is not a number.
//
// Below a million, every cent's edge lies on the grid of the eighth
// significant digit, so the cut cents are those below the value, or the
// next when the value lies within half a unit of that digit below it. That
// half is between m * 5e-7 and m * 5e-6 cents for a magnitude m; a value
// whose distance to the next edge falls between the two, or within the
// product's rounding error of them, is settled by the text.
inline bool PrintedCentsByArithmetic(double value, std::int64_t& cents) {
    const double magnitude = std::fabs(value);
    // Zero, and every magnitude below a cent, takes the same way, so that
    // the zeros among a row's amounts cost no mispredicted branch.
    if (!(magnitude < 999999)) return false;
    const double scaled = magnitude * 100;
    const auto below = static_cast<std::int64_t>(scaled);
    const double gap = static_cast<double>(below + 1) - scaled;
    // More than the product's and the gap's rounding errors together.
    const double slack = (scaled + 1) * 0x1p-50;
    const bool down = gap > magnitude * 5e-6 + slack;
    const bool up = gap < magnitude * 5e-7 - slack;
    // Amounts of whole cents go up, the others down, mixed in every row:
    // one branch on either, and the cents by arithmetic.
    if (!(down | up)) return false;
    const std::int64_t settled = below + static_cast<std::int64_t>(up);
    cents = value < 0 ? -settled : settled;
    return true;
}

// The cents of `value` as the report prints an amount, in `cents`; false
// when the text is not a number ("nan", "inf") or its cents do not fit in
// 64 bits. Inline, as a register adds up a score of amounts a row.
inline bool PrintedCents(double value, std::int64_t& cents) {
    return PrintedCentsByArithmetic(value, cents) || PrintedCentsByText(value, cents);
}

// Adds `value`'s printed cents to `sum`; false when they, or the sum, do
// not fit in 64 bits.
inline bool AddPrintedCents(std::int64_t& sum, double value) {
    std::int64_t cents = 0;
    return PrintedCents(value, cents) && !__builtin_add_overflow(sum, cents, &sum);
}
