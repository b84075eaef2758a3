#pragma once
// New weeks and the edits of an open one. A week has one row per active
// employee, the standing inputs filled in and the hours empty, or last
// week's hours, or a time sheet's (a CSV keyed by the employee key, whose
// columns named like inputs fill them). An off-cycle week corrects a
// closed one, for the time sheet's employees and those chosen only.
//
//   MakeWeek ─▶ week id ─▶ EditWeekInput ... ─▶ CloseWeek

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "book/Book.h"
#include "payrun/Finding.h"

struct NewWeek {
    std::string PayDate;  // YYYY-MM-DD
    std::string Comment;  // the comment template of the week's rows
    std::optional<std::string> GroupColumn;
    bool CopyHours = false;                // the last week's hours
    std::optional<std::string> TimeSheet;  // a time sheet's path
    std::optional<std::int64_t> Corrects;  // an off-cycle week of the time sheet's employees
    // An off-cycle week's employees chosen by key, besides the time sheet's.
    std::vector<std::string> Employees;
};

struct WeekMade {
    BookError Error;  // Problems: `Findings` name the time sheet's lines
    std::vector<Finding> Findings;
    std::int64_t Id = 0;
    std::vector<std::string> WithoutHours;  // active employees the time sheet lacks
};

WeekMade MakeWeek(Book& book, const NewWeek& week);

// Sets input `slot` of employee `key`'s row of the open week `id`, or
// empties it with none; refused on a closed week.
BookError EditWeekInput(Book& book, std::int64_t id, const std::string& key, int slot,
                        std::optional<double> value);
