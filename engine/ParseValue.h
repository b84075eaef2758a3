#pragma once
// The parse rule: how typed text becomes a value, the same in every locale.

#include <string_view>

// The decimal number at the start of `text` (after white space), or 0.
double ParseValue(std::string_view text);
