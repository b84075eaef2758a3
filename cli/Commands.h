#pragma once
// The tool's commands. Each returns the exit status.

#include "cli/Arguments.h"

// Runs calc, show or report as `invocation` asks.
int RunCommand(const Invocation& invocation);

int RunCalc(const Invocation& invocation);
int RunShow(const Invocation& invocation);
int RunReport(const Invocation& invocation);
