// The journal's two layouts, byte for byte, and its amounts' text.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "journal/JournalWriters.h"
#include "text/FixedText.h"

namespace {

JournalAccounts Accounts() {
    JournalAccounts accounts;
    for (std::size_t i = 0; i < accounts.size(); ++i)
        accounts[i] = std::string("Payroll:") + JournalLineName(static_cast<JournalLine>(i));
    accounts[static_cast<std::size_t>(JournalLine::NetPay)] = "Liabilities:Owed, \"net\"";
    return accounts;
}

const std::vector<JournalSplit> Entry{
    {JournalLine::Wages, "Gross pay, Dept Shop", 123456, 0},
    {JournalLine::NetPay, "Net pay", 0, 123451},
    {JournalLine::Rounding, "Cents the pay stubs cut", 0, 5},
};

TEST(JournalWriters, CsvPutsEachAmountOnItsSide) {
    EXPECT_EQ(JournalText(Entry, Accounts(), "2026-12-18", JournalFormat::Csv),
              "Date,Account,Debit,Credit,Memo\n"
              "2026-12-18,Payroll:Wages,1234.56,,\"Gross pay, Dept Shop\"\n"
              "2026-12-18,\"Liabilities:Owed, \"\"net\"\"\",,1234.51,Net pay\n"
              "2026-12-18,Payroll:Rounding,,0.05,Cents the pay stubs cut\n");
}

TEST(JournalWriters, GnuCashWritesTheExportFormatsSixteenColumns) {
    EXPECT_EQ(JournalText(Entry, Accounts(), "2026-12-18", JournalFormat::GnuCash),
              "Date,Transaction ID,Number,Description,Notes,Commodity/Currency,Void Reason,"
              "Action,Memo,Full Account Name,Account Name,Amount With Sym,Amount Num.,"
              "Reconcile,Reconcile Date,Rate/Price\n"
              "2026-12-18,payroll-2026-12-18,,Payroll 2026-12-18,,,,,\"Gross pay, Dept Shop\","
              "Payroll:Wages,Wages,,1234.56,n,,1\n"
              "2026-12-18,payroll-2026-12-18,,Payroll 2026-12-18,,,,,Net pay,"
              "\"Liabilities:Owed, \"\"net\"\"\",\"Owed, \"\"net\"\"\",,-1234.51,n,,1\n"
              "2026-12-18,payroll-2026-12-18,,Payroll 2026-12-18,,,,,Cents the pay stubs cut,"
              "Payroll:Rounding,Rounding,,-0.05,n,,1\n");
}

TEST(JournalWriters, AnEmptyEntryIsItsHeader) {
    EXPECT_EQ(JournalText({}, Accounts(), "2026-12-18", JournalFormat::Csv),
              "Date,Account,Debit,Credit,Memo\n");
}

TEST(JournalWriters, AmountText) {
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0.00"},
                                                          {5, "0.05"},
                                                          {50, "0.50"},
                                                          {123456, "1234.56"},
                                                          {-5, "-0.05"},
                                                          {-100, "-1.00"},
                                                          {INT64_MAX, "92233720368547758.07"},
                                                          {INT64_MIN, "-92233720368547758.08"}};
    for (const auto& [cents, text] : cases) EXPECT_EQ(CentsText(cents), text) << cents;
}

}  // namespace
