#pragma once
// A roster held in memory rather than read from a file: its header's names
// and each row's cells, with the line a message names the row by. A week
// kept elsewhere than in a CSV file (typed into a window, kept in a book,
// loaded into the pay run's store) is paid through this, exactly as the
// same rows read from a file would be.

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "payrun/RecordSource.h"

class HeldRoster {
  public:
    virtual ~HeldRoster() = default;

    // The header's cells, and the line messages place it at.
    virtual const std::vector<std::string>& Names() const = 0;
    virtual long HeaderLine() const = 0;
    virtual std::size_t RowCount() const = 0;
    virtual long RowLine(std::size_t row) const = 0;
    // The cells of `row` into `cells`, valid while the roster is unchanged.
    virtual void RowCells(std::size_t row, std::vector<std::string_view>& cells) const = 0;
};

// A held roster of cells kept as strings, row after row.
class CellRoster final : public HeldRoster {
  public:
    // The header `names`, which messages place at `headerLine`.
    explicit CellRoster(std::vector<std::string> names, long headerLine = 1);

    void AddRow(long line, std::vector<std::string> cells);

    const std::vector<std::string>& Names() const override { return names_; }
    long HeaderLine() const override { return headerLine_; }
    std::size_t RowCount() const override { return rows_.size(); }
    long RowLine(std::size_t row) const override { return rows_[row].Line; }
    void RowCells(std::size_t row, std::vector<std::string_view>& cells) const override;

  private:
    struct Row {
        long Line;
        std::vector<std::string> Cells;
    };

    std::vector<std::string> names_;
    long headerLine_;
    std::vector<Row> rows_;
};

// The records of a held roster: the header, then each row in turn. It never
// fails to read and is never malformed.
class HeldRecords final : public RecordSource {
  public:
    // `roster` outlives the records.
    explicit HeldRecords(const HeldRoster& roster) : roster_(roster) {}

    Result Next() override;
    const std::vector<std::string_view>& Cells() const override { return cells_; }
    long Line() const override { return line_; }
    std::error_code ReadError() const override { return {}; }
    const std::string& Problem() const override { return noProblem_; }

  private:
    const HeldRoster& roster_;
    std::size_t next_ = 0;  // 0: the header; then 1 + the row's index
    long line_ = 0;
    std::vector<std::string_view> cells_;
    const std::string noProblem_;
};
