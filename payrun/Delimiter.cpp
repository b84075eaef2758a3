#include "payrun/Delimiter.h"

#include <string>

#include "payrun/MessageText.h"
#include "text/CharacterClasses.h"

namespace {
// What the roster's text needs the character for, or nullptr when it may
// stand between cells.
const char* ReservedFor(char c) {
    if (c == '"') return "quotes cells";
    if (c == '\n' || c == '\r') return "ends records";
    if (c == ' ') return "is a blank around a number";
    if (IsDigit(c) || c == '.' || c == '+' || c == '-') return "is part of a number";
    if (IsLetter(c)) return "is a letter, part of names and numbers";
    if (c != '\t' && (c < '!' || c > '~')) return "is not printable punctuation";
    return nullptr;
}
}  // namespace

Problem ReadDelimiter(std::string_view text, char& delimiter) {
    if (text == "tab" || text == "\\t") {
        delimiter = '\t';
        return std::nullopt;
    }
    if (text.size() != 1)
        return "--delimiter " + Quoted(text) +
               " is not one character (a punctuation character, or tab)";
    if (const char* reason = ReservedFor(text[0]))
        return "--delimiter " + Quoted(text) + " cannot be the delimiter: it " + reason;
    delimiter = text[0];
    return std::nullopt;
}
