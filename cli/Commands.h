#pragma once
// The tool's commands. Each returns the exit status.

#include "cli/Arguments.h"

class ReportPages;

// Runs the command `invocation` asks for; `argv` is the program's own.
int RunCommand(const Invocation& invocation, char** argv);

int RunCalc(const Invocation& invocation);
int RunShow(const Invocation& invocation);
int RunDiff(const Invocation& invocation);
// With `pages`, each row's report is drawn there too (batch --pdf, --pdf-each).
int RunBatch(const Invocation& invocation, ReportPages* pages = nullptr);
// batch --check: lists the roster's problems and warnings, writes nothing.
int RunCheck(const Invocation& invocation);
int RunReport(const Invocation& invocation);

// The commands that draw with Qt: report, and batch with --pdf or --pdf-each. The tool
// itself links no Qt and hands them, with its arguments `argv`, to its helper
// program, which runs them.
int RunDrawingCommand(const Invocation& invocation, char** argv);
