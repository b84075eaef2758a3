#pragma once
// Open in Calculator: one employee's week saved as a pay file, as the
// calculator's Save writes it, and the calculator started on it, so that the
// clerk's later Save goes to a file that stays.

#include <QString>

#include "payrunwindow/commands/ProgramStarter.h"
#include "rosterstore/PaidRoster.h"

// The file name to propose for `row`'s pay file: "{Id}.PT7" when the roster
// has an Id column, else the row's Name, else its line ("line-12.PT7").
QString ProposedPayFileName(const PaidRoster& roster, RowIndex row);

// The calculator's program: quorvel95 beside this program's binary, or in
// the build tree's place for it (build/app), else as PATH finds it; empty when none is.
QString CalculatorProgram();

// Writes `values` as the pay file at `path` and starts `calculator` on it
// through `start`. Returns what went wrong, naming the file or the program,
// or an empty text.
QString OpenInCalculator(const QString& path, const TValueTable& values, const QString& calculator,
                         const ProgramStarter& start);
