#pragma once
// The ASCII character classes that the readers of numbers, names and files
// share. Unlike <cctype>'s, they ignore the locale; each takes a char or a
// byte as an int, and a negative value (a byte above 0x7F in a signed char,
// or an end-of-input mark) is in no class.

// '0' to '9'.
constexpr bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// 'A' to 'Z' and 'a' to 'z'.
constexpr bool IsLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The letter in lower case; any other character as it is.
constexpr int AsciiLower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// A digit, or 'a' to 'f' in either case.
constexpr bool IsHexDigit(int c) {
    return IsDigit(c) || (AsciiLower(c) >= 'a' && AsciiLower(c) <= 'f');
}

// The C locale's white space, which its scanner skips: space, \t, \n, \v, \f
// and \r.
constexpr bool IsWhite(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The blanks inside a line: space and tab.
constexpr bool IsBlank(int c) { return c == ' ' || c == '\t'; }
