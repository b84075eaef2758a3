#include "payrun/KeyRule.h"

#include "payrun/MessageText.h"
#include "text/Blanks.h"

bool KeyRule::Bind(const std::vector<std::string_view>& names) {
    for (index_ = 0; index_ < names.size(); ++index_)
        if (names[index_] == column_) return true;
    return false;
}

Problem KeyRule::Repeated(long line, const std::vector<std::string_view>& cells) {
    if (index_ >= cells.size()) return std::nullopt;
    const std::string_view key = TrimmedCell(cells[index_]);
    if (key.empty()) return std::nullopt;
    const auto [first, added] = firstLines_.try_emplace(std::string(key), line);
    if (added) return std::nullopt;
    return ShownCell(key) + " in the column " + Quoted(column_) + " is also on line " +
           std::to_string(first->second) + ": the same employee paid twice";
}
