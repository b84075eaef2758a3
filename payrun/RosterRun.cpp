#include "payrun/RosterRun.h"

#include <utility>

#include "payrun/ReportPages.h"
#include "payrun/RowSink.h"

RosterRun::RosterRun(int fd, std::function<void()> beforeWaiting, const RunSettings& settings,
                     bool withComment)
    : settings_(settings),
      roster_(fd, std::move(beforeWaiting), settings.Delimiter),
      row_(columns_, settings.Comment, withComment),
      results_(settings.Results) {}

RosterOutcome RosterRun::Fault(CsvReader::Result result) const {
    if (result == CsvReader::ReadFailed)
        return {RosterOutcome::ReadFailed, roster_.Line(), {}, roster_.ReadError()};
    return {RosterOutcome::Bad, roster_.Line(), roster_.Problem(), {}};
}

RosterOutcome RosterRun::ReadHeader() {
    CsvReader::Result result = roster_.Next();
    while (result == CsvReader::Record && IsBlankRow(roster_.Cells())) result = roster_.Next();
    if (result == CsvReader::End) return {RosterOutcome::Empty, 0, {}, {}};
    if (result != CsvReader::Record) return Fault(result);
    if (const Problem problem = ReadRosterHeader(roster_.Cells(), settings_, columns_))
        return {RosterOutcome::Bad, roster_.Line(), *problem, {}};
    if (const Problem problem = row_.ReadCommentTemplate(roster_.Cells()))
        return {RosterOutcome::Bad, roster_.Line(), "--comment: " + *problem, {}};
    if (const Problem problem = results_.Bind(roster_.Cells(), columns_))
        return {RosterOutcome::Bad, roster_.Line(), *problem, {}};
    names_.assign(roster_.Cells().begin(), roster_.Cells().end());
    return {};
}

RosterOutcome RosterRun::PayRows(OutputBuffer& out, ReportPages* pages, const TDate& today,
                                 const std::vector<RowSink*>& sinks,
                                 const std::function<void(long)>& rowPaid) {
    long rows = 0;
    for (;;) {
        const CsvReader::Result result = roster_.Next();
        if (result == CsvReader::End) return {};
        if (result != CsvReader::Record) return Fault(result);
        if (IsBlankRow(roster_.Cells())) continue;
        if (const Problem problem = row_.Pay(roster_.Cells()))
            return {RosterOutcome::Bad, roster_.Line(), *problem, {}};
        if (const Problem problem = results_.Write(out, roster_.Cells(), row_.Values()))
            return {RosterOutcome::Bad, roster_.Line(), *problem, {}, 0, false};
        if (out.Error()) return {RosterOutcome::OutputFailed, roster_.Line(), {}, {}};
        if (pages) {
            if (const std::error_code error = pages->AddPage(today, row_.Values(), row_.Comment()))
                return {RosterOutcome::PagesFailed, roster_.Line(), {}, error};
        }
        for (std::size_t i = 0; i < sinks.size(); ++i) {
            if (const std::error_code error = sinks[i]->Paid(roster_.Line(), roster_.Cells(), row_))
                return {RosterOutcome::SinkFailed, roster_.Line(), {}, error, i};
        }
        if (rowPaid) rowPaid(++rows);
    }
}
