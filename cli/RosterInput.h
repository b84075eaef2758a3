#pragma once
// The roster that batch and batch --check read, as the plan of the run has
// it: a file, or standard input for "-", read with the command line's
// settings, and named in messages as compilers name files.

#include <string>

#include "cli/Arguments.h"
#include "payrun/RunPlan.h"

// The roster's name before ":LINE:": "(standard input)" for "-", else the
// path with the escapes of Quoted.
std::string RosterName(const std::string& path);

// "NAME:LINE: WHAT", "NAME:LINE: warning: WHAT" or "NAME:LINE: note:
// WHAT", as compilers list them, for the roster named `rosterName`.
std::string FindingText(const std::string& rosterName, const Finding& finding);

// The plan's roster and settings as the command line gives them; no
// output yet.
RunPlan RosterPlanOf(const Invocation& invocation);
