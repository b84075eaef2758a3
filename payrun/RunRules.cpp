#include "payrun/RunRules.h"

#include <utility>

#include "payrun/PayWarnings.h"
#include "payrun/RosterRow.h"
#include "payrun/TextCells.h"
#include "text/Utf8.h"

RunRules::RunRules(const std::optional<std::string>& key, bool strict,
                   const std::function<void(const Finding&)>& told)
    : strict_(strict), told_(told) {
    if (key) key_.emplace(*key);
}

bool RunRules::Bind(const std::vector<std::string_view>& names) {
    return !key_ || key_->Bind(names);
}

void RunRules::RequireText(std::size_t column, std::string name) {
    textColumns_.push_back({column, std::move(name)});
}

// The warnings come before the key's repeat, in the check's order.
std::optional<RowRule::Refusal> RunRules::Refused(long line,
                                                  const std::vector<std::string_view>& cells,
                                                  const RosterRow& row) {
    for (const TextColumn& text : textColumns_) {
        if (!IsUtf8(cells[text.Index]))
            return Refusal{NotUtf8Cell(text.Name, cells[text.Index]), static_cast<int>(text.Index)};
    }
    warnings_.clear();
    AddPayWarnings(row.Values(), warnings_);
    for (std::string& warning : warnings_) {
        if (strict_) return Refusal{std::move(warning)};
        Tell({line, true, std::move(warning), false, FindingKind::PayOdd});
    }
    if (key_) {
        if (Problem repeated = key_->Repeated(line, cells))
            return Refusal{std::move(*repeated), static_cast<int>(key_->Column())};
    }
    fractions_.Add(line, row.Values());
    return std::nullopt;
}

std::optional<Finding> RunRules::Finish() {
    std::vector<Finding> warnings = fractions_.Warnings();
    if (strict_ && !warnings.empty()) return std::move(warnings.front());
    for (const Finding& warning : warnings) Tell(warning);
    return std::nullopt;
}

void RunRules::Tell(const Finding& finding) const {
    if (told_) told_(finding);
}
