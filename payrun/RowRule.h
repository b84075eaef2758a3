#pragma once
// What a roster run asks of each row once it is paid, before the row is
// written anywhere: a row refused stops the run there, as a bad cell does,
// and the rows before it stay where they went.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RosterRow;

class RowRule {
  public:
    struct Refusal {
        std::string What;  // the words after "FILE:LINE: "
        int Column = -1;   // the roster column it is about, -1 for the row
    };

    virtual ~RowRule() = default;

    // The row at `line` of the roster, its `cells` as read and `row` as
    // paid; why it may not be written, if it may not.
    virtual std::optional<Refusal> Refused(long line, const std::vector<std::string_view>& cells,
                                           const RosterRow& row) = 0;
};
