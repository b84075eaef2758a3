#include "payrun/EmployeeFiles.h"

#include <cerrno>
#include <cstring>

#include "fileio/SystemError.h"
#include "payrun/MessageText.h"
#include "payrun/RosterRow.h"

EmployeeFiles::EmployeeFiles(const std::optional<EmployeeFileKind> (&kinds)[KindCount]) {
    for (int kind = 0; kind < KindCount; ++kind) kinds_[kind] = kinds[kind];
}

Problem EmployeeFiles::ReadTemplates(const std::vector<std::string_view>& names,
                                     const std::vector<RosterColumn>& columns) {
    headerText_.assign(names.begin(), names.end());
    header_.assign(headerText_.begin(), headerText_.end());
    for (int kind = 0; kind < KindCount; ++kind) {
        if (!kinds_[kind]) continue;
        Problem problem = templates_[kind].Read(kinds_[kind]->Template);
        if (!problem) problem = templates_[kind].Bind(header_, columns);
        if (problem) return kinds_[kind]->Option + ": " + *problem;
    }
    return std::nullopt;
}

std::error_code EmployeeFiles::Paid(long line, const std::vector<std::string_view>& cells,
                                    const RosterRow& row) {
    Row kept{line, row.Values(), {}, {}};
    if (kinds_[Report]) kept.Comment = row.Comment().Edit;
    for (int kind = 0; kind < KindCount; ++kind) {
        kept.Names[kind] = nullptr;
        if (!kinds_[kind]) continue;
        const std::string& option = kinds_[kind]->Option;
        if (const ::Problem problem = templates_[kind].Fill(header_, cells, name_)) {
            failure_ = option + ": " + *problem;
            return SystemError(EINVAL);
        }
        const auto [taken, fresh] = taken_[kind].emplace(name_, line);
        if (!fresh) {
            failure_ = option + ": the name " + Quoted(name_) + " is also line " +
                       std::to_string(taken->second) + "'s";
            return SystemError(EINVAL);
        }
        kept.Names[kind] = &taken->first;
    }
    rows_.push_back(std::move(kept));
    return {};
}

std::size_t EmployeeFiles::FileCount() const {
    std::size_t count = 0;
    for (int kind = 0; kind < KindCount; ++kind)
        if (kinds_[kind]) count += rows_.size();
    return count;
}
