#pragma once
// One week of the book as read: its settings, and each employee's row with
// the frozen carried cells, the 16 inputs (none where a cell was left
// empty), the comment and, once closed, the 28 values paid.
//
//   ReadWeek(book, id) ─▶ WeekContent ─▶ the roster it is, its seal, its totals

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "book/Book.h"
#include "book/BookSchema.h"
#include "engine/ValueTable.h"

struct WeekInfo {
    std::int64_t Id = 0;
    std::string PayDate;  // YYYY-MM-DD
    std::string Comment;  // the comment template of rows without one
    std::optional<std::string> GroupColumn;
    bool Closed = false;
    std::optional<std::int64_t> Corrects;  // the week an off-cycle week corrects
    std::string Seal;                      // hex, once closed
    std::string ClosedBy;                  // the program's version that closed it
};

struct WeekRow {
    std::int64_t Employee = 0;
    std::string Key;
    std::vector<std::string> Cells;  // the carried cells after the key
    std::array<std::optional<double>, WeekInputCount> Inputs{};
    std::string Comment;
    TValueTable Paid{};  // once closed
};

struct WeekContent {
    WeekInfo Info;
    std::string KeyColumn;
    std::vector<std::string> CarriedColumns;
    std::vector<WeekRow> Rows;  // in the order the employees came to the book
};

// Every week, by pay date and then id.
BookError ReadWeeks(const Book& book, std::vector<WeekInfo>& weeks);
// The week of `id`.
BookError ReadWeekInfo(const Book& book, std::int64_t id, WeekInfo& info);
BookError ReadWeek(const Book& book, std::int64_t id, WeekContent& week);

// The week a front end names: by its id, or by its pay date when one week
// alone has it (SeveralWeeks lists the ids otherwise).
struct WeekName {
    std::optional<std::int64_t> Id;
    std::optional<std::string> PayDate;
};
BookError FindWeek(const Book& book, const WeekName& name, std::int64_t& id);
// The latest closed week before `id` that is no off-cycle week, if any.
BookError PreviousClosedWeek(const Book& book, std::int64_t id,
                             std::optional<std::int64_t>& previous);
