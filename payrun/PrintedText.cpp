#include "payrun/PrintedText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/TextRules.h"
#include "engine/ValueTable.h"
#include "payrun/JsonText.h"
#include "payrun/PrintedCents.h"
#include "text/DecimalDigits.h"

namespace {
bool IsWholeNumberSlot(int slot) { return slot == FilingStatus || slot == Allowances; }

// The two digits of `number`, below 100, as the bytes of a little-endian
// word, as FourDigits splits its pairs.
std::uint16_t TwoDigits(std::uint32_t number) {
    const std::uint32_t tens = number * 103 >> 10;
    return static_cast<std::uint16_t>((tens | (number - tens * 10) << 8) | 0x3030);
}

// The text of `cents` as settled by PrintedCentsByArithmetic, below 10^8
// in magnitude, its whole part's digits as FormatLfTo writes its own. The
// report shows a value below 1 without its 0 (".50"), exact zero as "0.00",
// and a minus sign only before a digit that is not 0; a whole-number slot
// shows the whole part alone. `json` writes the 0 before a leading point.
// Inlined, so that each writer's `json` is fixed.
[[gnu::always_inline]] inline char* WriteSettled(char* out, int slot, double value,
                                                 std::int64_t cents, bool json) {
    const std::uint64_t magnitude = cents < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(cents)
                                              : static_cast<std::uint64_t>(cents);
    const auto whole = static_cast<std::uint32_t>(magnitude / 100);
    // Most amounts are below 10^4: half the work.
    const std::uint64_t digits =
        whole < 10000 ? std::uint64_t{FourDigits(whole)} << 32 : EightDigits(whole);
    *out = '-';
    if (IsWholeNumberSlot(slot)) {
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

char* Copied(char* out, const std::string& text) {
    return std::copy(text.begin(), text.end(), out);
}
}  // namespace

char* WritePrintedText(char* out, int slot, double value) {
    std::int64_t cents = 0;
    if (PrintedCentsByArithmetic(value, cents)) return WriteSettled(out, slot, value, cents, false);
    return Copied(out, ReportValueText(slot, value));
}

char* WritePrintedJson(char* out, int slot, double value) {
    std::int64_t cents = 0;
    if (PrintedCentsByArithmetic(value, cents)) return WriteSettled(out, slot, value, cents, true);
    std::string json;
    AppendJsonPrinted(json, ReportValueText(slot, value));
    return Copied(out, json);
}
