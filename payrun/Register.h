#pragma once
// The register of a roster run: the totals a bookkeeper posts, for the whole
// run and, when a column groups the rows, for each of its values. Every
// total is an integer, so that adding up many rows loses nothing: the
// amounts as the pay report prints them in whole cents, and the results
// file's six-decimal values in whole millionths.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/ValueTable.h"
#include "payrun/GroupTotals.h"
#include "payrun/Problem.h"
#include "payrun/RegisterTotals.h"
#include "payrun/RosterColumns.h"
#include "payrun/RowSink.h"

class Register final : public RowSink {
  public:
    // With a `groupColumn`, the rows are also added up by their cell of that
    // column (its index in the header).
    explicit Register(std::optional<std::size_t> groupColumn);

    // Adds the row up. Fails with EOVERFLOW when one of its amounts, or a
    // total with it, goes beyond what the totals hold (about 9.2 * 10^12);
    // FailedSlot then says which.
    std::error_code Paid(long line, const std::vector<std::string_view>& cells,
                         const RosterRow& row) override;

    // Adds up a row of `values` whose group column holds `groupCell`, as
    // Paid does.
    std::error_code AddRow(std::string_view groupCell, const TValueTable& values);

    // The groups in the order their values were first seen; none without a
    // group column.
    std::size_t GroupCount() const { return groups_.Count(); }
    RegisterTotals Group(std::size_t index) const { return groups_.Read(index); }
    const RegisterTotals& Total() const { return total_; }
    // The first cell of the run's line: "Total", unless a group's cell
    // reads so too; then "Total (run)", or "Total (run 2)" and on where
    // groups read those too, so that no group's line looks like the run's.
    std::string TotalName() const;
    // The slot whose amount the register could not add up.
    int FailedSlot() const { return failedSlot_; }

  private:
    std::error_code AddRowChecked(RegisterTotals* group, const TValueTable& values);

    std::optional<std::size_t> groupColumn_;
    GroupTotals groups_;
    RegisterTotals total_;
    // No total, the run's or a group's, is larger in magnitude: the sum of
    // the rows' largest amounts. While it fits in 64 bits, so does every
    // sum, and a row is added up without a check on each.
    std::int64_t reach_ = 0;
    int failedSlot_ = -1;
};

// The cell of `cells` in `groupColumn`, which groups the row; empty
// without a group column.
std::string_view GroupCell(const std::optional<std::size_t>& groupColumn,
                           const std::vector<std::string_view>& cells);

// Where the column named `name` is among the header's `names`, if anywhere.
std::optional<std::size_t> ColumnNamed(const std::vector<std::string>& names,
                                       std::string_view name);

// Why the column at `index` cannot group a register, if it cannot: only a
// carried column does, never an input or the Comment.
Problem GroupColumnProblem(const std::vector<RosterColumn>& columns, std::size_t index,
                           std::string_view name);

// Why a row's amount of `slot` cannot be added up, in the words after
// "FILE:LINE: ".
std::string TooLargeForRegister(int slot);

// A total as the register writes it: cents with two decimals, millionths
// with six.
std::string PrintedTotalText(std::int64_t cents);
std::string ExactTotalText(std::int64_t millionths);

// The register as CSV: a header whose first cell is `groupName` ("Run"
// without a group column), then Employees and two columns for each summed
// slot, its name with the printed total in cents ("NetPay") and its name and
// " exact" with the exact total in millionths ("NetPay exact"); one line per
// group, then the line of the run's total, whose first cell is TotalName().
// It is handed to `write` a piece at a time, so that a register of very
// many groups never lies whole in memory.
void WriteRegister(const Register& totals, std::string_view groupName,
                   const std::function<void(std::string_view)>& write);
// The same, whole.
std::string RegisterText(const Register& totals, std::string_view groupName);
