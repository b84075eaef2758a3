#pragma once
// The character most likely between a roster's cells, from its first line,
// for a window to propose before the roster is read: a spreadsheet saves
// with a semicolon where the comma is a decimal point, and "Unicode text"
// with tabs.

#include <string_view>

// Of the comma, the semicolon and the tab, the one `start` (the roster's
// first bytes) holds most often in its first record, outside double
// quotes; a tie, or none of them, is the comma, then the semicolon.
char LikelyDelimiter(std::string_view start);
