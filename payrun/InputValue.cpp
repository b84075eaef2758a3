#include "payrun/InputValue.h"

#include <string>

#include "engine/ReadNumber.h"
#include "payrun/MessageText.h"
#include "text/CharacterClasses.h"

namespace {
std::string_view Trimmed(std::string_view text) {
    // Most cells have no blanks: one test at each end.
    if (!text.empty() && !IsBlank(text.front()) && !IsBlank(text.back())) return text;
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}
}  // namespace

Problem ReadInputValue(std::string_view name, std::string_view text, double& value) {
    const std::string_view number = Trimmed(text);
    if (number.empty()) {
        value = 0;
        return std::nullopt;
    }
    if (ReadNumber(number, value)) return std::nullopt;
    return std::string(name) + ": " + ShownCell(text) + " is not a number";
}
