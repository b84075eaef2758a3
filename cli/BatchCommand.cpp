#include <optional>
#include <string>

#include "cli/AccountsInput.h"
#include "cli/BankFileOutput.h"
#include "cli/BatchProgress.h"
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "cli/OutcomeWords.h"
#include "cli/PlanOutputs.h"
#include "cli/RosterInput.h"
#include "cli/StandardOutput.h"
#include "payrun/PlannedRun.h"

namespace {
// Where the command line gives none of its own, the book's own setting.
int KeptMissing(const std::string& book, const char* what, const char* option) {
    SayError("the book " + Quoted(book) + " keeps no " + what + ": give " + option +
             ", or keep one with book settings");
    return ExitUsage;
}

int JournalOf(const Invocation& invocation, const CompanySettings* kept,
              const std::string& rosterPath, JournalOutput& journal) {
    journal.Path = *invocation.Journal;
    const std::optional<JournalFormat> keptFormat = kept ? kept->Format : std::nullopt;
    journal.Format = invocation.JournalLayout.value_or(keptFormat.value_or(JournalFormat::Csv));
    if (invocation.Accounts) return ReadAccountsFile(*invocation.Accounts, journal.Accounts);
    if (!kept || !kept->Accounts)
        return KeptMissing(rosterPath, "accounts for the journal", "--accounts ACCOUNTS");
    AccountsRead read = ReadAccounts(*kept->Accounts);
    if (read.Kind != AccountsRead::Read) {
        SayError(AccountsProblemText(rosterPath, read));
        return ExitUsage;
    }
    journal.Accounts = std::move(read.Accounts);
    return ExitSuccess;
}

int BankFileFrom(const Invocation& invocation, const CompanySettings* kept,
                 const std::string& rosterPath, BankFileOutput& bankFile) {
    bankFile = BankFileOf(invocation);
    if (invocation.AchConfig) return ExitSuccess;
    if (!kept || !kept->BankConfig)
        return KeptMissing(rosterPath, "bank file config", "--ach-config CONFIG");
    bankFile.ConfigPath = rosterPath;
    bankFile.ConfigText = kept->BankConfig;
    return ExitSuccess;
}
}  // namespace

// The command line's outputs added to the roster's plan; the run does the
// rest, and the outcome is put into words.
int RunBatch(const Invocation& invocation, ReportPages* pages) {
    return RunWithOutputs(RosterPlanOf(invocation), invocation, *invocation.File, pages);
}

int RunWithOutputs(RunPlan plan, const Invocation& invocation, const std::string& rosterPath,
                   ReportPages* pages, const BookPart* part) {
    const CompanySettings* const kept = part ? &part->Kept : nullptr;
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
        if (const int status = JournalOf(invocation, kept, rosterPath, outputs.Journal.emplace()))
            return status;
    }
    outputs.ReportEach = invocation.PdfEach;
    outputs.PayFileEach = invocation.PayFileEach;
    outputs.Drawing = pages;
    if (invocation.Ach) {
        if (const int status =
                BankFileFrom(invocation, kept, rosterPath, outputs.BankFile.emplace()))
            return status;
        if (part) outputs.BankFile->PrenotedBefore = part->Prenoted;
    }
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
    const int recorded = outcome.Kind == RunOutcome::Done && part && part->Committed
                             ? part->Committed(outcome)
                             : ExitSuccess;
    const int said = SayOutcome(outcome, rosterPath);
    return recorded != ExitSuccess ? recorded : said;
}
