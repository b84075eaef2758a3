#pragma once
// A pay run's journal entry from its sums in whole cents, as the stubs
// print each amount: wages debited with gross pay (one debit per group
// when the run is grouped), the withholdings, the deductions and net pay
// credited, and Rounding taking what the stubs' cuts to cents leave
// between gross pay and its parts, on whichever side balances. Debits
// equal credits to the cent by construction. A line of no amount is left
// out; a negative sum is posted on the other side.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "journal/JournalLines.h"

struct GroupWages {
    std::string Group;  // the group column's cell as it stands
    std::int64_t Cents = 0;
};

struct JournalSums {
    std::int64_t GrossPay = 0;
    std::int64_t FicaTax = 0;
    std::int64_t IncomeTax = 0;
    std::int64_t StateTax = 0;
    std::int64_t LocalTax = 0;
    std::int64_t NonTaxableDeductions = 0;
    std::int64_t TaxableDeductions = 0;
    std::int64_t NetPay = 0;
    // With a group column, its name and each group's gross pay, which add
    // up to GrossPay, in the order the groups were first seen.
    std::optional<std::string> GroupColumn;
    std::vector<GroupWages> Groups;
};

struct JournalSplit {
    JournalLine Line = JournalLine::Wages;
    std::string Memo;
    // One of the two is positive, the other 0.
    std::int64_t Debit = 0;
    std::int64_t Credit = 0;
};

// The splits of `sums`' entry, in line order, into `entry`; false when the
// Rounding amount goes beyond 64 bits.
bool JournalEntryOf(const JournalSums& sums, std::vector<JournalSplit>& entry);
