#pragma once
// The one pay run every front end calls: the command's batch and its
// check, the window's exports. It opens the roster the plan names, checks
// that no output is the roster or another output, reads the header, begins
// every output, pays each row into them, finishes every one, and only then
// commits them all, one after the other while a stop signal waits. A
// failure on the way, or a cancel, abandons every output, so that nothing
// a user saved is replaced by half a run. A plan with no output checks the
// roster instead and pays nobody.

#include "payrun/RunOutcome.h"
#include "payrun/RunPlan.h"

RunOutcome RunPlanned(const RunPlan& plan);
