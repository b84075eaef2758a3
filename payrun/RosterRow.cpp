#include "payrun/RosterRow.h"

#include <algorithm>
#include <utility>

#include "engine/Calc.h"
#include "engine/FiniteValues.h"
#include "payrun/CommentRule.h"
#include "payrun/InputValue.h"
#include "payrun/MessageText.h"
#include "payrun/TextCells.h"
#include "text/Utf8.h"

namespace {
std::string Counted(std::size_t count, const char* thing) {
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}
}  // namespace

RosterRow::RosterRow(const std::vector<RosterColumn>& columns, const RunSettings& settings,
                     bool withComment)
    : columns_(columns),
      defaultComment_(settings.Comment),
      numbers_(settings.Numbers),
      withComment_(withComment) {}

Problem RosterRow::ReadCommentTemplate(const std::vector<std::string_view>& names) {
    names_.assign(names.begin(), names.end());
    if (Problem problem = commentTemplate_.Read(defaultComment_)) return problem;
    return commentTemplate_.Bind(names, columns_);
}

Problem RosterRow::Pay(const std::vector<std::string_view>& cells) {
    PayListing(cells, problems_);
    if (problems_.empty()) return std::nullopt;
    return std::move(problems_.front().What);
}

void RosterRow::PayListing(const std::vector<std::string_view>& cells,
                           std::vector<Finding>& problems) {
    problems.clear();
    problemColumn_ = -1;
    const auto add = [&](std::string problem, int column, FindingKind kind = FindingKind::Other) {
        problems.push_back({0, false, std::move(problem), false, kind, column});
    };
    if (cells.size() != columns_.size()) {
        add("the row has " + Counted(cells.size(), "cell") + ", the header " +
                Counted(columns_.size(), "column"),
            -1);
        return;
    }
    values_ = TValueTable{};
    std::string_view comment;
    int commentColumn = -1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const RosterColumn& column = columns_[i];
        if (column.Kind == RosterColumn::Carried) continue;
        if (column.Kind == RosterColumn::Comment) {
            commentColumn = static_cast<int>(i);
            if (!cells[i].empty()) comment = cells[i];
        } else if (column.Kind == RosterColumn::Input) {
            FindingKind kind = FindingKind::NotANumber;
            if (Problem problem =
                    ReadRosterInput(column, cells[i], numbers_, values_[column.Slot], &kind))
                add(std::move(*problem), static_cast<int>(i), kind);
        } else if (!IsBlankCell(cells[i])) {
            add("the cell " + ShownCell(cells[i]) + " stands in column " + std::to_string(i + 1) +
                    ", which the header leaves unnamed",
                static_cast<int>(i));
        }
    }
    if (withComment_) TakeComment(cells, comment, commentColumn, problems);
    // A bad cell leaves its value 0, so the pay would be no row's.
    const auto paysNobody = [](const Finding& problem) {
        return problem.Kind != FindingKind::NotUtf8;
    };
    if (std::none_of(problems.begin(), problems.end(), paysNobody)) {
        Calc(values_);
        // Finite inputs can still multiply past a double's range.
        if (const int slot = FirstNotFinite(values_); slot >= 0)
            add(std::string("the row cannot be paid: ") + ValueIndexName(slot) +
                    " is not a finite number",
                -1);
    }
    if (!problems.empty()) problemColumn_ = problems.front().Column;
}

void RosterRow::TakeComment(const std::vector<std::string_view>& cells, std::string_view comment,
                            int commentColumn, std::vector<Finding>& problems) {
    const char* source = "Comment: ";
    if (comment.empty()) {
        commentTemplate_.Fill(cells, commentText_, filled_);
        for (const CommentTemplate::Filled& filled : filled_) {
            const std::string_view cell = cells[filled.Column];
            if (!IsUtf8(cell)) {
                problems.push_back(NotUtf8Finding(0, names_[filled.Column], cell,
                                                  static_cast<int>(filled.Column)));
                return;
            }
        }
        source = "--comment: ";
        commentColumn = -1;
    } else if (!IsUtf8(comment)) {
        problems.push_back(NotUtf8Finding(0, names_[static_cast<std::size_t>(commentColumn)],
                                          comment, commentColumn));
        return;
    } else {
        commentText_.assign(comment);
    }
    if (const Problem problem = CommentError(commentText_)) {
        Finding finding;
        finding.What = source + *problem;
        finding.Column = commentColumn;
        problems.push_back(std::move(finding));
    } else {
        StoreComment(comment_, commentText_);
    }
}

bool IsBlankRow(const std::vector<std::string_view>& cells) {
    return std::all_of(cells.begin(), cells.end(), IsBlankCell);
}
