#include "rosterstore/RosterLoad.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "fileio/ContentDigest.h"
#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"
#include "payrun/CommentTemplate.h"
#include "payrun/MessageText.h"
#include "payrun/RosterCheck.h"
#include "payrun/RosterReader.h"

namespace {
constexpr long RowsBetweenProgress = 8192;

std::string Listed(const std::string& path, const Finding& finding) {
    std::string message = Escaped(path);
    if (finding.Line > 0) message += ":" + std::to_string(finding.Line);
    return message + ": " + finding.What;
}

// The coarsest step of a file's modification time on the file systems a
// roster is kept on (FAT's two seconds).
constexpr long long TimeTickNs = 2'000'000'000LL;

long long NowNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

RosterLoad Failure(std::string message) {
    RosterLoad failed;
    failed.Kind = RosterLoad::Failed;
    failed.Message = std::move(message);
    return failed;
}

// The input columns a paid row's comment may be filled from, whose cells
// the store keeps as written so that the comment can be filled again.
std::vector<std::size_t> CommentInputs(const RunSettings& settings,
                                       const std::vector<std::string_view>& names,
                                       const std::vector<RosterColumn>& columns) {
    CommentTemplate comment;
    if (comment.Read(settings.Comment) || comment.Bind(names, columns)) return {};
    std::vector<std::size_t> inputs;
    for (const std::size_t column : comment.Columns())
        if (columns[column].Kind == RosterColumn::Input &&
            std::find(inputs.begin(), inputs.end(), column) == inputs.end())
            inputs.push_back(column);
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

class Loader {
  public:
    Loader(int fd, const std::string& path, const RunSettings& settings,
           const LoadProgressCallback& progress, const std::optional<std::string>& key)
        : fd_(fd),
          path_(path),
          settings_(settings),
          reader_(fd, {}, settings),
          check_(reader_, settings, key),
          key_(key),
          progress_(progress),
          start_(StampOfDescriptor(fd)),
          startedNs_(NowNs()) {
        reader_.SetReadHook([this](std::string_view bytes) { read_.Add(bytes); });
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
        auto roster = std::make_shared<PaidRoster>(
            HeaderNames(), check_.Columns(),
            CommentInputs(settings_, check_.Cells(), check_.Columns()), check_.Line());
        for (;;) {
            if (cancel.load(std::memory_order_relaxed)) {
                RosterLoad cancelled;
                cancelled.Kind = RosterLoad::Cancelled;
                return cancelled;
            }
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
        RosterLoad load;
        load.Roster = std::move(roster);
        Stamp(load);
        return load;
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
        } else {
            csvFault_ = true;
        }
        roster.AddFinding(std::move(stored));
    }

    // The stamp of the file as it was read. A write while it was read moved
    // its time or its size, or made the bytes read fewer or more than it
    // holds; and a file's time moves by the clock's ticks, which a write
    // soon after the last may share. A file so written, or written near
    // the load, is read again: the same bytes are the same file. A fault
    // of the CSV ends the rows early: the rest is read here, for the digest
    // of the whole file; past the end of the rows, more bytes are a file
    // grown.
    void Stamp(RosterLoad& load) {
        const std::size_t rowsRead = read_.BytesAdded();
        ReadRest();
        const std::optional<RosterStamp> end = StampOfDescriptor(fd_);
        if (!start_ || !end || (!csvFault_ && read_.BytesAdded() != rowsRead)) {
            load.ChangedWhileLoading = true;
            return;
        }
        load.Stamp = *end;
        load.Stamp.Content = read_.Finish();
        const bool whole = static_cast<off_t>(read_.BytesAdded()) == end->Size;
        if (whole && start_->SameState(*end) && end->ModifiedNs < startedNs_ - TimeTickNs) return;
        Digest now{};
        load.ChangedWhileLoading = !whole || !DigestOfFile(fd_, now) || now != load.Stamp.Content;
    }

    void ReadRest() {
        std::vector<char> rest(1 << 16);
        for (;;) {
            const ssize_t count = ::read(fd_, rest.data(), rest.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return;
            read_.Add({rest.data(), static_cast<std::size_t>(count)});
        }
    }

    void Tell(const PaidRoster& roster) const {
        const off_t read = ::lseek(fd_, 0, SEEK_CUR);
        progress_({static_cast<long>(roster.Rows()), read < 0 ? 0 : read, bytes_});
    }

    int fd_;
    const std::string& path_;
    const RunSettings& settings_;
    ContentDigest read_;
    RosterReader reader_;
    RosterCheck check_;
    const std::optional<std::string>& key_;
    const LoadProgressCallback& progress_;
    std::optional<RosterStamp> start_;
    long long startedNs_;
    long long bytes_ = -1;
    std::vector<Finding> findings_;
    bool csvFault_ = false;  // the rows ended before the file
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
    // may never end; neither could be read again for Reload, nor stamped.
    struct stat status {};
    if (::fstat(fd.Get(), &status) == 0 && !S_ISREG(status.st_mode))
        return Failure("cannot read " + Quoted(path) +
                       ": not a regular file; the pay run reads its roster again to reload it, "
                       "which a pipe or a device cannot be (quorvel-cli batch reads them)");
    RosterLoad load = LoadRosterFrom(fd.Get(), path, settings, progress, cancel, key);
    // Another file put in the roster's place while it was read leaves the
    // descriptor on the old one.
    if (load.Kind == RosterLoad::Loaded) {
        const std::optional<RosterStamp> now = StampOfPath(path);
        load.ChangedWhileLoading =
            load.ChangedWhileLoading || !now ||
            (!now->SameState(load.Stamp) && !HoldsWhatWasRead(path, load.Stamp));
    }
    return load;
}
