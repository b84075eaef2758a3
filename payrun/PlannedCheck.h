#pragma once
// A plan with no output: the roster's records checked as batch --check
// checks them, each finding told to the plan as it is found, nobody paid.

#include "payrun/RecordSource.h"
#include "payrun/RunOutcome.h"
#include "payrun/RunPlan.h"

// Reads `records` to their end, or until the plan's cancel is set.
RunOutcome CheckPlanned(RecordSource& records, const RunPlan& plan);
