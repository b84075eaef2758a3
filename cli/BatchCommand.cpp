#include <csignal>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/BatchProgress.h"
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "cli/RosterInput.h"
#include "cli/StandardOutput.h"
#include "engine/ValueTable.h"
#include "fileio/FileDescriptor.h"
#include "fileio/OutputBuffer.h"
#include "fileio/SafeFile.h"
#include "fileio/StopSignals.h"
#include "payrun/EmployeeFileOutputs.h"
#include "payrun/Problem.h"
#include "payrun/Register.h"
#include "payrun/RegisterAhead.h"
#include "payrun/ReportPages.h"
#include "payrun/RosterRun.h"
#include "payrun/RowSink.h"
#include "payrun/SaveFailure.h"
#include "payrun/SeparateFiles.h"
#include "report/Report.h"

namespace {
constexpr const char* CheckHint = "\"quorvel-cli batch --check ROSTER\" lists every problem";

class Run {
  public:
    Run(const Invocation& invocation, ReportPages* pages)
        : settings_(RunSettingsOf(invocation)),
          rosterPath_(*invocation.File),
          rosterName_(RosterName(rosterPath_)),
          output_(invocation.Output && *invocation.Output != "-" ? invocation.Output
                                                                 : std::nullopt),
          outputGiven_(invocation.Output),
          pdf_(invocation.Pdf),
          register_(invocation.Register),
          groupBy_(invocation.GroupBy),
          date_(invocation.Date),
          pages_(pdf_ || invocation.PdfEach ? pages : nullptr),
          employeeFiles_(invocation.PdfEach, invocation.PayFileEach),
          progress_(output_ ? output_->c_str() : nullptr) {}

    // Every output is all or nothing, and all of them together: each is
    // finished first, and only then are they committed, one after the other
    // while a stop signal waits. A failure on the way abandons every one.
    int Go() {
        FileDescriptor owned;
        int fd = -1;
        if (const std::error_code error = OpenRoster(rosterPath_, owned, fd))
            return Fail(CannotRead(rosterPath_, error));
        if (const Problem problem = CheckSeparateFiles(fd, rosterPath_, Outputs()))
            return Fail(*problem, ExitUsage);
        // Results on standard output appear as the rows come in.
        RosterRun roster(
            fd, output_ ? std::function<void()>() : [] { StandardOutput().Flush(); }, settings_,
            pages_ != nullptr);
        if (const RosterOutcome header = roster.ReadHeader(); header.Kind != RosterOutcome::Paid)
            return Fail(header);
        std::optional<RegisterAhead> totals;
        if (register_) {
            std::optional<std::size_t> groupColumn;
            if (const Problem problem = FindGroupColumn(roster, groupColumn))
                return Fail(*problem, ExitUsage);
            totals.emplace(groupColumn);
        }
        if (const Problem problem =
                employeeFiles_.ReadTemplates(roster.HeaderCells(), roster.Columns()))
            return Fail(AtLine(roster.HeaderLine(), *problem), ExitUsage);

        std::optional<SafeFile> file;
        if (output_) {
            file.emplace(*output_);
            if (const std::error_code error = file->Error())
                return FailWriting(*output_, error, file->Blocker());
        }
        ReportPages* const pdfPages = pdf_ ? pages_ : nullptr;
        if (pdfPages) {
            if (const std::error_code error = pdfPages->Begin(*pdf_))
                return FailWriting(*pdf_, error, pdfPages->Blocker());
        }
        std::optional<SafeFile> registerFile;
        if (register_) {
            registerFile.emplace(*register_ == "-" ? "/dev/stdout" : *register_);
            if (const std::error_code error = registerFile->Error())
                return FailWriting(*register_, error, registerFile->Blocker());
        }
        const TDate date = date_ ? *date_ : CurrentLocalDate();
        std::optional<OutputBuffer> fileOutput;
        if (file) fileOutput.emplace(*file);
        OutputBuffer& out = file ? *fileOutput : StandardOutput();
        out.Append(roster.ResultsHeader());

        std::vector<RowSink*> sinks;
        if (totals) sinks.push_back(&*totals);
        if (RowSink* const sink = employeeFiles_.Sink()) sinks.push_back(sink);
        const RosterOutcome outcome =
            roster.PayRows(out, pdfPages, date, sinks, [this](long rows) { progress_.Row(rows); });
        progress_.Clear();
        if (outcome.Kind == RosterOutcome::OutputFailed) return FailResults(out.Error(), file);
        if (outcome.Kind == RosterOutcome::PagesFailed)
            return FailWriting(*pdf_, outcome.Error, pages_->Blocker());
        if (outcome.Kind == RosterOutcome::Bad)
            return outcome.Checkable ? FailRow(outcome) : Fail(outcome);
        if (outcome.Kind == RosterOutcome::SinkFailed) {
            if (totals && sinks[outcome.Sink] == &*totals) return FailTotal(*totals);
            return Fail(AtLine(outcome.Line, employeeFiles_.SinkFailure()), ExitUsage);
        }
        if (outcome.Kind != RosterOutcome::Paid) return Fail(outcome);
        if (totals && totals->Finish()) return FailTotal(*totals);
        if (const std::error_code error = out.Flush()) return FailResults(error, file);
        if (file) {
            if (const std::error_code error = file->Prepare()) return FailResults(error, file);
        }
        if (pdfPages) {
            if (const std::error_code error = pdfPages->Finish())
                return FailWriting(*pdf_, error, pdfPages->Blocker());
        }
        if (employeeFiles_.Wanted()) {
            if (const auto refused = employeeFiles_.Write(fd, rosterPath_, Outputs(), pages_, date))
                return Fail(refused->Message, RefusedStatus(*refused));
        }
        if (registerFile) {
            registerFile->Append(RegisterText(totals->Totals(), groupBy_ ? *groupBy_ : "Run"));
            if (const std::error_code error = registerFile->Prepare())
                return FailWriting(*register_, error, registerFile->Blocker());
        }
        const StopSignalsHeld held;
        if (file) {
            if (const std::error_code error = file->Commit()) return FailResults(error, file);
        }
        if (pdfPages) {
            if (const std::error_code error = pdfPages->Commit())
                return FailWriting(*pdf_, error, pdfPages->Blocker());
        }
        if (registerFile) {
            if (const std::error_code error = registerFile->Commit())
                return FailWriting(*register_, error, registerFile->Blocker());
        }
        // The files of one employee each come last: thousands of renames
        // cannot be one step, and a failure among them leaves those before.
        if (const auto refused = employeeFiles_.Commit())
            return Fail(refused->Message, RefusedStatus(*refused));
        return ExitSuccess;
    }

  private:
    static int RefusedStatus(const EmployeeFilesRefused& refused) {
        return refused.NamesRefused ? ExitUsage : ExitFailure;
    }

    std::string AtLine(long line, const std::string& what) const {
        return rosterName_ + ":" + std::to_string(line) + ": " + what;
    }

    // Results without a path go to standard output.
    std::vector<RunOutput> Outputs() const {
        std::vector<RunOutput> outputs{{"the results", outputGiven_.value_or("-")}};
        if (pdf_) outputs.push_back({"the reports", *pdf_});
        if (register_) outputs.push_back({"the register", *register_});
        return outputs;
    }

    // The carried column --group-by names, if it is given.
    Problem FindGroupColumn(const RosterRun& roster, std::optional<std::size_t>& index) const {
        if (!groupBy_) return std::nullopt;
        index = ColumnNamed(roster.ColumnNames(), *groupBy_);
        if (!index)
            return "--group-by " + Quoted(*groupBy_) + " names no column of the roster " +
                   (rosterPath_ == "-" ? std::string("on standard input") : Quoted(rosterPath_));
        return GroupColumnProblem(roster.Columns(), *index, *groupBy_);
    }

    // An amount of a row that the register's totals cannot hold.
    int FailTotal(RegisterAhead& totals) {
        totals.Finish();
        const int slot = totals.Totals().FailedSlot();
        return Fail(AtLine(totals.FailedLine(), ValueIndexName(slot)) +
                        ": too large for the register, whose totals hold at most "
                        "9223372036854.775807",
                    ExitUsage);
    }

    // The roster's own faults; the outputs' are said where they happen.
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
            case RosterOutcome::SinkFailed:
                break;
        }
        return ExitSuccess;
    }

    // A run stops at its first bad row; the check goes on to the last.
    int FailRow(const RosterOutcome& outcome) {
        const int status = Fail(outcome);
        SayError(CheckHint);
        return status;
    }

    // Standard output keeps its failure, which the command's end says
    // (FinishStandardOutput).
    int FailResults(const std::error_code& error, const std::optional<SafeFile>& file) {
        if (file) return FailWriting(*output_, error, file->Blocker());
        if (error == std::errc::broken_pipe) StopBySignal(SIGPIPE);
        progress_.Clear();
        return ExitFailure;
    }

    // A closed pipe ends the run as its signal would.
    int FailWriting(const std::string& path, const std::error_code& error,
                    const SafeFile::Obstacle& blocker) {
        if (error == std::errc::broken_pipe) StopBySignal(SIGPIPE);
        return Fail(CannotSave(path, error, blocker));
    }

    // Rows already on standard output stay there, ahead of the message.
    int Fail(const std::string& message, int status = ExitFailure) {
        StandardOutput().Flush();
        progress_.Clear();
        SayError(message);
        return status;
    }

    const RunSettings settings_;
    std::string rosterPath_;
    std::string rosterName_;
    std::optional<std::string> output_;
    std::optional<std::string> outputGiven_;  // "-" kept: standard output
    std::optional<std::string> pdf_;
    std::optional<std::string> register_;
    std::optional<std::string> groupBy_;
    std::optional<TDate> date_;
    ReportPages* pages_;
    EmployeeFileOutputs employeeFiles_;
    BatchProgress progress_;
};
}  // namespace

int RunBatch(const Invocation& invocation, ReportPages* pages) {
    return Run(invocation, pages).Go();
}
