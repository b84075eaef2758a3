#pragma once
// The run's journal entry: its sums taken from the register's printed
// cents, gross pay by group among them, and the two deductions as they were
// taken, which the register cannot give (below); then the entry's text.
//
//   rows ─▶ Register + DeductionsTaken ─▶ JournalSums ─▶ journal/ ─▶ text

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "journal/JournalEntry.h"
#include "payrun/Register.h"
#include "payrun/RowSink.h"
#include "payrun/RunPlan.h"

// The deductions each row had taken from its pay, added up in whole cents
// as the stub cuts an amount. The register adds up the deduction inputs,
// which a row paid at an HourlyRate of 0 keeps but never takes, and has no
// amount for the NonTaxablePercent's share of gross pay, which net pay
// takes besides NonTaxableDollars.
class DeductionsTaken final : public RowSink {
  public:
    std::error_code Paid(long line, const std::vector<std::string_view>& cells,
                         const RosterRow& row) override;
    // Adds up the deductions of a row of `values` at `line`, as Paid does.
    std::error_code AddRow(long line, const TValueTable& values);

    std::int64_t NonTaxable() const { return nonTaxable_; }
    std::int64_t Taxable() const { return taxable_; }
    // The row whose deductions could not be added up, and its slot.
    long FailedLine() const { return failedLine_; }
    int FailedSlot() const { return failedSlot_; }

  private:
    std::int64_t nonTaxable_ = 0;
    std::int64_t taxable_ = 0;
    long failedLine_ = 0;
    int failedSlot_ = -1;
};

// The sums of a run whose register is `totals`, grouped by the column
// `groupColumn` when it is, and whose deductions are `deductions`.
JournalSums SumsOfRun(const Register& totals, const DeductionsTaken& deductions,
                      const std::optional<std::string>& groupColumn);

// The journal's text for `output`, the run's entry dated `date`; false when
// the entry cannot be made of the sums.
bool RunJournalText(const JournalSums& sums, const JournalOutput& output, const TDate& date,
                    std::string& text);
