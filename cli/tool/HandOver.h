#pragma once
// The tool's way to the commands that draw: its helper program runs them.

#include "cli/Arguments.h"

// Runs the helper with the tool's own arguments `argv`, in this process;
// returns only when no helper could be run.
int HandOverToHelper(const Invocation& invocation, char** argv);
