#include "book/WeekPay.h"

#include <string_view>

#include "book/WeekRoster.h"
#include "payrun/PlannedRun.h"
#include "payrun/RosterColumns.h"
#include "payrun/RosterRow.h"

RunOutcome CheckWeek(const WeekContent& week, std::vector<Finding>& findings) {
    findings.clear();
    const CellRoster roster = WeekRoster(week);
    RunPlan plan = WeekPlan(week, roster);
    plan.Progress.Found = [&findings](const Finding& finding) {
        if (!finding.Note) findings.push_back(finding);
    };
    return RunPlanned(plan);
}

bool PayWeek(const WeekContent& week, std::vector<TValueTable>& values) {
    values.clear();
    const CellRoster roster = WeekRoster(week);
    const RunSettings settings = WeekSettings(week);
    const std::vector<std::string_view> names(roster.Names().begin(), roster.Names().end());
    std::vector<RosterColumn> columns;
    if (ReadRosterHeader(names, settings, columns)) return false;
    RosterRow row(columns, settings, false);
    std::vector<std::string_view> cells;
    for (std::size_t i = 0; i < roster.RowCount(); ++i) {
        roster.RowCells(i, cells);
        if (row.Pay(cells)) return false;
        values.push_back(row.Values());
    }
    return true;
}
