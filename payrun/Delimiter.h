#pragma once
// The character between a roster's cells, as --delimiter names it.

#include <string_view>

#include "payrun/Problem.h"

// Reads `text` into `delimiter`: one ASCII punctuation character, or a tab
// written as itself, "\t" or "tab". Refused are what a cell's text or a
// record's end needs: the double quote, CR and LF, the blanks a cell's
// number is trimmed of (but tab), the characters of a number (digits, '.',
// '+', '-'), letters, and anything longer than one character.
Problem ReadDelimiter(std::string_view text, char& delimiter);
