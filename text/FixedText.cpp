#include "text/FixedText.h"

void AppendFixed(std::string& text, std::int64_t amount, std::uint64_t scale, int decimals) {
    // In unsigned arithmetic, so that the most negative amount has a magnitude too.
    const std::uint64_t magnitude = amount < 0
                                        ? std::uint64_t{0} - static_cast<std::uint64_t>(amount)
                                        : static_cast<std::uint64_t>(amount);
    if (amount < 0) text += '-';
    text += std::to_string(magnitude / scale);
    text += '.';
    const std::string fraction = std::to_string(magnitude % scale);
    text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    text += fraction;
}

std::string CentsText(std::int64_t cents) {
    std::string text;
    AppendFixed(text, cents, 100, 2);
    return text;
}
