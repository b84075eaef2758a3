// The accounts file: every line's account read whatever the file's CSV
// dress, and each kind of bad file refused at the line that makes it so.

#include <gtest/gtest.h>

#include <string>

#include "journal/AccountsFile.h"

namespace {

// The nine lines after `header`, Wages's account being `wages`.
std::string Accounts(const std::string& header = "Line,Account\n",
                     const std::string& wages = "Wages,Expenses:Wages\n") {
    return header + wages +
           "FicaTax,Liabilities:FICA\n"
           "IncomeTax,Liabilities:Federal\n"
           "StateTax,Liabilities:State\n"
           "LocalTax,Liabilities:Local\n"
           "NonTaxableDeductions,Liabilities:Benefits\n"
           "TaxableDeductions,Liabilities:Savings\n"
           "NetPay,Liabilities:Net Pay\n"
           "Rounding,Expenses:Rounding\n";
}

std::string AccountOf(const AccountsRead& read, JournalLine line) {
    return read.Accounts[static_cast<std::size_t>(line)];
}

TEST(AccountsFile, ReadsEveryLinesAccount) {
    const AccountsRead read = ReadAccounts(Accounts());
    ASSERT_EQ(read.Kind, AccountsRead::Read);
    EXPECT_EQ(AccountOf(read, JournalLine::Wages), "Expenses:Wages");
    EXPECT_EQ(AccountOf(read, JournalLine::NetPay), "Liabilities:Net Pay");
    EXPECT_EQ(AccountOf(read, JournalLine::Rounding), "Expenses:Rounding");
}

struct DressCase {
    const char* Name;
    std::string Text;
    const char* Wages;
};

class AccountsDress : public ::testing::TestWithParam<DressCase> {};

TEST_P(AccountsDress, ReadsTheSameAccounts) {
    const AccountsRead read = ReadAccounts(GetParam().Text);
    ASSERT_EQ(read.Kind, AccountsRead::Read) << read.Line;
    EXPECT_EQ(AccountOf(read, JournalLine::Wages), GetParam().Wages);
    EXPECT_EQ(AccountOf(read, JournalLine::FicaTax), "Liabilities:FICA");
}

INSTANTIATE_TEST_SUITE_P(
    Files, AccountsDress,
    ::testing::Values(
        DressCase{"QuotedWithCommaAndQuote",
                  Accounts("Line,Account\n", "Wages,\"Wages, \"\"hourly\"\"\"\n"),
                  "Wages, \"hourly\""},
        DressCase{"ByteOrderMarkAndCrlf", "\xEF\xBB\xBF" + Accounts("Line,Account\r\n"),
                  "Expenses:Wages"},
        DressCase{"BlanksAroundCells", Accounts(" Line , Account\n", "  Wages ,  5100 \n"), "5100"},
        DressCase{"EmptyLinesAndAnyOrder",
                  "Line,Account\n\n" + Accounts("").substr(21) + "\nWages,6000\n", "6000"},
        DressCase{"NoFinalLineEnd", Accounts().substr(0, Accounts().size() - 1), "Expenses:Wages"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct RefusedCase {
    const char* Name;
    std::string Text;
    enum AccountsRead::Kind Kind;
    long Line;
    const char* What;  // the name, or for WrongCells the count
};

class AccountsRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(AccountsRefused, AtTheLineThatMakesItSo) {
    const RefusedCase& refused = GetParam();
    const AccountsRead read = ReadAccounts(refused.Text);
    EXPECT_EQ(read.Kind, refused.Kind);
    EXPECT_EQ(read.Line, refused.Line);
    if (refused.Kind == AccountsRead::WrongCells)
        EXPECT_EQ(std::to_string(read.Cells), refused.What);
    else
        EXPECT_EQ(read.Name, refused.What);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AccountsRefused,
    ::testing::Values(
        RefusedCase{"Empty", "", AccountsRead::WrongHeader, 1, ""},
        RefusedCase{"HeaderMissing", Accounts(""), AccountsRead::WrongHeader, 1, ""},
        RefusedCase{"HeaderOtherwise", Accounts("Account,Line\n"), AccountsRead::WrongHeader, 1,
                    ""},
        RefusedCase{"UnknownLine", Accounts() + "Bonus,Expenses:Bonus\n", AccountsRead::UnknownLine,
                    11, "Bonus"},
        RefusedCase{"LineNamedInOtherCase", Accounts("Line,Account\n", "wages,5100\n"),
                    AccountsRead::UnknownLine, 2, "wages"},
        RefusedCase{"RepeatedLine", Accounts() + "NetPay,Liabilities:Owed\n",
                    AccountsRead::RepeatedLine, 11, "NetPay"},
        RefusedCase{"EmptyAccount", Accounts("Line,Account\n", "Wages,  \n"),
                    AccountsRead::EmptyAccount, 2, "Wages"},
        RefusedCase{"MissingLine", Accounts("Line,Account\n", ""), AccountsRead::MissingLine, 0,
                    "Wages"},
        RefusedCase{"ThreeCells", Accounts("Line,Account\n", "Wages,5100,Payroll\n"),
                    AccountsRead::WrongCells, 2, "3"},
        RefusedCase{"OneCell", Accounts() + "Wages\n", AccountsRead::WrongCells, 11, "1"},
        RefusedCase{"QuoteLeftOpen", Accounts("Line,Account\n", "Wages,\"5100\n"),
                    AccountsRead::BrokenQuote, 2, ""},
        RefusedCase{"TextAfterClosingQuote", Accounts("Line,Account\n", "Wages,\"51\"00\n"),
                    AccountsRead::BrokenQuote, 2, ""},
        // A line break inside quotes is part of the cell; the next line counts on.
        RefusedCase{"LineCountedPastQuotedBreak",
                    Accounts("Line,Account\n", "Wages,\"Wages\nhourly\"\n") + "Tips,1\n",
                    AccountsRead::UnknownLine, 12, "Tips"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
