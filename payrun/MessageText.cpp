#include "payrun/MessageText.h"

#include "text/Utf8.h"

namespace {
constexpr char HexDigits[] = "0123456789abcdef";

void AppendHexEscape(std::string& out, unsigned char byte) {
    out += "\\x";
    out += HexDigits[byte >> 4];
    out += HexDigits[byte & 0xF];
}

// Appends the character of `length` bytes at `text[at]` as a message shows
// it; a length of 0 is a byte that starts no character.
void AppendShown(std::string& out, std::string_view text, std::size_t at, std::size_t length) {
    const auto byte = static_cast<unsigned char>(text[at]);
    // U+0080 to U+009F are controls that a terminal may obey.
    const bool c1Control =
        length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
    if (c1Control) {
        AppendHexEscape(out, byte);
        AppendHexEscape(out, static_cast<unsigned char>(text[at + 1]));
    } else if (byte == '"' || byte == '\\') {
        out += '\\';
        out += static_cast<char>(byte);
    } else if (byte == '\n') {
        out += "\\n";
    } else if (byte == '\r') {
        out += "\\r";
    } else if (byte == '\t') {
        out += "\\t";
    } else if (length == 0 || byte < 0x20 || byte == 0x7F) {
        AppendHexEscape(out, byte);
    } else {
        out.append(text, at, length);
    }
}

// Appends the first `characters` characters of `text` as a message shows
// them, and an ellipsis when that is not all of it.
void AppendUpTo(std::string& out, std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t shown = 0; at < text.size() && shown < characters; ++shown) {
        const std::size_t length = Utf8SequenceLength(text, at);
        AppendShown(out, text, at, length);
        at += length == 0 ? 1 : length;
    }
    if (at < text.size()) out += "\xE2\x80\xA6";
}

std::string QuotedUpTo(std::string_view text, std::size_t characters) {
    std::string quoted = "\"";
    AppendUpTo(quoted, text, characters);
    quoted += '"';
    return quoted;
}
}  // namespace

std::string Quoted(std::string_view text) { return QuotedUpTo(text, text.size()); }

std::string Escaped(std::string_view text) {
    std::string escaped;
    AppendUpTo(escaped, text, text.size());
    return escaped;
}

std::string ShownCell(std::string_view cell) { return QuotedUpTo(cell, ShownCellCharacters); }

std::string CannotRead(std::string_view path, const std::error_code& error) {
    return "cannot read " + (path == "-" ? std::string("standard input") : Quoted(path)) + ": " +
           error.message();
}

std::string CannotWrite(std::string_view path, const std::error_code& error) {
    return "cannot write " + (path == "-" ? std::string("standard output") : Quoted(path)) + ": " +
           error.message();
}
