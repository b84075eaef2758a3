#pragma once
// Carried cells as the log of changes keeps them: an account number only
// masked (****6789), as every message shows it, since the log is kept for
// good and read by anyone who reads the book.
//
//   column + cell ─▶ LoggedCell ─▶ Book::Log

#include <string>
#include <vector>

// The cell of carried column `column` as the log keeps it.
std::string LoggedCell(const std::string& column, const std::string& cell);

// The cells under carried `columns`, packed as the book packs them, each
// as LoggedCell keeps it.
std::string LoggedCells(const std::vector<std::string>& columns,
                        const std::vector<std::string>& cells);
