#include "payrun/RosterRun.h"

#include <optional>
#include <utility>

#include "payrun/ReportPages.h"
#include "payrun/RowRule.h"
#include "payrun/RowSink.h"
#include "payrun/TotalsRow.h"

RosterRun::RosterRun(RecordSource& records, const RunSettings& settings, bool withComment)
    : settings_(settings),
      roster_(records),
      row_(columns_, settings, withComment),
      results_(settings.Results) {}

RosterOutcome RosterRun::Fault(RecordSource::Result result) const {
    if (result == RecordSource::ReadFailed)
        return {RosterOutcome::ReadFailed, roster_.Line(), {}, roster_.ReadError()};
    return {RosterOutcome::Bad,     roster_.Line(), roster_.Problem(), {}, 0, true,
            roster_.ProblemColumn()};
}

RosterOutcome RosterRun::BadRow(std::string what, int column, bool checkable) const {
    return {RosterOutcome::Bad, roster_.Line(), std::move(what), {}, 0, checkable, column};
}

RosterOutcome RosterRun::ReadHeader() {
    RecordSource::Result result = roster_.Next();
    while (result == RecordSource::Record && IsBlankRow(roster_.Cells())) result = roster_.Next();
    if (result == RecordSource::End) return {RosterOutcome::Empty, 0, {}, {}};
    if (result != RecordSource::Record) return Fault(result);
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
                                 RowRule* rule, const std::vector<RowSink*>& sinks,
                                 const RowsTold& told) {
    long rows = 0;
    for (;;) {
        const RecordSource::Result result = roster_.Next();
        if (result == RecordSource::End) return {};
        if (result != RecordSource::Record) return Fault(result);
        if (IsBlankRow(roster_.Cells())) continue;
        if (std::optional<TotalsRow> totals =
                FindTotalsRow(columns_, roster_.Cells(), settings_.Totals)) {
            if (settings_.Totals == TotalsRows::Refused)
                return BadRow(std::move(totals->What), totals->Column);
            if (told.LeftOut) told.LeftOut(roster_.Line(), totals->What);
            continue;
        }
        if (const Problem problem = row_.Pay(roster_.Cells()))
            return BadRow(*problem, row_.ProblemColumn());
        if (rule) {
            if (auto refused = rule->Refused(roster_.Line(), roster_.Cells(), row_))
                return BadRow(std::move(refused->What), refused->Column);
        }
        if (const Problem problem = results_.Write(out, roster_.Cells(), row_.Values()))
            return BadRow(*problem, results_.FailedColumn(), false);
        if (out.Error()) return {RosterOutcome::OutputFailed, roster_.Line(), {}, {}};
        if (pages) {
            if (const std::error_code error = pages->AddPage(today, row_.Values(), row_.Comment()))
                return {RosterOutcome::PagesFailed, roster_.Line(), {}, error};
        }
        for (std::size_t i = 0; i < sinks.size(); ++i) {
            if (const std::error_code error = sinks[i]->Paid(roster_.Line(), roster_.Cells(), row_))
                return {RosterOutcome::SinkFailed, roster_.Line(), {}, error, i};
        }
        if (told.RowPaid) told.RowPaid(++rows);
    }
}
