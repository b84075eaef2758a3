#pragma once
// The tool's commands. Each returns the exit status.

#include "cli/Arguments.h"

class ReportPages;

// How a program runs the commands that draw with Qt: report, and batch with
// --pdf or --pdf-each, given the program's own arguments `argv` too. The
// tool, which links no Qt, hands them to its helper program (cli/tool/),
// and the helper draws them (cli/pdf/).
using DrawingCommands = int (*)(const Invocation& invocation, char** argv);

// Runs the command `invocation` asks for, those that draw through
// `drawing`; `argv` is the program's own.
int RunCommand(const Invocation& invocation, char** argv, DrawingCommands drawing);

int RunCalc(const Invocation& invocation);
int RunShow(const Invocation& invocation);
int RunDiff(const Invocation& invocation);
// With `pages`, each row's report is drawn there too (batch --pdf, --pdf-each).
int RunBatch(const Invocation& invocation, ReportPages* pages = nullptr);
// batch --check: lists the roster's problems and warnings, writes nothing.
int RunCheck(const Invocation& invocation);
