#pragma once
// Strings and numbers as JSON (RFC 8259) writes them.

#include <cstddef>
#include <string>
#include <string_view>

// Appends `text` as a JSON string: quotes and backslashes escaped, control
// bytes and DEL as escapes, UTF-8 characters as they are. Returns false,
// having appended a part, when `text` is not well-formed UTF-8, which JSON
// text must be.
bool AppendJsonString(std::string& json, std::string_view text);

// The most bytes AppendJsonString appends for `text`: every byte an escape
// of six, and the two quotes.
constexpr std::size_t JsonStringMaxLength(std::string_view text) { return 6 * text.size() + 2; }

// The most bytes WriteJsonNumber writes: the shortest round trip never
// needs more than 24.
constexpr std::size_t JsonNumberMaxLength = 24;

// Writes `value` as AppendJsonNumber appends it at `out`, which has room
// for JsonNumberMaxLength bytes; returns the end.
char* WriteJsonNumber(char* out, double value);

// Appends `value` in the shortest form that reads back to the same double,
// null for NaN and infinity.
void AppendJsonNumber(std::string& json, double value);

// Appends the report's text of an amount as a JSON number of the same
// digits: a 0 before a leading point (".50" is 0.50), no point without
// digits after it ("12345679." is 12345679); null for nan and inf.
void AppendJsonPrinted(std::string& json, std::string_view printed);
