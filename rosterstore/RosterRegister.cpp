#include "rosterstore/RosterRegister.h"

#include <algorithm>
#include <string_view>

Register RosterRegister(const PaidRoster& roster, std::optional<std::size_t> groupColumn,
                        std::error_code& error) {
    Register totals(groupColumn);
    const std::vector<std::size_t>& carried = roster.CarriedColumns();
    std::optional<std::size_t> groupCarried;
    if (groupColumn) {
        const auto found = std::find(carried.begin(), carried.end(), *groupColumn);
        if (found != carried.end())
            groupCarried = static_cast<std::size_t>(found - carried.begin());
    }
    error.clear();
    for (RowIndex row = 0; row < roster.Rows() && !error; ++row) {
        if (!roster.Paid(row)) continue;
        const std::string_view group =
            groupCarried ? roster.CarriedCell(row, *groupCarried) : std::string_view();
        error = totals.AddRow(group, roster.Values(row));
    }
    return totals;
}
