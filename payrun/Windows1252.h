#pragma once
// Text in Windows-1252, the character set a spreadsheet calls Western
// Europe: ASCII below 0x80, the code page's own characters from 0x80 to
// 0x9F (the euro sign, curly quotes, dashes, Š, Œ, Ÿ, ...), and Latin-1's
// from 0xA0 on. Five bytes of it (0x81, 0x8D, 0x8F, 0x90 and 0x9D) stand
// for no character.

#include <cstddef>
#include <string>
#include <string_view>

// Whether `byte` stands for no Windows-1252 character.
bool IsUndefinedInWindows1252(unsigned char byte);

// The most bytes of UTF-8 that one byte of Windows-1252 becomes.
constexpr std::size_t Utf8BytesPerWindows1252Byte = 3;

// Appends `text`, read as Windows-1252, to `out` as UTF-8. Returns the
// index of the first byte that stands for no character, having appended
// what came before it, or npos once all of it is appended.
std::size_t AppendWindows1252AsUtf8(std::string& out, std::string_view text);
