#include "payrun/BankFileSink.h"

#include <utility>

#include "bankfile/BankDetails.h"
#include "engine/ValueTable.h"
#include "payrun/PrintedCents.h"
#include "payrun/Register.h"
#include "payrun/RosterRow.h"

namespace {
Finding RowProblem(std::string what) {
    Finding problem;
    problem.What = std::move(what);
    return problem;
}
}  // namespace

BankFileSink::BankFileSink(const AchConfig& config, const AchHeader& header, const BankCells& cells,
                           const AccountsPrenoted& before,
                           std::function<void(long line, const std::string& what)> leftOut)
    : file_(config, header),
      cells_(cells),
      prenote_(header.Prenote),
      before_(before),
      leftOut_(std::move(leftOut)) {}

std::error_code BankFileSink::Paid(long line, const std::vector<std::string_view>& cells,
                                   const RosterRow& row) {
    std::int64_t cents = 0;
    if (!PrintedCents(row.Values()[NetPay], cents))
        return Refuse(line, RowProblem("NetPay is no amount the bank file can pay"));
    problems_.clear();
    if (!cells_.Read(cells, entry_, problems_)) {
        LeaveOut(line, "paid by cheque", cells, cents);
        return {};
    }
    if (!problems_.empty()) return Refuse(line, std::move(problems_.front()));
    if (prenote_ && PrenotedBefore(line, cells)) return {};
    if (!prenote_ && cents <= 0) {
        LeaveOut(line, "nothing to pay", cells, cents);
        return {};
    }
    if (cents > MostAchCents)
        return Refuse(line, RowProblem("NetPay " + PrintedTotalText(cents) +
                                       " is more than the bank file's 99999999.99 an entry"));
    entry_.Cents = cents;
    if (!file_.Add(entry_))
        return Refuse(line, RowProblem("the bank file holds at most 999999 entries and a total "
                                       "credit of 9999999999.99"));
    if (prenote_) prenoted_.push_back({entry_.Id, digest_, MaskedAccount(entry_.Account)});
    return {};
}

bool BankFileSink::PrenotedBefore(long line, const std::vector<std::string_view>& cells) {
    digest_ = AccountDigest(entry_);
    if (before_.count({entry_.Id, digest_}) == 0) return false;
    ++prenotedBefore_;
    if (leftOut_)
        leftOut_(line, "prenoted already, left out of the prenotes: " + cells_.KeyText(cells));
    return true;
}

std::string BankFileSink::NoPrenotesText() const {
    return prenotedBefore_ > 0 ? "every account with bank details was prenoted already"
                               : "no row has bank details";
}

std::error_code BankFileSink::Refuse(long line, Finding problem) {
    problem_ = std::move(problem);
    problem_.Line = line;
    return std::make_error_code(std::errc::invalid_argument);
}

void BankFileSink::LeaveOut(long line, const char* why, const std::vector<std::string_view>& cells,
                            std::int64_t cents) const {
    if (leftOut_)
        leftOut_(line, std::string(why) + ", left out of the bank file: " + cells_.KeyText(cells) +
                           ", NetPay " + PrintedTotalText(cents));
}
