#pragma once
// File › Export One File per Employee…'s question: the folder, and the name
// templates of the pay stubs and of the pay files, an empty one for a kind
// not written (`{Id}.pdf`, `{Id}.PT7`: a column's cell for each `{Column}`).

#include <QString>
#include <optional>

#include "payrunwindow/runplans/ExportRun.h"

class QWidget;

// The paths' templates chosen, starting in `folder`; none when the clerk
// cancels or leaves both names empty.
std::optional<EmployeeFileNames> AskEmployeeFileNames(QWidget* parent, const QString& folder);
