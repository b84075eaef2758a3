#pragma once
// The tool's help texts and usage lines.

#include <string>

#include "cli/Arguments.h"

// The full help of `command` (Command::None: the tool), ending with a line end.
std::string HelpText(Command command);
// The one usage line of `command`, ending with a line end.
std::string UsageLine(Command command);
