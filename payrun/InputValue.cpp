#include "payrun/InputValue.h"

#include <string>

#include "engine/ReadNumber.h"
#include "payrun/MessageText.h"
#include "text/CharacterClasses.h"

std::string_view TrimmedCell(std::string_view cell) {
    // Most cells have no blanks: one test at each end.
    if (!cell.empty() && !IsBlank(cell.front()) && !IsBlank(cell.back())) return cell;
    while (!cell.empty() && IsBlank(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && IsBlank(cell.back())) cell.remove_suffix(1);
    return cell;
}

Problem ReadInputValue(std::string_view name, std::string_view text, double& value) {
    const std::string_view number = TrimmedCell(text);
    if (number.empty()) {
        value = 0;
        return std::nullopt;
    }
    if (ReadNumber(number, value)) return std::nullopt;
    return std::string(name) + ": " + ShownCell(text) + " is not a number";
}
