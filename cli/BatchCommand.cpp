#include <unistd.h>

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/BatchProgress.h"
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "cli/OutputBuffer.h"
#include "cli/Problem.h"
#include "cli/ReportPages.h"
#include "cli/RosterRun.h"
#include "cli/StandardOutput.h"
#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"
#include "fileio/SafeFile.h"
#include "report/Report.h"

namespace {
class Run {
  public:
    Run(const Invocation& invocation, ReportPages* pages)
        : invocation_(invocation),
          rosterPath_(*invocation.File),
          rosterName_(rosterPath_ == "-" ? "(standard input)" : rosterPath_),
          output_(invocation.Output && *invocation.Output != "-" ? invocation.Output
                                                                 : std::nullopt),
          pdf_(invocation.Pdf),
          pages_(pdf_ ? pages : nullptr),
          progress_(output_ ? output_->c_str() : nullptr) {}

    int Go() {
        FileDescriptor owned;
        int fd = STDIN_FILENO;
        if (rosterPath_ != "-") {
            if (const std::error_code error = OpenForReading(rosterPath_.c_str(), owned))
                return Fail(CannotRead(rosterPath_, error));
            fd = owned.Get();
        }
        // Results on standard output appear as the rows come in.
        RosterRun roster(
            fd, output_ ? std::function<void()>() : [] { StandardOutput().Flush(); }, invocation_,
            pages_ != nullptr);
        if (const RosterOutcome header = roster.ReadHeader(); header.Kind != RosterOutcome::Paid)
            return Fail(header);

        std::optional<SafeFile> file;
        if (output_) {
            file.emplace(*output_);
            if (const std::error_code error = file->Error())
                return Fail(CannotWrite(*output_, error));
        }
        if (pages_) {
            if (const std::error_code error = pages_->Begin(*pdf_))
                return Fail(CannotWrite(*pdf_, error));
        }
        const TDate today = CurrentLocalDate();
        std::optional<OutputBuffer> fileOutput;
        if (file) fileOutput.emplace(*file);
        OutputBuffer& out = file ? *fileOutput : StandardOutput();
        out.Append(roster.ResultsHeader());

        const RosterOutcome outcome = roster.PayRows(out, pages_, today, &progress_);
        progress_.Clear();
        if (outcome.Kind != RosterOutcome::Paid && outcome.Kind != RosterOutcome::OutputFailed)
            return Fail(outcome);
        if (pages_) {
            if (const std::error_code error = pages_->Commit())
                return Fail(CannotWrite(*pdf_, error));
        }
        if (!file) return ExitSuccess;
        out.Flush();
        if (const std::error_code error = file->Commit()) return Fail(CannotWrite(*output_, error));
        return ExitSuccess;
    }

  private:
    int Fail(const RosterOutcome& outcome) {
        switch (outcome.Kind) {
            case RosterOutcome::Empty:
                return Fail(
                    rosterName_ + ": the roster is empty; its first line must name the columns",
                    ExitUsage);
            case RosterOutcome::Bad:
                return Fail(rosterName_ + ":" + std::to_string(outcome.Line) + ": " + outcome.What,
                            ExitUsage);
            case RosterOutcome::ReadFailed:
                return Fail(CannotRead(rosterPath_, outcome.Error));
            case RosterOutcome::PagesFailed:
                return Fail(CannotWrite(*pdf_, outcome.Error));
            case RosterOutcome::Paid:
            case RosterOutcome::OutputFailed:
                break;
        }
        return ExitSuccess;
    }

    // Rows already on standard output stay there, ahead of the message.
    int Fail(const std::string& message, int status = ExitFailure) {
        StandardOutput().Flush();
        progress_.Clear();
        SayError(message);
        return status;
    }

    const Invocation& invocation_;
    std::string rosterPath_;
    std::string rosterName_;
    std::optional<std::string> output_;
    std::optional<std::string> pdf_;
    ReportPages* pages_;
    BatchProgress progress_;
};
}  // namespace

int RunBatch(const Invocation& invocation, ReportPages* pages) {
    return Run(invocation, pages).Go();
}
