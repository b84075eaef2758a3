// Every double the input spells, and the amounts a pay week holds built from
// it, must print alike by FormatLfTo and by std::to_chars.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "payfile/LfNumber.h"

namespace {
void Check(double value) {
    char fast[LfMaxLength];
    char reference[LfMaxLength];
    const char* fastEnd = FormatLfTo(fast, value);
    const char* referenceEnd = FormatLfByToChars(reference, value);
    if (fastEnd - fast != referenceEnd - reference ||
        std::memcmp(fast, reference, static_cast<std::size_t>(fastEnd - fast)) != 0)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    Check(value);
    // Whole cents, millionths and powers of ten below the point; odd
    // multiples of 1/128, whose seventh decimal is an exact tie.
    const auto whole = static_cast<std::int64_t>(bits >> 8) - (std::int64_t{1} << 55);
    const int decimals = static_cast<int>(bits & 0x1F) % 23;
    Check(static_cast<double>(whole) / std::pow(10.0, decimals));
    Check(static_cast<double>(whole | 1) / 128);
    Check(std::ldexp(static_cast<double>(bits >> 11), static_cast<int>(bits & 0x7F) - 127));
    return 0;
}
