#pragma once
// A run's plan given the command line's outputs (batch's -o, --pdf,
// --register, --pdf-each, --payfile-each), run, and its outcome said:
// what batch and book week pay share.
//
//   plan + outputs ─▶ RunPlanned ─▶ SayOutcome ─▶ exit status

#include <string>

#include "book/CompanySettings.h"
#include "cli/Arguments.h"
#include "payrun/RunPlan.h"

// Runs `plan` with `invocation`'s outputs, drawing the reports on `pages`;
// the roster's name in messages is `rosterPath`'s. A book's run gives the
// book's `kept` settings, which the bank file and the journal take where
// the command line gives none of its own.
int RunWithOutputs(RunPlan plan, const Invocation& invocation, const std::string& rosterPath,
                   ReportPages* pages, const CompanySettings* kept = nullptr);
