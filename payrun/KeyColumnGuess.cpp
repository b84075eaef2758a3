#include "payrun/KeyColumnGuess.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "text/CharacterClasses.h"

namespace {
constexpr std::string_view KeyNames[] = {"id",    "employeeid", "empid", "employeenumber",
                                         "empno", "employeeno"};

// The name's letters and digits, in lower case: `Employee ID` and
// `employee_id` both read `employeeid`.
std::string Folded(const std::string& name) {
    std::string folded;
    for (const char c : name)
        if (IsLetter(c) || IsDigit(c)) folded += static_cast<char>(AsciiLower(c));
    return folded;
}
}  // namespace

std::optional<std::size_t> LikelyKeyColumn(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string folded = Folded(names[i]);
        if (std::find(std::begin(KeyNames), std::end(KeyNames), folded) != std::end(KeyNames))
            return i;
    }
    return std::nullopt;
}
