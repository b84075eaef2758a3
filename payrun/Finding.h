#pragma once
// One thing a check found in a roster, or a run met on its way: a problem
// that stops a run, a warning a payroll clerk wants before paying, or a
// note of a row left out as the settings ask. Its kind and column let a
// front end group like findings and offer the one setting that mends them.

#include <string>

enum class FindingKind {
    Other,              // anything no setting mends
    NotANumber,         // an input's cell holds no number
    SpreadsheetNumber,  // an input's cell is a number as a spreadsheet shows it
    TotalsRow,          // the row looks like a spreadsheet's totals row
    NotUtf8,            // a cell read as text is not UTF-8
    RepeatedKey,        // the row's key is an earlier row's
    StateTaxFraction,   // a state tax percent written as a fraction
    PayOdd,             // a paid row's values are odd (PayWarnings.h)
    LookalikeColumn,    // a column carried unpaid whose name says it holds pay
    Separator,          // the header is one column separated by another character
};

struct Finding {
    long Line = 0;  // 0 when the roster has no line to point at
    bool Warning = false;
    std::string What;  // the words after "FILE:LINE: ", "...: warning: " or "...: note: "
    // Neither a problem nor a warning: a row the run leaves out as the
    // settings ask, which fails no check.
    bool Note = false;
    FindingKind Kind = FindingKind::Other;
    int Column = -1;  // the roster's column of the cell, -1 for the row or the roster
};
