#pragma once
// report: the texts of the pay report, or the report as a PDF.

#include "cli/Arguments.h"

// Returns the exit status.
int RunReport(const Invocation& invocation);
