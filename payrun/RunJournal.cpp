#include "payrun/RunJournal.h"

#include "payrun/PayDate.h"
#include "payrun/PrintedCents.h"
#include "payrun/RosterRow.h"

namespace {
constexpr double PercentDivisor = 100.0;

std::int64_t Printed(const RegisterTotals& totals, int slot) {
    return totals.PrintedCents[static_cast<std::size_t>(RegisterIndex(slot))];
}

}  // namespace

std::error_code DeductionsTaken::Paid(long line, const std::vector<std::string_view>& /*cells*/,
                                      const RosterRow& row) {
    return AddRow(line, row.Values());
}

std::error_code DeductionsTaken::AddRow(long line, const TValueTable& values) {
    // The calculation clears every result at a rate of 0, net pay too:
    // nothing was taken.
    if (values[HourlyRate] == 0) return {};
    // As the calculation takes it from net pay.
    const double percentShare = values[NonTaxablePercent] / PercentDivisor * values[GrossPay];
    int failed = -1;
    if (!AddPrintedCents(nonTaxable_, values[NonTaxableDollars]))
        failed = NonTaxableDollars;
    else if (!AddPrintedCents(nonTaxable_, percentShare))
        failed = NonTaxablePercent;
    else if (!AddPrintedCents(taxable_, values[TaxableDeductions]))
        failed = TaxableDeductions;
    if (failed < 0) return {};
    failedLine_ = line;
    failedSlot_ = failed;
    return std::make_error_code(std::errc::value_too_large);
}

JournalSums SumsOfRun(const Register& totals, const DeductionsTaken& deductions,
                      const std::optional<std::string>& groupColumn) {
    const RegisterTotals& run = totals.Total();
    JournalSums sums;
    sums.GrossPay = Printed(run, GrossPay);
    sums.FicaTax = Printed(run, FicaTax);
    sums.IncomeTax = Printed(run, IncomeTax);
    sums.StateTax = Printed(run, StateTax);
    sums.LocalTax = Printed(run, LocalTax);
    sums.NonTaxableDeductions = deductions.NonTaxable();
    sums.TaxableDeductions = deductions.Taxable();
    sums.NetPay = Printed(run, NetPay);
    if (!groupColumn) return sums;
    sums.GroupColumn = groupColumn;
    sums.Groups.reserve(totals.GroupCount());
    for (std::size_t i = 0; i < totals.GroupCount(); ++i) {
        RegisterTotals group = totals.Group(i);
        sums.Groups.push_back({std::move(group.Group), Printed(group, GrossPay)});
    }
    return sums;
}

bool RunJournalText(const JournalSums& sums, const JournalOutput& output, const TDate& date,
                    std::string& text) {
    std::vector<JournalSplit> entry;
    if (!JournalEntryOf(sums, entry)) return false;
    text = JournalText(entry, output.Accounts, PayDateText(date), output.Format);
    return true;
}
