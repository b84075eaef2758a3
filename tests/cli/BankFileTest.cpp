// batch --ach: the bank file of a long roster record by record against the
// register, all or nothing with the other outputs, mode 0600, bank details
// kept out of every other output and masked in every message, the check's
// list, the config's and the pay date's refusals, and the options' rules.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "CliFixture.h"
#include "tests/fixtures/Files.h"

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

const char* const KConfig =
    "# the originator's settings\n"
    "immediate_destination = 091000019\n"
    "immediate_destination_name = First Bank\n"
    "immediate_origin = 1234567890\n"
    "immediate_origin_name = Example Widgets Inc\n"
    "company_name = Example Widgets\n"
    "company_id = 1234567890\n"
    "odfi = 09100001\n";

const char* const KHeader =
    "Id,Name,StraightHours,HourlyRate,FilingStatus,Allowances,RoutingNumber,AccountNumber,"
    "AccountType\n";

// A Friday, the file made on the Monday before it.
const char* const KPayDate = "2026-12-18";
const char* const KCreated = "2026-12-14T09:05";

class BankFile : public CliTest {
  protected:
    // batch of the roster `rows` (after KHeader) with the bank file and
    // `more` options.
    ProcessResult Pay(const std::string& rows, const std::vector<std::string>& more = {},
                      const std::string& config = KConfig, const char* date = KPayDate) {
        WriteFile("bank.conf", config);
        std::vector<std::string> arguments{
            "batch", WriteFile("roster.csv", KHeader + rows), "--key", "Id", "--date", date};
        for (const char* output :
             {"-o", "results.csv", "--ach", "pay.ach", "--ach-config", "bank.conf"})
            arguments.push_back(output[0] == '-' ? output : Path(output));
        arguments.insert(arguments.end(), {"--ach-created", KCreated});
        arguments.insert(arguments.end(), more.begin(), more.end());
        return Cli(arguments);
    }

    std::vector<std::string> Records() const { return Lines(ReadFile(Path("pay.ach"))); }
};

// The register's total of `column` in cents.
std::int64_t RegisterCents(const std::string& text, const std::string& column) {
    const std::vector<std::string> lines = Lines(text);
    std::size_t index = 0;
    for (std::size_t at = 0, next = 0; next != std::string::npos; at = next + 1, ++index) {
        next = lines[0].find(',', at);
        if (lines[0].substr(at, next == std::string::npos ? next : next - at) == column) break;
    }
    std::string cell;
    std::size_t field = 0;
    for (const char c : lines.back()) {
        if (c == ',') {
            if (field++ == index) break;
            cell.clear();
        } else {
            cell += c;
        }
    }
    const std::size_t point = cell.find('.');
    return std::stoll(cell.substr(0, point)) * 100 + std::stoll(cell.substr(point + 1));
}

// Seven banks, three of whose routing numbers start with 0.
constexpr const char* KBanks[] = {"021000021", "011000015", "091000019", "026009593",
                                  "121000358", "071000013", "011401533"};

// A thousand employees at rates whose net pays fall on every kind of cent,
// at the seven banks.
std::string ThousandRows() {
    std::string rows;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = "E" + std::to_string(10000 + i);
        rows += id + ",Employee " + std::to_string(i) + "," + std::to_string(20 + i % 21) + "." +
                std::to_string(i % 100) + "," + std::to_string(15 + i % 17) + ".3" +
                std::to_string(i % 10) + "," + std::to_string(1 + i % 2) + "," +
                std::to_string(i % 4) + "," + KBanks[i % 7] + ",00-" + std::to_string(4000 + i) +
                "," + (i % 5 == 0 ? "savings" : "Checking") + "\n";
    }
    return rows;
}

// "123.45" or ".05" or "-3.20" in cents.
std::int64_t CentsOf(const std::string& text) {
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::int64_t cents = std::stoll(text.substr(point + 1));
    const bool negative = !whole.empty() && whole[0] == '-';
    const std::int64_t units = whole.empty() || whole == "-" ? 0 : std::stoll(whole);
    return negative ? units * 100 - cents : units * 100 + cents;
}

// Every record of the file of a thousand employees, field by field: each
// entry's amount is its row's NetPay as printed, the total credit the
// register's NetPay total.
TEST_F(BankFile, AThousandEmployeesCreditTheRegistersNetPay) {
    const ProcessResult result =
        Pay(ThousandRows(), {"--register", Path("register.csv"), "--ach-file-id", "C", "--amounts",
                             "printed", "--columns", "Id,NetPay"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    const std::vector<std::string> records = Records();
    const std::vector<std::string> results = Lines(ReadFile(Path("results.csv")));
    ASSERT_EQ(records.size(), 1010U);
    ASSERT_EQ(results.size(), 1001U);
    for (const std::string& record : records) ASSERT_EQ(record.size(), 94U) << record;
    EXPECT_EQ(records[0],
              "101 0910000191234567890"
              "2612140905C094101"
              "FIRST BANK             "
              "EXAMPLE WIDGETS INC    "
              "        ");
    EXPECT_EQ(records[1], "5220EXAMPLE WIDGETS " + std::string(20, ' ') +
                              "1234567890PPDPAYROLL   "
                              "      261218   1091000010000001");

    std::uint64_t hash = 0;
    std::int64_t credit = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string& entry = records[1 + static_cast<std::size_t>(i) + 1];
        const std::string& row = results[static_cast<std::size_t>(i) + 1];
        const std::string id = "E" + std::to_string(10000 + i);
        const std::string sequence = std::to_string(i + 1);
        SCOPED_TRACE(entry);
        EXPECT_EQ(entry.substr(0, 3), i % 5 == 0 ? "632" : "622");
        EXPECT_EQ(entry.substr(3, 9), KBanks[i % 7]);
        EXPECT_EQ(entry.substr(12, 17), ("00" + std::to_string(4000 + i)).append(11, ' '));
        ASSERT_EQ(row.substr(0, id.size() + 1), id + ",");
        EXPECT_EQ(std::stoll(entry.substr(29, 10)), CentsOf(row.substr(id.size() + 1)));
        EXPECT_EQ(entry.substr(39, 15), id + std::string(9, ' '));
        EXPECT_EQ(entry.substr(54, 22),
                  ("EMPLOYEE " + std::to_string(i)).append(13 - std::to_string(i).size(), ' '));
        EXPECT_EQ(entry.substr(76, 18),
                  "  009100001" + std::string(7 - sequence.size(), '0') + sequence);
        hash += std::stoull(std::string(KBanks[i % 7]).substr(0, 8));
        credit += std::stoll(entry.substr(29, 10));
    }
    const std::string& control = records[1002];
    EXPECT_EQ(control.substr(0, 10), "8220001000");
    EXPECT_EQ(std::stoull(control.substr(10, 10)), hash % 10000000000);
    EXPECT_EQ(control.substr(20, 12), std::string(12, '0'));
    EXPECT_EQ(std::stoll(control.substr(32, 12)), credit);
    EXPECT_EQ(credit, RegisterCents(ReadFile(Path("register.csv")), "NetPay"));
    EXPECT_EQ(control.substr(44), "1234567890" + std::string(25, ' ') + "091000010000001");
    const std::string& file = records[1003];
    EXPECT_EQ(file.substr(0, 21), "900000100010100001000");
    EXPECT_EQ(file.substr(21, 34), control.substr(10, 34));
    EXPECT_EQ(file.substr(55), std::string(39, ' '));
    for (std::size_t i = 1004; i < 1010; ++i) EXPECT_EQ(records[i], std::string(94, '9'));
}

// The file and every other output are written together or not at all: a
// bad routing number on the last row leaves each old file as it was.
TEST_F(BankFile, ABadBankDetailLeavesEveryOutputAsItWas) {
    for (const char* name : {"results.csv", "register.csv", "pay.ach"}) WriteFile(name, "old\n");
    const ProcessResult result =
        Pay("E1,Ada,40,20,1,0,021000021,123456789,checking\n"
            "E2,Bo,40,20,1,0,021000012,123456789,checking\n",
            {"--register", Path("register.csv")});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Err, SaidOfRoster(Path("roster.csv"),
                                       {":3: RoutingNumber: the routing number's check digit is "
                                        "wrong: a digit is mistyped"}) +
                              KCheckHint);
    for (const char* name : {"results.csv", "register.csv", "pay.ach"})
        EXPECT_EQ(ReadFile(Path(name)), "old\n") << name;
}

// A bank file that cannot be written, or that is another output, leaves
// the results unwritten too.
TEST_F(BankFile, ABankFileNotWrittenLeavesNoResults) {
    WriteFile("results.csv", "old\n");
    const std::string row = "E1,Ada,40,20,1,0,021000021,123456789,checking\n";
    std::vector<std::string> arguments{"batch",
                                       WriteFile("roster.csv", KHeader + row),
                                       "--key",
                                       "Id",
                                       "--date",
                                       KPayDate,
                                       "--ach-created",
                                       KCreated,
                                       "-o",
                                       Path("results.csv"),
                                       "--ach-config",
                                       WriteFile("bank.conf", KConfig),
                                       "--ach"};
    arguments.push_back(Path("gone/pay.ach"));
    const ProcessResult unwritable = Cli(arguments);
    EXPECT_EQ(unwritable.ExitStatus, 1);
    EXPECT_THAT(unwritable.Err, HasSubstr("gone/pay.ach"));
    arguments.back() = Path("results.csv");
    const ProcessResult clash = Cli(arguments);
    EXPECT_EQ(clash.ExitStatus, 2);
    EXPECT_THAT(clash.Err, HasSubstr("the bank file"));
    EXPECT_EQ(ReadFile(Path("results.csv")), "old\n");
}

TEST_F(BankFile, IsTheOwnersAloneOverAFileAnyoneCouldRead) {
    WriteFile("pay.ach", "old\n");
    ASSERT_EQ(::chmod(Path("pay.ach").c_str(), 0644), 0);
    const ProcessResult result = Pay("E1,Ada,40,20,1,0,021000021,123456789,checking\n");
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(Permissions(Path("pay.ach")), 0600U);
    EXPECT_EQ(Records().size(), 10U);
}

// The leading zero of a routing number read from CSV stays, the account
// loses its hyphens but not its zeros, and neither reaches the results.
TEST_F(BankFile, BankDetailsGoOnlyIntoTheBankFile) {
    const ProcessResult result = Pay("E1,Ada,40,20,1,0,011000015,0012-3456,savings\n",
                                     {"--register", Path("register.csv"), "--group-by", "Id"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(Records()[2].substr(0, 29), "63201100001500123456         ");
    const std::string results = ReadFile(Path("results.csv"));
    EXPECT_THAT(results, StartsWith("Id,Name,StraightHours,"));
    for (const char* detail :
         {"RoutingNumber", "AccountNumber", "AccountType", "011000015", "0012-3456", "savings"})
        EXPECT_THAT(results + ReadFile(Path("register.csv")), Not(HasSubstr(detail))) << detail;
}

struct RefusedCase {
    const char* Name;
    std::vector<std::string> Options;
    const char* Message;
};

class BankDetailsRefused : public BankFile, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(BankDetailsRefused, InAnyOtherOutput) {
    const ProcessResult result =
        Pay("E1,Ada,40,20,1,0,021000021,123456789,checking\n", GetParam().Options);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_THAT(result.Err, HasSubstr(GetParam().Message));
    EXPECT_FALSE(std::filesystem::exists(Path("pay.ach")));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BankDetailsRefused,
    ::testing::Values(
        RefusedCase{"CommentPlaceholder",
                    {"--comment", "{Name} {AccountNumber}"},
                    "{AccountNumber} would put a bank detail into the text; only the bank file "
                    "holds it"},
        RefusedCase{"FileNamePlaceholder",
                    {"--payfile-each", "{RoutingNumber}.PT7"},
                    "{RoutingNumber} would put a bank detail into the text"},
        RefusedCase{"ResultsColumn",
                    {"--columns", "Id,AccountNumber"},
                    "--columns names \"AccountNumber\", a bank detail, which only the bank "
                    "file holds"},
        RefusedCase{"RegisterGroup",
                    {"--register", "-", "--group-by", "AccountType"},
                    "--group-by \"AccountType\" is a bank detail, which only the bank file "
                    "holds, never the register"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.Name; });

// Every message shows an account only masked, and the rows the file leaves
// out are named, the run going on.
TEST_F(BankFile, MessagesMaskAccountsAndNameTheRowsLeftOut) {
    const ProcessResult longAccount =
        Pay("E1,Ada,40,20,1,0,021000021,123456789012345678,checking\n");
    EXPECT_EQ(longAccount.ExitStatus, 2);
    EXPECT_THAT(longAccount.Err, HasSubstr(":2: AccountNumber: the account number ****5678 "
                                           "has 18 characters; the bank file holds 17"));
    EXPECT_THAT(longAccount.Err, Not(HasSubstr("12345678901")));

    const ProcessResult leftOut =
        Pay("E1,Ada,40,20,1,0,021000021,123456789,checking\n"
            "E2,Bo,40,20,1,0,,,\n"
            "E3,Cy,0,20,1,0,021000021,987654321,savings\n");
    ASSERT_EQ(leftOut.ExitStatus, 0) << leftOut.Err;
    EXPECT_EQ(leftOut.Err,
              SaidOfRoster(Path("roster.csv"),
                           {":3: paid by cheque, left out of the bank file: Id \"E2\", NetPay "
                            "584.18",
                            ":4: nothing to pay, left out of the bank file: Id \"E3\", NetPay "
                            "0.00"}));
    EXPECT_EQ(Records()[3].substr(0, 10), "8220000001");
}

// --check lists every bad bank detail of every row, each at its cell.
TEST_F(BankFile, CheckListsEveryBankProblem) {
    const std::string roster =
        WriteFile("roster.csv", std::string(KHeader) +
                                    "E1,Ada,40,20,1,0,02100002,123456789,checking\n"
                                    "E2,\xE6\x9D\x8E,40,20,1,0,021000021,12.34,current\n"
                                    "E3,Cy,40,20,1,0,,123456789,\n"
                                    "E4,Di,40,20,1,0,,,\n"
                                    "E567890123456789,Ed,40,20,1,0,021000021,123456789,savings\n");
    const ProcessResult result = Cli({"batch", "--check", roster, "--key", "Id"});
    // Each line of `findings` as the check lists it.
    const auto listedOf = [&roster](const std::string& findings) {
        std::string listed;
        for (const std::string& finding : Lines(findings)) listed += roster + finding + "\n";
        return listed;
    };
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Out,
              listedOf(":2: RoutingNumber: a routing number is 9 digits, not 8 characters\n"
                       ":3: AccountNumber: the account number ****2.34 holds a character other "
                       "than a digit, a letter, a blank or a hyphen\n"
                       ":3: AccountType: \"current\" is no account type: checking or savings, in "
                       "any case\n"
                       ":3: Name: \"\xE6\x9D\x8E\" holds no ASCII letter, which the bank file's "
                       "name needs\n"
                       ":4: RoutingNumber: empty, while the row's other bank details are given\n"
                       ":4: AccountType: empty, while the row's other bank details are given\n"
                       ":6: Id: the key \"E567890123456789\" has 16 characters; the bank file "
                       "names an employee in at most 15\n"));
}

struct ConfigCase {
    const char* Name;
    std::string Config;
    const char* Message;
};

class BankConfigs : public BankFile, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(BankConfigs, FaultsNameTheFileLineAndKey) {
    const ProcessResult result =
        Pay("E1,Ada,40,20,1,0,021000021,123456789,checking\n", {}, GetParam().Config);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Err, "quorvel-cli: " + Path("bank.conf") + GetParam().Message + "\n");
    EXPECT_FALSE(std::filesystem::exists(Path("results.csv")));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BankConfigs,
    ::testing::Values(
        ConfigCase{"UnknownKey", std::string(KConfig) + "compnay_name = X\n",
                   ":9: compnay_name is no key of the bank file"},
        ConfigCase{"CompanyNameTooLong",
                   std::string(KConfig) + "# again\ncompany_name = Example Widgets Co\n",
                   ":10: company_name is given twice"},
        ConfigCase{"MissingKey", "odfi = 09100001\n", ": immediate_destination is missing"}),
    [](const ::testing::TestParamInfo<ConfigCase>& info) { return info.param.Name; });

struct DateCase {
    const char* Name;
    const char* Date;
    const char* Message;
};

class BankDates : public BankFile, public ::testing::WithParamInterface<DateCase> {};

TEST_P(BankDates, ThePayDateMustBeABankDayNotPast) {
    const ProcessResult result =
        Pay("E1,Ada,40,20,1,0,021000021,123456789,checking\n", {}, KConfig, GetParam().Date);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Err, std::string("quorvel-cli: the pay date ") + GetParam().Date +
                              ", the bank file's effective entry date, " + GetParam().Message +
                              "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BankDates,
    ::testing::Values(
        DateCase{"Saturday", "2026-12-19", "is a Saturday, when banks settle nothing"},
        DateCase{"Christmas", "2026-12-25",
                 "is a Federal Reserve holiday, when banks settle nothing"},
        DateCase{"BeforeTheFile", "2026-12-11", "is before the file is made, on 2026-12-14"}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return info.param.Name; });

TEST_F(BankFile, PrenotesTestEveryAccountForNothing) {
    const ProcessResult result =
        Pay("E1,Ada,40,20,1,0,021000021,123456789,checking\n"
            "E2,Cy,0,20,1,0,021000021,987654321,savings\n",
            {"--ach-prenote"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const std::vector<std::string> records = Records();
    EXPECT_EQ(records[2].substr(0, 3) + records[2].substr(29, 10), "6230000000000");
    EXPECT_EQ(records[3].substr(0, 3) + records[3].substr(29, 10), "6330000000000");
    EXPECT_EQ(records[4].substr(0, 44), "82200000020004200004" + std::string(24, '0'));
}

// Prenotes that would test no account are refused rather than written
// empty, and so are the other outputs.
TEST_F(BankFile, PrenotesOfNoAccountWriteNothing) {
    const ProcessResult result = Pay("E1,Ada,40,20,1,0,,,\n", {"--ach-prenote"});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_THAT(result.Err, HasSubstr(":2: paid by cheque, left out of the bank file: Id \"E1\""));
    EXPECT_THAT(result.Err,
                HasSubstr("roster.csv: the prenotes would hold no entry: no row has bank details; "
                          "nothing was written\n"));
    EXPECT_FALSE(std::filesystem::exists(Path("pay.ach")));
    EXPECT_FALSE(std::filesystem::exists(Path("results.csv")));
}

// A book's employees carry their bank details as carried columns: the
// week pays the bank file batch pays from the week's roster, and the
// employees' list shows each account masked.
TEST_F(BankFile, BookWeekPayWritesBatchsBankFile) {
    WriteFile("bank.conf", KConfig);
    const std::string roster =
        WriteFile("staff.csv", std::string(KHeader) +
                                   "E1,Ada,40,20,1,0,021000021,00-123456789,checking\n"
                                   "E2,Bo,40,21,2,1,,,\n");
    const std::string book = Path("staff.qbook");
    ASSERT_EQ(
        Cli({"book", "new", book, "--company", "Example Works", "--import", roster, "--key", "Id"})
            .ExitStatus,
        0);
    ASSERT_EQ(Cli({"book", "week", "new", book, "--date", KPayDate, "--hours", roster}).ExitStatus,
              0);
    const std::vector<std::string> bank{"--ach-config", Path("bank.conf"), "--ach-created",
                                        KCreated};
    std::vector<std::string> pay{"book",   "week",          "pay", book,
                                 "--date", KPayDate,        "-o",  Path("book.csv"),
                                 "--ach",  Path("book.ach")};
    pay.insert(pay.end(), bank.begin(), bank.end());
    const ProcessResult paid = Cli(pay);
    ASSERT_EQ(paid.ExitStatus, 0) << paid.Err;
    EXPECT_THAT(paid.Err, HasSubstr(":3: paid by cheque, left out of the bank file: Id \"E2\""));
    ASSERT_EQ(
        Cli({"book", "week", "roster", book, "--week", "1", "-o", Path("week.csv")}).ExitStatus, 0);
    std::vector<std::string> batch{"batch",  Path("week.csv"), "--key", "Id",
                                   "--date", KPayDate,         "-o",    Path("batch.csv"),
                                   "--ach",  Path("batch.ach")};
    batch.insert(batch.end(), bank.begin(), bank.end());
    ASSERT_EQ(Cli(batch).ExitStatus, 0);
    EXPECT_EQ(ReadFile(Path("book.ach")), ReadFile(Path("batch.ach")));
    EXPECT_EQ(Permissions(Path("book.ach")), 0600U);
    EXPECT_EQ(Lines(ReadFile(Path("book.ach"))).size(), 10U);

    const ProcessResult listed = Cli({"book", "employees", book});
    ASSERT_EQ(listed.ExitStatus, 0) << listed.Err;
    EXPECT_THAT(listed.Out, HasSubstr(",021000021,****6789,checking,"));
    EXPECT_THAT(listed.Out, Not(HasSubstr("123456789,")));
}

struct OptionCase {
    const char* Name;
    std::vector<std::string> Arguments;
    const char* Message;
};

class BankOptions : public CliTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(BankOptions, AreUsageErrors) {
    std::vector<std::string> arguments{"batch", "roster.csv"};
    arguments.insert(arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    const ProcessResult result = Cli(arguments);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_THAT(result.Err, StartsWith(std::string("quorvel-cli: ") + GetParam().Message + "\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BankOptions,
    ::testing::Values(
        OptionCase{"NoKey",
                   {"--ach", "pay.ach", "--ach-config", "bank.conf"},
                   "--ach needs --key: the bank file names each employee by their key"},
        OptionCase{"NoConfig",
                   {"--key", "Id", "--ach", "pay.ach"},
                   "--ach needs --ach-config CONFIG, the originator's settings of the bank "
                   "file"},
        OptionCase{"ConfigWithoutAch", {"--ach-config", "bank.conf"}, "--ach-config needs --ach"},
        OptionCase{"PrenoteWithoutAch", {"--ach-prenote"}, "--ach-prenote needs --ach"},
        OptionCase{"StandardOutput",
                   {"--key", "Id", "--ach", "-", "--ach-config", "bank.conf"},
                   "--ach writes bank details to a file of mode 0600, never to standard output"},
        OptionCase{"Check",
                   {"--check", "--key", "Id", "--ach", "pay.ach", "--ach-config", "bank.conf"},
                   "--check writes nothing: --ach cannot go with it"},
        OptionCase{"LowerCaseFileId",
                   {"--ach-file-id", "b"},
                   "--ach-file-id \"b\" is not one upper-case letter or digit (A for the "
                   "day's first file)"},
        OptionCase{"CreatedWithoutTime",
                   {"--ach-created", "2026-12-14"},
                   "--ach-created \"2026-12-14\" is not a time written YYYY-MM-DDTHH:MM "
                   "(2026-12-16T09:30)"},
        OptionCase{"CreatedAtHour24",
                   {"--ach-created", "2026-12-14T24:00"},
                   "--ach-created \"2026-12-14T24:00\" is not a time written YYYY-MM-DDTHH:MM "
                   "(2026-12-16T09:30)"}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return info.param.Name; });

}  // namespace
