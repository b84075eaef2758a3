#include "journal/JournalEntry.h"

#include <array>
#include <cstdint>
#include <utility>

namespace {
// A debit of `cents`, a credit when negative; nothing for none.
void Post(std::vector<JournalSplit>& entry, JournalLine line, std::string memo, std::int64_t cents,
          bool debit) {
    if (cents == 0) return;
    JournalSplit split{line, std::move(memo), 0, 0};
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    if ((cents > 0) == debit)
        split.Debit = magnitude;
    else
        split.Credit = magnitude;
    entry.push_back(std::move(split));
}

std::string GroupMemo(const std::string& column, const std::string& group) {
    return "Gross pay, " + column + " " + (group.empty() ? std::string("(empty)") : group);
}

// The wages debited: gross pay, or with groups the sum of theirs, so that
// the entry balances whatever the caller's sums.
bool WagesTotal(const JournalSums& sums, std::int64_t& total) {
    if (!sums.GroupColumn) {
        total = sums.GrossPay;
        return total != INT64_MIN;
    }
    total = 0;
    for (const GroupWages& group : sums.Groups)
        if (group.Cents == INT64_MIN || __builtin_add_overflow(total, group.Cents, &total))
            return false;
    return true;
}

void PostWages(const JournalSums& sums, std::vector<JournalSplit>& entry) {
    if (!sums.GroupColumn) {
        Post(entry, JournalLine::Wages, "Gross pay", sums.GrossPay, true);
        return;
    }
    for (const GroupWages& group : sums.Groups)
        Post(entry, JournalLine::Wages, GroupMemo(*sums.GroupColumn, group.Group), group.Cents,
             true);
}
}  // namespace

bool JournalEntryOf(const JournalSums& sums, std::vector<JournalSplit>& entry) {
    const std::array<std::pair<JournalLine, std::int64_t>, 7> credits{{
        {JournalLine::FicaTax, sums.FicaTax},
        {JournalLine::IncomeTax, sums.IncomeTax},
        {JournalLine::StateTax, sums.StateTax},
        {JournalLine::LocalTax, sums.LocalTax},
        {JournalLine::NonTaxableDeductions, sums.NonTaxableDeductions},
        {JournalLine::TaxableDeductions, sums.TaxableDeductions},
        {JournalLine::NetPay, sums.NetPay},
    }};
    // INT64_MIN has no magnitude to post; no sum of a run's reaches it.
    std::int64_t rounding = 0;
    if (!WagesTotal(sums, rounding)) return false;
    for (const auto& [line, cents] : credits)
        if (cents == INT64_MIN || __builtin_sub_overflow(rounding, cents, &rounding)) return false;
    if (rounding == INT64_MIN) return false;
    static constexpr std::array<const char*, 7> Memos{"FICA tax withheld",
                                                      "Federal income tax withheld",
                                                      "State tax withheld",
                                                      "Local tax withheld",
                                                      "Non-taxable deductions",
                                                      "Taxable deductions",
                                                      "Net pay"};
    entry.clear();
    PostWages(sums, entry);
    for (std::size_t i = 0; i < credits.size(); ++i)
        Post(entry, credits[i].first, Memos[i], credits[i].second, false);
    Post(entry, JournalLine::Rounding, "Cents the pay stubs cut", rounding, false);
    return true;
}
