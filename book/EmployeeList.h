#pragma once
// The book's employees as they stand: each one's key, carried cells,
// standing inputs and whether they are still employed.
//
//   ReadEmployees(book) ─▶ StandingEmployee... in the order they came

#include <array>
#include <string>
#include <vector>

#include "book/Book.h"
#include "book/BookSchema.h"

struct StandingEmployee {
    std::string Key;
    std::vector<std::string> Cells;                   // the carried cells after the key
    std::array<double, StandingInputCount> Inputs{};  // of StandingInputSlots
    bool Active = true;
};

BookError ReadEmployees(const Book& book, std::vector<StandingEmployee>& employees);
