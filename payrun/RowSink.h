#pragma once
// What a roster run does with each row it pays besides writing its results
// line: the register adds the row up, the files of one employee each keep
// it. A sink sees the rows in roster order and only rows that were paid.

#include <string_view>
#include <system_error>
#include <vector>

class RosterRow;

class RowSink {
  public:
    virtual ~RowSink() = default;

    // The row at `line` of the roster, its `cells` as read and `row` as
    // paid. Returns the failure that stops the run, if any; the sink keeps
    // what a message needs to name it.
    virtual std::error_code Paid(long line, const std::vector<std::string_view>& cells,
                                 const RosterRow& row) = 0;
};
