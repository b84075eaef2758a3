#include "payrunwindow/commands/StubPages.h"

#include <algorithm>
#include <cstddef>

std::vector<RowIndex> PaidOf(const PaidRoster& roster, const std::vector<RowIndex>& rows) {
    std::vector<RowIndex> paid;
    for (const RowIndex row : rows)
        if (roster.Paid(row)) paid.push_back(row);
    return paid;
}

std::vector<RowIndex> StubPages(const PaidRoster& roster, const ShownEmployees& rows,
                                const StubChoice& choice) {
    if (choice.Rows == StubChoice::Selected) return PaidOf(roster, rows.Selected);
    std::vector<RowIndex> stubs = PaidOf(roster, rows.Shown);
    if (choice.Rows == StubChoice::AllShown) return stubs;
    const auto from = static_cast<std::size_t>(std::max(choice.From, 1) - 1);
    const auto to = std::min(static_cast<std::size_t>(std::max(choice.To, 0)), stubs.size());
    if (from >= to) return {};
    return {stubs.begin() + static_cast<std::ptrdiff_t>(from),
            stubs.begin() + static_cast<std::ptrdiff_t>(to)};
}
