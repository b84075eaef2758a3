#pragma once
// The results of a roster run, row by row: as CSV or JSON Lines, with the
// columns chosen, and the amounts exact or as the pay report prints them.
// The plain results (CSV, exact, every column) take a path of their own,
// written in place in the output buffer, so that a plain run keeps its rate;
// the others are written in place in a line of room enough, then handed on.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ValueTable.h"
#include "fileio/OutputBuffer.h"
#include "payrun/Problem.h"
#include "payrun/RosterColumns.h"
#include "payrun/RunSettings.h"

class ResultsWriter {
  public:
    explicit ResultsWriter(const ResultsLayout& layout);

    // Reads which cell or value each of the results' columns is, from the
    // header's `names` and `columns`. Returns why the results cannot be
    // written, if they cannot: a chosen name that is no carried column and
    // no value, or names both; under JSON Lines, a carried name that is not
    // UTF-8 text.
    Problem Bind(const std::vector<std::string_view>& names,
                 const std::vector<RosterColumn>& columns);

    // After Bind: the line before the rows (CSV's header), or empty.
    const std::string& Header() const { return header_; }

    // Appends the results row of a row whose roster cells are `cells` and
    // whose values are `values`. Returns why it cannot, in the words that
    // follow "FILE:LINE: ": under JSON Lines, a carried cell that is not
    // UTF-8 text.
    Problem Write(OutputBuffer& out, const std::vector<std::string_view>& cells,
                  const TValueTable& values);
    // After a Write that could not: the roster column of the cell.
    int FailedColumn() const { return failedColumn_; }

  private:
    static constexpr std::size_t KeyCopy = 32;

    struct Field {
        int Cell;          // the roster's cell of a carried column, or -1
        int Slot;          // the value of a value's column, or -1
        std::string Name;  // as the header has it
        // Under JSON Lines: '{' or ',', the name as a JSON string and ':',
        // `KeyLength` bytes padded with zeros to at least KeyCopy.
        std::string Key;
        std::size_t KeyLength = 0;
    };

    Problem Choose(const std::vector<std::string_view>& names,
                   const std::vector<RosterColumn>& columns);
    std::size_t ValueRoom() const;
    void WritePlain(OutputBuffer& out, const std::vector<std::string_view>& cells,
                    const TValueTable& values);
    // Each writes the row at `place`, which has room for it, and returns or
    // leaves `place` at its end.
    char* WriteCsv(char* place, const std::vector<std::string_view>& cells,
                   const TValueTable& values) const;
    Problem WriteJson(char*& place, const std::vector<std::string_view>& cells,
                      const TValueTable& values);

    const ResultsLayout& layout_;
    bool plain_;
    std::vector<Field> fields_;
    std::vector<std::size_t> carriedCells_;  // for the plain path
    std::string header_;
    std::size_t valuesRoom_ = 0;  // the most bytes a row takes, its carried cells aside
    std::string line_;            // kept so that rows reuse its room
    std::string cellText_;        // a carried cell as a JSON string, the same way
    int failedColumn_ = -1;
};
