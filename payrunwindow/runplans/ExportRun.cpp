#include "payrunwindow/runplans/ExportRun.h"

#include "payrun/MessageText.h"
#include "payrun/PlannedRun.h"
#include "payrun/Register.h"
#include "payrun/SaveFailure.h"
#include "payrunwindow/runplans/WindowWords.h"

namespace {
// The name the bank settings go by in the run's messages.
constexpr const char* SettingsName = "Bank and Books Settings";

BankFileOutput BankFileOf(const ExportRequest& request) {
    BankFileOutput output;
    output.Path = request.Target;
    output.ConfigPath = SettingsName;
    output.ConfigText = BankConfigText(request.Choices.Money);
    output.Created = request.Created;
    output.Prenote = request.Kind == ExportKind::Prenotes;
    output.PrenotedBefore = request.PrenotedBefore;
    return output;
}

// Each export is a plan of one output: the rows held, paid as batch pays
// the file they were read from.
RunPlan PlanOf(const ExportRequest& request, const std::atomic<bool>& cancelled,
               const ExportProgress& progress) {
    RunPlan plan;
    if (request.Held) {
        plan.Source = request.Held.get();
        plan.HeldFrom = request.RosterPath;
    } else {
        plan.Source = RosterFile{request.RosterPath};
    }
    plan.Settings = request.Choices.Run;
    plan.Date = request.Choices.PayDate;
    if (!request.Choices.GroupColumn.empty()) plan.GroupColumn = request.Choices.GroupColumn;
    // A repeated key is a problem in the window, and so it stops an export.
    if (!request.Choices.Key.empty()) plan.Key = request.Choices.Key;
    plan.Cancel = &cancelled;
    plan.Progress.RowPaid = progress.RowPaid;
    plan.Progress.FilesReady = progress.FilesReady;
    RunOutputs& outputs = plan.Outputs;
    outputs.Drawing = request.Pages;
    switch (request.Kind) {
        case ExportKind::Results:
            outputs.Results = request.Target;
            break;
        case ExportKind::Register:
            outputs.Register = request.Target;
            break;
        case ExportKind::PayStubs:
            outputs.Pages = request.Target;
            break;
        case ExportKind::EmployeeFiles:
            outputs.ReportEach = request.EachFile.Reports;
            outputs.PayFileEach = request.EachFile.PayFiles;
            break;
        case ExportKind::BankFile:
        case ExportKind::Prenotes:
            outputs.BankFile = BankFileOf(request);
            break;
        case ExportKind::Journal:
            outputs.Journal = JournalOutput{request.Target, {}, request.Choices.Money.Format};
            break;
    }
    return plan;
}

// The window's one place that puts how an export ended into words: batch's
// words for the same roster, its settings named as the window names them
// (WindowWords).
std::optional<std::string> Failure(const RunOutcome& outcome, const ExportRequest& request) {
    const std::string& path = request.RosterPath;
    const std::string atLine = Escaped(path) + ":" + std::to_string(outcome.Line) + ": ";
    switch (outcome.Kind) {
        case RunOutcome::Done:
        case RunOutcome::Cancelled:
            return std::nullopt;
        case RunOutcome::RosterUnreadable:
            return CannotRead(path, outcome.Error);
        case RunOutcome::RosterEmpty:
            return Escaped(path) + ": " + EmptyRosterProblem;
        case RunOutcome::HeaderFault:
        case RunOutcome::RowFault:
        case RunOutcome::EmployeeFileRefused:
            return atLine + outcome.What;
        case RunOutcome::FilesClash:
        case RunOutcome::GroupRefused:
        case RunOutcome::EmployeeFilesFailed:
        case RunOutcome::BankDateRefused:
            return outcome.What;
        case RunOutcome::NoPrenotes:
            return "Nothing to prenote: " + outcome.What + "; no file was written.";
        case RunOutcome::BankConfigFault:
            return std::string(SettingsName) + ": " +
                   BankSettingsProblem(request.Choices.Money).value_or(outcome.What);
        case RunOutcome::GroupUnknown:
            return "the group column " + Quoted(outcome.What) + " names no column of the roster " +
                   Quoted(path);
        case RunOutcome::KeyUnknown:
            return "the key column " + Quoted(outcome.What) + " names no column of the roster " +
                   Quoted(path);
        case RunOutcome::OutputFailed:
            return CannotSave(outcome.Path, outcome.Error, outcome.Blocker);
        case RunOutcome::TooLargeForTotals:
            return atLine + TooLargeForRegister(outcome.Slot);
    }
    return std::nullopt;
}

}  // namespace

bool HasSettingsFor(const BankAndBooks& money, ExportKind kind) {
    switch (kind) {
        case ExportKind::BankFile:
        case ExportKind::Prenotes:
            return money.HasBank();
        case ExportKind::Journal:
            return money.HasAccounts();
        case ExportKind::Results:
        case ExportKind::Register:
        case ExportKind::PayStubs:
        case ExportKind::EmployeeFiles:
            break;
    }
    return true;
}

ExportOutcome RunExport(const ExportRequest& request, const std::atomic<bool>& cancelled,
                        const ExportProgress& progress) {
    ExportOutcome ended;
    RunPlan plan = PlanOf(request, cancelled, progress);
    if (plan.Outputs.Journal) {
        if (std::optional<std::string> problem =
                ReadSettingsAccounts(request.Choices.Money, plan.Outputs.Journal->Accounts)) {
            ended.Failure = std::string(SettingsName) + ": " + *problem;
            return ended;
        }
    }
    if (plan.Outputs.BankFile)
        plan.Progress.LeftOut = [&ended](long line, const std::string& what) {
            ended.LeftOut.push_back("line " + std::to_string(line) + ": " + what);
        };
    const RunOutcome outcome = RunPlanned(plan);
    ended.Cancelled = outcome.Kind == RunOutcome::Cancelled;
    if (std::optional<std::string> failure = Failure(outcome, request))
        ended.Failure = WindowWords(*failure);
    if (ended.Failure || ended.Cancelled)
        ended.LeftOut.clear();
    else
        ended.Prenoted = outcome.Prenoted;
    return ended;
}
