#pragma once
// The register of a roster held in the store: the totals batch --register
// writes for the same roster, added up from the rows paid, so that the
// window shows the numbers the command writes.

#include <optional>
#include <string>
#include <system_error>

#include "payrun/Register.h"
#include "rosterstore/PaidRoster.h"

struct RosterTotals {
    Register Totals;
    std::string GroupName;  // the register's first header cell: the column, or "Run"
    // EOVERFLOW when an amount could not be added up: Totals.FailedSlot()
    // says which, of the row at FailedLine.
    std::error_code Error;
    long FailedLine = 0;
};

// The totals of every paid row of `roster`, by the cells of the carried
// column named `groupColumn` too when that column groups it. A name that
// is no carried column of this roster leaves the totals ungrouped, so that
// settings kept for another week's roster still show its totals.
RosterTotals RosterRegister(const PaidRoster& roster,
                            const std::optional<std::string>& groupColumn);
