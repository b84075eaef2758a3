#include <optional>
#include <string>

#include "cli/AccountsInput.h"
#include "cli/BankFileOutput.h"
#include "cli/BatchProgress.h"
#include "cli/Commands.h"
#include "cli/Messages.h"
#include "cli/OutcomeWords.h"
#include "cli/PlanOutputs.h"
#include "cli/RosterInput.h"
#include "cli/StandardOutput.h"
#include "payrun/PlannedRun.h"

// The command line's outputs added to the roster's plan; the run does the
// rest, and the outcome is put into words.
int RunBatch(const Invocation& invocation, ReportPages* pages) {
    return RunWithOutputs(RosterPlanOf(invocation), invocation, *invocation.File, pages);
}

int RunWithOutputs(RunPlan plan, const Invocation& invocation, const std::string& rosterPath,
                   ReportPages* pages) {
    RunOutputs& outputs = plan.Outputs;
    // Without -o, or with -o -, the results go to standard output as the
    // rows come in, flushed before each read that may wait.
    outputs.Results = invocation.Output.value_or("-");
    const bool toStandardOutput = *outputs.Results == "-";
    if (toStandardOutput) {
        outputs.ResultsStream = &StandardOutput();
        plan.Progress.BeforeWaiting = [] { StandardOutput().Flush(); };
    }
    outputs.Pages = invocation.Pdf;
    outputs.Register = invocation.Register;
    if (invocation.Journal) {
        JournalOutput& journal = outputs.Journal.emplace();
        journal.Path = *invocation.Journal;
        journal.Format = invocation.JournalLayout;
        if (const int status = ReadAccountsFile(*invocation.Accounts, journal.Accounts))
            return status;
    }
    outputs.ReportEach = invocation.PdfEach;
    outputs.PayFileEach = invocation.PayFileEach;
    outputs.Drawing = pages;
    if (invocation.Ach) outputs.BankFile = BankFileOf(invocation);
    BatchProgress progress(toStandardOutput ? nullptr : outputs.Results->c_str());
    plan.Progress.RowPaid = [&progress](long rows) { progress.Row(rows); };
    const std::string rosterName = RosterName(rosterPath);
    // Each warning paid past, and each row left out, stands after the rows
    // before it on a terminal both go to.
    plan.Progress.Found = [&progress, &rosterName](const Finding& warning) {
        progress.Clear();
        StandardOutput().Flush();
        SayError(FindingText(rosterName, warning));
    };
    plan.Progress.LeftOut = [&progress, &rosterName](long line, const std::string& what) {
        progress.Clear();
        StandardOutput().Flush();
        SayError(rosterName + ":" + std::to_string(line) + ": " + what);
    };
    const RunOutcome outcome = RunPlanned(plan);
    progress.Clear();
    return SayOutcome(outcome, rosterPath);
}
