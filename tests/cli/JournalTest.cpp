// batch --journal: the README's example week in both layouts to the byte,
// every example roster balanced, the accounts file's problems said at its
// line before any output, and the options that go together.

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CliFixture.h"
#include "tests/fixtures/Files.h"

using ::testing::HasSubstr;

namespace {
const std::string KExamples = QUORVEL_EXAMPLES;
const std::string KExports = QUORVEL_EXPORTS;

constexpr const char* KAccounts =
    "Line,Account\n"
    "Wages,Expenses:Payroll:Wages\n"
    "FicaTax,Liabilities:Payroll:FICA\n"
    "IncomeTax,Liabilities:Payroll:Federal Income Tax\n"
    "StateTax,Liabilities:Payroll:State Tax\n"
    "LocalTax,Liabilities:Payroll:Local Tax\n"
    "NonTaxableDeductions,\"Liabilities:Payroll:Deductions, non-taxable\"\n"
    "TaxableDeductions,Liabilities:Payroll:Deductions\n"
    "NetPay,Liabilities:Payroll:Net Pay\n"
    "Rounding,Expenses:Payroll:Rounding\n";

class JournalTest : public CliTest {
  protected:
    // The journal of the example week paid on 2026-12-18 with `options`.
    std::string Journal(const std::vector<std::string>& options) {
        std::vector<std::string> arguments{"batch",      KExamples + "/week51.csv",
                                           "-o",         "/dev/null",
                                           "--date",     "2026-12-18",
                                           "--journal",  Path("journal.csv"),
                                           "--accounts", WriteFile("accounts.csv", KAccounts)};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const ProcessResult paid = Cli(arguments);
        EXPECT_EQ(paid.ExitStatus, 0) << paid.Err;
        EXPECT_EQ(paid.Err, "");
        return ReadFile(Path("journal.csv"));
    }
};

// The example week's register totals: gross pay 23672.85, net pay
// 16134.83, and withholdings and deductions that leave 0.47 to the cuts.
TEST_F(JournalTest, TheExampleWeekAsCsv) {
    EXPECT_EQ(Journal({}),
              "Date,Account,Debit,Credit,Memo\n"
              "2026-12-18,Expenses:Payroll:Wages,23672.85,,Gross pay\n"
              "2026-12-18,Liabilities:Payroll:FICA,,1781.23,FICA tax withheld\n"
              "2026-12-18,Liabilities:Payroll:Federal Income Tax,,4086.51,Federal income tax "
              "withheld\n"
              "2026-12-18,Liabilities:Payroll:State Tax,,726.66,State tax withheld\n"
              "2026-12-18,Liabilities:Payroll:Local Tax,,383.90,Local tax withheld\n"
              "2026-12-18,\"Liabilities:Payroll:Deductions, non-taxable\",,387.50,Non-taxable "
              "deductions\n"
              "2026-12-18,Liabilities:Payroll:Deductions,,171.75,Taxable deductions\n"
              "2026-12-18,Liabilities:Payroll:Net Pay,,16134.83,Net pay\n"
              "2026-12-18,Expenses:Payroll:Rounding,,0.47,Cents the pay stubs cut\n");
}

TEST_F(JournalTest, TheExampleWeekForGnuCashWagesByDepartment) {
    const std::string split = "2026-12-18,payroll-2026-12-18,,Payroll 2026-12-18,,,,,";
    EXPECT_EQ(
        Journal({"--journal-format", "gnucash", "--group-by", "Dept"}),
        "Date,Transaction ID,Number,Description,Notes,Commodity/Currency,Void Reason,"
        "Action,Memo,Full Account Name,Account Name,Amount With Sym,Amount Num.,"
        "Reconcile,Reconcile Date,Rate/Price\n" +
            split + "\"Gross pay, Dept Shop\",Expenses:Payroll:Wages,Wages,,11485.99,n,,1\n" +
            split + "\"Gross pay, Dept Office\",Expenses:Payroll:Wages,Wages,,6085.33,n,,1\n" +
            split + "\"Gross pay, Dept Warehouse\",Expenses:Payroll:Wages,Wages,,6101.53,n,,1\n" +
            split + "FICA tax withheld,Liabilities:Payroll:FICA,FICA,,-1781.23,n,,1\n" + split +
            "Federal income tax withheld,Liabilities:Payroll:Federal Income Tax,Federal "
            "Income Tax,,-4086.51,n,,1\n" +
            split + "State tax withheld,Liabilities:Payroll:State Tax,State Tax,,-726.66,n,,1\n" +
            split + "Local tax withheld,Liabilities:Payroll:Local Tax,Local Tax,,-383.90,n,,1\n" +
            split +
            "Non-taxable deductions,\"Liabilities:Payroll:Deductions, non-taxable\","
            "\"Deductions, non-taxable\",,-387.50,n,,1\n" +
            split + "Taxable deductions,Liabilities:Payroll:Deductions,Deductions,,-171.75,n,,1\n" +
            split + "Net pay,Liabilities:Payroll:Net Pay,Net Pay,,-16134.83,n,,1\n" + split +
            "Cents the pay stubs cut,Expenses:Payroll:Rounding,Rounding,,-0.47,n,,1\n");
}

// The cents of an amount of the csv layout, 0 for an empty cell.
std::int64_t CentsOf(const std::string& cell) {
    if (cell.empty()) return 0;
    const std::size_t point = cell.find('.');
    return std::stoll(cell.substr(0, point)) * 100 + std::stoll(cell.substr(point + 1));
}

struct RosterCase {
    const char* Name;
    std::string Roster;
    std::vector<std::string> Options;
};

class JournalOfRoster : public JournalTest, public ::testing::WithParamInterface<RosterCase> {};

TEST_P(JournalOfRoster, Balances) {
    std::vector<std::string> arguments{
        "batch",     GetParam().Roster,   "-o",         "/dev/null",
        "--journal", Path("journal.csv"), "--accounts", WriteFile("accounts.csv", KAccounts)};
    arguments.insert(arguments.end(), GetParam().Options.begin(), GetParam().Options.end());
    const ProcessResult paid = Cli(arguments);
    ASSERT_EQ(paid.ExitStatus, 0) << paid.Err;
    std::int64_t debits = 0;
    std::int64_t credits = 0;
    const std::vector<std::string> lines = Lines(ReadFile(Path("journal.csv")));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Date, an account in quotes or none, then Debit and Credit.
        std::string rest = lines[i].substr(lines[i].find(',') + 1);
        rest = rest.substr(rest[0] == '"' ? rest.find("\",") + 2 : rest.find(',') + 1);
        const std::size_t comma = rest.find(',');
        debits += CentsOf(rest.substr(0, comma));
        credits += CentsOf(rest.substr(comma + 1, rest.find(',', comma + 1) - comma - 1));
    }
    EXPECT_GT(lines.size(), 3U);
    EXPECT_EQ(debits, credits);
}

INSTANTIATE_TEST_SUITE_P(Rosters, JournalOfRoster,
                         ::testing::Values(RosterCase{"ExampleWeek", KExamples + "/week51.csv", {}},
                                           RosterCase{"ExampleWeekByDepartment",
                                                      KExamples + "/week51.csv",
                                                      {"--group-by", "Dept"}},
                                           RosterCase{"SpreadsheetExport",
                                                      KExports + "/slots-textcsv.csv",
                                                      {"--spreadsheet-numbers", "--skip-totals"}},
                                           RosterCase{"SpreadsheetExportInWindows1252",
                                                      KExports + "/slots-cp1252.csv",
                                                      {"--spreadsheet-numbers", "--skip-totals",
                                                       "--encoding", "windows-1252"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct RefusedCase {
    const char* Name;
    std::vector<std::string> Options;  // after ROSTER; ACCOUNTS stands for a good accounts file
    std::string Accounts;              // the accounts file's bytes, when not KAccounts
    int ExitStatus;
    std::string Said;
};

class JournalRefused : public JournalTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(JournalRefused, BeforeAnyOutput) {
    const RefusedCase& refused = GetParam();
    const std::string accounts =
        WriteFile("accounts.csv", refused.Accounts.empty() ? KAccounts : refused.Accounts);
    std::vector<std::string> arguments{"batch", KExamples + "/week51.csv"};
    for (const std::string& option : refused.Options)
        arguments.push_back(option == "ACCOUNTS" ? accounts : option);
    const ProcessResult result = Cli(arguments);
    EXPECT_EQ(result.ExitStatus, refused.ExitStatus);
    EXPECT_THAT(result.Err, HasSubstr(refused.Said));
    std::size_t said = 0;
    for (const std::string& line : Lines(result.Err)) said += line.rfind("quorvel-cli: ", 0) == 0;
    EXPECT_EQ(said, 1U) << result.Err;
    EXPECT_EQ(Listing(scratch_), std::vector<std::string>{"accounts.csv"});
}

INSTANTIATE_TEST_SUITE_P(
    Cli, JournalRefused,
    ::testing::Values(
        RefusedCase{"JournalWithoutAccounts",
                    {"--journal", "j.csv"},
                    "",
                    2,
                    "quorvel-cli: --journal needs --accounts, the file naming each line's "
                    "account\n"},
        RefusedCase{"AccountsWithoutJournal",
                    {"--accounts", "ACCOUNTS"},
                    "",
                    2,
                    "quorvel-cli: --accounts needs --journal\n"},
        RefusedCase{"FormatWithoutJournal",
                    {"--journal-format", "gnucash"},
                    "",
                    2,
                    "quorvel-cli: --journal-format needs --journal\n"},
        RefusedCase{"UnknownFormat",
                    {"--journal", "j.csv", "--accounts", "ACCOUNTS", "--journal-format", "qif"},
                    "",
                    2,
                    "quorvel-cli: unknown --journal-format \"qif\" (csv or gnucash)\n"},
        RefusedCase{"JournalAndResultsOnStandardOutput",
                    {"--journal", "-", "--accounts", "ACCOUNTS"},
                    "",
                    2,
                    "the results (-o) and the journal (--journal) cannot both go to standard "
                    "output\n"},
        RefusedCase{"CheckWithJournal",
                    {"--check", "--journal", "j.csv", "--accounts", "ACCOUNTS"},
                    "",
                    2,
                    "quorvel-cli: --check writes nothing: --journal cannot go with it\n"},
        RefusedCase{"AccountsFileMissing",
                    {"--journal", "j.csv", "--accounts", "none.csv"},
                    "",
                    1,
                    "quorvel-cli: cannot read \"none.csv\": No such file or directory\n"},
        RefusedCase{"UnknownLine",
                    {"--journal", "j.csv", "--accounts", "ACCOUNTS"},
                    std::string(KAccounts) + "Bonus\x01,Expenses:Bonus\n",
                    2,
                    "accounts.csv:11: unknown line \"Bonus\\x01\" (the lines are Wages, FicaTax, "
                    "IncomeTax, StateTax, LocalTax, NonTaxableDeductions, TaxableDeductions, "
                    "NetPay and Rounding)\n"},
        RefusedCase{"MissingLine",
                    {"--journal", "j.csv", "--accounts", "ACCOUNTS"},
                    "Line,Account\nWages,5100\n",
                    2,
                    "accounts.csv: no account for the line \"FicaTax\"\n"},
        RefusedCase{"RepeatedLine",
                    {"--journal", "j.csv", "--accounts", "ACCOUNTS"},
                    std::string(KAccounts) + "Wages,5100\n",
                    2,
                    "accounts.csv:11: the line \"Wages\" again, given at line 2 already\n"},
        RefusedCase{"EmptyAccount",
                    {"--journal", "j.csv", "--accounts", "ACCOUNTS"},
                    "Line,Account\nWages,\n",
                    2,
                    "accounts.csv:2: the line \"Wages\" has no account\n"},
        RefusedCase{"JournalInAMissingFolder",
                    {"--journal", "missing/j.csv", "--accounts", "ACCOUNTS"},
                    "",
                    1,
                    "missing/j.csv"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(JournalTest, GroupByNeedsTheRegisterOrTheJournal) {
    const ProcessResult result =
        Cli({"batch", KExamples + "/week51.csv", "-o", "/dev/null", "--group-by", "Dept"});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_THAT(result.Err, HasSubstr("--group-by needs --register or --journal\n"));
}

}  // namespace
