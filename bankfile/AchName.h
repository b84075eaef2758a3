#pragma once
// A name as the bank file holds it: upper-case ASCII, the letters of other
// scripts' Latin letters written as their base letters (é as E, ß as SS, ø
// as O, Œ as OE), cut to the field's width.
//
//   a roster's UTF-8 name ─▶ AchText ─▶ the entry's name field

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// `text` in upper-case ASCII, at most `width` characters: printable ASCII
// kept (letters upper-cased), Latin letters with marks as their base
// letters, a typographic apostrophe as "'", every other character dropped,
// blanks at either end trimmed. None when no ASCII letter is left, as a
// name of digits and marks names nobody.
std::optional<std::string> AchText(std::string_view text, std::size_t width);
