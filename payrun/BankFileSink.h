#pragma once
// The bank file added up beside the run: each paid row with bank details
// and net pay becomes a credit of its printed NetPay (the register's
// cents), or with prenotes a zero-dollar test entry; a row without bank
// details, or with nothing to pay, is left out and told, and so is a
// prenote to an account prenoted before. A bad bank detail stops the run at
// its row, as a bad cell does.
//
//   rows ─▶ Paid ─▶ AchFile ─▶ Text() for the run to write with its outputs
//                          └─▶ Prenoted() for a book to keep

#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "bankfile/AchFile.h"
#include "payrun/BankCells.h"
#include "payrun/Finding.h"
#include "payrun/PrenotedAccounts.h"
#include "payrun/RowSink.h"

class BankFileSink final : public RowSink {
  public:
    // Each row left out is told to `leftOut`, with its line; prenotes
    // leave out the accounts `before`.
    BankFileSink(const AchConfig& config, const AchHeader& header, const BankCells& cells,
                 const AccountsPrenoted& before,
                 std::function<void(long line, const std::string& what)> leftOut);

    // Fails with EINVAL at a row the file cannot take; Problem() says why.
    std::error_code Paid(long line, const std::vector<std::string_view>& cells,
                         const RosterRow& row) override;

    // The row's fault that stopped the run, with its column.
    const Finding& Problem() const { return problem_; }

    const AchFile& File() const { return file_; }
    // The accounts the prenotes went to, in the file's order.
    const std::vector<PrenotedAccount>& Prenoted() const { return prenoted_; }
    // Why the prenotes hold no entry, once they hold none: "no row has
    // bank details", or every account was prenoted already.
    std::string NoPrenotesText() const;

  private:
    std::error_code Refuse(long line, Finding problem);
    // Whether the row's account was prenoted before, so that it is left out.
    bool PrenotedBefore(long line, const std::vector<std::string_view>& cells);
    void LeaveOut(long line, const char* why, const std::vector<std::string_view>& cells,
                  std::int64_t cents) const;

    AchFile file_;
    const BankCells& cells_;
    bool prenote_;
    const AccountsPrenoted& before_;
    std::string digest_;  // of the row's account, for prenotes
    std::vector<PrenotedAccount> prenoted_;
    long prenotedBefore_ = 0;
    std::function<void(long, const std::string&)> leftOut_;
    AchEntry entry_;
    std::vector<Finding> problems_;
    Finding problem_;
};
