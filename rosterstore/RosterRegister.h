#pragma once
// The register of a roster held in the store: the totals batch --register
// writes for the same roster, added up from the rows paid, so that the
// window shows the numbers the command writes.

#include <cstddef>
#include <optional>

#include "payrun/Register.h"
#include "rosterstore/PaidRoster.h"

// The totals of every paid row of `roster`, by the cell of the carried
// column `groupColumn` (a roster column) too when it is given. Fails as
// Register does when an amount overflows: `error` says so, FailedSlot which.
Register RosterRegister(const PaidRoster& roster, std::optional<std::size_t> groupColumn,
                        std::error_code& error);
