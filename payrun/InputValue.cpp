#include "payrun/InputValue.h"

#include <string>

#include "engine/ReadNumber.h"
#include "payrun/MessageText.h"
#include "text/Blanks.h"

Problem ReadInputValue(std::string_view name, std::string_view text, double& value) {
    const std::string_view number = TrimmedCell(text);
    if (number.empty()) {
        value = 0;
        return std::nullopt;
    }
    if (ReadNumber(number, value)) return std::nullopt;
    return std::string(name) + ": " + ShownCell(text) + " is not a number";
}
