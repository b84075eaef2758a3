#include <string>

#include "cli/Commands.h"
#include "cli/OutcomeWords.h"
#include "cli/RosterInput.h"
#include "cli/StandardOutput.h"
#include "payrun/PlannedRun.h"

// A plan with no output: the run checks the roster and pays nobody.
int RunCheck(const Invocation& invocation) {
    RunPlan plan = RosterPlanOf(invocation);
    const std::string rosterName = RosterName(*invocation.File);
    plan.Progress.Found = [&rosterName](const Finding& finding) {
        WriteStandardOutput(FindingText(rosterName, finding) + '\n');
    };
    return SayOutcome(RunPlanned(plan), *invocation.File);
}
