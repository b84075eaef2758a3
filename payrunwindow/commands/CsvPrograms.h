#pragma once
// The desktop's programs for CSV files, found as the XDG specifications
// have it: the default for text/csv in the mimeapps.list files of
// XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_DATA_HOME and XDG_DATA_DIRS, and the
// programs that handle it in those lists and in each data folder's
// mimeinfo.cache (or, where there is none, its desktop entries). A program
// is started with its desktop entry's Exec line expanded, so that nothing
// but this program and the desktop entry is needed.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct CsvProgram {
    QString Id;    // the desktop entry's id: "org.example.Sheets.desktop"
    QString Name;  // as the desktop shows it
    QString Exec;  // the entry's Exec line, unexpanded
};

// What Open in Spreadsheet is to do: start `Default`, or, when this program
// itself is the default (or there is none), let the clerk choose one of
// `Offered`; neither when no other program handles CSV files.
struct SpreadsheetChoice {
    std::optional<CsvProgram> Default;
    std::vector<CsvProgram> Offered;
};

// The choice for CSV files, leaving out the program whose desktop entry is
// `ownId`.
SpreadsheetChoice FindSpreadsheetChoice(const QString& ownId);

// `program`'s command line for opening `file`: its Exec line split as the
// desktop entry specification quotes it, %f %F %u %U given the file (the
// file itself appended where the line has none of them), %c the name, %%
// a percent sign, and the other field codes dropped. Empty when the line
// cannot be read.
QStringList ExpandedExec(const CsvProgram& program, const QString& file);
