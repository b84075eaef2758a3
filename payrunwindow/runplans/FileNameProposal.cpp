#include "payrunwindow/runplans/FileNameProposal.h"

#include "payrun/KeyColumnGuess.h"

namespace {
bool CanBePlaceholder(const std::string& name) {
    return !name.empty() && name.find_first_of("{}") == std::string::npos;
}
}  // namespace

std::optional<std::string> ProposedNamePlaceholder(const std::vector<std::string>& carried) {
    std::vector<std::string> usable;
    for (const std::string& name : carried)
        if (CanBePlaceholder(name)) usable.push_back(name);
    if (usable.empty()) return std::nullopt;
    const std::size_t column = LikelyKeyColumn(usable).value_or(0);
    return "{" + usable[column] + "}";
}
