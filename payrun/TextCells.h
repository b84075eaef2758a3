#pragma once
// The cells a run reads as text, not as bytes to carry: JSON results,
// comments and stubs, names of files, the register's groups and what the
// pay run's window shows. They must be UTF-8; the results CSV carries a
// cell byte for byte, whatever it holds. These are the words of a cell, or
// a column's name, that is not.

#include <string>
#include <string_view>

#include "payrun/Finding.h"

// `"CELL" is not UTF-8 text; save the roster as CSV UTF-8, or give
// --encoding windows-1252`, the cell shown as messages show cells.
std::string NotUtf8Text(std::string_view cell);

// `NAME: "CELL" is not UTF-8 text; ...`: the words after "FILE:LINE: ".
std::string NotUtf8Cell(std::string_view name, std::string_view cell);

// `the column name "NAME" is not UTF-8 text; ...`.
std::string NotUtf8Name(std::string_view name);

// A problem of the cell of `column`, named `name`, at `line`.
Finding NotUtf8Finding(long line, std::string_view name, std::string_view cell, int column);
