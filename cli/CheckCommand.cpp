/*
 * Reads a roster step by step and lists what the check finds on standard output, while the reason
 * for giving up goes to standard error. The findings are written before the step itself is judged,
 * so a last step can still bring some. Two flags, kept over all steps, decide the exit status at
 * the end.
 */
#include <string>
#include <system_error>
#include <vector>

#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "cli/RosterInput.h"
#include "cli/StandardOutput.h"
#include "fileio/FileDescriptor.h"
#include "payrun/RosterCheck.h"

namespace {
// "FILE:LINE: WHAT", or "FILE:LINE: warning: WHAT", as compilers list them.
std::string Listed(const std::string& rosterName, const Finding& finding) {
    std::string line = rosterName;
    if (finding.Line > 0) line += ":" + std::to_string(finding.Line);
    line += finding.Warning ? ": warning: " : ": ";
    line += finding.What;
    line += '\n';
    return line;
}
}  // namespace

int RunCheck(const Invocation& invocation) {
    const std::string& path = *invocation.File;
    FileDescriptor owned;
    int fd = -1;
    if (const std::error_code error = OpenRoster(path, owned, fd)) {
        SayError(CannotRead(path, error));
        return ExitFailure;
    }
    const std::string rosterName = RosterName(path);
    const RunSettings settings = RunSettingsOf(invocation);
    RosterCheck check(fd, settings, invocation.Key);
    std::vector<Finding> findings;
    bool problems = false;
    bool warnings = false;
    for (;;) {
        const RosterCheck::Step step = check.Next(findings);
        for (const Finding& finding : findings) {
            (finding.Warning ? warnings : problems) = true;
            WriteStandardOutput(Listed(rosterName, finding));
        }
        if (step == RosterCheck::More) continue;
        if (step == RosterCheck::Done) break;
        // What was found so far stays ahead of why the check stopped.
        StandardOutput().Flush();
        if (step == RosterCheck::Unreadable) {
            SayError(CannotRead(path, check.ReadError()));
            return ExitFailure;
        }
        // Key is dereferenced without a test, so this step may come only when --key was given.
        SayError("--key " + Quoted(*invocation.Key) + " names no column of the roster " +
                 (path == "-" ? std::string("on standard input") : Quoted(path)));
        return ExitUsage;
    }
    // Warnings alone give 0, but 2 under --strict; a problem gives 2 either way.
    return problems || (invocation.Strict && warnings) ? ExitUsage : ExitSuccess;
}
