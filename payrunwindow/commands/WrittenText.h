#pragma once
// The status bar's words for what an export or a print wrote, and how many:
// "Exported 20 pay stubs to /home/clerk/stubs", "Printed 20 pay stubs".

#include <QString>

#include "payrunwindow/runplans/ExportRun.h"

// An export of `kind` that paid `employees` (for prenotes, tested as many
// accounts), written to `where`: the file, or for the files of one
// employee each (of the kinds `names` has) their folder.
QString ExportedText(ExportKind kind, long employees, const EmployeeFileNames& names,
                     const QString& where);

// `stubs` printed, to the file `file` unless it is empty.
QString PrintedText(long stubs, const QString& file);
