#pragma once
// The tool's help texts and usage lines, each command's from its table
// (cli/options/), and its version line.

#include <string>

#include "cli/Arguments.h"

// The full help of `command` (Command::None: the tool), ending with a line end.
std::string HelpText(Command command);
// "quorvel-cli VERSION", the package's version, and a line end.
std::string VersionText();
// The package's version alone, as a closed week keeps it.
std::string ProgramVersion();
// The one usage line of `command`, ending with a line end.
std::string UsageLine(Command command);
