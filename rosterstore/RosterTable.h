#pragma once
// The columns a pay run's table shows of a PaidRoster: the carried columns,
// then the 16 inputs a roster may give (the 13 form inputs, OtherPay,
// DoubleTimeHours, HolidayHoursWorked), then the results; and the text of
// each cell, every amount as the pay stub prints it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ValueTable.h"
#include "rosterstore/PaidRoster.h"

// The results a pay run's table shows after the inputs, in its order;
// OtherPay is an input of a roster. The book's week table shows the same.
inline constexpr int ShownResults[] = {StateTax,    LocalTax,    FicaTax,    IncomeTax,
                                       StraightPay, OvertimePay, HolidayPay, SickVacationPay,
                                       ShiftPay,    GrossPay,    NetPay,     WithholdingWages};

struct ShownColumn {
    enum Kind { Carried, Value };
    Kind Kind;
    int Index;  // the carried column's place among them, or the value's slot
};

class RosterTable {
  public:
    // `roster` outlives the table.
    explicit RosterTable(const PaidRoster& roster);

    const PaidRoster& Roster() const { return roster_; }
    std::size_t ColumnCount() const { return columns_.size(); }
    const ShownColumn& Column(std::size_t column) const { return columns_[column]; }
    // The carried column's name in the header, or the slot's name.
    std::string_view Header(std::size_t column) const;
    // The column that shows roster column `rosterColumn`, or -1: the
    // Comment column and the unnamed ones are not shown.
    int ShownColumnOf(int rosterColumn) const;

    // What the cell shows: a carried cell as written, but an AccountNumber
    // masked (****6789); a paid row's value as the stub prints it
    // (ReportValueText, whose rule the slots the stub leaves out follow
    // too); for a row not paid, an input's cell as written and no result.
    std::string Text(RowIndex row, std::size_t column) const;
    // The cell as written, for a carried cell or an unpaid row's input; a
    // paid row's value has none.
    std::string_view WrittenText(RowIndex row, std::size_t column) const;
    // Whether the cell stands for a number, and which into `number`: a
    // paid row's value, or written text that reads as a number.
    bool CellNumber(RowIndex row, std::size_t column, double& number) const;

  private:
    const PaidRoster& roster_;
    std::vector<ShownColumn> columns_;
};

// Whether a written cell reads as a number, blanks around it aside, by the
// rule a roster's input cell is read by; `number` gets its value.
bool ReadsAsNumber(std::string_view cell, double& number);
