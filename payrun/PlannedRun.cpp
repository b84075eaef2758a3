#include "payrun/PlannedRun.h"

#include <fcntl.h>

#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"
#include "fileio/SafeFile.h"
#include "fileio/StopSignals.h"
#include "payrun/BankFileSink.h"
#include "payrun/BankRun.h"
#include "payrun/PlannedCheck.h"
#include "payrun/Register.h"
#include "payrun/RegisterAhead.h"
#include "payrun/ReportPages.h"
#include "payrun/RosterReader.h"
#include "payrun/RosterRun.h"
#include "payrun/RowSink.h"
#include "payrun/RunJournal.h"
#include "payrun/RunRules.h"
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

RunOutcome Outcome(enum RunOutcome::Kind kind, long line = 0, std::string what = {}) {
    RunOutcome outcome;
    outcome.Kind = kind;
    outcome.Line = line;
    outcome.What = std::move(what);
    return outcome;
}

RunOutcome Unreadable(const std::error_code& error) {
    RunOutcome outcome = Outcome(RunOutcome::RosterUnreadable);
    outcome.Error = error;
    return outcome;
}

RunOutcome OutputFailed(RunOutputKind output, const std::string& path, const std::error_code& error,
                        const SafeFile::Obstacle& blocker = {}) {
    RunOutcome outcome = Outcome(RunOutcome::OutputFailed);
    outcome.Output = output;
    outcome.Path = path;
    outcome.Error = error;
    outcome.Blocker = blocker;
    return outcome;
}

RunOutcome FilesFailed(const EmployeeFilesRefused& refused) {
    if (refused.Stopped) return Outcome(RunOutcome::Cancelled);
    RunOutcome outcome = Outcome(RunOutcome::EmployeeFilesFailed, 0, refused.Message);
    outcome.NamesRefused = refused.NamesRefused;
    return outcome;
}

bool Failed(const RunOutcome& outcome) { return outcome.Kind != RunOutcome::Done; }

class PlannedRun {
  public:
    explicit PlannedRun(const RunPlan& plan)
        : plan_(plan),
          outputs_(plan.Outputs),
          drawing_(outputs_.Pages || outputs_.ReportEach ? outputs_.Drawing : nullptr),
          files_(outputs_.ReportEach, outputs_.PayFileEach),
          rules_(plan.Key, plan.Strict, plan.Progress.Found) {}

    RunOutcome Go() {
        if (RunOutcome opened = OpenRoster(); Failed(opened)) return opened;
        if (!outputs_.Any()) return CheckPlanned(*records_, plan_);
        if (Problem problem = CheckSeparateFiles(rosterFd_, RosterPath(), SingleOutputs()))
            return Outcome(RunOutcome::FilesClash, 0, std::move(*problem));
        if (RunOutcome bank = ReadyBankFile(); Failed(bank)) return bank;
        RosterRun roster(*records_, plan_.Settings, drawing_ != nullptr);
        if (RunOutcome begun = Begin(roster); Failed(begun)) return begun;
        if (RunOutcome paid = Pay(roster); Failed(paid)) return paid;
        if (std::optional<Finding> stop = rules_.Finish())
            return Outcome(RunOutcome::RowFault, stop->Line, std::move(stop->What));
        if (RunOutcome finished = Finish(); Failed(finished)) return finished;
        return Commit();
    }

  private:
    RunOutcome OpenRoster() {
        if (const auto* file = std::get_if<RosterFile>(&plan_.Source)) {
            const char* const path = file->Path.c_str();
            if (const std::error_code error = file->AwaitWriter ? OpenAwaitingWriter(path, owned_)
                                                                : OpenForReading(path, owned_))
                return Unreadable(error);
            rosterFd_ = owned_.Get();
        } else if (const auto* stream = std::get_if<RosterStream>(&plan_.Source)) {
            rosterFd_ = stream->Fd;
        }
        if (rosterFd_ >= 0) {
            records_ = &reader_.emplace(rosterFd_, plan_.Progress.BeforeWaiting, plan_.Settings);
            return {};
        }
        records_ = &held_.emplace(*std::get<const HeldRoster*>(plan_.Source));
        // Only to keep the outputs off the file the held rows came from; a
        // file gone since is none to keep them off.
        if (plan_.HeldFrom && !OpenForReading(plan_.HeldFrom->c_str(), owned_))
            rosterFd_ = owned_.Get();
        return {};
    }

    const std::string& RosterPath() const {
        static const std::string None;
        if (const auto* file = std::get_if<RosterFile>(&plan_.Source)) return file->Path;
        if (const auto* stream = std::get_if<RosterStream>(&plan_.Source)) return stream->Path;
        return plan_.HeldFrom ? *plan_.HeldFrom : None;
    }

    // The outputs of one file each, as the separate files are told them.
    std::vector<RunOutput> SingleOutputs() const {
        std::vector<RunOutput> outputs;
        if (outputs_.Results) outputs.push_back({"the results", *outputs_.Results});
        if (outputs_.Pages) outputs.push_back({"the reports", *outputs_.Pages});
        if (outputs_.Register) outputs.push_back({"the register", *outputs_.Register});
        if (outputs_.Journal) outputs.push_back({"the journal", outputs_.Journal->Path});
        if (outputs_.BankFile) outputs.push_back({"the bank file", outputs_.BankFile->Path});
        return outputs;
    }

    // The bank file's config read and its effective date allowed, before
    // the roster's header.
    RunOutcome ReadyBankFile() {
        if (!outputs_.BankFile) return {};
        const BankFileOutput& output = *outputs_.BankFile;
        if (std::optional<RunOutcome> refused =
                output.ConfigText ? ReadBankConfigText(*output.ConfigText, output.ConfigPath,
                                                       bankConfig_.emplace())
                                  : ReadBankConfig(output.ConfigPath, bankConfig_.emplace()))
            return std::move(*refused);
        if (std::optional<std::string> problem = EffectiveDateProblem(plan_.Date, output.Created))
            return Outcome(RunOutcome::BankDateRefused, 0, std::move(*problem));
        return {};
    }

    // The bank file's columns found in the header, and the key that names
    // each employee to the bank.
    RunOutcome BindBankFile(const RosterRun& roster) {
        if (!outputs_.BankFile) return {};
        const std::optional<std::size_t> key =
            plan_.Key ? ColumnNamed(roster.ColumnNames(), *plan_.Key) : std::nullopt;
        bankCells_.Bind(roster.HeaderCells(), key);
        std::optional<std::string> problem = bankCells_.Missing();
        if (!problem && !key)
            problem = "the bank file names each employee by their key: the run needs a key column";
        if (problem)
            return Outcome(RunOutcome::HeaderFault, roster.HeaderLine(), std::move(*problem));
        const BankFileOutput& output = *outputs_.BankFile;
        bank_.emplace(
            *bankConfig_,
            AchHeader{output.Created, output.Modifier, BankDateOf(plan_.Date), output.Prenote},
            bankCells_, output.PrenotedBefore, plan_.Progress.LeftOut);
        return {};
    }

    // The header read, the key, the register's group column and the
    // employee files' names bound to it, then every output begun.
    RunOutcome Begin(RosterRun& roster) {
        if (RunOutcome header = HeaderOutcome(roster.ReadHeader()); Failed(header)) return header;
        if (!rules_.Bind(roster.HeaderCells()))
            return Outcome(RunOutcome::KeyUnknown, 0, *plan_.Key);
        if (RunOutcome bank = BindBankFile(roster); Failed(bank)) return bank;
        if (outputs_.Register || outputs_.Journal) {
            std::optional<std::size_t> groupColumn;
            if (RunOutcome group = FindGroupColumn(roster, groupColumn); Failed(group))
                return group;
            if (groupColumn) rules_.RequireText(*groupColumn, roster.ColumnNames()[*groupColumn]);
            totals_.emplace(groupColumn);
        }
        if (outputs_.Journal) deductions_.emplace();
        if (const Problem problem = files_.ReadTemplates(roster.HeaderCells(), roster.Columns()))
            return Outcome(RunOutcome::HeaderFault, roster.HeaderLine(), *problem);
        if (RunOutcome opened = BeginFiles(); Failed(opened)) return opened;
        if (outputs_.Results) results_->Append(roster.ResultsHeader());
        return {};
    }

    static RunOutcome HeaderOutcome(const RosterOutcome& header) {
        switch (header.Kind) {
            case RosterOutcome::Paid:
                return {};
            case RosterOutcome::Empty:
                return Outcome(RunOutcome::RosterEmpty);
            case RosterOutcome::ReadFailed:
                return Unreadable(header.Error);
            default:
                return Outcome(RunOutcome::HeaderFault, header.Line, header.What);
        }
    }

    RunOutcome FindGroupColumn(const RosterRun& roster, std::optional<std::size_t>& index) const {
        if (!plan_.GroupColumn) return {};
        index = ColumnNamed(roster.ColumnNames(), *plan_.GroupColumn);
        if (!index) return Outcome(RunOutcome::GroupUnknown, 0, *plan_.GroupColumn);
        if (Problem problem = GroupColumnProblem(roster.Columns(), *index, *plan_.GroupColumn))
            return Outcome(RunOutcome::GroupRefused, 0, std::move(*problem));
        return {};
    }

    // The results, the pages and the register, each ready for its rows.
    // Results nobody keeps are paid as for a file all the same, into
    // nothing, so that the run refuses what a run with results refuses.
    RunOutcome BeginFiles() {
        if (outputs_.Results && *outputs_.Results != "-") {
            const SafeFile& file = resultsFile_.emplace(*outputs_.Results);
            if (file.Error()) return ResultsFailed(file.Error());
        }
        if (outputs_.Pages) {
            pages_ = drawing_;
            if (const std::error_code error = pages_->Begin(*outputs_.Pages))
                return PagesFailed(error);
        }
        if (outputs_.Register) {
            const SafeFile& file = registerFile_.emplace(
                *outputs_.Register == "-" ? "/dev/stdout" : *outputs_.Register);
            if (file.Error()) return RegisterFailed(file.Error());
        }
        if (outputs_.Journal) {
            const std::string& path = outputs_.Journal->Path;
            const SafeFile& file = journalFile_.emplace(path == "-" ? "/dev/stdout" : path);
            if (file.Error()) return JournalFailed(file.Error());
        }
        if (outputs_.BankFile) {
            const SafeFile& file = bankFile_.emplace(outputs_.BankFile->Path, 0600);
            if (file.Error()) return BankFileFailed(file.Error());
        }
        if (resultsFile_) {
            results_ = &ownResults_.emplace(*resultsFile_);
        } else if (outputs_.Results) {
            results_ = outputs_.ResultsStream;
        } else {
            discard_ = FileDescriptor(::open("/dev/null", O_WRONLY | O_CLOEXEC));
            if (!discard_.IsOpen())
                return OutputFailed(RunOutputKind::Results, "/dev/null",
                                    std::error_code(errno, std::system_category()));
            results_ = &ownResults_.emplace(discard_.Get());
        }
        return {};
    }

    // Every row paid into the outputs, each told to the sinks in turn: the
    // cancel first, so that a cancel stops the run before anything else.
    RunOutcome Pay(RosterRun& roster) {
        std::optional<CancelSink> cancel;
        std::vector<RowSink*> sinks;
        if (plan_.Cancel) sinks.push_back(&cancel.emplace(*plan_.Cancel));
        if (totals_) sinks.push_back(&*totals_);
        if (deductions_) sinks.push_back(&*deductions_);
        if (RowSink* const sink = files_.Sink()) sinks.push_back(sink);
        if (bank_) sinks.push_back(&*bank_);
        const RosterOutcome paid = roster.PayRows(*results_, pages_, plan_.Date, &rules_, sinks,
                                                  {plan_.Progress.RowPaid, plan_.Progress.LeftOut});
        switch (paid.Kind) {
            case RosterOutcome::Paid:
                return {};
            case RosterOutcome::OutputFailed:
                return ResultsFailed(results_->Error());
            case RosterOutcome::PagesFailed:
                return PagesFailed(paid.Error);
            case RosterOutcome::ReadFailed:
                return Unreadable(paid.Error);
            case RosterOutcome::SinkFailed:
                if (cancel && sinks[paid.Sink] == &*cancel) return Outcome(RunOutcome::Cancelled);
                if (totals_ && sinks[paid.Sink] == &*totals_) return TooLarge();
                if (deductions_ && sinks[paid.Sink] == &*deductions_) return DeductionsTooLarge();
                if (bank_ && sinks[paid.Sink] == &*bank_) return BankRefused();
                return Outcome(RunOutcome::EmployeeFileRefused, paid.Line, files_.SinkFailure());
            default: {
                RunOutcome outcome = Outcome(RunOutcome::RowFault, paid.Line, paid.What);
                outcome.Column = paid.Column;
                outcome.Checkable = paid.Checkable;
                return outcome;
            }
        }
    }

    RunOutcome BankRefused() const {
        const Finding& problem = bank_->Problem();
        RunOutcome outcome = Outcome(RunOutcome::RowFault, problem.Line, problem.What);
        outcome.Column = problem.Column;
        // The check lists every bad bank cell, not an amount too large.
        outcome.Checkable = problem.Column >= 0;
        return outcome;
    }

    RunOutcome TooLarge() {
        totals_->Finish();
        RunOutcome outcome = Outcome(RunOutcome::TooLargeForTotals, totals_->FailedLine());
        outcome.Slot = totals_->Totals().FailedSlot();
        return outcome;
    }

    RunOutcome DeductionsTooLarge() const {
        RunOutcome outcome = Outcome(RunOutcome::TooLargeForTotals, deductions_->FailedLine());
        outcome.Slot = deductions_->FailedSlot();
        return outcome;
    }

    // Every output finished, short of being committed. Prenotes with no
    // entry test nothing, and would only seem to: the run writes nothing.
    RunOutcome Finish() {
        if (bank_ && outputs_.BankFile->Prenote && bank_->File().Entries() == 0)
            return Outcome(RunOutcome::NoPrenotes, 0, bank_->NoPrenotesText());
        if (totals_ && totals_->Finish()) return TooLarge();
        if (const std::error_code error = results_->Flush()) return ResultsFailed(error);
        if (resultsFile_) {
            if (const std::error_code error = resultsFile_->Prepare()) return ResultsFailed(error);
        }
        if (pages_) {
            if (const std::error_code error = pages_->Finish()) return PagesFailed(error);
        }
        if (files_.Wanted()) {
            if (const auto refused = files_.Write(rosterFd_, RosterPath(), SingleOutputs(),
                                                  drawing_, plan_.Date, FilesReady()))
                return FilesFailed(*refused);
        }
        if (registerFile_) {
            WriteRegister(totals_->Totals(), plan_.GroupColumn.value_or("Run"),
                          [this](std::string_view piece) { registerFile_->Append(piece); });
            if (const std::error_code error = registerFile_->Prepare())
                return RegisterFailed(error);
        }
        if (bankFile_) {
            bankFile_->Append(bank_->File().Text());
            if (const std::error_code error = bankFile_->Prepare()) return BankFileFailed(error);
        }
        return FinishJournal();
    }

    RunOutcome FinishJournal() {
        if (!journalFile_) return {};
        std::string text;
        if (!RunJournalText(SumsOfRun(totals_->Totals(), *deductions_, plan_.GroupColumn),
                            *outputs_.Journal, plan_.Date, text))
            return JournalFailed(std::make_error_code(std::errc::value_too_large));
        journalFile_->Append(text);
        if (const std::error_code error = journalFile_->Prepare()) return JournalFailed(error);
        return {};
    }

    EmployeeFilesReady FilesReady() const {
        return [this](std::size_t ready, std::size_t employees) {
            if (plan_.Progress.FilesReady) plan_.Progress.FilesReady(ready, employees);
            return !(plan_.Cancel && plan_.Cancel->load(std::memory_order_relaxed));
        };
    }

    // The outputs made the files' content, one after the other while a stop
    // signal waits. A signal that came meanwhile goes to the front end with
    // the outcome, so that it can say what was committed before it ends by
    // the signal: ended at once, the run would seem stopped short of files
    // it had replaced.
    RunOutcome Commit() {
        const StopSignalsHeld held;
        RunOutcome outcome = CommitAll();
        outcome.HeldStop = TakeHeldStopSignal();
        if (!Failed(outcome) && bank_) outcome.Prenoted = bank_->Prenoted();
        return outcome;
    }

    // The files of one employee each come last: thousands of renames cannot
    // be one step, and a failure among them leaves those before.
    RunOutcome CommitAll() {
        if (resultsFile_) {
            if (const std::error_code error = resultsFile_->Commit()) return ResultsFailed(error);
        }
        if (pages_) {
            if (const std::error_code error = pages_->Commit()) return PagesFailed(error);
        }
        if (registerFile_) {
            if (const std::error_code error = registerFile_->Commit()) return RegisterFailed(error);
        }
        if (journalFile_) {
            if (const std::error_code error = journalFile_->Commit()) return JournalFailed(error);
        }
        if (bankFile_) {
            if (const std::error_code error = bankFile_->Commit()) return BankFileFailed(error);
        }
        if (const auto refused = files_.Commit()) return FilesFailed(*refused);
        return {};
    }

    RunOutcome PagesFailed(const std::error_code& error) const {
        return OutputFailed(RunOutputKind::Pages, *outputs_.Pages, error, pages_->Blocker());
    }

    RunOutcome RegisterFailed(const std::error_code& error) const {
        return OutputFailed(RunOutputKind::Register, *outputs_.Register, error,
                            registerFile_->Blocker());
    }

    RunOutcome JournalFailed(const std::error_code& error) const {
        return OutputFailed(RunOutputKind::Journal, outputs_.Journal->Path, error,
                            journalFile_->Blocker());
    }

    RunOutcome BankFileFailed(const std::error_code& error) const {
        return OutputFailed(RunOutputKind::BankFile, outputs_.BankFile->Path, error,
                            bankFile_->Blocker());
    }

    RunOutcome ResultsFailed(const std::error_code& error) const {
        if (resultsFile_)
            return OutputFailed(RunOutputKind::Results, *outputs_.Results, error,
                                resultsFile_->Blocker());
        return OutputFailed(RunOutputKind::Results, outputs_.Results.value_or("/dev/null"), error);
    }

    const RunPlan& plan_;
    const RunOutputs& outputs_;
    ReportPages* const drawing_;  // draws the reports, when any is drawn
    FileDescriptor owned_;
    int rosterFd_ = -1;  // -1 for a held roster, but for the file it came from
    std::optional<RosterReader> reader_;
    std::optional<HeldRecords> held_;
    RecordSource* records_ = nullptr;
    std::optional<RegisterAhead> totals_;
    EmployeeFileOutputs files_;
    RunRules rules_;
    std::optional<SafeFile> resultsFile_;
    FileDescriptor discard_;
    std::optional<OutputBuffer> ownResults_;
    OutputBuffer* results_ = nullptr;
    ReportPages* pages_ = nullptr;  // the drawing, when every report goes to one PDF
    std::optional<SafeFile> registerFile_;
    std::optional<DeductionsTaken> deductions_;
    std::optional<SafeFile> journalFile_;
    std::optional<AchConfig> bankConfig_;
    BankCells bankCells_;
    std::optional<BankFileSink> bank_;
    std::optional<SafeFile> bankFile_;
};

}  // namespace

RunOutcome RunPlanned(const RunPlan& plan) { return PlannedRun(plan).Go(); }
