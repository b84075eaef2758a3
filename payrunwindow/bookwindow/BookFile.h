#pragma once
// Whether a file is a payroll book, by its content alone: SQLite's header
// and the book's application id at offset 68, whatever the file's name.

#include <QString>

bool IsBookFile(const QString& path);
