#pragma once
// The bank file as the command line asks for it, and the words of its
// config's faults.
//
//   --ach, --ach-config, ... ─▶ BankFileOf ─▶ the run's BankFileOutput

#include <string>

#include "cli/Arguments.h"
#include "payrun/RunOutcome.h"
#include "payrun/RunPlan.h"

// The bank file of `invocation`, which gives --ach: created now by the
// local clock unless --ach-created says when.
BankFileOutput BankFileOf(const Invocation& invocation);

// "CONFIG:LINE: KEY WHY", or without the line for a key missing, or why
// the config cannot be read.
std::string BankConfigFaultText(const RunOutcome& outcome);
