#pragma once
// The results' amounts as the pay report prints them: the text of
// ReportValueText, byte for byte, written in place without building it.
// The cents come from PrintedCents' arithmetic and their digits eight at a
// time, as the six-decimal writer writes its own; a value the arithmetic
// leaves to the text takes the text rule.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/ValueTable.h"
#include "payrun/PrintedCents.h"
#include "text/DecimalDigits.h"

// The most bytes the writers below write: a minus sign and nine characters
// ("-1.23456e8").
constexpr std::size_t PrintedTextMaxLength = 10;

// The texts of the values the arithmetic leaves to the text rule.
char* WritePrintedTextByRule(char* out, int slot, double value);
char* WritePrintedJsonByRule(char* out, int slot, double value);

// The slots the report shows as whole numbers.
inline bool IsPrintedWhole(int slot) { return slot == FilingStatus || slot == Allowances; }

// The text of `cents` as settled by PrintedCentsByArithmetic, below 10^8
// in magnitude, its whole part's digits as FormatLfTo writes its own. The
// report shows a value below 1 without its 0 (".50"), exact zero as "0.00",
// and a minus sign only before a digit that is not 0; a whole-number slot
// shows the whole part alone. `json` writes the 0 before a leading point.
// Inlined, so that each writer's `json` is fixed.
[[gnu::always_inline]] inline char* WriteSettledText(char* out, int slot, double value,
                                                     std::int64_t cents, bool json) {
    const std::uint64_t magnitude = cents < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(cents)
                                              : static_cast<std::uint64_t>(cents);
    const auto whole = static_cast<std::uint32_t>(magnitude / 100);
    // Most amounts are below 10^4: half the work.
    const std::uint64_t digits =
        whole < 10000 ? std::uint64_t{FourDigits(whole)} << 32 : EightDigits(whole);
    *out = '-';
    if (IsPrintedWhole(slot)) {
        const int count = DigitCount(whole);
        return WriteWord(out + (whole != 0 && cents < 0 ? 1 : 0), digits >> 8 * (8 - count), count);
    }
    out += cents < 0 ? 1 : 0;
    // No branch on whether the whole part shows, which zeros mixed among
    // the amounts would keep mispredicting.
    const bool wholeShown = whole != 0 || value == 0 || json;
    const int count = DigitCount(whole) & -static_cast<int>(wholeShown);
    // With no digit shown the word is stored and stepped over at once.
    out = WriteWord(out, digits >> (8 * (8 - count) & 63), count);
    *out++ = '.';
    const std::uint16_t hundredths = TwoDigits(static_cast<std::uint32_t>(magnitude % 100));
    std::memcpy(out, &hundredths, sizeof hundredths);
    return out + sizeof hundredths;
}

// Writes ReportValueText(slot, value) at `out`, which has room for
// PrintedTextMaxLength bytes; returns the end. Inline, as a row writes a
// score of them.
inline char* WritePrintedText(char* out, int slot, double value) {
    std::int64_t cents = 0;
    if (PrintedCentsByArithmetic(value, cents))
        return WriteSettledText(out, slot, value, cents, false);
    return WritePrintedTextByRule(out, slot, value);
}

// Writes the same text as a JSON number, as AppendJsonPrinted has it, the
// same way.
inline char* WritePrintedJson(char* out, int slot, double value) {
    std::int64_t cents = 0;
    if (PrintedCentsByArithmetic(value, cents))
        return WriteSettledText(out, slot, value, cents, true);
    return WritePrintedJsonByRule(out, slot, value);
}
