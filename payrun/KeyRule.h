#pragma once
// One employee, one row: rows whose cells of the key column hold the same
// text, blanks around it aside, pay the same employee twice. An empty cell
// is no key. The rule keeps each key seen, in a hash table, with the line
// it was first seen on; a check and a run share it.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "payrun/Problem.h"

class KeyRule {
  public:
    explicit KeyRule(std::string column) : column_(std::move(column)) {}

    // Finds the key's column among the header's `names`; false when none
    // is named so.
    bool Bind(const std::vector<std::string_view>& names);
    const std::string& ColumnName() const { return column_; }
    // After Bind: the key's roster column.
    std::size_t Column() const { return index_; }

    // When the row at `line` holds a key of an earlier row, why it cannot
    // be paid, in the words after "FILE:LINE: "; else none, and its key is
    // kept.
    Problem Repeated(long line, const std::vector<std::string_view>& cells);

  private:
    std::string column_;
    std::size_t index_ = 0;
    std::unordered_map<std::string, long> firstLines_;
};
