#pragma once
// --format FORMAT of calc and show: how the values are printed.

#include <string>

#include "cli/options/CommandTable.h"

Problem SetValuesFormat(ArgumentReading& reading, const std::string& name);

// The option's lines in the help of calc and show.
const char* ValuesFormatHelp();
