#pragma once
// A run's plan given the command line's outputs (batch's -o, --pdf,
// --register, --pdf-each, --payfile-each), run, and its outcome said:
// what batch and book week pay share.
//
//   plan + outputs (+ the book's part) ─▶ RunPlanned ─▶ Committed ─▶ SayOutcome ─▶ exit status

#include <functional>
#include <string>

#include "book/CompanySettings.h"
#include "cli/Arguments.h"
#include "payrun/PrenotedAccounts.h"
#include "payrun/RunOutcome.h"
#include "payrun/RunPlan.h"

// What a book's run takes from the book, and gives back to it.
struct BookPart {
    // The bank file and the journal take them where the command line gives
    // none of its own.
    CompanySettings Kept;
    AccountsPrenoted Prenoted;  // the accounts prenotes leave out
    // Once every output is committed, before the outcome is said: the exit
    // status, having said why when it is not 0.
    std::function<int(const RunOutcome& outcome)> Committed;
};

// Runs `plan` with `invocation`'s outputs, drawing the reports on `pages`;
// the roster's name in messages is `rosterPath`'s. A book's run gives the
// book's `part`.
int RunWithOutputs(RunPlan plan, const Invocation& invocation, const std::string& rosterPath,
                   ReportPages* pages, const BookPart* part = nullptr);
