#include "payrun/JsonText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "text/Utf8.h"

namespace {
constexpr char HexDigits[] = "0123456789abcdef";

// The escape of an ASCII byte that JSON text or a terminal should not get
// as it is, or nullptr; other control bytes take \u00XX.
const char* ShortEscape(char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        default:
            return nullptr;
    }
}
}  // namespace

bool AppendJsonString(std::string& json, std::string_view text) {
    json += '"';
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, at);
            if (length == 0) return false;
            json.append(text, at, length);
            at += length;
            continue;
        }
        ++at;
        if (const char* escape = ShortEscape(static_cast<char>(byte))) {
            json += escape;
        } else if (byte < 0x20 || byte == 0x7F) {
            json += "\\u00";
            json += HexDigits[byte >> 4];
            json += HexDigits[byte & 0xF];
        } else {
            json += static_cast<char>(byte);
        }
    }
    json += '"';
    return true;
}

char* WriteJsonNumber(char* out, double value) {
    if (!std::isfinite(value)) {
        constexpr std::string_view Null = "null";
        return std::copy(Null.begin(), Null.end(), out);
    }
    return std::to_chars(out, out + JsonNumberMaxLength, value).ptr;
}

void AppendJsonNumber(std::string& json, double value) {
    std::array<char, JsonNumberMaxLength> number;
    json.append(number.data(), WriteJsonNumber(number.data(), value));
}

void AppendJsonPrinted(std::string& json, std::string_view printed) {
    if (printed.find_first_of("ni") != std::string_view::npos) {
        json += "null";
        return;
    }
    std::size_t at = 0;
    if (!printed.empty() && printed[0] == '-') {
        json += '-';
        at = 1;
    }
    if (at < printed.size() && printed[at] == '.') json += '0';
    const std::size_t point = printed.find('.', at);
    const bool bare = point != std::string_view::npos &&
                      (point + 1 == printed.size() || printed[point + 1] == 'e');
    for (; at < printed.size(); ++at)
        if (!(bare && at == point)) json += printed[at];
}
