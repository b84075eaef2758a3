#pragma once
// A roster read and paid, held compactly for a window to show: the header's
// names and what each column is, each row's line, its 28 values and its
// carried cells, and every problem and warning batch --check finds, in its
// words. A row with a problem is kept, unpaid, with all its cells as written,
// so that the clerk sees what is wrong. The roster's own bytes are not kept:
// a paid row's inputs are its values, but for the input cells its comment
// is filled from, kept as written. Any cell is found in constant time, however
// wide the row.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ValueTable.h"
#include "payrun/Finding.h"
#include "payrun/RosterColumns.h"

using RowIndex = std::uint32_t;

// A finding of batch --check, with the row and the cell it is about.
struct RosterFinding {
    static constexpr RowIndex NoRow = std::numeric_limits<RowIndex>::max();

    long Line = 0;  // as the check lists it; 0 when there is no line
    bool Warning = false;
    std::string What;      // the check's words after "FILE:LINE: " or "...: warning: "
    RowIndex Row = NoRow;  // NoRow for a fault of the CSV, which ends the rows
    int Column = -1;       // the roster's column of the bad cell, -1 for the whole row
    FindingKind Kind = FindingKind::Other;
};

class PaidRoster {
  public:
    // The header read at `headerLine`; a paid row keeps the cells of the
    // input columns `writtenInputs` as written.
    PaidRoster(std::vector<std::string> names, std::vector<RosterColumn> columns,
               std::vector<std::size_t> writtenInputs = {}, long headerLine = 1);

    // The header's names and what each column is, in roster order.
    const std::vector<std::string>& Names() const { return names_; }
    const std::vector<RosterColumn>& Columns() const { return columns_; }
    // The roster columns that are carried, in roster order.
    const std::vector<std::size_t>& CarriedColumns() const { return carried_; }
    // The roster column that feeds `slot`, or -1 when none does.
    int InputColumn(int slot) const { return inputColumns_[static_cast<std::size_t>(slot)]; }
    // The input columns whose cells a paid row keeps as written.
    const std::vector<std::size_t>& WrittenInputs() const { return writtenInputs_; }
    long HeaderLine() const { return headerLine_; }

    RowIndex Rows() const { return rows_; }
    // The row that starts at `line`; NoRow when none does.
    RowIndex RowAt(long line) const;
    long Line(RowIndex row) const { return Stored(row).Line; }
    // Whether the row was paid: none of its findings is a problem.
    bool Paid(RowIndex row) const;
    // The row's values as paid; all zero for a row not paid.
    const TValueTable& Values(RowIndex row) const { return Stored(row).Values; }
    // The row's cell of its `carried`-th carried column.
    std::string_view CarriedCell(RowIndex row, std::size_t carried) const;
    // A paid row's cell of its `written`-th column of WrittenInputs().
    std::string_view WrittenInput(RowIndex row, std::size_t written) const {
        return StoredCell(row, carried_.size() + written);
    }
    // A paid row's report comment as batch fills it: its Comment cell, or
    // the run's comment template filled from its cells. Empty for a row not
    // paid.
    std::string_view Comment(RowIndex row) const;
    // For a row not paid: its cell in roster `column` as written, empty
    // past the row's last cell.
    std::string_view UnpaidCell(RowIndex row, std::size_t column) const;
    // For a row not paid: how many cells it has.
    std::size_t UnpaidCellCount(RowIndex row) const;

    // Every finding, in the check's order.
    const std::vector<RosterFinding>& Findings() const { return findings_; }
    // The findings of `row`: indices [first, last) into Findings().
    std::pair<std::size_t, std::size_t> RowFindings(RowIndex row) const;
    std::size_t ProblemCount() const { return problems_; }

    // The bytes the store holds, for the budget per row.
    std::size_t BytesHeld() const;

    // Filled by the loader, row by row, each row's findings after it.
    void AddPaidRow(long line, const TValueTable& values,
                    const std::vector<std::string_view>& cells, std::string_view comment);
    void AddUnpaidRow(long line, const std::vector<std::string_view>& cells);
    void AddFinding(RosterFinding finding);
    // Gives back the room the last block was given ahead, and puts the
    // findings told after the last row beside their rows' others.
    void Finish();

  private:
    static constexpr RowIndex BlockRows = 1024;

    static constexpr std::uint32_t NoFinding = std::numeric_limits<std::uint32_t>::max();

    struct StoredRow {
        TValueTable Values;
        long Line;
        std::uint32_t TextStart;     // in its block's text
        std::uint32_t FirstFinding;  // NoFinding when it has none
    };
    // Rows are kept in blocks, so that growing never copies them all and
    // never holds them twice.
    struct Block {
        std::vector<StoredRow> Rows;
        // Each row's marks, then its cells (a paid row's comment last), each
        // a length and its bytes. The marks are a count and that many
        // offsets of every 16th cell from the first, so that finding a cell
        // walks past at most 15; an unpaid row's cells follow their number.
        std::string Text;
    };

    const StoredRow& Stored(RowIndex row) const {
        return blocks_[row / BlockRows].Rows[row % BlockRows];
    }
    std::string_view StoredCell(RowIndex row, std::size_t index) const;
    Block& NewRow(long line, const TValueTable& values);

    std::vector<std::string> names_;
    std::vector<RosterColumn> columns_;
    std::vector<std::size_t> carried_;
    std::vector<int> inputColumns_;
    std::vector<std::size_t> writtenInputs_;
    long headerLine_;
    std::vector<Block> blocks_;
    RowIndex rows_ = 0;
    std::vector<RosterFinding> findings_;
    std::size_t problems_ = 0;
};
