#pragma once
// Print Stubs: the pages batch --pdf draws, a paid row's stub each, through
// the printing service. The printing system is reached only from here and
// only once a print is asked for, so that the window starts without it.

#include <QString>

#include "report/Report.h"
#include "rosterstore/PaidRoster.h"

class QPrinter;
class QWidget;

// Prints the stubs of `roster`'s paid rows, dated `date`, on `printer`: of
// the pages from its fromPage() to its toPage() (1-based), or all of them
// when those are 0. Returns what went wrong, or an empty text.
QString PrintStubs(QPrinter& printer, const PaidRoster& roster, const TDate& date);

// Asks for the printer and the pages in the print dialog, then prints;
// refused before asking while the roster has problems.
// Returns what went wrong, or an empty text (also when the clerk cancels).
QString AskAndPrintStubs(QWidget* parent, const PaidRoster& roster, const TDate& date);
