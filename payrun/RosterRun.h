#pragma once
// A roster paid from its records into an output buffer, with no file of
// its own and nothing said: the header read, then every row paid, its
// results row written and its report drawn. The planned run opens the
// files around it and hands on what the outcome means; the fuzz target
// runs it on bytes alone.

#include <cstddef>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "fileio/OutputBuffer.h"
#include "payrun/RecordSource.h"
#include "payrun/ResultsWriter.h"
#include "payrun/RosterColumns.h"
#include "payrun/RosterRow.h"
#include "payrun/RunSettings.h"
#include "report/Report.h"

class ReportPages;
class RowRule;
class RowSink;

struct RosterOutcome {
    enum Kind {
        Paid,          // every row (or, after ReadHeader, the header) is done
        Empty,         // the roster has no header
        Bad,           // a fault at `Line`, `What` saying it
        ReadFailed,    // the roster could not be read: `Error`
        OutputFailed,  // the results stopped: the output buffer holds why
        PagesFailed,   // a report could not be drawn: `Error`
        SinkFailed,    // the sink at `Sink` failed: `Error`
    };
    Kind Kind = Paid;
    long Line = 0;
    std::string What;
    std::error_code Error;
    std::size_t Sink = 0;
    // A Bad row's fault is one that batch --check finds too; a row that the
    // results' format cannot hold is not.
    bool Checkable = true;
    int Column = -1;  // of a Bad row: the roster column of its bad cell, -1 for the row
};

// What PayRows tells as it goes; each is optional.
struct RowsTold {
    std::function<void(long rows)> RowPaid;  // the count of rows paid so far
    // A row left out as the settings ask, at `line`: the words after
    // "FILE:LINE: ".
    std::function<void(long line, const std::string& what)> LeftOut;
};

class RosterRun {
  public:
    // Reads the roster's records from `records`, which outlives the run.
    // With `withComment` false no report is drawn.
    RosterRun(RecordSource& records, const RunSettings& settings, bool withComment);

    // Reads the header, skipping the empty and blank lines before it.
    RosterOutcome ReadHeader();
    // After ReadHeader: the results' header line, or empty for a format
    // without one.
    const std::string& ResultsHeader() const { return results_.Header(); }
    const std::vector<RosterColumn>& Columns() const { return columns_; }
    // After ReadHeader: the header's cells, one per column.
    const std::vector<std::string>& ColumnNames() const { return names_; }
    // After ReadHeader, until PayRows: the header's cells and its line.
    const std::vector<std::string_view>& HeaderCells() const { return roster_.Cells(); }
    long HeaderLine() const { return roster_.Line(); }

    // Pays the rows after the header, blank rows skipped and a totals row
    // refused or left out as the settings say: each row put to `rule` when
    // there is one, which may refuse it as a bad row, then its results row
    // to `out`, its report to `pages` when there are pages, dated `today`,
    // then to each of `sinks` in turn, then the count of rows paid so far
    // to `told`.
    RosterOutcome PayRows(OutputBuffer& out, ReportPages* pages, const TDate& today, RowRule* rule,
                          const std::vector<RowSink*>& sinks, const RowsTold& told);

  private:
    // The row read last cannot be paid: `what`, at roster `column` (-1 for
    // the row), a fault batch --check finds too when `checkable`.
    RosterOutcome BadRow(std::string what, int column, bool checkable = true) const;
    // The outcome of a Next that found no record.
    RosterOutcome Fault(RecordSource::Result result) const;

    const RunSettings& settings_;
    RecordSource& roster_;
    std::vector<RosterColumn> columns_;
    std::vector<std::string> names_;
    RosterRow row_;
    ResultsWriter results_;
};
