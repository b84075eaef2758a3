#include "payrunwindow/runplans/ExportRun.h"

#include <fcntl.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "engine/ValueTable.h"
#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"
#include "fileio/OutputBuffer.h"
#include "fileio/SafeFile.h"
#include "fileio/StopSignals.h"
#include "payrun/EmployeeFileOutputs.h"
#include "payrun/MessageText.h"
#include "payrun/Register.h"
#include "payrun/RegisterAhead.h"
#include "payrun/RosterRun.h"
#include "payrun/RowSink.h"
#include "payrun/SaveFailure.h"
#include "payrun/SeparateFiles.h"

namespace {

// Ends the run, through the sinks' way of stopping it, once asked to.
class CancelSink final : public RowSink {
  public:
    explicit CancelSink(const std::atomic<bool>& cancelled) : cancelled_(cancelled) {}
    std::error_code Paid(long, const std::vector<std::string_view>&, const RosterRow&) override {
        if (cancelled_.load(std::memory_order_relaxed))
            return std::make_error_code(std::errc::operation_canceled);
        return {};
    }

  private:
    const std::atomic<bool>& cancelled_;
};

ExportOutcome Failed(std::string message) { return {false, std::move(message)}; }

class Export {
  public:
    Export(const ExportRequest& request, const std::atomic<bool>& cancelled)
        : request_(request), rosterName_(Escaped(request.RosterPath)), cancel_(cancelled) {}

    // Every name is made and checked before any file is written, and the
    // files are committed together, as batch does.
    ExportOutcome GoEachFile(const ExportProgress& progress) {
        FileDescriptor roster;
        if (const std::error_code error = OpenForReading(request_.RosterPath.c_str(), roster))
            return Failed(CannotRead(request_.RosterPath, error));
        const EmployeeFileNames& names = request_.EachFile;
        ReportPages* const pages = names.Reports ? request_.Pages : nullptr;
        RosterRun run(roster.Get(), {}, request_.Choices.Run, pages != nullptr);
        if (const RosterOutcome header = run.ReadHeader(); header.Kind != RosterOutcome::Paid)
            return Fault(header);
        EmployeeFileOutputs files(names.Reports, names.PayFiles);
        if (const Problem problem = files.ReadTemplates(run.HeaderCells(), run.Columns()))
            return Failed(AtLine(run.HeaderLine(), *problem));
        FileDescriptor discard(::open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (!discard.IsOpen())
            return Failed(CannotWrite("/dev/null", std::error_code(errno, std::system_category())));
        OutputBuffer out(discard.Get());

        CancelSink cancel(cancel_);
        std::vector<RowSink*> sinks{&cancel, files.Sink()};
        const RosterOutcome outcome =
            run.PayRows(out, nullptr, request_.Choices.PayDate, sinks, progress.RowPaid);
        if (outcome.Kind == RosterOutcome::SinkFailed && outcome.Sink == 0)
            return {true, std::nullopt};
        if (outcome.Kind == RosterOutcome::SinkFailed)
            return Failed(AtLine(outcome.Line, files.SinkFailure()));
        if (outcome.Kind != RosterOutcome::Paid) return Fault(outcome);
        const auto goOn = [&](std::size_t ready, std::size_t employees) {
            if (progress.FilesReady) progress.FilesReady(ready, employees);
            return !cancel_.load(std::memory_order_relaxed);
        };
        if (const auto refused = files.Write(roster.Get(), request_.RosterPath, {}, pages,
                                             request_.Choices.PayDate, goOn))
            return refused->Stopped ? ExportOutcome{true, std::nullopt} : Failed(refused->Message);
        const StopSignalsHeld held;
        if (const auto refused = files.Commit()) return Failed(refused->Message);
        return {};
    }

    ExportOutcome Go(const ExportProgress& progress) {
        if (Kind(ExportKind::EmployeeFiles)) return GoEachFile(progress);
        FileDescriptor roster;
        if (const std::error_code error = OpenForReading(request_.RosterPath.c_str(), roster))
            return Failed(CannotRead(request_.RosterPath, error));
        const std::vector<RunOutput> outputs{{OutputRole(), request_.Target}};
        if (const Problem problem = CheckSeparateFiles(roster.Get(), request_.RosterPath, outputs))
            return Failed(*problem);
        ReportPages* const pages = Kind(ExportKind::PayStubs) ? request_.Pages : nullptr;
        RosterRun run(roster.Get(), {}, request_.Choices.Run, pages != nullptr);
        if (const RosterOutcome header = run.ReadHeader(); header.Kind != RosterOutcome::Paid)
            return Fault(header);
        std::optional<RegisterAhead> totals;
        if (Kind(ExportKind::Register)) {
            std::optional<std::size_t> groupColumn;
            if (const Problem problem = FindGroupColumn(run, groupColumn)) return Failed(*problem);
            totals.emplace(groupColumn);
        }

        // The pages write their own file; the other exports write this one.
        std::optional<SafeFile> file;
        if (pages) {
            if (const std::error_code error = pages->Begin(request_.Target))
                return CannotSaveTarget(error, pages->Blocker());
        } else {
            file.emplace(request_.Target);
            if (file->Error()) return CannotSaveTarget(*file);
        }
        // Only the results' run keeps its results; the others pay the rows
        // as batch does, their results unkept.
        FileDescriptor discard(::open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (!Kind(ExportKind::Results) && !discard.IsOpen())
            return Failed(CannotWrite("/dev/null", std::error_code(errno, std::system_category())));
        OutputBuffer out =
            Kind(ExportKind::Results) ? OutputBuffer(*file) : OutputBuffer(discard.Get());
        if (Kind(ExportKind::Results)) out.Append(run.ResultsHeader());

        CancelSink cancel(cancel_);
        std::vector<RowSink*> sinks{&cancel};
        if (totals) sinks.push_back(&*totals);
        const RosterOutcome outcome =
            run.PayRows(out, pages, request_.Choices.PayDate, sinks, progress.RowPaid);
        if (outcome.Kind == RosterOutcome::SinkFailed && outcome.Sink == 0) {
            if (file) file->Abandon();
            return {true, std::nullopt};
        }
        if (outcome.Kind == RosterOutcome::OutputFailed)
            return CannotSaveTarget(*file, out.Error());
        if (outcome.Kind == RosterOutcome::PagesFailed)
            return CannotSaveTarget(outcome.Error, pages->Blocker());
        if (outcome.Kind == RosterOutcome::SinkFailed || (totals && totals->Finish()))
            return FailTotal(*totals);
        if (outcome.Kind != RosterOutcome::Paid) return Fault(outcome);
        if (pages) return FinishPages(*pages);
        if (Kind(ExportKind::Results)) {
            if (const std::error_code error = out.Flush()) return CannotSaveTarget(*file, error);
        } else {
            file->Append(RegisterText(totals->Totals(), GroupName()));
        }
        if (file->Prepare()) return CannotSaveTarget(*file);
        const StopSignalsHeld held;
        if (file->Commit()) return CannotSaveTarget(*file);
        return {};
    }

  private:
    bool Kind(ExportKind kind) const { return request_.Kind == kind; }

    const char* OutputRole() const {
        if (Kind(ExportKind::Results)) return "the results";
        return Kind(ExportKind::Register) ? "the register" : "the reports";
    }

    ExportOutcome FinishPages(ReportPages& pages) const {
        if (const std::error_code error = pages.Finish())
            return CannotSaveTarget(error, pages.Blocker());
        const StopSignalsHeld held;
        if (const std::error_code error = pages.Commit())
            return CannotSaveTarget(error, pages.Blocker());
        return {};
    }

    std::string GroupName() const {
        return request_.Choices.GroupColumn.empty() ? "Run" : request_.Choices.GroupColumn;
    }

    Problem FindGroupColumn(const RosterRun& run, std::optional<std::size_t>& index) const {
        const std::string& name = request_.Choices.GroupColumn;
        if (name.empty()) return std::nullopt;
        index = ColumnNamed(run.ColumnNames(), name);
        if (!index)
            return "the group column " + Quoted(name) + " names no column of the roster " +
                   Quoted(request_.RosterPath);
        return GroupColumnProblem(run.Columns(), *index, name);
    }

    ExportOutcome CannotSaveTarget(const SafeFile& file, std::error_code error = {}) const {
        return CannotSaveTarget(error ? error : file.Error(), file.Blocker());
    }

    ExportOutcome CannotSaveTarget(std::error_code error, const SafeFile::Obstacle& blocker) const {
        return Failed(CannotSave(request_.Target, error, blocker));
    }

    ExportOutcome FailTotal(RegisterAhead& totals) const {
        totals.Finish();
        return Failed(rosterName_ + ":" + std::to_string(totals.FailedLine()) + ": " +
                      ValueIndexName(totals.Totals().FailedSlot()) +
                      ": too large for the register, whose totals hold at most "
                      "9223372036854.775807");
    }

    std::string AtLine(long line, const std::string& what) const {
        return rosterName_ + ":" + std::to_string(line) + ": " + what;
    }

    ExportOutcome Fault(const RosterOutcome& outcome) const {
        if (outcome.Kind == RosterOutcome::Empty)
            return Failed(rosterName_ +
                          ": the roster is empty; its first line must name the columns");
        if (outcome.Kind == RosterOutcome::ReadFailed)
            return Failed(CannotRead(request_.RosterPath, outcome.Error));
        return Failed(AtLine(outcome.Line, outcome.What));
    }

    const ExportRequest& request_;
    const std::string rosterName_;
    const std::atomic<bool>& cancel_;
};

}  // namespace

ExportOutcome RunExport(const ExportRequest& request, const std::atomic<bool>& cancelled,
                        const ExportProgress& progress) {
    return Export(request, cancelled).Go(progress);
}
