#pragma once
// One row of a week paid as PayWeek pays it, by the run's own RosterRow
// over the week's roster header: a cell typed pays its row alone, and every
// row of a week read is paid on the book's thread before it is shown.
//
//   WeekRow ─▶ WeekRowCells ─▶ RosterRow::Pay ─▶ values, comment

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "book/WeekContent.h"
#include "engine/ValueTable.h"
#include "payrun/RosterColumns.h"
#include "payrun/RosterRow.h"
#include "payrun/RunSettings.h"

class WeekPayer {
  public:
    explicit WeekPayer(const WeekContent& week);
    WeekPayer(const WeekPayer&) = delete;
    WeekPayer& operator=(const WeekPayer&) = delete;

    // Pays `row` into `values`, its report's comment into `comment` when
    // asked; false when the row cannot be paid (the check says why).
    bool Pay(const WeekRow& row, TValueTable& values, std::string* comment = nullptr);

  private:
    RunSettings settings_;
    std::vector<RosterColumn> columns_;
    std::unique_ptr<RosterRow> row_;  // none when the header cannot be paid
    std::vector<std::string> cells_;
    std::vector<std::string_view> views_;
};

// Each row of a week paid, in the week's order; a row not paid is marked.
struct PaidRows {
    std::vector<TValueTable> Values;
    std::vector<char> Paid;  // one a row: whether it was paid
};
PaidRows PayRows(const WeekContent& week);
