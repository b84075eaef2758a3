#pragma once
// A list of cells kept in one column of the book: each cell's length in
// decimal, a colon, then its bytes, so that any byte may stand in a cell.

#include <string>
#include <string_view>
#include <vector>

std::string PackCells(const std::vector<std::string>& cells);
// False when `packed` is no list of cells.
bool UnpackCells(std::string_view packed, std::vector<std::string>& cells);
