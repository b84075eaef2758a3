#pragma once
// A week of the book as the roster batch reads: the key, the carried
// columns, the 16 inputs and Comment. Each input is its number's shortest
// text that reads back to the same double, an empty cell where none was
// typed; so the run pays the week as it would the same week's CSV file.
//
//   WeekContent ─▶ WeekRoster (a HeldRoster for RunPlanned) ─▶ or its CSV bytes

#include <optional>
#include <string>
#include <vector>

#include "book/WeekContent.h"
#include "payrun/HeldRoster.h"
#include "payrun/RunPlan.h"

// The roster's header for the book's layout.
std::vector<std::string> WeekRosterHeader(const std::string& keyColumn,
                                          const std::vector<std::string>& carried);

// The shortest text of `value` that reads back to it.
std::string NumberText(double value);

// The cells of `row` in the header's order.
std::vector<std::string> WeekRowCells(const WeekRow& row);

// The week's rows as a held roster, lines counted as its CSV file's.
CellRoster WeekRoster(const WeekContent& week);

// The week's roster as a CSV file's bytes.
std::string WeekRosterCsv(const WeekContent& week);

// The run's settings for a week: its comment template, its layout's
// columns carried whatever their names.
RunSettings WeekSettings(const WeekContent& week);
// A plan paying (or, with no output, checking) the held `roster` of `week`.
RunPlan WeekPlan(const WeekContent& week, const CellRoster& roster);
