#include "rosterstore/RosterLoad.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>
#include <vector>

#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"
#include "payrun/MessageText.h"
#include "payrun/RosterCheck.h"

namespace {
constexpr long RowsBetweenProgress = 8192;

std::string Listed(const std::string& path, const Finding& finding) {
    std::string message = Escaped(path);
    if (finding.Line > 0) message += ":" + std::to_string(finding.Line);
    return message + ": " + finding.What;
}

RosterLoad Failure(std::string message) {
    return {RosterLoad::Failed, nullptr, std::move(message)};
}

class Loader {
  public:
    Loader(int fd, const std::string& path, const RunSettings& settings,
           const LoadProgressCallback& progress, const std::optional<std::string>& key)
        : fd_(fd), path_(path), check_(fd, settings, key), key_(key), progress_(progress) {
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) bytes_ = status.st_size;
    }

    RosterLoad Load(const std::atomic<bool>& cancel) {
        if (RosterCheck::Step step = check_.Next(findings_); step != RosterCheck::More)
            return step == RosterCheck::UnknownKey
                       ? Failure(Escaped(path_) + ": the roster has no column " + Quoted(*key_) +
                                 " to tell its employees apart by")
                       : Failure(CannotRead(path_, check_.ReadError()));
        if (!findings_.empty()) return HeaderFailure(findings_.front());
        auto roster = std::make_shared<PaidRoster>(HeaderNames(), check_.Columns());
        for (;;) {
            if (cancel.load(std::memory_order_relaxed)) return {RosterLoad::Cancelled, {}, {}};
            const RosterCheck::Step step = check_.Next(findings_);
            if (step == RosterCheck::Done) break;
            if (step != RosterCheck::More) return Failure(CannotRead(path_, check_.ReadError()));
            // The window shows every cell, so a cell that is not text is a
            // problem here, where the check could only warn of it.
            for (Finding& finding : findings_)
                if (finding.Kind == FindingKind::NotUtf8) finding.Warning = false;
            if (check_.RowRead()) {
                if (roster->Rows() == RosterFinding::NoRow)
                    return Failure(Escaped(path_) +
                                   ": the roster has more rows than a pay run holds");
                AddRow(*roster);
            }
            // A note tells of a row left out, which the store does not hold.
            for (Finding& finding : findings_)
                if (!finding.Note) AddFinding(*roster, std::move(finding));
            if (progress_ && roster->Rows() % RowsBetweenProgress == 0) Tell(*roster);
        }
        roster->Finish();
        if (progress_) Tell(*roster);
        return {RosterLoad::Loaded, std::move(roster), {}};
    }

  private:
    std::vector<std::string> HeaderNames() const {
        return {check_.Cells().begin(), check_.Cells().end()};
    }

    void AddRow(PaidRoster& roster) {
        bool paid = true;
        for (const Finding& finding : findings_) paid = paid && finding.Warning;
        if (paid)
            roster.AddPaidRow(check_.Line(), check_.Row().Values(), check_.Cells(),
                              check_.Row().Comment().Edit);
        else
            roster.AddUnpaidRow(check_.Line(), check_.Cells());
    }

    // The header's fault, with the name of the column it is about.
    RosterLoad HeaderFailure(const Finding& fault) const {
        RosterLoad load = Failure(Listed(path_, fault));
        load.FaultKind = fault.Kind;
        const auto& names = check_.Cells();
        if (fault.Column >= 0 && static_cast<std::size_t>(fault.Column) < names.size())
            load.FaultCell = names[static_cast<std::size_t>(fault.Column)];
        return load;
    }

    void AddFinding(PaidRoster& roster, Finding finding) {
        RosterFinding stored{finding.Line,         finding.Warning, std::move(finding.What),
                             RosterFinding::NoRow, finding.Column,  finding.Kind};
        if (check_.RowRead()) {
            stored.Row = roster.Rows() - 1;
        } else if (stored.Warning) {
            // A warning of the whole roster, told after its last row.
            stored.Row = roster.RowAt(stored.Line);
        }
        roster.AddFinding(std::move(stored));
    }

    void Tell(const PaidRoster& roster) const {
        const off_t read = ::lseek(fd_, 0, SEEK_CUR);
        progress_({static_cast<long>(roster.Rows()), read < 0 ? 0 : read, bytes_});
    }

    int fd_;
    const std::string& path_;
    RosterCheck check_;
    const std::optional<std::string>& key_;
    const LoadProgressCallback& progress_;
    long long bytes_ = -1;
    std::vector<Finding> findings_;
};
}  // namespace

RosterLoad LoadRosterFrom(int fd, const std::string& path, const RunSettings& settings,
                          const LoadProgressCallback& progress, const std::atomic<bool>& cancel,
                          const std::optional<std::string>& key) {
    return Loader(fd, path, settings, progress, key).Load(cancel);
}

RosterLoad LoadRoster(const std::string& path, const RunSettings& settings,
                      const LoadProgressCallback& progress, const std::atomic<bool>& cancel,
                      const std::optional<std::string>& key) {
    FileDescriptor fd;
    if (const std::error_code error = OpenForReading(path.c_str(), fd))
        return Failure(CannotRead(path, error));
    // A pipe would stop the loader in its read, past Cancel, and a device
    // may never end; neither could be read again for Reload and the exports.
    struct stat status {};
    if (::fstat(fd.Get(), &status) == 0 && !S_ISREG(status.st_mode))
        return Failure("cannot read " + Quoted(path) +
                       ": not a regular file; the pay run reads its roster again to reload and "
                       "export it, which a pipe or a device cannot be (quorvel-cli batch reads "
                       "them)");
    return LoadRosterFrom(fd.Get(), path, settings, progress, cancel, key);
}
