#pragma once
// The rows of a pay run's table in the order of one column, and the rows
// whose carried cells hold a text: index vectors over a store that never
// changes.
//
// Order: numbers come first, in numeric order (a paid row's values, and
// written cells that read as numbers: "9" before "10"), then texts, compared
// with ASCII letters folded to lower case and then byte for byte, then empty
// cells (blanks alone count as empty, as a spreadsheet shows them).
// Descending is that order reversed. Rows that compare equal keep roster
// order either way, so a sort is stable.
//
// Filter: a row matches when one of its carried cells holds the text, ASCII
// letters matched without case, every other byte as it is.

#include <cstddef>
#include <string_view>
#include <vector>

#include "rosterstore/RosterTable.h"

std::vector<RowIndex> SortedRows(const RosterTable& table, std::size_t column, bool descending);

// The rows of `rows` that match `text`, in their order; all of them for an
// empty text.
std::vector<RowIndex> MatchingRows(const PaidRoster& roster, const std::vector<RowIndex>& rows,
                                   std::string_view text);

// Rows 0 to Rows() - 1, roster order.
std::vector<RowIndex> RosterOrder(const PaidRoster& roster);
