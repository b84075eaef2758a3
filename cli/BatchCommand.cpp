#include <unistd.h>

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/BatchProgress.h"
#include "cli/Commands.h"
#include "cli/CsvReader.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "cli/OutputBuffer.h"
#include "cli/Problem.h"
#include "cli/ReportPages.h"
#include "cli/RosterColumns.h"
#include "cli/RosterRow.h"
#include "cli/StandardOutput.h"
#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"
#include "fileio/SafeFile.h"
#include "report/Report.h"

namespace {
class Run {
  public:
    Run(const Invocation& invocation, ReportPages* pages)
        : rosterPath_(*invocation.File),
          rosterName_(rosterPath_ == "-" ? "(standard input)" : rosterPath_),
          output_(invocation.Output && *invocation.Output != "-" ? invocation.Output
                                                                 : std::nullopt),
          pdf_(invocation.Pdf),
          pages_(pdf_ ? pages : nullptr),
          row_(columns_, invocation.Comment, pages_ != nullptr),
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
        out.Append(ResultsHeader(roster.Cells(), columns_));

        long rows = 0;
        for (;;) {
            const CsvReader::Result result = roster.Next();
            if (result == CsvReader::End) break;
            if (result == CsvReader::ReadFailed)
                return Fail(CannotRead(rosterPath_, roster.ReadError()));
            if (result == CsvReader::Malformed)
                return Fail(Where(roster) + roster.Problem(), ExitUsage);
            if (const Problem problem = row_.Pay(roster.Cells()))
                return Fail(Where(roster) + *problem, ExitUsage);
            row_.WriteResult(out);
            if (out.Error()) break;
            if (pages_) {
                if (const std::error_code error =
                        pages_->AddPage(today, row_.Values(), row_.Comment()))
                    return Fail(CannotWrite(*pdf_, error));
            }
            progress_.Row(++rows);
        }
        progress_.Clear();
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
        progress_.Clear();
        SayError(message);
        return status;
    }

    std::string rosterPath_;
    std::string rosterName_;
    std::optional<std::string> output_;
    std::optional<std::string> pdf_;
    ReportPages* pages_;
    std::vector<RosterColumn> columns_;
    RosterRow row_;
    BatchProgress progress_;
};
}  // namespace

int RunBatch(const Invocation& invocation, ReportPages* pages) {
    return Run(invocation, pages).Go();
}
