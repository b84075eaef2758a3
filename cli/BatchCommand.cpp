#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/Commands.h"
#include "cli/CsvReader.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "cli/OutputBuffer.h"
#include "cli/Problem.h"
#include "cli/ReportPages.h"
#include "cli/RosterColumns.h"
#include "cli/StandardOutput.h"
#include "cli/ValueViews.h"
#include "engine/Calc.h"
#include "engine/ReadNumber.h"
#include "engine/ValueTable.h"
#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"
#include "fileio/SafeFile.h"
#include "report/CommentBuffer.h"
#include "report/Report.h"
#include "text/CharacterClasses.h"

namespace {
std::string_view Trimmed(std::string_view text) {
    // Most cells have no blanks: one test at each end.
    if (!text.empty() && !IsBlank(text.front()) && !IsBlank(text.back())) return text;
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Counted(std::size_t count, const char* thing) {
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

// A cell as a message shows it: control characters and quotes escaped, so
// that the message stays one line.
std::string Shown(std::string_view cell) {
    std::string shown;
    for (const char c : cell) {
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += c;
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else {
            shown += c;
        }
    }
    return Quoted(shown);
}

// A line on a terminal's standard error that counts the rows, once the run
// has taken a second; nothing when standard error is not a terminal.
class Progress {
  public:
    Progress() : shown_(::isatty(STDERR_FILENO) == 1) {}

    void Row(long rows) {
        // The clock is read only now and then: a row takes about a microsecond.
        if (!shown_ || rows % 4096 != 0) return;
        const auto now = Clock::now();
        if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(200))
            return;
        last_ = now;
        Say("\rquorvel-cli: " + std::to_string(rows) + " rows paid");
        written_ = true;
    }

    void Done(long rows) {
        if (written_) Say("\rquorvel-cli: " + std::to_string(rows) + " rows paid\n");
        written_ = false;
    }

    // Ends the line, so that a message after it stands on its own.
    void Break() {
        if (written_) Say("\n");
        written_ = false;
    }

  private:
    using Clock = std::chrono::steady_clock;

    static void Say(const std::string& text) {
        (void)!::write(STDERR_FILENO, text.data(), text.size());
    }

    bool shown_;
    bool written_ = false;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_ = start_;
};

class Run {
  public:
    Run(const Invocation& invocation, ReportPages* pages)
        : rosterPath_(*invocation.File),
          rosterName_(rosterPath_ == "-" ? "(standard input)" : rosterPath_),
          output_(invocation.Output && *invocation.Output != "-" ? invocation.Output
                                                                 : std::nullopt),
          pdf_(invocation.Pdf),
          pages_(pdf_ ? pages : nullptr),
          comment_(invocation.Comment) {}

    int Go() {
        FileDescriptor owned;
        int fd = STDIN_FILENO;
        if (rosterPath_ != "-") {
            if (const std::error_code error = OpenForReading(rosterPath_.c_str(), owned))
                return Fail(CannotRead(rosterPath_, error));
            fd = owned.Get();
        }
        // Results on standard output appear as the rows come in.
        CsvReader roster(
            fd, output_ ? std::function<void()>() : [] { StandardOutput().Flush(); });

        switch (roster.Next()) {
            case CsvReader::Record:
                break;
            case CsvReader::End:
                return Fail(
                    rosterName_ + ": the roster is empty; its first line must name the columns",
                    ExitUsage);
            case CsvReader::ReadFailed:
                return Fail(CannotRead(rosterPath_, roster.ReadError()));
            case CsvReader::Malformed:
                return Fail(Where(roster) + roster.Problem(), ExitUsage);
        }
        if (const Problem problem = ReadRosterHeader(roster.Cells(), columns_))
            return Fail(Where(roster) + *problem, ExitUsage);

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
        WriteHeader(roster.Cells(), out);

        long rows = 0;
        for (;;) {
            const CsvReader::Result result = roster.Next();
            if (result == CsvReader::End) break;
            if (result == CsvReader::ReadFailed)
                return Fail(CannotRead(rosterPath_, roster.ReadError()));
            if (result == CsvReader::Malformed)
                return Fail(Where(roster) + roster.Problem(), ExitUsage);
            if (const Problem problem = PayRow(roster.Cells(), out))
                return Fail(Where(roster) + *problem, ExitUsage);
            if (out.Error()) break;
            if (pages_) {
                if (const std::error_code error = pages_->AddPage(today, values_, reportComment_))
                    return Fail(CannotWrite(*pdf_, error));
            }
            progress_.Row(++rows);
        }
        progress_.Done(rows);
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
    std::string Where(const CsvReader& roster) const {
        return rosterName_ + ":" + std::to_string(roster.Line()) + ": ";
    }

    // Rows already on standard output stay there, ahead of the message.
    int Fail(const std::string& message, int status = ExitFailure) {
        StandardOutput().Flush();
        progress_.Break();
        SayError(message);
        return status;
    }

    void WriteHeader(const std::vector<std::string_view>& names, OutputBuffer& out) {
        std::string line;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (columns_[i].Kind != RosterColumn::Carried) continue;
            AppendCsvCell(line, names[i]);
            line += ',';
        }
        line += CsvHeader();
        line += '\n';
        out.Append(line);
    }

    // Each row from a fresh value table, as calc NAME=VALUE ... would start.
    Problem PayRow(const std::vector<std::string_view>& cells, OutputBuffer& out) {
        if (cells.size() != columns_.size())
            return "the row has " + Counted(cells.size(), "cell") + ", the header " +
                   Counted(columns_.size(), "column");
        values_ = TValueTable{};
        carried_.clear();
        std::string_view comment = comment_;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const RosterColumn& column = columns_[i];
            if (column.Kind == RosterColumn::Carried) {
                AppendCsvCell(carried_, cells[i]);
                carried_ += ',';
            } else if (column.Kind == RosterColumn::Comment) {
                if (!cells[i].empty()) comment = cells[i];
            } else if (column.Kind == RosterColumn::Input) {
                const std::string_view number = Trimmed(cells[i]);
                if (number.empty()) continue;
                if (!ReadNumber(number, values_[column.Slot]))
                    return std::string(ValueIndexName(column.Slot)) + ": " + Shown(cells[i]) +
                           " is not a number";
            }
        }
        if (pages_) {
            const std::string text(comment);
            if (const Problem problem = CommentError(text)) return "Comment: " + *problem;
            StoreComment(reportComment_, text);
        }
        Calc(values_);
        if (carried_.size() + CsvValuesMaxLength + 1 > OutputBuffer::Capacity) {
            out.Append(carried_);
            carried_.clear();
        }
        char* place = out.Room(carried_.size() + CsvValuesMaxLength + 1);
        place = std::copy(carried_.begin(), carried_.end(), place);
        place = WriteCsvValues(place, values_);
        *place++ = '\n';
        out.Advance(place);
        return std::nullopt;
    }

    std::string rosterPath_;
    std::string rosterName_;
    std::optional<std::string> output_;
    std::optional<std::string> pdf_;
    ReportPages* pages_;
    std::string comment_;  // --comment, for rows without one of their own
    std::vector<RosterColumn> columns_;
    std::string carried_;
    // The row being paid, and its report's comment.
    TValueTable values_{};
    TTransferBuffer reportComment_{};
    Progress progress_;
};
}  // namespace

int RunBatch(const Invocation& invocation, ReportPages* pages) {
    return Run(invocation, pages).Go();
}
