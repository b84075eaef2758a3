#include "bankfile/AchName.h"

#include <cstdint>

#include "text/CharacterClasses.h"
#include "text/Utf8.h"

namespace {
struct Spelling {
    char32_t First;
    char32_t Last;
    const char* Ascii;
};

// Latin-1's letters and Latin Extended-A, by runs of one base letter.
constexpr Spelling Spellings[] = {
    {0xC0, 0xC5, "A"},     {0xC6, 0xC6, "AE"},   {0xC7, 0xC7, "C"},   {0xC8, 0xCB, "E"},
    {0xCC, 0xCF, "I"},     {0xD0, 0xD0, "D"},    {0xD1, 0xD1, "N"},   {0xD2, 0xD6, "O"},
    {0xD8, 0xD8, "O"},     {0xD9, 0xDC, "U"},    {0xDD, 0xDD, "Y"},   {0xDE, 0xDE, "TH"},
    {0xDF, 0xDF, "SS"},    {0xE0, 0xE5, "A"},    {0xE6, 0xE6, "AE"},  {0xE7, 0xE7, "C"},
    {0xE8, 0xEB, "E"},     {0xEC, 0xEF, "I"},    {0xF0, 0xF0, "D"},   {0xF1, 0xF1, "N"},
    {0xF2, 0xF6, "O"},     {0xF8, 0xF8, "O"},    {0xF9, 0xFC, "U"},   {0xFD, 0xFD, "Y"},
    {0xFE, 0xFE, "TH"},    {0xFF, 0xFF, "Y"},    {0x100, 0x105, "A"}, {0x106, 0x10D, "C"},
    {0x10E, 0x111, "D"},   {0x112, 0x11B, "E"},  {0x11C, 0x123, "G"}, {0x124, 0x127, "H"},
    {0x128, 0x131, "I"},   {0x132, 0x133, "IJ"}, {0x134, 0x135, "J"}, {0x136, 0x138, "K"},
    {0x139, 0x142, "L"},   {0x143, 0x14B, "N"},  {0x14C, 0x151, "O"}, {0x152, 0x153, "OE"},
    {0x154, 0x159, "R"},   {0x15A, 0x161, "S"},  {0x162, 0x167, "T"}, {0x168, 0x173, "U"},
    {0x174, 0x175, "W"},   {0x176, 0x178, "Y"},  {0x179, 0x17E, "Z"}, {0x17F, 0x17F, "S"},
    {0x2018, 0x2019, "'"},
};

const char* SpellingOf(char32_t code) {
    for (const Spelling& spelling : Spellings)
        if (code >= spelling.First && code <= spelling.Last) return spelling.Ascii;
    return "";
}

char32_t CodePoint(std::string_view bytes) {
    const auto byte = [&bytes](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]));
    };
    switch (bytes.size()) {
        case 2:
            return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
        case 3:
            return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        default:
            return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 |
                   (byte(3) & 0x3F);
    }
}

void AppendAscii(std::string& out, char c) {
    if (c < ' ' || c > '~') return;
    out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}
}  // namespace

std::optional<std::string> AchText(std::string_view text, std::size_t width) {
    std::string ascii;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        if (length == 1)
            AppendAscii(ascii, text[i]);
        else
            ascii += SpellingOf(CodePoint(text.substr(i, length)));
        i += length;
    }
    const std::size_t first = ascii.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    ascii = ascii.substr(first, width);
    ascii.erase(ascii.find_last_not_of(' ') + 1);
    for (const char c : ascii)
        if (IsLetter(c)) return ascii;
    return std::nullopt;
}
