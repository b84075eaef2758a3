#include "payrun/Windows1252.h"

#include <array>

namespace {
constexpr char16_t Undefined = 0;

// The code points of 0x80 to 0x9F, as the code page maps them; 0xA0 on are
// Latin-1's, the byte's own value.
constexpr std::array<char16_t, 32> HighControls{
    0x20AC,    Undefined, 0x201A, 0x0192, 0x201E, 0x2026,    0x2020, 0x2021,
    0x02C6,    0x2030,    0x0160, 0x2039, 0x0152, Undefined, 0x017D, Undefined,
    Undefined, 0x2018,    0x2019, 0x201C, 0x201D, 0x2022,    0x2013, 0x2014,
    0x02DC,    0x2122,    0x0161, 0x203A, 0x0153, Undefined, 0x017E, 0x0178};

char16_t CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return HighControls[byte - 0x80];
    return byte;
}

void AppendUtf8(std::string& out, char16_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}
}  // namespace

bool IsUndefinedInWindows1252(unsigned char byte) {
    return byte >= 0x80 && CodePoint(byte) == Undefined;
}

std::size_t AppendWindows1252AsUtf8(std::string& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            continue;
        }
        const char16_t point = CodePoint(byte);
        if (point == Undefined) return at;
        AppendUtf8(out, point);
    }
    return std::string_view::npos;
}
