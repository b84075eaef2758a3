#pragma once
// Print Stubs: the pages batch --pdf draws, a paid row's stub each, through
// the printing service, in the table's order (StubPages.h). The printing
// system is reached only from here and only once a print is asked for, so
// that the window starts without it.

#include <QString>

#include "payrunwindow/commands/StubPages.h"
#include "report/Report.h"
#include "rosterstore/PaidRoster.h"

class QPrinter;
class QWidget;

// How a print ended: why nothing was printed, or how many stubs were and
// the file they went to, when they went to one. Neither: the clerk
// cancelled.
struct PrintedStubs {
    QString Failure;
    long Stubs = 0;
    QString File;
};

// Prints on `printer` the stubs, dated `date`, of the rows of `rows` its
// range chooses: of its selection, of the pages from its fromPage() to its
// toPage() (1-based) for a page range, or of every row shown.
PrintedStubs PrintStubs(QPrinter& printer, const PaidRoster& roster, const ShownEmployees& rows,
                        const TDate& date);

// Asks for the printer and the stubs in the print dialog, every one shown,
// some pages of them or those of the employees selected; then prints.
// Refused before asking while the roster has problems.
PrintedStubs AskAndPrintStubs(QWidget* parent, const PaidRoster& roster, const ShownEmployees& rows,
                              const TDate& date);
