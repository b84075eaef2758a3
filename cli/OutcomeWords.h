#pragma once
// The tool's one place that turns how a run ended into words: the message
// on standard error, for batch and batch --check alike, and the exit
// status that goes with it.

#include <string>

#include "payrun/RunOutcome.h"

// Says what `outcome` means, if anything needs saying, for a run of the
// roster at `rosterPath` ("-": standard input); returns the exit status. A
// closed pipe ends the process as its signal would, unless SIGPIPE is
// ignored; a stop signal held through the commit ends it once the outcome
// is said.
int SayOutcome(const RunOutcome& outcome, const std::string& rosterPath);
