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

// The book's commands (cli/BookCommands.cpp, cli/BookWeekCommands.cpp).
int RunBookNew(const Invocation& invocation);
int RunBookImport(const Invocation& invocation);
int RunBookEmployees(const Invocation& invocation);
int RunBookWeeks(const Invocation& invocation);
// Exits as diff does: 0 every closed week agrees, 1 one differs, 2 trouble.
int RunBookVerify(const Invocation& invocation);
// cli/BookSettingsCommand.cpp
int RunBookSettings(const Invocation& invocation);
int RunBookWeekNew(const Invocation& invocation);
int RunBookWeekRoster(const Invocation& invocation);
// With `pages`, each row's report is drawn there too (--pdf, --pdf-each).
int RunBookWeekPay(const Invocation& invocation, ReportPages* pages = nullptr);
int RunBookWeekClose(const Invocation& invocation);
int RunBookWeekVariance(const Invocation& invocation);
