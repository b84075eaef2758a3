// The journal entry from a run's sums: each line on its side, Rounding on
// whichever side balances, lines of no amount left out, a negative sum on
// the other side, and wages split by group.

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

#include "journal/JournalEntry.h"

using ::testing::ElementsAre;

namespace {

// A split as "Line D|C cents memo".
std::string Shown(const JournalSplit& split) {
    return std::string(JournalLineName(split.Line)) + (split.Debit ? " D" : " C") +
           std::to_string(split.Debit ? split.Debit : split.Credit) + " " + split.Memo;
}

std::vector<std::string> EntryOf(const JournalSums& sums) {
    std::vector<JournalSplit> entry;
    EXPECT_TRUE(JournalEntryOf(sums, entry));
    std::int64_t debits = 0;
    std::int64_t credits = 0;
    std::vector<std::string> shown;
    for (const JournalSplit& split : entry) {
        EXPECT_TRUE((split.Debit > 0) != (split.Credit > 0)) << Shown(split);
        debits += split.Debit;
        credits += split.Credit;
        shown.push_back(Shown(split));
    }
    EXPECT_EQ(debits, credits);
    return shown;
}

// 1000.00 gross: 76.50 FICA, 100.00 income, 30.70 state, 15.00 local,
// 25.00 and 15.75 deductions, 737.03 net: 0.02 left to the cuts.
JournalSums Week() {
    JournalSums sums;
    sums.GrossPay = 100000;
    sums.FicaTax = 7650;
    sums.IncomeTax = 10000;
    sums.StateTax = 3070;
    sums.LocalTax = 1500;
    sums.NonTaxableDeductions = 2500;
    sums.TaxableDeductions = 1575;
    sums.NetPay = 73703;
    return sums;
}

TEST(JournalEntry, DebitsWagesAndCreditsItsParts) {
    EXPECT_THAT(
        EntryOf(Week()),
        ElementsAre("Wages D100000 Gross pay", "FicaTax C7650 FICA tax withheld",
                    "IncomeTax C10000 Federal income tax withheld",
                    "StateTax C3070 State tax withheld", "LocalTax C1500 Local tax withheld",
                    "NonTaxableDeductions C2500 Non-taxable deductions",
                    "TaxableDeductions C1575 Taxable deductions", "NetPay C73703 Net pay",
                    "Rounding C2 Cents the pay stubs cut"));
}

TEST(JournalEntry, RoundingDebitedWhenThePartsExceedGrossPay) {
    JournalSums sums = Week();
    sums.NetPay = 73708;
    EXPECT_EQ(EntryOf(sums).back(), "Rounding D3 Cents the pay stubs cut");
}

TEST(JournalEntry, LeavesOutLinesOfNoAmount) {
    JournalSums sums = Week();
    sums.LocalTax = 0;
    sums.TaxableDeductions = 0;
    sums.NetPay = 73703 + 1500 + 1575 + 2;
    const std::vector<std::string> entry = EntryOf(sums);
    EXPECT_EQ(entry.size(), 6U);
    for (const std::string& split : entry) {
        EXPECT_THAT(split, ::testing::Not(::testing::StartsWith("LocalTax")));
        EXPECT_THAT(split, ::testing::Not(::testing::StartsWith("Rounding")));
    }
}

TEST(JournalEntry, OfARunPayingNothingIsEmpty) { EXPECT_TRUE(EntryOf(JournalSums{}).empty()); }

TEST(JournalEntry, PostsANegativeSumOnTheOtherSide) {
    JournalSums sums;
    sums.GrossPay = 1000;
    sums.TaxableDeductions = 3000;
    sums.NetPay = -2000;
    EXPECT_THAT(EntryOf(sums),
                ElementsAre("Wages D1000 Gross pay", "TaxableDeductions C3000 Taxable deductions",
                            "NetPay D2000 Net pay"));
}

TEST(JournalEntry, SplitsWagesByGroupInTheOrderSeen) {
    JournalSums sums = Week();
    sums.GroupColumn = "Dept";
    sums.Groups = {{"Shop", 60000}, {"", 0}, {"Office", 40000}};
    const std::vector<std::string> entry = EntryOf(sums);
    EXPECT_THAT(
        std::vector<std::string>(entry.begin(), entry.begin() + 3),
        ElementsAre("Wages D60000 Gross pay, Dept Shop", "Wages D40000 Gross pay, Dept Office",
                    "FicaTax C7650 FICA tax withheld"));
}

TEST(JournalEntry, NamesAnEmptyGroupCell) {
    JournalSums sums = Week();
    sums.GroupColumn = "Dept";
    sums.Groups = {{"", 100000}};
    EXPECT_EQ(EntryOf(sums).front(), "Wages D100000 Gross pay, Dept (empty)");
}

TEST(JournalEntry, RefusesARoundingBeyond64Bits) {
    JournalSums sums;
    sums.GrossPay = INT64_MAX;
    sums.NetPay = -1;
    std::vector<JournalSplit> entry;
    EXPECT_FALSE(JournalEntryOf(sums, entry));
}

}  // namespace
