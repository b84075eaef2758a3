#pragma once
// File › Export One File per Employee…'s question: the folder, and the name
// templates of the pay stubs and of the pay files, an empty one for a kind
// not written (`{Id}.pdf`, `{Id}.PT7`: a column's cell for each `{Column}`).
//
// Data flow: the export proposes an answer for the roster's columns
// (ProposedEmployeeFiles), the clerk changes it in the dialog, and the
// answer typed comes back with the paths' templates; an export that then
// fails asks again from that answer, saying why.

#include <QString>
#include <QStringList>
#include <optional>

#include "payrunwindow/runplans/ExportRun.h"

class QWidget;

// What the dialog shows and the clerk typed, as typed.
struct EmployeeFilesAnswer {
    QString Folder;
    QString Stubs;
    QString PayFiles;
};

// The answer proposed in `folder` for a roster carrying the columns
// `carried`: each file named by its key column, else by the first column
// carried; empty names when no column can name a file.
EmployeeFilesAnswer ProposedEmployeeFiles(const QString& folder, const QStringList& carried);

// Asks, starting from `answer`, with `failure` above the boxes unless it is
// empty; accepted, `answer` becomes what was typed. Returns the paths'
// templates chosen; none when the clerk cancels or leaves both names empty.
std::optional<EmployeeFileNames> AskEmployeeFileNames(QWidget* parent, EmployeeFilesAnswer& answer,
                                                      const QString& failure = QString());
