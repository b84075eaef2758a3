#pragma once
// The column of a roster that most likely holds each employee's key, by its
// name alone, for a window to propose as the key and as the name of each
// employee's file.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The first of `names` that reads, ignoring case, blanks and punctuation,
// as Id, EmployeeId, EmpId, EmployeeNumber, EmpNo or EmployeeNo; none when
// no name does.
std::optional<std::size_t> LikelyKeyColumn(const std::vector<std::string>& names);
