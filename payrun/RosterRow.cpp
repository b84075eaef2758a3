#include "payrun/RosterRow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Calc.h"
#include "payrun/CommentRule.h"
#include "payrun/InputValue.h"
#include "payrun/MessageText.h"

namespace {
// The slot of the first value that is not finite, or -1: the pay that
// overflowed before the taxes it made NaN.
int FirstNotFinite(const TValueTable& values) {
    for (const int slot :
         {StraightPay, OvertimePay, HolidayPay, SickVacationPay, ShiftPay, GrossPay})
        if (!std::isfinite(values[slot])) return slot;
    for (int slot = 0; slot < ValueCount; ++slot)
        if (!std::isfinite(values[slot])) return slot;
    return -1;
}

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
    if (Problem problem = commentTemplate_.Read(defaultComment_)) return problem;
    return commentTemplate_.Bind(names, columns_);
}

Problem RosterRow::Pay(const std::vector<std::string_view>& cells) {
    PayListing(cells, problems_);
    if (problems_.empty()) return std::nullopt;
    return problems_.front().What;
}

void RosterRow::PayListing(const std::vector<std::string_view>& cells,
                           std::vector<Finding>& problems) {
    problems.clear();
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
    if (withComment_) {
        const char* source = "Comment: ";
        if (comment.empty()) {
            commentTemplate_.Fill(cells, commentText_);
            source = "--comment: ";
            commentColumn = -1;
        } else {
            commentText_.assign(comment);
        }
        if (const Problem problem = CommentError(commentText_))
            add(source + *problem, commentColumn);
        else
            StoreComment(comment_, commentText_);
    }
    // A bad cell leaves its value 0, so the pay would be no row's.
    if (!problems.empty()) return;
    Calc(values_);
    // Finite inputs can still multiply past a double's range.
    if (const int slot = FirstNotFinite(values_); slot >= 0)
        add(std::string("the row cannot be paid: ") + ValueIndexName(slot) +
                " is not a finite number",
            -1);
}

bool IsBlankRow(const std::vector<std::string_view>& cells) {
    return std::all_of(cells.begin(), cells.end(), IsBlankCell);
}
