#pragma once
// Where a roster's records come from, one at a time: a CSV file or stream
// (CsvReader, or RosterReader over it, decoding its text), or a roster already held in memory
// (HeldRoster). The run and the check read either alike.

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class RecordSource {
  public:
    enum Result { Record, End, ReadFailed, Malformed };

    virtual ~RecordSource() = default;

    virtual Result Next() = 0;
    // The cells of the record Next found, valid until the next call.
    virtual const std::vector<std::string_view>& Cells() const = 0;
    // The line the record starts on, counted from 1.
    virtual long Line() const = 0;
    // After ReadFailed: why.
    virtual std::error_code ReadError() const = 0;
    // After Malformed: what is wrong, for the line Line().
    virtual const std::string& Problem() const = 0;
    // After Malformed: the column of the cell at fault, -1 for the record.
    virtual int ProblemColumn() const { return -1; }
};
