#pragma once
// What each column of a roster is: an input of the calculation, the report's
// comment, or a column carried through to the results unchanged.

#include <string>
#include <string_view>
#include <vector>

#include "cli/Problem.h"

struct RosterColumn {
    enum Kind { Input, Comment, Carried };
    Kind Kind;
    int Slot;  // the value table's slot of an Input, else -1
};

// The slots a roster may feed: the 13 form inputs, OtherPay, DoubleTimeHours
// and HolidayHoursWorked.
bool IsRosterInput(int slot);

// Reads the header's column names into `columns`. Returns why the header
// cannot start a run, if it cannot: a column named twice, one named like a
// result (a results file is not a roster), or one so close to an input's
// name or "Comment" that it is surely a typo.
Problem ReadRosterHeader(const std::vector<std::string_view>& names,
                         std::vector<RosterColumn>& columns);

// The edit distance of `a` and `b`, letters compared without case.
int FoldedEditDistance(std::string_view a, std::string_view b);
