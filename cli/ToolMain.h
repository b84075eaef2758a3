#pragma once
// What each of the tool's two programs does from its main: the command line
// goes to ParseArguments; a fault there is said with the command's usage
// line, -h and --version print their texts, and any other request goes to
// RunCommand, which hands the commands that draw to the program's `drawing`.

#include "cli/Commands.h"

// Returns the exit status.
int ToolMain(int argc, char** argv, DrawingCommands drawing);
