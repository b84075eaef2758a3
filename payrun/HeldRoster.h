#pragma once
// A roster held in memory rather than read from a file: its header's names
// and each row's cells, with the line a message names the row by. A week
// kept elsewhere than in a CSV file becomes a roster this way, and is paid
// exactly as the same rows read from a file would be.

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "payrun/RecordSource.h"

class HeldRoster {
  public:
    struct Row {
        long Line;
        std::vector<std::string> Cells;
    };

    // The header `names`, which messages place at `headerLine`.
    explicit HeldRoster(std::vector<std::string> names, long headerLine = 1);

    void AddRow(long line, std::vector<std::string> cells);

    const std::vector<std::string>& Names() const { return names_; }
    long HeaderLine() const { return headerLine_; }
    const std::vector<Row>& Rows() const { return rows_; }

  private:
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
    void Show(const std::vector<std::string>& cells);

    const HeldRoster& roster_;
    std::size_t next_ = 0;  // 0: the header; then 1 + the row's index
    long line_ = 0;
    std::vector<std::string_view> cells_;
    const std::string noProblem_;
};
