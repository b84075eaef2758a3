#include "book/WeekRoster.h"

#include <charconv>

#include "payrun/PayDate.h"
#include "payrun/ValueViews.h"

std::vector<std::string> WeekRosterHeader(const std::string& keyColumn,
                                          const std::vector<std::string>& carried) {
    std::vector<std::string> names{keyColumn};
    names.insert(names.end(), carried.begin(), carried.end());
    for (const int slot : WeekInputSlots) names.emplace_back(ValueIndexName(slot));
    names.emplace_back("Comment");
    return names;
}

std::string NumberText(double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

std::vector<std::string> WeekRowCells(const WeekRow& row) {
    std::vector<std::string> cells{row.Key};
    cells.insert(cells.end(), row.Cells.begin(), row.Cells.end());
    for (const std::optional<double>& input : row.Inputs)
        cells.push_back(input ? NumberText(*input) : std::string());
    cells.push_back(row.Comment);
    return cells;
}

CellRoster WeekRoster(const WeekContent& week) {
    CellRoster roster(WeekRosterHeader(week.KeyColumn, week.CarriedColumns));
    long line = 1;
    for (const WeekRow& row : week.Rows) roster.AddRow(++line, WeekRowCells(row));
    return roster;
}

std::string WeekRosterCsv(const WeekContent& week) {
    std::string csv;
    AppendCsvLine(csv, WeekRosterHeader(week.KeyColumn, week.CarriedColumns));
    for (const WeekRow& row : week.Rows) AppendCsvLine(csv, WeekRowCells(row));
    return csv;
}

RunSettings WeekSettings(const WeekContent& week) {
    RunSettings settings;
    settings.Comment = week.Info.Comment;
    settings.CarriedColumns.push_back(week.KeyColumn);
    settings.CarriedColumns.insert(settings.CarriedColumns.end(), week.CarriedColumns.begin(),
                                   week.CarriedColumns.end());
    return settings;
}

RunPlan WeekPlan(const WeekContent& week, const CellRoster& roster) {
    RunPlan plan;
    plan.Source = &roster;
    plan.Settings = WeekSettings(week);
    ReadPayDate(week.Info.PayDate, plan.Date);
    plan.GroupColumn = week.Info.GroupColumn;
    plan.Key = week.KeyColumn;
    return plan;
}
