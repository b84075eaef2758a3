#pragma once
// A roster read whole and paid nowhere, for batch --check: every problem
// that would stop a run, and the warnings a payroll clerk wants before
// paying, handed out record by record, every bad bank detail among them. A carried cell or name
// that is not UTF-8 text is a warning: the check does not know whether a run will read it as text.
// Memory stays flat however long the roster is but for the keys seen, to find a key twice, and the
// state tax rates, whose warnings follow the last row.

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "payrun/BankCells.h"
#include "payrun/Finding.h"
#include "payrun/KeyRule.h"
#include "payrun/RosterColumns.h"
#include "payrun/RosterReader.h"
#include "payrun/RosterRow.h"
#include "payrun/RunSettings.h"
#include "payrun/StateTaxFractions.h"

class RosterCheck {
  public:
    enum Step {
        More,        // the findings of one record; call again
        Done,        // nothing more can be found
        Unreadable,  // the roster could not be read: ReadError()
        UnknownKey,  // the header has no column named as the key
    };

    // Reads the roster from `fd`, which stays open. With a `key`, a row
    // holding the key of an earlier row is a problem (KeyRule).
    RosterCheck(int fd, const RunSettings& settings, std::optional<std::string> key);
    // Reads the roster's records from `records`, which outlives the check.
    RosterCheck(RecordSource& records, const RunSettings& settings, std::optional<std::string> key);

    // Puts the findings of the header, then of each row in turn, into
    // `findings`, which is cleared first; after the last row, the warnings
    // that need the whole roster, each naming its row's line. A fault of
    // the header or of the CSV itself is the last finding: the columns, or
    // where a record ends, are unknown after it.
    Step Next(std::vector<Finding>& findings);

    std::error_code ReadError() const { return roster_.ReadError(); }

    // After a More that read a row, not the header, a fault or a row the
    // run leaves out, RowRead() is true and Row() is the row as paid: its
    // values are the row's own only when no problem of it was found.
    // Cells() are the cells of the record read last (after the header, its
    // names), valid until the next call, and Line() is where that record
    // starts.
    bool RowRead() const { return rowRead_; }
    const RosterRow& Row() const { return row_; }
    const std::vector<std::string_view>& Cells() const { return roster_.Cells(); }
    long Line() const { return roster_.Line(); }
    // After the header: what each column is.
    const std::vector<RosterColumn>& Columns() const { return columns_; }

  private:
    Step CheckHeader(std::vector<Finding>& findings);
    // Whether the row read last is a totals row, which is then its only
    // finding: a problem, or a note of the row left out.
    bool CheckTotals(std::vector<Finding>& findings);
    void CheckRow(std::vector<Finding>& findings);
    void AddTextWarnings(std::vector<Finding>& findings) const;
    // Each problem of the row's bank details, when the roster has any.
    void AddBankProblems(std::vector<Finding>& findings);
    // The roster column of StateTaxPercent, -1 when none feeds it.
    int StateTaxColumn() const;

    const RunSettings& settings_;
    std::optional<KeyRule> key_;
    std::optional<RosterReader> file_;  // the roster's reader when the check reads a descriptor
    RecordSource& roster_;
    std::vector<RosterColumn> columns_;
    std::vector<std::string> names_;  // the header's
    RosterRow row_;
    bool headerRead_ = false;
    bool stopped_ = false;
    bool rowRead_ = false;
    StateTaxFractions fractions_;
    std::vector<Finding> problems_;
    std::vector<std::string> texts_;
    BankCells bank_;
    AchEntry bankEntry_;
};
