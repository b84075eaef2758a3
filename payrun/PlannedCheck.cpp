#include "payrun/PlannedCheck.h"

#include <vector>

#include "payrun/RosterCheck.h"

RunOutcome CheckPlanned(RecordSource& records, const RunPlan& plan) {
    RosterCheck check(records, plan.Settings, plan.Key);
    std::vector<Finding> findings;
    RunOutcome outcome;
    for (;;) {
        if (plan.Cancel && plan.Cancel->load(std::memory_order_relaxed)) {
            outcome.Kind = RunOutcome::Cancelled;
            return outcome;
        }
        const RosterCheck::Step step = check.Next(findings);
        for (const Finding& finding : findings) {
            if (!finding.Note) ++(finding.Warning ? outcome.Warnings : outcome.Problems);
            if (plan.Progress.Found) plan.Progress.Found(finding);
        }
        if (step == RosterCheck::More) continue;
        if (step == RosterCheck::Unreadable) {
            outcome.Kind = RunOutcome::RosterUnreadable;
            outcome.Error = check.ReadError();
        } else if (step == RosterCheck::UnknownKey) {
            outcome.Kind = RunOutcome::KeyUnknown;
            outcome.What = *plan.Key;
        }
        outcome.CheckFailed = outcome.Problems > 0 || (plan.Strict && outcome.Warnings > 0);
        return outcome;
    }
}
