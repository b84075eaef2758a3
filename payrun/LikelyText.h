#pragma once
// How a roster's text is most likely written, from its first bytes, so that
// a front end can propose the setting before the roster is read: text that
// is not UTF-8 but whose every byte is a Windows-1252 character is most
// likely a spreadsheet's Western Europe export.

#include <string_view>

#include "payrun/RunSettings.h"

// Utf8 for UTF-8 text (its last character may be cut off where the bytes
// end), for text holding a NUL byte (UTF-16, which the reader refuses) and
// for bytes that are no Windows-1252 text either; else Windows1252.
RosterText LikelyText(std::string_view firstBytes);
