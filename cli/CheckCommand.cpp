#include <string>

#include "cli/Commands.h"
#include "cli/OutcomeWords.h"
#include "cli/RosterInput.h"
#include "cli/StandardOutput.h"
#include "payrun/PlannedRun.h"

namespace {
// "FILE:LINE: WHAT", "FILE:LINE: warning: WHAT" or "FILE:LINE: note: WHAT",
// as compilers list them.
std::string Listed(const std::string& rosterName, const Finding& finding) {
    std::string line = rosterName;
    if (finding.Line > 0) line += ":" + std::to_string(finding.Line);
    line += finding.Note ? ": note: " : finding.Warning ? ": warning: " : ": ";
    line += finding.What;
    line += '\n';
    return line;
}
}  // namespace

// A plan with no output: the run checks the roster and pays nobody.
int RunCheck(const Invocation& invocation) {
    RunPlan plan = RosterPlanOf(invocation);
    const std::string rosterName = RosterName(*invocation.File);
    plan.Progress.Found = [&rosterName](const Finding& finding) {
        WriteStandardOutput(Listed(rosterName, finding));
    };
    return SayOutcome(RunPlanned(plan), *invocation.File);
}
