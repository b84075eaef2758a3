#pragma once
// A week paid and checked by the run's own rules: its findings as
// batch --check lists them (with the key once per employee), and each
// row's 28 values as batch pays them.
//
//   WeekContent ─▶ WeekRoster ─▶ RunPlanned (check) ─▶ findings
//                            └─▶ RosterRow per row ─▶ values

#include <vector>

#include "book/WeekContent.h"
#include "payrun/Finding.h"
#include "payrun/RunOutcome.h"

// Every problem and warning of the week, in roster order; the outcome of
// the check, whose Problems and Warnings count them.
RunOutcome CheckWeek(const WeekContent& week, std::vector<Finding>& findings);

// The values of every row, in the week's order; false when a row cannot be
// paid (the check then lists why).
bool PayWeek(const WeekContent& week, std::vector<TValueTable>& values);
