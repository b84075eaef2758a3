#pragma once
// Each week's figures as the Weeks list shows them: how many employees it
// pays, and its gross and net pay as the register totals them, the sums of
// the printed cents. A closed week's come from its values kept exact; an
// open week's from paying it as it stands.
//
//   ReadWeeks ─▶ closed: kept values │ open: ReadWeek ─▶ PayWeek ─▶ WeekSummary...

#include <cstdint>
#include <string>
#include <vector>

#include "book/Book.h"
#include "book/WeekContent.h"

struct WeekSummary {
    WeekInfo Info;
    long Employees = 0;
    // False for an open week that cannot be paid yet: its sums are 0.
    bool Paid = true;
    std::int64_t GrossCents = 0;
    std::int64_t NetCents = 0;
};

// Every week, in ReadWeeks's order.
BookError SummarizeWeeks(const Book& book, std::vector<WeekSummary>& summaries);
