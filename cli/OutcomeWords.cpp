#include "cli/OutcomeWords.h"

#include <csignal>
#include <cstring>
#include <string>

#include "cli/BankFileOutput.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "cli/RosterInput.h"
#include "cli/StandardOutput.h"
#include "fileio/StopSignals.h"
#include "payrun/Register.h"
#include "payrun/SaveFailure.h"

namespace {
constexpr const char* CheckHint = "\"quorvel-cli batch --check ROSTER\" lists every problem";

// Rows already on standard output stay there, ahead of the message.
int Say(const std::string& message, int status) {
    StandardOutput().Flush();
    SayError(message);
    return status;
}

std::string NamesNoColumn(const char* option, const std::string& name, const std::string& path) {
    return std::string(option) + " " + Quoted(name) + " names no column of the roster " +
           (path == "-" ? std::string("on standard input") : Quoted(path));
}

// Standard output keeps its failure, which the command's end says
// (FinishStandardOutput); a file is named here.
int SayOutputFailed(const RunOutcome& outcome) {
    // A closed pipe ends the tool as SIGPIPE would have, unless the tool was
    // started with SIGPIPE ignored, which asks for the failure in words.
    if (outcome.Error == std::errc::broken_pipe && !SignalIgnored(SIGPIPE)) StopBySignal(SIGPIPE);
    if (outcome.Output == RunOutputKind::Results && outcome.Path == "-") return ExitFailure;
    return Say(CannotSave(outcome.Path, outcome.Error, outcome.Blocker), ExitFailure);
}

int SayRowFault(const std::string& atLine, const RunOutcome& outcome) {
    const int status = Say(atLine + outcome.What, ExitUsage);
    // A run stops at its first bad row; the check goes on to the last.
    if (outcome.Checkable) SayError(CheckHint);
    return status;
}

int SayEnd(const RunOutcome& outcome, const std::string& path) {
    const std::string atLine = RosterName(path) + ":" + std::to_string(outcome.Line) + ": ";
    switch (outcome.Kind) {
        case RunOutcome::Done:
            return outcome.CheckFailed ? ExitUsage : ExitSuccess;
        case RunOutcome::Cancelled:
            return ExitFailure;
        case RunOutcome::RosterUnreadable:
            return Say(CannotRead(path, outcome.Error), ExitFailure);
        case RunOutcome::RosterEmpty:
            return Say(RosterName(path) + ": " + EmptyRosterProblem, ExitUsage);
        case RunOutcome::HeaderFault:
        case RunOutcome::EmployeeFileRefused:
            return Say(atLine + outcome.What, ExitUsage);
        case RunOutcome::RowFault:
            return SayRowFault(atLine, outcome);
        case RunOutcome::FilesClash:
        case RunOutcome::GroupRefused:
            return Say(outcome.What, ExitUsage);
        case RunOutcome::GroupUnknown:
            return Say(NamesNoColumn("--group-by", outcome.What, path), ExitUsage);
        case RunOutcome::KeyUnknown:
            return Say(NamesNoColumn("--key", outcome.What, path), ExitUsage);
        case RunOutcome::OutputFailed:
            return SayOutputFailed(outcome);
        case RunOutcome::TooLargeForTotals:
            return Say(atLine + TooLargeForRegister(outcome.Slot), ExitUsage);
        case RunOutcome::EmployeeFilesFailed:
            return Say(outcome.What, outcome.NamesRefused ? ExitUsage : ExitFailure);
        case RunOutcome::BankConfigFault:
            return Say(BankConfigFaultText(outcome), outcome.Error ? ExitFailure : ExitUsage);
        case RunOutcome::BankDateRefused:
            return Say(outcome.What, ExitUsage);
        case RunOutcome::NoPrenotes:
            return Say(RosterName(path) + ": the prenotes would hold no entry: " + outcome.What +
                           "; nothing was written",
                       ExitUsage);
    }
    return ExitFailure;
}

// A stop that came during the commit ends the tool once the commit is done,
// so that the caller still sees the stop; said, since files replaced by a
// run that seems stopped short would otherwise go unnoticed. A failure of
// the commit has said what stayed as it was.
[[noreturn]] void StopAfterCommit(const RunOutcome& outcome) {
    if (outcome.Kind == RunOutcome::Done)
        Say(std::string("stopped by SIG") + sigabbrev_np(outcome.HeldStop) +
                " after every output was committed",
            ExitFailure);
    StopBySignal(outcome.HeldStop);
}
}  // namespace

int SayOutcome(const RunOutcome& outcome, const std::string& path) {
    const int status = SayEnd(outcome, path);
    if (outcome.HeldStop != 0) StopAfterCommit(outcome);
    return status;
}
