#pragma once
// Closing a week: refused while the run's check finds a problem, or a
// warning nobody agreed to; then every row's 28 values are kept exact and
// the seal over the week, and the week never changes again.
//
//   CheckWeek ─▶ PayWeek ─▶ values and seal, one transaction

#include <cstdint>
#include <string>
#include <vector>

#include "book/Book.h"
#include "payrun/Finding.h"

struct WeekClosing {
    BookError Error;  // Problems: `Findings` say what stops it
    std::vector<Finding> Findings;
    std::string Seal;
};

// Closes week `id` as the program of `version`.
WeekClosing CloseWeek(Book& book, std::int64_t id, bool acceptWarnings, const std::string& version);
