#pragma once
// What each column of a roster is: an input of the calculation, the report's
// comment, a column carried through to the results unchanged, or one of the
// empty columns a spreadsheet leaves after the last named one.

#include <string>
#include <string_view>
#include <vector>

#include "payrun/Finding.h"
#include "payrun/Problem.h"
#include "payrun/RunSettings.h"

struct RosterColumn {
    enum Kind { Input, Comment, Carried, Unnamed };
    Kind Kind;
    int Slot;          // the value table's slot of an Input, else -1
    std::string Name;  // an Input's or a Carried column's name in the header, for messages
};

// The slots a roster may feed: the 13 form inputs, OtherPay, DoubleTimeHours
// and HolidayHoursWorked.
bool IsRosterInput(int slot);

// Whether `cell` holds nothing but blanks (spaces and tabs), if anything:
// empty, as a spreadsheet shows it.
bool IsBlankCell(std::string_view cell);

// Reads the header's column names into `columns`, with the columns the
// settings' maps feed to an input and those they carry through. Returns why
// the header cannot start a run, if it cannot: a name holding a NUL byte, a
// column named twice, one named like a result (a results file is not a
// roster), one so close to an input's name or "Comment" that it is surely
// a typo, one carried whose words say it holds pay, a choice naming no
// column of the header, no column feeding an input (with the likely cause:
// a roster separated by another character than the settings' delimiter, a
// pay file), or hours without a rate and a rate without hours. Names are
// compared whole, every byte. Empty names after the last named column are Unnamed.
// `fault`, when given, is told which finding a refused header is, and the
// column it names.
struct HeaderFault {
    FindingKind Kind = FindingKind::Other;
    int Column = -1;
};
Problem ReadRosterHeader(const std::vector<std::string_view>& names, const RunSettings& settings,
                         std::vector<RosterColumn>& columns, HeaderFault* fault = nullptr);

// The separator that a header of the one column `name` holds, other than
// `delimiter`: ';', tab, ',' or '|', in that order; 0 when it holds none.
char SeparatorIn(std::string_view name, char delimiter);

// The edit distance of `a` and `b`, letters compared without case.
int FoldedEditDistance(std::string_view a, std::string_view b);
