#include "text/DecimalText.h"

#include <charconv>
#include <iterator>

std::string DecimalText(int number) {
    char digits[16];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    return std::string(digits, result.ptr);
}
