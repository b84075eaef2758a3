// The config text and the accounts file a book keeps, made the dialog's
// fields and made text again, read as they read before: the bank file's
// config reader and the accounts reader find every value they found, so
// that the window pays with what `book week pay` reads from the book.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "BookWindowFixture.h"
#include "bankfile/AchConfig.h"
#include "journal/AccountsFile.h"
#include "payrunwindow/bookwindow/KeptMoney.h"
#include "payrunwindow/dialogs/BankBooksDialog.h"
#include "tests/fixtures/Files.h"

namespace {
const std::string KBankWeek = QUORVEL_BANK_WEEK;

// What the config reader took from `text`, a line for each value.
std::string Read(const std::string& text) {
    const auto read = ReadAchConfig(text);
    if (const auto* fault = std::get_if<AchConfigFault>(&read))
        return "fault: " + fault->Key + " " + fault->What;
    const AchConfig& config = std::get<AchConfig>(read);
    return config.ImmediateDestination + '|' + config.ImmediateDestinationName + '|' +
           config.ImmediateOrigin + '|' + config.ImmediateOriginName + '|' + config.CompanyName +
           '|' + config.CompanyId + '|' + config.Odfi + '|' + config.EntryDescription + '|' +
           (config.CrLf ? "crlf" : "lf");
}

struct KeptText {
    const char* Name;
    std::string Config;
    std::string Accounts;
};

const std::string Needed =
    "immediate_destination = 091000019\nimmediate_destination_name = First Bank\n"
    "immediate_origin = 1234567890\nimmediate_origin_name = Example Widgets Inc\n"
    "company_name = Example Widgets\ncompany_id = 1234567890\nodfi = 09100001\n";

const std::string Accounts =
    "Line,Account\nWages,5000\nFicaTax,2100\nIncomeTax,2110\nStateTax,2120\nLocalTax,2130\n"
    "NonTaxableDeductions,2140\nTaxableDeductions,2150\nNetPay,2200\nRounding,5900\n";

const KeptText Cases[] = {
    {"TheFixturesFiles", ReadBytes(KBankWeek + "/bank.conf"),
     ReadBytes(KBankWeek + "/accounts.csv")},
    {"CommentsBlanksAndCrlf",
     "# the company's bank\r\n\r\n   immediate_destination   =   091000019  \r\n"
     "immediate_destination_name=First Bank\r\nimmediate_origin = 091000019\r\n"
     "immediate_origin_name = Example Widgets Inc\r\n  # again\r\ncompany_name = Example "
     "Widgets\r\ncompany_id = 1ABCDEFGHI\r\nodfi = 09100001\r\nline_ends = lf\r\n",
     "Line,Account\r\n  Rounding , 5900 \r\nNetPay,\"Liabilities:Net Pay, owed\"\r\nWages,5000\r\n"
     "FicaTax,2100\r\nIncomeTax,2110\r\nStateTax,2120\r\nLocalTax,2130\r\n"
     "NonTaxableDeductions,\"2140 \"\"non\"\"\"\r\nTaxableDeductions,2150\r\n"},
    {"DefaultsLeftOutAndNoLastNewline",
     "odfi = 09100001\ncompany_id = 1234567890\ncompany_name = Example Widgets\n"
     "immediate_origin_name = Example Widgets Inc\nimmediate_origin = 1234567890\n"
     "immediate_destination_name = First Bank\nimmediate_destination = 091000019",
     Accounts.substr(0, Accounts.size() - 1)},
    {"ValuesHoldingEqualsAndHash", Needed + "entry_description = PAY=#1\nline_ends = crlf\n",
     Accounts},
};

class KeptMoneyTest : public BookWindowFixture, public ::testing::WithParamInterface<KeptText> {};

TEST_P(KeptMoneyTest, TextMadeFieldsAndTextAgainReadsAsBefore) {
    CompanySettings kept;
    kept.BankConfig = GetParam().Config;
    kept.Accounts = GetParam().Accounts;
    kept.Format = JournalFormat::GnuCash;
    const std::string bank = Read(GetParam().Config);
    const AccountsRead accounts = ReadAccounts(GetParam().Accounts);
    ASSERT_EQ(bank.rfind("fault", 0), std::string::npos) << bank;
    ASSERT_EQ(accounts.Kind, AccountsRead::Read);

    // Straight back, and through the dialog the clerk sees them in.
    BankBooksDialog dialog;
    dialog.SetSettings(MoneyOfBook(kept));
    for (const BankAndBooks& money : {MoneyOfBook(kept), dialog.Settings()}) {
        const CompanySettings again = BookMoneyChanges(money);
        ASSERT_TRUE(again.BankConfig && again.Accounts);
        EXPECT_EQ(Read(*again.BankConfig), bank) << *again.BankConfig;
        const AccountsRead read = ReadAccounts(*again.Accounts);
        EXPECT_EQ(read.Kind, AccountsRead::Read) << *again.Accounts;
        EXPECT_EQ(read.Accounts, accounts.Accounts);
        EXPECT_EQ(again.Format, JournalFormat::GnuCash);
    }
}

INSTANTIATE_TEST_SUITE_P(Kept, KeptMoneyTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BookWindowFixture, BookKeepingNoneShowsEmptyPagesAndKeepsOnlyTheFormat) {
    const BankAndBooks money = MoneyOfBook({});
    EXPECT_FALSE(money.HasBank());
    EXPECT_FALSE(money.HasAccounts());
    EXPECT_EQ(money.Format, JournalFormat::Csv);
    const CompanySettings changes = BookMoneyChanges(money);
    EXPECT_FALSE(changes.BankConfig);
    EXPECT_FALSE(changes.Accounts);
    EXPECT_EQ(changes.Format, JournalFormat::Csv);
}
}  // namespace
