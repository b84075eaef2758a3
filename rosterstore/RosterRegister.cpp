#include "rosterstore/RosterRegister.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace {
constexpr const char* UngroupedName = "Run";

// Where the carried column named `name` is among the carried columns.
std::optional<std::size_t> CarriedGroup(const PaidRoster& roster,
                                        const std::optional<std::string>& name) {
    if (!name) return std::nullopt;
    const std::optional<std::size_t> column = ColumnNamed(roster.Names(), *name);
    if (!column || GroupColumnProblem(roster.Columns(), *column, *name)) return std::nullopt;
    const std::vector<std::size_t>& carried = roster.CarriedColumns();
    const auto found = std::find(carried.begin(), carried.end(), *column);
    return static_cast<std::size_t>(found - carried.begin());
}
}  // namespace

RosterTotals RosterRegister(const PaidRoster& roster,
                            const std::optional<std::string>& groupColumn) {
    const std::optional<std::size_t> group = CarriedGroup(roster, groupColumn);
    RosterTotals totals{
        Register(group ? roster.CarriedColumns()[*group] : std::optional<std::size_t>()),
        group ? *groupColumn : UngroupedName,
        {},
        0};
    for (RowIndex row = 0; row < roster.Rows(); ++row) {
        if (!roster.Paid(row)) continue;
        const std::string_view cell = group ? roster.CarriedCell(row, *group) : std::string_view();
        if ((totals.Error = totals.Totals.AddRow(cell, roster.Values(row)))) {
            totals.FailedLine = roster.Line(row);
            break;
        }
    }
    return totals;
}
