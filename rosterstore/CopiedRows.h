#pragma once
// Rows of a pay run's table as a spreadsheet pastes them: a header line of
// the column names, then one line per row, cells separated by tabs, each as
// the table shows it. A cell holding a tab, a line break or a double quote
// at its start stands in double quotes, its quotes doubled, as spreadsheets
// write and read such cells, so that it stays one cell.

#include <string>
#include <vector>

#include "rosterstore/RosterTable.h"

std::string CopiedRows(const RosterTable& table, const std::vector<RowIndex>& rows);
