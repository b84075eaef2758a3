#pragma once
// The tool's commands. Each returns the exit status.

#include "cli/Arguments.h"

// Runs the command `invocation` asks for.
int RunCommand(const Invocation& invocation);

int RunCalc(const Invocation& invocation);
int RunShow(const Invocation& invocation);
int RunDiff(const Invocation& invocation);
int RunBatch(const Invocation& invocation);
int RunReport(const Invocation& invocation);
