#pragma once
// The helper's way to the commands that draw: it runs them here, with Qt.

#include "cli/Arguments.h"

// report, and batch with --pdf or --pdf-each; the arguments `argv` are not needed here.
int DrawWithQt(const Invocation& invocation, char** argv);
