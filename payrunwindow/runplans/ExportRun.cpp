#include "payrunwindow/runplans/ExportRun.h"

#include "payrun/MessageText.h"
#include "payrun/PlannedRun.h"
#include "payrun/Register.h"
#include "payrun/SaveFailure.h"
#include "payrunwindow/runplans/WindowWords.h"

namespace {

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
        case RunOutcome::BankConfigFault:
        case RunOutcome::BankDateRefused:
            return outcome.What;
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

ExportOutcome RunExport(const ExportRequest& request, const std::atomic<bool>& cancelled,
                        const ExportProgress& progress) {
    const RunOutcome outcome = RunPlanned(PlanOf(request, cancelled, progress));
    std::optional<std::string> failure = Failure(outcome, request);
    if (failure) failure = WindowWords(*failure);
    return {outcome.Kind == RunOutcome::Cancelled, std::move(failure)};
}
