#pragma once
// The parse rule held strictly, as a roster's cell is read: a text is a
// number only when the whole of it is one.

#include <string_view>

// Reads `text` into `value` when it is wholly a decimal number: an optional
// sign, digits with an optional point (or a point and digits), an optional
// exponent; nothing before or after it; and finite, as a double holds it.
// The value is the one the parse rule, ParseValue, gives the same text.
// Returns false, leaving `value` alone, for any other text.
bool ReadNumber(std::string_view text, double& value);
