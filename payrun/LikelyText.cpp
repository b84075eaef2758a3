#include "payrun/LikelyText.h"

#include <algorithm>

#include "payrun/Windows1252.h"
#include "text/Utf8.h"

namespace {
// The bytes of an unfinished character at the end of `text`, which the
// first bytes of a file may cut off: a lead byte and its continuations.
std::size_t UnfinishedCharacter(std::string_view text) {
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;
        return byte >= 0xC2 ? back : 0;
    }
    return 0;
}

bool IsUtf8CutOff(std::string_view text) {
    return IsUtf8(text) || IsUtf8(text.substr(0, text.size() - UnfinishedCharacter(text)));
}
}  // namespace

RosterText LikelyText(std::string_view firstBytes) {
    if (firstBytes.find('\0') != std::string_view::npos || IsUtf8CutOff(firstBytes))
        return RosterText::Utf8;
    const bool windows1252 = std::none_of(firstBytes.begin(), firstBytes.end(), [](char c) {
        return IsUndefinedInWindows1252(static_cast<unsigned char>(c));
    });
    return windows1252 ? RosterText::Windows1252 : RosterText::Utf8;
}
