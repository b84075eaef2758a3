#pragma once
// What a command that a roster's problems hold back says: why it cannot
// run, how many problems are left, and how to fix them.

#include <QString>
#include <QtGlobal>

// `refused` says what cannot be done and why ("The stubs cannot be printed
// while the roster has problems").
QString ProblemsLeftText(const QString& refused, qint64 problems);
