#pragma once
// A spreadsheet's totals row (TOTAL, SUM) is no employee: the one rule that
// finds it, for batch, batch --check and the pay run's window alike. Only
// the first two carried columns are looked at, a roster's name and key
// columns; a department or a note further right may say anything.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "payrun/RosterColumns.h"
#include "payrun/RunSettings.h"

struct TotalsRow {
    int Column;        // the roster column of the cell that marks the row
    std::string What;  // the words after "FILE:LINE: ", as `rule` takes the row
};

// The totals row that `cells` are under `columns`, if they are one: the
// first or second carried cell, blanks around it aside and in any case, is
// wholly total, totals, grand total, subtotal or sum. Under Refused its
// words are the problem, under LeftOut what leaving it out says; under Paid
// no row is one.
std::optional<TotalsRow> FindTotalsRow(const std::vector<RosterColumn>& columns,
                                       const std::vector<std::string_view>& cells, TotalsRows rule);
