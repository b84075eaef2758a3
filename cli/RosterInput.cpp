#include "cli/RosterInput.h"

#include <unistd.h>

#include "payrun/MessageText.h"

std::string RosterName(const std::string& path) {
    return path == "-" ? "(standard input)" : Escaped(path);
}

std::string FindingText(const std::string& rosterName, const Finding& finding) {
    std::string text = rosterName;
    if (finding.Line > 0) text += ":" + std::to_string(finding.Line);
    text += finding.Note ? ": note: " : finding.Warning ? ": warning: " : ": ";
    return text + finding.What;
}

RunPlan RosterPlanOf(const Invocation& invocation) {
    RunPlan plan;
    const std::string& path = *invocation.File;
    if (path == "-")
        plan.Source = RosterStream{STDIN_FILENO, path};
    else
        // The run reads its roster once, and Ctrl+C ends a wait for a late
        // writer as it ends the run: before any output is begun, nothing is
        // left to remove.
        plan.Source = RosterFile{path, true};
    plan.Settings = {invocation.Comment,
                     invocation.ColumnMaps,
                     invocation.CarriedColumns,
                     invocation.Delimiter,
                     invocation.Results,
                     invocation.Totals,
                     invocation.SpreadsheetNumbers ? NumberCells::Spreadsheet : NumberCells::Plain,
                     invocation.Text};
    plan.Date = invocation.Date ? *invocation.Date : CurrentLocalDate();
    plan.GroupColumn = invocation.GroupBy;
    plan.Key = invocation.Key;
    plan.Strict = invocation.Strict;
    return plan;
}
