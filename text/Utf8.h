#pragma once
// Characters of UTF-8 text: Unicode code points in well-formed sequences
// (no overlong forms, no surrogates, nothing above U+10FFFF).

#include <cstddef>
#include <string_view>

// The bytes of the well-formed sequence that starts at `at` (1 to 4), or 0
// when none starts there. Never reads past the end of `text`.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// Whether all of `text` is well-formed UTF-8; runs of ASCII, the common
// text, are passed eight bytes at a time.
bool IsUtf8(std::string_view text);

// The number of characters in `text`, or -1 when it is not well-formed UTF-8.
int CountUtf8Characters(std::string_view text);
